/*
 * Checks how outlines are read and matched with their pictures, then plays the scene as a user
 * would. The scene tests tap controls by name, draw with the pointer and look at the verdicts, the
 * sheet's pixels or the files written. Painting gives the live sheet, so a test that compares it
 * over time has to copy it first.
 */
#include "engine/platform/files.h"
#include "engine/ui/screen_space.h"
#include "games/kit/level_file.h"
#include "studio.h"
#include "tests/support/app_test.h"
#include "tests/support/level_reads.h"

namespace orvanta::tracing {
namespace {

constexpr Pixel kBlack{0, 0, 0, 255}, kWhite{255, 255, 255, 255};

TEST(TracingOutlines, AnOutlineWhosePictureOrItsCardTheBundleLacksIsRefusedNamingTheFileAndTheLevel) {
    // The star has both of its pictures, the cat lacks the one for its card, and the fox has none.
    // Levels count from 1, so the fox after the star is level 2.
    const std::set<std::string> bundle{"details_star", "preview/details_star", "details_cat"};
    const auto has = [&bundle](const std::string& sprite) { return bundle.contains(sprite); };
    const Outline star{.name = "star"}, cat{.name = "cat"}, fox{.name = "fox"};
    EXPECT_NO_THROW(kit::CheckPictures("levels/outlines", std::vector{star, star}, PicturesOf, has));
    const std::pair<std::vector<Outline>, const char*> wrong[] = {
        {{star, fox}, "levels/outlines: level 2: there is no picture details_fox"},
        {{cat}, "levels/outlines: level 1: there is no picture preview/details_cat"},
    };
    for (const auto& [outlines, problem] : wrong)
        EXPECT_THAT([&] { kit::CheckPictures("levels/outlines", outlines, PicturesOf, has); },
                    testing::ThrowsMessage<kit::LevelError>(testing::HasSubstr(problem)))
            << problem;
}

// The file counts in tens of canvas units from the middle, so the 1080 by 800 picture reaches to
// 54 across and 40 up. The limits themselves still read.
TEST(TracingOutlines, AnOutlineLiesOnThePictureOfItsDetails) {
    // A square with one corner moved to each of the picture's edges in turn, and a step past it.
    const std::pair<std::string, bool> cases[] = {
        {"-54 0", true}, {"-54.1 0", false}, {"54 0", true}, {"54.1 0", false},
        {"0 -40", true}, {"0 -40.1", false}, {"0 40", true}, {"0 40.1", false},
    };
    for (const auto& [corner, reads] : cases) {
        const std::string row = "box sharp -20 -20 20 -20 20 20 " + corner;
        EXPECT_EQ(LevelReads([&] { kit::ReadLevelText("outlines", row, ReadOutline); }), reads) << row;
    }
}

class TracingGame : public AppTest {
protected:
    // The sheet takes its size from the screen, so the pixel positions in these tests hold for
    // this size only.
    TracingGame() { options.size = Int2{960, 540}; }
    static const Bitmap& Painting() { return The<DrawingCanvas>().picture(); }
};

TEST_F(TracingGame, EveryOutlineWinsOnceItIsTracedAllTheWay) {
    Enter("sjjx_tracing");
    auto& studio = The<Studio>();
    Step(0.5f);
    SaveShot("tracing_chooser");
    for (size_t i = 0; i < studio.pictures.size(); ++i) {
        Tap(fmt::format("Picture{}", i));
        const auto& points = studio.pictures[i].outline.points;
        const auto trace = [&](size_t from, size_t to) {
            const auto at = [&](size_t point) { return LocalToScreen(studio.pictures[i].dots, points[point]); };
            PointerDown(at(from));
            for (size_t point = from; point <= to; ++point) PointerMove(at(point));
            PointerUp(at(to));
        };
        // Half of the outline is short of the nine tenths that a win needs, so the first stroke
        // loses. The second adds the other half to it and wins, even without the last gap back to
        // the first point.
        trace(0, points.size() / 2);
        EXPECT_TRUE(studio.loseImg.active()) << i;
        trace(points.size() / 2, points.size() - 1);
        EXPECT_TRUE(studio.winImg.active() && !studio.loseImg.active()) << i;
        Step(0.4f);
        if (i == 3) SaveShot("tracing");
        // Back to the chooser, which hid itself when the picture was picked.
        Tap("Choose");
        Step(0.4f);
    }
    Tap("Difficult");
    Tap("Picture0");
    EXPECT_FALSE(FindControl("Pens/Red"));
}

TEST_F(TracingGame, AKeptPaintingComesBackAndADamagedOneDoesNot) {
    Boot();
    // Written before the scene opens, as the sheet looks for its kept painting on entering. What
    // cannot be decoded leaves a white sheet of the screen's size.
    WriteFileAtomically(DataFolder() / "Drawing.png", "no picture");
    Enter("sjjx_tracing");
    EXPECT_EQ(Painting(), Bitmap({960, 540}, colors::kWhite));
    Step(0.4f);
    Tap("Picture0");
    Tap("Brush14");
    Drag(Vec2{300, 200}, Vec2{500, 200});
    Tap("Eraser16");
    // Rubs out the middle of the stroke, so 400 turns white while 350, nearer its start, stays
    // black.
    Tap(Vec2{400, 200});
    Tap("Extras/butterfly");
    Tap(Vec2{500, 300});
    EXPECT_EQ(Painting().At(350, 200), kBlack);
    EXPECT_EQ(Painting().At(400, 200), kWhite);
    // The sticker was put down at 500, 300 and reaches up and right from there, so this point lies
    // within it.
    EXPECT_NE(Painting().At(548, 348), kWhite);
    Tap("Keep");
    // A copy, since Clear wipes the sheet itself. The clearing is not kept, so the next visit
    // brings back this state.
    const Bitmap kept = Painting();
    Tap("Clear");
    EXPECT_NE(Painting(), kept);
    Leave();
    Enter("sjjx_tracing");
    EXPECT_EQ(Painting(), kept);
}

TEST_F(TracingGame, PhotosShowTheDrawingWithoutTheToolsAndStayInTheirFolder) {
    Enter("sjjx_tracing");
    Step(0.4f);
    Tap("Picture0");
    Tap("Pens/Blue");
    Tap("Width4");
    Drag(Vec2{300, 120}, Vec2{600, 120});
    const auto openDialog = [this] {
        Tap("Photo");
        Step(0.4f);
    };
    openDialog();
    Tap("Save");
    // The name was left empty, so the photo has the default one.
    const auto photo = Bitmap::Decode(ReadFile(DataFolder() / "Pictures/未命名.png").value_or(""));
    ASSERT_TRUE(photo);
    EXPECT_EQ(photo->At(450, 120), Pixel::From(colors::kBlue));
    // The tools on the left cover this spot on the screen; white shows that the photo left them
    // out.
    EXPECT_EQ(photo->At(70, 450), kWhite);

    openDialog();
    Tap("ImageName");
    // Would lead out of the Pictures folder to Drawing.png, the very file that holds the kept
    // painting.
    Type("../Drawing");
    Tap("Save");
    EXPECT_TRUE(ShowsText("没能保存"));
    EXPECT_FALSE(ReadFile(DataFolder() / "Drawing.png"));
}

}  // namespace
}  // namespace orvanta::tracing
