/*
 * Checks the piano at three levels: the key geometry as plain functions, the scene in a game world
 * with its components read directly, and the whole app with the bot's taps and the server's
 * records. The scene tests have to open the game before they reach for its components, and they
 * wait longer than the 0.3 second scroll before tapping a key that has moved.
 */
#include "engine/audio/audio.h"
#include "games/kit/bot.h"
#include "piano_game.h"
#include "tests/support/app_test.h"
#include "tests/support/shows_gratings.h"
#include "tests/support/world_test.h"

namespace orvanta::touch_piano {
namespace {

TEST(TouchPianoKeys, BlackKeysStandBetweenTheirWhiteNeighboursAndWhiteKeysAreNamedAsOnAScore) {
    // Black keys come after the 52 white ones. Key 52 stands at 1, between A0 and B0, and key 53
    // at 3, as no black key parts B0 from C1 at 2.
    const std::pair<int, float> centres[] = {{0, 0.5f}, {14, 14.5f}, {51, 51.5f}, {52, 1}, {53, 3}, {54, 4}, {87, 50}};
    for (const auto& [key, centre] : centres) EXPECT_FLOAT_EQ(KeyCentre(key), centre) << key;
    const std::pair<int, const char*> names[] = {{0, "A0"}, {1, "B0"}, {2, "C1"}, {14, "A2"}, {23, "C4"}, {51, "C8"}};
    for (const auto& [key, name] : names) EXPECT_EQ(WhiteKeyName(key), name) << key;
    EXPECT_EQ(ClampView(-7, 15), 0);
    EXPECT_EQ(ClampView(40, 15), 37);
    EXPECT_EQ(ClampView(16, 15), 16);
}

class TouchPianoGame : public GameWorldTest {
protected:
    void SetUp() override { play.slots = {}; }
    static PianoTouchScript1& Piano() { return *World::Find<PianoTouchScript1>(); }
    static PianoKeyboard& Keyboard() { return *World::Find<PianoKeyboard>(); }
};

TEST_F(TouchPianoGame, AKeySoundsTheSampleAtItsPitchOnTheGamesOwnVoices) {
    const Node root = Open("touch_piano");
    EXPECT_TRUE(play.begun && play.trainingClock) << "the frame shows and training time counts";
    EXPECT_TRUE(play.shown.empty()) << "no slot";
    const kit::PianoVoices& voices = Piano().voices();
    EXPECT_EQ(voices.node().parent(), Piano().node());
    EXPECT_EQ(Piano().node(), root) << "the 176 voices go with the game";
    EXPECT_EQ(voices.node().children().size(), 176u);
    ASSERT_TRUE(Keyboard().InView(kMiddleC));
    Tap(Keyboard().keys[kMiddleC]);
    EXPECT_TRUE(voices.voice(kMiddleC, 1).playing());
    // A2, key 14, is 22 semitones below the sample's G4, and middle C is 15 above A2, which leaves
    // -7 and a pitch of about 0.67.
    EXPECT_FLOAT_EQ(voices.voice(kMiddleC, 1).pitch, std::exp2((3 + 12 - 22) / 12.f));
    EXPECT_FLOAT_EQ(voices.voice(kMiddleC, 1).volume, 0.4f);
    // Key 14 lies below the first view.
    Keyboard().Scroll(-1);
    // The view now starts at 16 - 7 = 9, and the tap needs the strip to have come to rest.
    RunSeconds(0.4f);
    ASSERT_TRUE(Keyboard().InView(14));
    Tap(Keyboard().keys[14]);
    EXPECT_FLOAT_EQ(voices.voice(14, 1).pitch, std::exp2(-22 / 12.f));
    EXPECT_TRUE(voices.voice(kMiddleC, 1).playing()) << "with sustain middle C rings on";
    Tap(Keyboard().keys[14]);
    EXPECT_EQ(voices.note(14), 1);
    EXPECT_FLOAT_EQ(voices.voice(14, 1).volume, 0);
}

TEST_F(TouchPianoGame, WithoutSustainAPressIsCutOffAtOnceAndSoIsEveryFrameWithoutATouch) {
    Open("touch_piano");
    Piano().sustain = false;
    Tap(Keyboard().keys[kMiddleC]);
    EXPECT_FLOAT_EQ(Piano().voices().voice(kMiddleC, 1).volume, 0);
    EXPECT_FALSE(std::ranges::any_of(Piano().playedSound, std::identity{}));
}

TEST_F(TouchPianoGame, TheArrowsScrollAnOctaveAndTheMapCentresTheViewWhereItIsTapped) {
    Open("touch_piano");
    const int shown = Keyboard().shown();
    EXPECT_EQ(shown, 15);
    EXPECT_EQ(Keyboard().first(), kFirstShown);
    // Three steps lead from 16 to 37, the last possible start; the others must change nothing.
    for (int tap = 0; tap < 6; ++tap) Keyboard().Scroll(1);
    EXPECT_EQ(Keyboard().first(), kit::kWhitePianoKeys - shown);
    for (int tap = 0; tap < 9; ++tap) Keyboard().Scroll(-1);
    EXPECT_EQ(Keyboard().first(), 0);
    Tap(Keyboard().map);
    // The tap falls on the middle of the map, 0.5 * 52 = 26, and half of 15 rounds down to 7, so
    // the view starts at 19.
    EXPECT_EQ(Keyboard().first(), 26 - shown / 2);
    RunSeconds(0.4f);
    EXPECT_TRUE(Keyboard().InView(kMiddleC) && Keyboard().InView(33));
    // The lowest and the highest key can each be played.
    for (const int key : {0, 87}) {
        Keyboard().ShowFrom(key == 0 ? 0 : 52);
        RunSeconds(0.4f);
        ASSERT_TRUE(Keyboard().InView(key)) << key;
        Tap(Keyboard().keys[key]);
        EXPECT_TRUE(Piano().voices().voice(key, 1).playing()) << key;
    }
}

class TouchPiano : public AppTest {};

TEST_F(TouchPiano, PlaysATuneThroughRealTapsInItsFrameAndIsLeftThroughTheFramesQuit) {
    // At this width 11 white keys show, 16 to 26, so the tune's first G, key 27, is out of view
    // and the bot taps the map instead.
    options.size = Int2{1440, 1080};
    Enter("touch_piano", 3);
    EXPECT_TRUE(ClockRuns()) << "training time counts";
    Audio::TakeStarted();
    const kit::Bot& bot = *kit::BotOf("touch_piano");
    int notes = 0;
    ASSERT_TRUE(StepUntil(
        [&] {
            if (const auto move = bot()) Tap(move->from), ++notes;
            return notes >= 10;
        },
        20));
    const auto started = Audio::TakeStarted();
    // One of the ten taps goes to the map, which brings the rest of the tune into view, so fewer
    // than ten notes are due.
    EXPECT_GE(std::ranges::count(started, std::string("piano_g4")), 8);
    Tap(The<PianoKeyboard>().keys[kMiddleC + 2]);
    SaveShot("touch_piano_3");
    Leave();
    // The piano has no end of its own, yet leaving it files one record.
    ASSERT_EQ(server().GameRecords().size(), 1u);
}

TEST_F(TouchPiano, InEnglishTheKeysStandOverTheGratings) {
    UseEnglish();
    options.size = Int2{1920, 1080};
    Enter("touch_piano", 4);
    EXPECT_TRUE(ShowsGratings(*this));
    EXPECT_EQ(The<PianoKeyboard>().shown(), 15);
    Tap(The<PianoKeyboard>().keys[kMiddleC]);
    SaveShot("touch_piano_4_en");
}

}  // namespace
}  // namespace orvanta::touch_piano
