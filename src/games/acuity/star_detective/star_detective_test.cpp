/*
 * Tests the level rows as text, the check for missing pictures against a small made-up bundle, and
 * the game itself through taps. The text tests go through the same ReadCase and PicturesOf as the
 * real level file. The game tests enter the scene, learn from targets() what to tap, and check the
 * outcome by the clock, the panels and the progress in Edata.
 */
#include "case.h"
#include "search.h"
#include "tests/support/app_test.h"

namespace orvanta::star_detective {
namespace {

// The name "pictures" only serves the messages, which begin with it, as in "pictures:1:29".
std::vector<Case> Read(std::string_view text) { return kit::ReadLevelText("pictures", text, ReadCase); }

/// A picture's row with eleven things, the fewest, the last of them `last`.
std::string Row(std::string_view picture, std::string_view last = "k") {
    return fmt::format("{} a b c d e f g h i j {}\n", picture, last);
}

TEST(StarDetectiveCases, APictureHoldsElevenToFortyThingsNoTwoAlike) {
    // The comment line must not count as a case, hence the size of 1 below.
    const std::vector<Case> cases = Read("# a comment\n" + Row("garden"));
    ASSERT_EQ(cases.size(), 1u);
    EXPECT_EQ(cases[0].picture, "picture_garden");
    EXPECT_EQ(cases[0].things.size(), 11u);
    EXPECT_EQ(cases[0].things.back(), "emoji/k");

    // The first row has ten things, one too few. The second repeats "a" in the eleventh place. The
    // third has the ten fixed ones and 31 more, which makes 41, one too many.
    const std::pair<std::string, const char*> wrong[] = {
        {"garden a b c d e f g h i j", "11 to 40 things"},
        {Row("garden", "a"), "pictures:1:29: a thing comes twice"},
        {Row("garden", "k l m n o p q r s t u v w x y z aa bb cc dd ee ff gg hh ii jj kk ll mm nn oo"), "11 to 40"},
    };
    for (const auto& [row, problem] : wrong)
        EXPECT_THAT([&] { Read(row); }, testing::ThrowsMessage<kit::LevelError>(testing::HasSubstr(problem))) << row;
}

TEST(StarDetectiveCases, ACaseWhosePictureItsPreviewOrAThingTheBundleLacksIsRefusedNamingTheFileAndTheLevel) {
    // The sea has a picture but no preview, and the zoo has neither, so that each kind of gap can
    // be tested on its own.
    std::set<std::string> bundle{"picture_farm", "preview/picture_farm", "picture_sea"};
    for (const char* thing : {"a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k"})
        bundle.insert(fmt::format("emoji/{}", thing));
    const auto has = [&bundle](const std::string& sprite) { return bundle.contains(sprite); };
    // Two levels may share a picture: only things within one row must differ.
    EXPECT_NO_THROW(kit::CheckPictures("levels/pictures", Read(Row("farm") + Row("farm")), PicturesOf, has));
    // The messages count levels from 1, so a fault in the second row is reported as level 2.
    const std::pair<std::string, const char*> wrong[] = {
        {Row("farm") + Row("zoo"), "levels/pictures: level 2: there is no picture picture_zoo"},
        {Row("sea"), "levels/pictures: level 1: there is no picture preview/picture_sea"},
        {Row("farm") + Row("farm", "(egg"), "levels/pictures: level 2: there is no picture emoji/(egg"},
    };
    for (const auto& [text, problem] : wrong)
        EXPECT_THAT([&] { kit::CheckPictures("levels/pictures", Read(text), PicturesOf, has); },
                    testing::ThrowsMessage<kit::LevelError>(testing::HasSubstr(problem)))
            << text;
}

using StarDetective = AppTest;

TEST_F(StarDetective, EveryLevelIsWonAndOpensTheNext) {
    Enter("stardetective");
    Tap("Role");
    EXPECT_TRUE(ShowsText("侦探小月"));
    for (int level = 1; level <= kLevels; ++level) {
        if (level == 4) SaveShot("star_detective_map");
        Tap("Level" + std::to_string(level));
        // auto makes this a copy, so the address compared below belongs to this list, and its
        // found flags stay as they were before the taps.
        const auto targets = The<stardetectiveGame>().targets();
        for (const auto& target : targets) {
            // Takes the shot with four of the targets found; the second's wait lets the ring
            // around the fourth close.
            if (level == 8 && &target == &targets[4]) {
                Step(1);
                SaveShot("star_detective");
            }
            Tap(target.thing);
        }
        // The 200 seconds exceed the 180 that a level starts with.
        Step(level == 1 ? 200 : 0.5f);  // waiting never turns a win into a loss
        // Loading again proves that the win was saved, and not only counted in memory.
        Edata::load_stardetective();
        ASSERT_EQ(Edata::stardetective_level_max, level);
        Tap("LevelCompletePanel/Panel/Button");
    }
}

TEST_F(StarDetective, WrongTapsUseUpTheTime) {
    // A 4:3 screen, set before the scene is entered, to cover the narrow layout as well.
    options.size = Int2{1024, 768};
    Enter("stardetective");
    Tap("Level1");
    Tap("tip");
    const Node thing = The<stardetectiveGame>().targets().front().thing;
    // The first tap finds the thing and the other eight cost 20 seconds each, which leaves at most
    // 180 - 160 = 20. The tenth tap uses those up.
    for (int tap = 0; tap < 9; ++tap) Tap(thing);  // once found, it counts as wrong
    EXPECT_TRUE(ClockRuns());
    Tap(thing);
    EXPECT_FALSE(ClockRuns());
    EXPECT_EQ(Edata::stardetective_level_max, 0);
}

TEST_F(StarDetective, LeavingInALevelLosesItAndGoesBackToTheMap) {
    Enter("stardetective");
    Tap("Level1");
    const stardetectiveGame& game = The<stardetectiveGame>();
    Tap(game.targets().front().thing);
    // What the level's end shows, before the frame closes it as the game is left.
    bool gameOverShown = false, mapShown = false;
    // Keeps the game's own handler and wraps it, so that the panels can be looked at right after
    // it has run.
    const auto quit = QZController::UI->OnQuiteGame;
    QZController::UI->OnQuiteGame = [&] {
        quit();
        gameOverShown = QZController::UI->GameOverPanel.active() && ShowsText("游戏结束");
        mapShown = game.map.active() && !game.node().active();
    };
    Tap("QuitGame");
    EXPECT_TRUE(gameOverShown);
    EXPECT_TRUE(mapShown);
    EXPECT_EQ(SceneName(), "mainscene");
    EXPECT_EQ(Edata::stardetective_level_max, 0);
}

}  // namespace
}  // namespace orvanta::star_detective
