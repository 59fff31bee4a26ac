/*
 * Tests the game at three depths: the rules alone with fixed seeds, the running game in a world
 * advanced by frames or seconds, and the whole app from entering the game to the stored record.
 * The world and app tests find the UIManager and pick candidates by comparing node names with
 * m_correct(), just as the game judges a tap. No candidate exists while the shapes are shown, so a
 * test that taps must first run past rememberSeconds() or step until searching().
 */
#include "engine/audio/audio.h"
#include "games/kit/bot.h"
#include "memory_game.h"
#include "rules.h"
#include "tests/support/app_test.h"
#include "tests/support/screens.h"
#include "tests/support/shows_gratings.h"
#include "tests/support/world_test.h"

namespace orvanta::shape_memory {
namespace {

TEST(ShapeMemoryRules, LevelsShowShapesShorterAmongMoreAndSmallerCandidatesAndPointsAddShapes) {
    struct Case {
        int levelsPassed;
        int level, score, shapes, seconds, candidates;
        float scale;
    };
    // The columns follow from the number of levels passed. After 10 passes: level 11, score 10 * 2
    // = 20 and so three shapes, 5 - 11 / 5 = 3 seconds, 8 + 10 * 4 = 48 candidates, and a scale of
    // (50 - 11) / 50 = 0.78. The candidates reach their cap of 100 after 23 passes.
    for (const Case& c : {
             Case{0, 1, 0, 1, 5, 8, 0.98f},
             Case{3, 4, 6, 1, 5, 20, 0.92f},
             Case{4, 5, 8, 1, 4, 24, 0.9f},
             Case{5, 6, 10, 2, 4, 28, 0.88f},
             Case{9, 10, 18, 2, 3, 44, 0.8f},
             Case{10, 11, 20, 3, 3, 48, 0.78f},
             Case{15, 16, 30, 4, 2, 68, 0.68f},
             Case{19, 20, 38, 4, 1, 84, 0.6f},
             Case{23, 24, 46, 4, 1, 100, 0.52f},
             // From here the shapes would never show and the candidates would vanish.
             Case{24, 25, 48, 4, 1, 100, 0.5f},
             Case{39, 40, 78, 4, 1, 100, 0.2f},
             Case{49, 50, 98, 4, 1, 100, 0.2f},
             Case{80, 81, 160, 4, 1, 100, 0.2f},
         }) {
        Progress progress;
        for (int i = 0; i < c.levelsPassed; ++i) progress.Passed();
        EXPECT_EQ(progress.level, c.level);
        EXPECT_EQ(progress.scoreCount, c.score);
        EXPECT_EQ(progress.difficulty(), c.shapes) << c.level;
        EXPECT_EQ(progress.rememberSeconds(), c.seconds) << c.level;
        EXPECT_EQ(progress.instantiateCount, c.candidates) << c.level;
        EXPECT_FLOAT_EQ(progress.candidateScale(), c.scale) << c.level;
    }
}

TEST(ShapeMemoryRules, EachShapeToFindLiesOnceAmongCandidatesThatKeepApart) {
    for (uint64_t seed = 1; seed <= 200; ++seed) {
        RandomSource random(seed);
        // The seeds run through 1 to 4 shapes and 8 to 100 candidates in steps of 4; seed 200
        // gives 1 shape and 8 + 4 * 8 = 40 candidates.
        const int shapes = 1 + static_cast<int>(seed % 4), spawn = 8 + 4 * static_cast<int>(seed % 24);
        const std::vector<int> toFind = ChooseShapes(shapes, 16, random);
        ASSERT_EQ(std::ssize(toFind), shapes);
        for (size_t i = 0; i < toFind.size(); ++i)
            for (size_t j = 0; j < i; ++j) EXPECT_NE(toFind[i], toFind[j]);

        const std::vector<Candidate> placed = Scatter::Of(toFind, 16, spawn, random);
        EXPECT_LE(std::ssize(placed), spawn);
        // A candidate that finds no free place in 100 tries is left out, so large requests are
        // held only to a floor of 40.
        EXPECT_GE(std::ssize(placed), std::min(spawn, 40)) << "the field holds about a hundred";
        // A count of one shows both that the shape got a place and that the candidates filling the
        // rest do not repeat it.
        for (const int shape : toFind) EXPECT_EQ(std::ranges::count(placed, shape, &Candidate::shape), 1) << seed;
        for (size_t i = 0; i < placed.size(); ++i) {
            EXPECT_LE(std::abs(placed[i].at.x), Scatter::kHalfWidth);
            EXPECT_LE(std::abs(placed[i].at.y), Scatter::kHalfHeight);
            for (size_t j = 0; j < i; ++j)
                EXPECT_TRUE(std::abs(placed[i].at.x - placed[j].at.x) >= 100 ||
                            std::abs(placed[i].at.y - placed[j].at.y) >= 100);
        }
    }
}

class ShapeMemoryGame : public GameWorldTest {
protected:
    ShapeMemoryGame() { play.slots = {kit::Slot::Score, kit::Slot::Level}; }
    UIManager& Game() { return *World::Find<UIManager>(); }
    // Active candidates still to find or, with false, the active ones that are not. Hidden ones
    // must be skipped: a found shape's name has left m_correct(), so its node would otherwise pass
    // for a wrong one.
    std::vector<Node> Candidates(bool toFind) {
        std::vector<Node> found;
        for (const Node& candidate : Game().candidates())
            if (candidate.active() &&
                (std::ranges::find(Game().m_correct(), candidate.name()) != Game().m_correct().end()) == toFind)
                found.push_back(candidate);
        return found;
    }
    /// Which shape each shown slot shows, by the names of the shapes.
    std::vector<std::string> ShownSlots() {
        std::vector<std::string> shown;
        for (const Ref<Image>& slot : Game().currentImgs) {
            if (!slot->node().active()) continue;
            for (const Template& shape : Game().m_enemy)
                if (slot->sprite == Asset<Sprite>(shape.name())) shown.push_back(shape.name());
        }
        return shown;
    }
    // Waits out the showing, with a tenth of a second over so that the search has begun, then taps
    // until no shape is left to find. The last right tap already starts the next level, and the
    // closing frame lets the old candidates go.
    void PassLevel() {
        RunSeconds(Game().progress().rememberSeconds() + 0.1f);
        ASSERT_TRUE(Game().searching());
        while (!Candidates(true).empty()) Tap(Candidates(true)[0]);
        RunFrames(1);
    }
};

TEST_F(ShapeMemoryGame, TheShapesShowFiveSecondsThenTheRightTapPassesTheLevel) {
    Open("shape_memory");
    EXPECT_TRUE(play.trainingClock);
    EXPECT_EQ(play.shown.at(kit::Slot::Level), "1");
    EXPECT_EQ(ShownSlots(), Game().m_correct());
    ASSERT_EQ(Game().m_correct().size(), 1u);
    EXPECT_EQ(Game().currentImgs[0]->node().sizeDelta(), (Vec2{400, 400}));
    EXPECT_EQ(
        Game().hint->text,
        "请记住下面的图形，然后从候选图片找出该图形并点击,图片 <color=#FF0000><size=40>5</size></color> 秒后出现");
    EXPECT_TRUE(Game().candidates().empty());
    // The number drops by one each second, so 1 shows from the fourth second to the fifth, when
    // the search begins.
    RunSeconds(4.5f);
    EXPECT_NE(Game().hint->text.find(">1<"), std::string::npos);
    EXPECT_FALSE(Game().searching());
    RunSeconds(0.6f);
    EXPECT_TRUE(ShownSlots().empty());
    EXPECT_EQ(Game().hint->text, "找到并点击与上一张相同的图片");
    EXPECT_EQ(Game().countdown->text->text, "30");
    EXPECT_EQ(Candidates(true).size(), 1u);
    EXPECT_EQ(Game().candidates().size(), 8u);
    EXPECT_EQ(Game().candidates()[0].localScale().x, 0.98f);

    Tap(Candidates(true)[0]);
    EXPECT_EQ(play.shown.at(kit::Slot::Score), "2");
    EXPECT_EQ(play.result, 2);
    EXPECT_EQ(play.shown.at(kit::Slot::Level), "2");
    EXPECT_EQ(Game().score->text, "得分 2");
    EXPECT_EQ(Game().levelText->text, "第2关");
    EXPECT_FALSE(Game().searching());
    EXPECT_EQ(Game().countdown->text->text, "");
    // Gives the destroyed candidates a frame to leave uiParent.
    RunFrames(1);
    EXPECT_TRUE(Game().candidates().empty());
    PassLevel();
    RunSeconds(5.1f);
    // Level 3, after two passes: 8 + 2 * 4 = 16.
    EXPECT_EQ(Game().candidates().size(), 16u);
    EXPECT_EQ(play.gameOvers, 0);
}

TEST_F(ShapeMemoryGame, AWrongTapEndsTheGame) {
    Open("shape_memory");
    RunSeconds(5.1f);
    Tap(Candidates(false)[0]);
    EXPECT_EQ(play.gameOvers, 1);
    EXPECT_EQ(play.gameOverOutcome, Outcome::Lost);
    EXPECT_EQ(play.gameOverTitle, "游戏结束");
    EXPECT_EQ(Game().hint->text, "很遗憾，没找到，请重新寻找！");
    EXPECT_TRUE(Game().m_correct().empty());
    RunFrames(1);
    EXPECT_TRUE(Game().candidates().empty());
}

TEST_F(ShapeMemoryGame, TheWrongSoundPlaysAtTheEffectsVolume) {
    const float kept = std::exchange(Edata::_VolSound, 0.25f);
    Open("shape_memory");
    RunSeconds(5.1f);
    Audio::TakeStarted();
    Tap(Candidates(false)[0]);
    std::vector<float> volumes;
    for (const Audio::Sound& sound : Audio::Playing())
        if (sound.clip.find("wrong") != std::string::npos) volumes.push_back(sound.volume);
    // Put back ahead of the ASSERT below, which on failure leaves the test and would keep 0.25 for
    // the tests after it.
    Edata::_VolSound = kept;
    ASSERT_EQ(volumes.size(), 1u);
    EXPECT_FLOAT_EQ(volumes[0], 0.25f);
}

TEST_F(ShapeMemoryGame, TheSearchEndsAfterThirtyFadingSeconds) {
    Open("shape_memory");
    RunSeconds(5.1f);
    EXPECT_EQ(Game().countdown->text->text, "30");
    EXPECT_GT(Game().countdown->group->alpha, 0.8f);
    RunSeconds(0.5f);
    EXPECT_NEAR(Game().countdown->group->alpha, 0.4f, 0.05f);
    // A second is the frames whose single-precision times add up past 1: sixty-one of them.
    RunSeconds(29);
    // About 29.6 seconds into the search. At 61 frames a number and 60 frames a second, 29 numbers
    // take about 29.5 seconds and 30 take 30.5, so 1 is showing now and the game is over a second
    // later.
    EXPECT_EQ(Game().countdown->text->text, "1");
    EXPECT_EQ(play.gameOvers, 0);
    RunSeconds(1);
    EXPECT_EQ(play.gameOvers, 1);
    EXPECT_EQ(play.gameOverOutcome, Outcome::Lost);
    EXPECT_EQ(Game().countdown->text->text, "");
}

TEST_F(ShapeMemoryGame, AFoundShapeHidesAndEachSlotShowsTheShapeDrawnForItsPlace) {
    Open("shape_memory");
    // Fifteen levels at 2 points give 30, the score from which four shapes are shown.
    for (int level = 1; level <= 15; ++level) PassLevel();
    ASSERT_EQ(Game().progress().scoreCount, 30);
    EXPECT_EQ(ShownSlots(), Game().m_correct()) << "four shapes, in the four slots";
    ASSERT_EQ(Game().m_correct().size(), 4u);
    RunSeconds(Game().progress().rememberSeconds() + 0.1f);
    const Node first = Candidates(true)[0];
    Tap(first);
    EXPECT_FALSE(first.active());
    EXPECT_EQ(Game().m_correct().size(), 3u);
    // The same node again: if this tap were judged, the name would no longer be in m_correct() and
    // the game would end.
    Tap(first);
    EXPECT_EQ(play.gameOvers, 0);
    EXPECT_EQ(Game().m_correct().size(), 3u);
}

TEST_F(ShapeMemoryGame, TheBotPlaysPastTheLevelsWhereTheShapesWouldNoLongerShow) {
    Open("shape_memory");
    const kit::Bot& bot = *kit::BotOf("shape_memory");
    // Runs past level 25, where 5 - level / 5 falls to 0, and past level 50, where (50 - level) /
    // 50 does, so both lower bounds are put to use.
    for (int level = 1; level <= 52; ++level) {
        ASSERT_EQ(Game().progress().level, level);
        ASSERT_TRUE(ShownSlots().size() > 0) << level;
        // At most 480 turns a level, a tap or a frame each. If a level stalls, the loop still
        // ends, and the level check on the next round or the final result reports it.
        for (int frame = 0; frame < 60 * 8 && Game().progress().level == level; ++frame) {
            if (const auto move = bot())
                Tap(move->from);
            else
                RunFrames(1);
        }
    }
    EXPECT_EQ(play.gameOvers, 0);
    EXPECT_EQ(play.result, 104);
    EXPECT_FLOAT_EQ(Game().progress().candidateScale(), 0.2f);
}

class ShapeMemory : public AppTest {
protected:
    static UIManager& Game() { return The<UIManager>(); }
    static Node ToFind() {
        for (const Node& candidate : Game().candidates())
            if (candidate.active() &&
                std::ranges::find(Game().m_correct(), candidate.name()) != Game().m_correct().end())
                return candidate;
        return {};
    }
    static Node Other() {
        for (const Node& candidate : Game().candidates())
            if (std::ranges::find(Game().m_correct(), candidate.name()) == Game().m_correct().end()) return candidate;
        return {};
    }
};

TEST_F(ShapeMemory, IsPlayedByTapsToAScoreAndEndsWithAWrongTap) {
    Enter("shape_memory", 3);
    Step(1);
    SaveShot("shapes_remember");
    for (int level = 1; level <= 3; ++level) {
        // Six seconds outlast the five for which levels 1 to 4 show their shape.
        ASSERT_TRUE(StepUntil([] { return Game().searching(); }, 6));
        Step(0.2f);
        if (level == 1) SaveShot("shapes_search");
        Tap(ToFind());
        Step(0.1f);
        EXPECT_EQ(Score(), 2 * level);
    }
    ASSERT_TRUE(StepUntil([] { return Game().searching(); }, 6));
    Tap(Other());
    Step(0.5f);
    EXPECT_TRUE(ShowsText("游戏结束"));
    EXPECT_FALSE(ClockRuns());
    Leave();
    // Three levels at 2 points; the wrong tap takes none away.
    EXPECT_EQ(server().GameRecords().back()["score"].Int(-1), 6);
}

TEST_F(ShapeMemory, OverTheGratingsTheBackdropStepsAside) {
    Enter("shape_memory", 4);
    EXPECT_TRUE(ShowsGratings(*this));
    SaveShot("shapes_4");
}

class ShapeMemoryLooks : public ShapeMemory, public testing::WithParamInterface<ScreenCase> {
protected:
    // Size and language are set on construction, ahead of Enter, so the app opens with them.
    ShapeMemoryLooks() {
        options.size = GetParam().size;
        if (GetParam().english) UseEnglish();
    }
};

TEST_P(ShapeMemoryLooks, TheHintTheFieldAndTheBarKeepClearOfTheFrame) {
    Enter("shape_memory", GetParam().stage);
    Step(0.5f);
    SaveShot("shapes_look_remember");
    ASSERT_TRUE(StepUntil([] { return Game().searching(); }, 6));
    Step(0.3f);
    std::vector<Node> ours = Game().candidates();
    // Looked up by path, so renaming Hint or Bar in the scene breaks this test.
    ours.push_back(Game().node().Find("Canvas/Hint"));
    ours.push_back(Game().node().Find("Canvas/Bar"));
    ExpectClearOfTheFrame(ours);
    EXPECT_TRUE(
        ShowsText(GetParam().english ? "Find and tap the shapes you just saw" : "找到并点击与上一张相同的图片"));
    SaveShot("shapes_look");
}

INSTANTIATE_TEST_SUITE_P(Screens, ShapeMemoryLooks, ScreensOf(3, 4), NameOfScreen);

}  // namespace
}  // namespace orvanta::shape_memory
