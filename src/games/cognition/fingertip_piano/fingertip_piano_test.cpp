/*
 * Checks the falling-tile game at three depths. Plain tests feed the phrase reader, the tile draw,
 * the run and the melody directly, with no scene. The FingertipPianoPlay tests open the scene,
 * step it frame by frame and read the tiles, the started sounds and the recorded play. The last
 * ones go through the whole app and save pictures. Tiles left alone can end a run, so tests that
 * need a long one keep tapping, through NextTile, a loop of their own or the bot.
 */
#include "engine/audio/audio.h"
#include "games/kit/bot.h"
#include "piano_game.h"
#include "tests/support/app_test.h"
#include "tests/support/level_rows.h"
#include "tests/support/screens.h"
#include "tests/support/shows_gratings.h"
#include "tests/support/world_test.h"
#include "treatment/treat_manager.h"

namespace orvanta::fingertip_piano {
namespace {

TEST(FingertipPianoTune, APhraseHoldsDigitsOnlyAndAtMostSixteenNotes) {
    // The limit counts digits, not words: ReadPhrase joins the words before it measures, so
    // sixteen digits pass whether spaced out or written as one.
    ExpectRowsRead(ReadPhrase, {
                                   {"1", true},
                                   {"1 2 3 4 5 6 7 8 9 0 1 2 3 4 5 6", true},
                                   {"1 2 3 4 5 6 7 8 9 0 1 2 3 4 5 6 7", false},
                                   {"1234567890123456", true},
                                   {"12345678901234567", false},
                                   {"1 2 a", false},
                               });
}

TEST(FingertipPianoRules, OneTileInFifteenIsAStarAndOneRed) {
    std::map<E_Block, int> counts;
    // The fixed seed makes the counts repeatable. Of 15000 draws about 1000 should be stars, 1000
    // red and 13000 plain; the tolerances are some four standard deviations or more.
    RandomSource random(11);
    constexpr int kDraws = 15000;
    for (int i = 0; i < kDraws; ++i) ++counts[DrawKind(random)];
    EXPECT_NEAR(counts[E_Block::Star], kDraws / 15, 120);
    EXPECT_NEAR(counts[E_Block::Red], kDraws / 15, 120);
    EXPECT_NEAR(counts[E_Block::Black], kDraws * 13 / 15, 200);
}

TEST(FingertipPianoRules, PlainScoresOneAndStarFiveEachQuickeningTheFallAndRedEndsTheRun) {
    struct Case {
        std::vector<E_Block> taps;
        int score;
        int scoringTaps;
        bool over;
    };
    using enum E_Block;
    // The third row scores 1 + 1 + 5 = 7 with three scoring taps, so its speed must be 1.5 + 3 *
    // 0.05 = 1.65: a star quickens the fall no more than a plain tile does.
    const Case cases[] = {
        {{}, 0, 0, false},
        {{Black, Black, Star}, 7, 3, false},
        {{Star, Red}, 5, 1, true},
        {{Red, Black}, 0, 0, true},  // nothing counts once it is over
    };
    for (const Case& c : cases) {
        fingertip_piano::Run run;
        for (E_Block kind : c.taps) run.Tap(kind);
        EXPECT_EQ(run.score, c.score);
        EXPECT_EQ(run.isOver, c.over);
        EXPECT_FLOAT_EQ(
            run.speed,
            c.over ? 0 : fingertip_piano::Run::kStartSpeed + fingertip_piano::Run::kSpeedStep * c.scoringTaps);
    }
    EXPECT_TRUE(fingertip_piano::Run::MissEnds(E_Block::Black));
    EXPECT_TRUE(fingertip_piano::Run::MissEnds(E_Block::Star));
    EXPECT_FALSE(fingertip_piano::Run::MissEnds(E_Block::Red));
}

TEST(FingertipPianoMelody, PastTheLastNoteTheTuneStartsAgain) {
    Melody melody("3109");
    std::vector<int> heard;
    // Nine reads of a four-note tune cross its end twice, so the index must return to the first
    // note each time.
    for (int i = 0; i < 9; ++i) heard.push_back(melody.Next());
    EXPECT_EQ(heard, (std::vector{3, 1, 0, 9, 3, 1, 0, 9, 3}));
    EXPECT_THROW(Melody("12a"), std::invalid_argument);
    EXPECT_THROW(Melody("12\n"), std::invalid_argument);
    // An empty tune has to be refused at construction, since Next would otherwise read the first
    // element of an empty list.
    EXPECT_THROW(Melody(""), std::invalid_argument);
}

class FingertipPianoPlay : public GameWorldTest {
protected:
    FingertipPianoPlay() { play.slots = {kit::Slot::Score}; }

