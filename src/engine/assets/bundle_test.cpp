/*
 * Checks that bundles open, that a search by name finds the right one, and that assets and texture
 * pages live as long as they should. Tests that mount or damage a bundle write its bytes to a
 * temporary copy and open that, so the originals stay as they are. Lifetimes are watched through
 * weak pointers, with frames run in between because unmounting finishes its work at the end of a
 * frame.
 */
#include "engine/assets/bundle.h"

#include <unistd.h>

#include <fstream>

#include "engine/audio/audio_clip.h"
#include "engine/render/sprite.h"
#include "tests/support/world_test.h"

namespace orvanta {
namespace {

using testing::HasSubstr;

class BundleTest : public WorldTest {
protected:
    ~BundleTest() override { std::filesystem::remove(copy_); }

    static std::string BytesOf(const std::string& bundle) {
        std::ifstream file(AssetFolder() / "bundles" / bundle, std::ios::binary);
        return {std::istreambuf_iterator<char>(file), {}};
    }
    std::shared_ptr<Bundle> OpenCopy(const std::string& bytes) {
        // The stream is a temporary, so the file is flushed and closed by the end of this
        // statement, before `Open` reads it.
        std::ofstream(copy_, std::ios::binary) << bytes;
        return Bundle::Open(copy_);
    }

    // The process id keeps test processes that run at the same time from sharing a copy.
    const std::filesystem::path copy_ = testing::TempDir() + "orvanta-" + std::to_string(getpid()) + ".bundle";
};

TEST_F(BundleTest, AMountedBundleComesFirstAndAssetsLiveWhileHeld) {
    Asset<AudioClip> shared = "sfx/pop";
    EXPECT_EQ(shared, Asset<AudioClip>("sfx/pop"));

    auto bundle = OpenCopy(BytesOf("sounds.bundle"));
    Mount(bundle);
    const Asset<AudioClip> own = "sfx/pop";
    EXPECT_NE(own, shared);
    Unmount(bundle);
    bundle = nullptr;
    // The search passes the bundle over as soon as it is unmounted, while a clip already taken
    // from it can still be read.
    EXPECT_EQ(shared, Asset<AudioClip>("sfx/pop"));
    EXPECT_EQ(own->read(), shared->read());

    const std::weak_ptr<AudioClip> watched = FindAsset<AudioClip>("sfx/pop");
    shared = nullptr;
    EXPECT_TRUE(watched.expired());
}

TEST_F(BundleTest, AMountedBundleKeepsItsPagesAndThoseOfTheSharedSpritesFoundToTheEndOfTheFrameThatUnmountsIt) {
    const auto bundle = OpenCopy(BytesOf("atlas_high_commons0.bundle"));
    const auto digits = Bundle::Open(AssetFolder() / "bundles" / "atlas_high_commons2.bundle");
    // The page of a shared sprite, watched once the sprite has gone.
    const auto pageOfDigit = [&] {
        const Asset<Sprite> digit = "digits/0";
        return std::weak_ptr<Texture>(digits->Load<Texture>("#0"));
    };
    // The bundle is not mounted yet and keeps no pages, so this one goes with the temporary
    // pointer that `Load` returned.
    const std::weak_ptr<Texture> loose = bundle->Load<Texture>("#0");
    EXPECT_TRUE(loose.expired());
    EXPECT_TRUE(pageOfDigit().expired());

    Mount(bundle);
    const std::weak_ptr<Texture> own = bundle->Load<Texture>("#0"), shared = pageOfDigit();
    const auto kept = [&] { return !own.expired() && !shared.expired(); };
    EXPECT_TRUE(kept());
    // As a replay does.
    Unmount(bundle);
    // The first unmount has queued its release for the end of the frame; finding the bundle
    // mounted again by then, it must leave the pages alone.
    Mount(bundle);
    RunFrames(1);
    EXPECT_TRUE(kept());
    Unmount(bundle);
    EXPECT_TRUE(kept());
    RunFrames(1);
    EXPECT_TRUE(own.expired());
    EXPECT_TRUE(shared.expired());
}

TEST_F(BundleTest, SmallSpritesShareATextureAndCanBeCutOut) {
    const Asset<Sprite> circle = "ui/circle", panel = "ui/panel";
    EXPECT_EQ(circle->texture, panel->texture);
    EXPECT_GT(panel->border.x, 0);

    const Asset<Texture> alone = "ui/circle";
    EXPECT_EQ(Vec2(alone->size()), circle->rect.size);
    EXPECT_EQ(alone->GetPixel(0, 0).a, 0);
    EXPECT_EQ(alone->GetPixel(alone->width() / 2, alone->height() / 2).a, 1);
}

TEST_F(BundleTest, AMissingOrMistypedAssetIsAFault) {
    EXPECT_FALSE(Asset<Sprite>("sfx/pop"));
    EXPECT_THAT(Log::TakeFaults(), testing::ElementsAre(HasSubstr("sfx/pop")));
}

TEST_F(BundleTest, DamageIsReportedAndNeverRead) {
    const auto namesTheFile = testing::ThrowsMessage<BundleError>(HasSubstr(copy_.string()));
    std::string bytes = BytesOf("resources.bundle");
    // Nothing has been written to the path yet, so this is the case of an absent file, followed by
    // an empty one and one cut in half.
    EXPECT_THAT([&] { Bundle::Open(copy_); }, namesTheFile);
    EXPECT_THAT([&] { OpenCopy(""); }, namesTheFile);
    EXPECT_THAT([&] { OpenCopy(bytes.substr(0, bytes.size() / 2)); }, namesTheFile);

    // One byte changes and the length does not, so the bundle still opens and the damage shows in
    // a single asset. `at` throws if the text is not found.
    bytes.at(bytes.find("990000")) = '1';
    const auto bundle = OpenCopy(bytes);
    std::vector<std::string> reported;
    MissingAssets::onReport = [&reported](const std::string& path) { reported.push_back(path); };
    EXPECT_FALSE(bundle->Load<TextAsset>("省市区配置表"));
    EXPECT_TRUE(bundle->Load<TextAsset>("Txt/scene"));
    // The callback refers to a local vector and must be gone before that is.
    MissingAssets::onReport = {};
    EXPECT_THAT(reported, testing::ElementsAre(copy_.string() + "/省市区配置表"));
    EXPECT_THAT(Log::TakeFaults(), testing::ElementsAre("damaged asset: " + copy_.string() + "/省市区配置表"));
}

}  // namespace
}  // namespace orvanta
