// Pictures decoded when first drawn, or ahead of time on the workers.

#include "engine/render/decode_job.h"
#include "engine/render/drawing_fixture.h"

namespace orvanta::drawing_test {
namespace {

TEST_F(DrawingTest, PicturesAreDecodedOnlyWhenDrawnAndBadInputIsReported) {
    Bitmap original({2, 2}, colors::kRed);
    original.Set(1, 1, kBlue);
    int reads = 0;
    Put(Sprite::Of(std::make_shared<Texture>(original.size(), [&] {
        ++reads;
        return original;
    })));
    RunFrames(3);
    EXPECT_EQ(reads, 0);
    EXPECT_EQ(Center(), kBlue);
    // Rows count from the bottom, so row 149 lies in the lower half: red here under the blue pixel
    // (1, 1) shows that the picture stands upright.
    EXPECT_EQ(Draw().At(200, 149), kRed);
    EXPECT_EQ(reads, 1);

    static const Shader kBroken{.name = "broken", .fragment = "vec4 Shade() { return nothing; }"};
    Put(Sprite::Of(std::make_shared<Texture>(Int2{9, 9}, [] { return Bitmap::Decode("no picture"); })));
    Put(Block(colors::kGreen)).material = Material::Create(kBroken);
    Draw();
    EXPECT_EQ(Center(), kBlue);
    // Exactly two faults, in this order: one that a later drawing reported again would fail here.
    EXPECT_THAT(Log::TakeFaults(), testing::ElementsAre(testing::HasSubstr("damaged"), testing::HasSubstr("broken")));
}

TEST_F(DrawingTest, PicturesDecodedAheadLookTheSameAndWaitUntilTheirRoomIsNeeded) {
    const auto original = std::make_shared<Bitmap>(Int2{2, 2}, colors::kRed.WithAlpha(0.5f));
    original->Set(1, 1, kBlue);
    const auto decode = [original] { return std::optional(*original); };
    const auto ahead = [&] {
        auto texture = std::make_shared<Texture>(original->size(), decode);
        texture->DecodeAhead();
        return Sprite::Of(texture);
    };
    // Decoded by the drawing itself, this is the picture that those decoded ahead are held
    // against.
    SpriteRenderer& shown = Put(Sprite::Of(std::make_shared<Texture>(original->size(), decode)));
    const Bitmap onDemand = Draw();

    shown.sprite = ahead();
    // A job counts its bytes from its making until it is taken or let go, so this holds whether or
    // not a worker has finished.
    EXPECT_GT(DecodeJob::waitingBytes(), 0u);
    EXPECT_TRUE(Draw() == onDemand);
    EXPECT_EQ(DecodeJob::waitingBytes(), 0u);

    // A picture that shows later finds its pixels ready.
    shown.sprite = ahead();
    shown.node().Hide();
    Draw();
    EXPECT_GT(DecodeJob::waitingBytes(), 0u);
    shown.node().Show();
    EXPECT_TRUE(Draw() == onDemand);
    EXPECT_EQ(DecodeJob::waitingBytes(), 0u);

    // Those that have waited longest beyond a drawing make room for later ones.
    constexpr Int2 kLarge{2048, 2048};
    // 2048 * 2048 * 4 bytes is 16 MiB, so three fill the 48 MiB set aside exactly, which still
    // fits.
    constexpr size_t kLargeBytes = size_t{kLarge.x} * kLarge.y * sizeof(Pixel);
    const auto blank = [kLarge] { return std::optional(Bitmap(kLarge)); };
    std::vector<std::shared_ptr<Texture>> waiting;
    const auto waitAhead = [&] {
        waiting.push_back(std::make_shared<Texture>(kLarge, blank));
        waiting.back()->DecodeAhead();
    };
    for (int i = 0; i < 3; ++i) waitAhead();
    // Jobs can be let go only once a drawing has passed them over; this one makes the three ready
    // for that.
    Draw();
    EXPECT_EQ(DecodeJob::waitingBytes(), 3 * kLargeBytes);
    waitAhead();
    // The fourth pushes out the oldest: 3 - 1 + 1.
    EXPECT_EQ(DecodeJob::waitingBytes(), 3 * kLargeBytes);

    auto damaged = std::make_shared<Texture>(Int2{9, 9}, [] { return Bitmap::Decode("no picture"); });
    // The job's result is empty, and the fault comes when the drawing takes it.
    damaged->DecodeAhead();
    Put(Sprite::Of(damaged), -1);
    EXPECT_TRUE(Draw() == onDemand);
    EXPECT_THAT(Log::TakeFaults(), testing::ElementsAre(testing::HasSubstr("damaged")));
}

}  // namespace
}  // namespace orvanta::drawing_test