    static MainAction& Game() { return *World::Find<MainAction>(); }
    static std::vector<Block*> Tiles() { return World::FindAll<Block>(); }
    static std::vector<std::string> Notes() {
        std::vector<std::string> notes;
        // A tap also starts effects such as "tap" or "star"; the prefix keeps just the melody's
        // notes.
        for (const std::string& clip : Audio::TakeStarted())
            if (clip.starts_with("note_")) notes.push_back(clip);
        return notes;
    }
    /// Runs until a tile of that kind is on the screen, tapping away every other, and returns it.
    Block* NextTile(E_Block kind) {
        // The bound turns a kind that never comes into a null result instead of an endless loop,
        // which is why callers assert the pointer before using it.
        for (int frame = 0; frame < 60 * 200; ++frame) {
            for (Block* tile : Tiles())
                if (!tile->isClicked && tile->node().localPosition().y < 250) {
                    // The wanted kind is returned untapped, so the caller's own tap is its first.
                    // At a height below 250 it has also passed 300, where it made its successor.
                    if (tile->e_block == kind) return tile;
                    // Plain and star tiles must be tapped or they would end the run at the bottom.
                    // Red ones must not be, as a tap on one ends it.
                    if (tile->e_block != E_Block::Red) Tap(tile->node());
                }
            RunFrames(1);
        }
        return nullptr;
    }
};

TEST_F(FingertipPianoPlay, TheFirstTileIsPlainAndFallsAtOneAndAHalfUnitsASecondFromAboveTheScreen) {
    Open("fingertip_piano");
    ASSERT_EQ(Tiles().size(), 1u);
    Block& first = *Tiles().front();
    EXPECT_EQ(first.e_block, E_Block::Black);
    EXPECT_GT(first.node().localPosition().y, Game().blocks.size().y / 2);  // its top above the screen
    EXPECT_TRUE(Game().gameBg.Get<Image>().enabled());
    const float startY = first.node().localPosition().y;
    RunSeconds(1);
    // 1.5 world units a second at 100 canvas units each make 150; the tolerance of 3 allows for
    // the steps not lining up with the second.
    EXPECT_NEAR(startY - first.node().localPosition().y, 150, 3);
    EXPECT_EQ(play.shown.at(kit::Slot::Score), "0");
}

TEST_F(FingertipPianoPlay, EachTileMakesOneSuccessorWhenItReachesThreeHundred) {
    Open("fingertip_piano");
    Block& first = *Tiles().front();
    while (first.node().localPosition().y > MainAction::kSpawnHeight + 3) RunFrames(1);
    // At 150 units a second a sixtieth of a second moves the tile 2.5, so the loop stops just
    // short of 300 and the three frames after it carry the tile across.
    EXPECT_EQ(Tiles().size(), 1u);
    RunFrames(3);
    EXPECT_EQ(Tiles().size(), 2u);
    EXPECT_TRUE(first.isInstanObj);
    RunFrames(30);
    // The first tile stays below 300 for these thirty frames, so without isInstanObj it would make
    // another tile in each of them.
    EXPECT_EQ(Tiles().size(), 2u);
}

TEST_F(FingertipPianoPlay, ATapPlaysTheNextNoteScoresAndFadesAndASecondTapDoesNothing) {
    Open("fingertip_piano");
    Block* tile = NextTile(E_Block::Black);
    ASSERT_TRUE(tile);
    Audio::TakeStarted();
    Tap(tile->node());
    EXPECT_THAT(Notes(), testing::ElementsAre("note_1"));  // the tune's first note
    EXPECT_EQ(play.result, 1);
    EXPECT_FLOAT_EQ(Game().run().speed, 1.55f);
    EXPECT_TRUE(tile->isClicked);
    Tap(tile->node());
    EXPECT_TRUE(Notes().empty());
    EXPECT_EQ(play.result, 1);
    // Alpha falls by 5 a second, so the fade from 1 takes 0.2 s. It is clamped at 0, which lets
    // the next line compare exactly.
    RunSeconds(0.25f);
    EXPECT_EQ(tile->node().Get<CanvasGroup>().alpha, 0);
    Block* star = NextTile(E_Block::Star);
    ASSERT_TRUE(star);
    // Read after NextTile, because the tiles tapped on the way to the star have already scored.
    const int before = play.result;
    Tap(star->node());
    EXPECT_EQ(play.result, before + 5);
    EXPECT_EQ(play.shown.at(kit::Slot::Score), std::to_string(before + 5));
}

TEST_F(FingertipPianoPlay, ARedTileTappedSoundsItsNoteAndEndsTheGame) {
    Open("fingertip_piano");
    Block* red = NextTile(E_Block::Red);
    ASSERT_TRUE(red);
    Audio::TakeStarted();
    Tap(red->node());
    // OnPointerClick plays the note before it looks at the kind, so even the tap that ends the run
    // is heard.
    EXPECT_EQ(Notes().size(), 1u);
    EXPECT_EQ(play.gameOvers, 1);
    EXPECT_EQ(play.gameOverTitle, "游戏结束");
    EXPECT_EQ(play.gameOverOutcome, Outcome::Lost);
    EXPECT_EQ(Game().run().speed, 0);
    const float y = red->node().localPosition().y;
    RunSeconds(1);
    EXPECT_EQ(red->node().localPosition().y, y);
    // OnLateFrame returns early once the run is over, so tiles left on the screen cannot report a
    // second end.
    EXPECT_EQ(play.gameOvers, 1);
}

TEST_F(FingertipPianoPlay, AnUntappedPlainTileThatLeavesTheScreenEndsTheGame) {
    Open("fingertip_piano");
    // Even on a canvas 1440 high the tile has about 1540 units to fall, some ten seconds at 150 a
    // second, well inside the bound.
    for (int frame = 0; frame < 60 * 30 && play.gameOvers == 0; ++frame) RunFrames(1);
    EXPECT_EQ(play.gameOvers, 1);  // the first tile is plain, and nobody tapped it
    EXPECT_EQ(play.gameOverOutcome, Outcome::Lost);
    EXPECT_EQ(play.result, 0);
}

TEST_F(FingertipPianoPlay, AnUntappedRedTileLeavesTheScreenQuietly) {
    Open("fingertip_piano");
    Block* red = NextTile(E_Block::Red);
    ASSERT_TRUE(red);
    // The tile's Block goes with its node, so the loop watches a Node handle, which tests false
    // once the node is destroyed, rather than the pointer.
    const Node redNode = red->node();
    for (int frame = 0; frame < 60 * 20 && redNode; ++frame) {
        // The other tiles still need their taps: a plain one let through would end the game and
        // hide what the red one does.
        for (Block* tile : Tiles())
            if (!tile->isClicked && tile->e_block != E_Block::Red && tile->node().localPosition().y < 250)
                Tap(tile->node());
        RunFrames(1);
    }
    EXPECT_FALSE(redNode);
    EXPECT_EQ(play.gameOvers, 0);
}

TEST_F(FingertipPianoPlay, TheBotPlaysOnPastTheEndOfTheTune) {
    Open("fingertip_piano");
    const kit::Bot& bot = *kit::BotOf("fingertip_piano");
    int notes = 0;
    for (int frame = 0; frame < 60 * 400 && play.gameOvers == 0 && notes < 160; ++frame) {
        if (const auto move = bot()) Tap(move->from);
        RunFrames(1);
        notes += static_cast<int>(Notes().size());
    }
    EXPECT_EQ(play.gameOvers, 0);
    EXPECT_GE(notes, 160);  // the tune has 136 notes
    // The bound is 9, which takes more than 150 scoring taps; 160 of them give 1.5 + 160 * 0.05 =
    // 9.5.
    EXPECT_GT(Game().run().speed, 1.5f + 0.05f * 150);
}

TEST_F(FingertipPianoPlay, TheBackdropStepsAsideInVisualStimulation) {
    // MainAction reads the stage once, when it starts, so it has to be set before the scene opens.
    TreatManager::currentStage = 4;
    Open("fingertip_piano");
    EXPECT_FALSE(Game().gameBg.Get<Image>().enabled());
    // The stage is static and outlives this test, so it is put back for those that follow.
    TreatManager::currentStage = 3;
}

class FingertipPiano : public AppTest {};

TEST_F(FingertipPiano, TheFrameShowsTapsScoreThroughItAndItsGameOverPanelStopsTheTiles) {
    Enter("fingertip_piano", 3);
    EXPECT_TRUE(ClockRuns());
    EXPECT_TRUE(ShowsText("0"));
    const kit::Bot& bot = *kit::BotOf("fingertip_piano");
    ASSERT_TRUE(StepUntil(
        [&] {
            if (const auto move = bot()) Tap(move->from);
            // A star adds 5 at once and can jump past 12, say from 11 to 16, so the wait is for at
            // least that score.
            return Score() >= 12;
        },
        120));
    SaveShot("fingertip_piano");
    // Now let one through.
    ASSERT_TRUE(StepUntil([] { return Time::scale == 0; }, 30));
    ExpectTheEnd("游戏结束", "fingertip_piano_end", Score());
}

class FingertipPianoLooks : public OnScreens {};

TEST_P(FingertipPianoLooks, TilesFallInSixLanesInBothShapes) {
    Enter("fingertip_piano", GetParam().stage);
    const kit::Bot& bot = *kit::BotOf("fingertip_piano");
    // Shared by the wait for the score and by the gratings check, so that the tiles are tapped
    // during both.
    const auto play = [&] {
        if (const auto move = bot()) Tap(move->from);
    };
    ASSERT_TRUE(StepUntil(
        [&] {
            play();
            return Score() >= 8;
        },
        90));
    SaveShot("fingertip_piano");
    // The bot plays on, so that no end panel's shade lies over the stripes.
    EXPECT_TRUE(!GetParam().english || ShowsGratings(*this, play));
}

INSTANTIATE_TEST_SUITE_P(Screens, FingertipPianoLooks, ScreensOf(3, 4), NameOfScreen);

}  // namespace
}  // namespace orvanta::fingertip_piano
