/*
 * Checks the key-to-semitone table against chosen keys and over its whole range, then plays a
 * piano built in the test world. The fixture sets the sample and the offset before Build, and the
 * playing tests follow a key's two voices through their volume, playing state and next-voice
 * number.
 */
#include "games/kit/piano_voices.h"

#include <set>

#include "tests/support/world_test.h"

namespace orvanta::kit {
namespace {

TEST(PianoPitches, WhiteKeysRiseFromTheLowestAToTheTopCAndBlackKeysFillTheGaps) {
    const auto& pitches = PianoPitches();
    const std::pair<int, int> cases[] = {{0, -24}, {1, -22},  {2, -21},  {14, 0},  {15, 2}, {16, 3},
                                         {51, 63}, {52, -23}, {53, -20}, {87, 61}, {88, 64}};
    for (const auto& [key, semitones] : cases) EXPECT_EQ(pitches[key], semitones) << key;
    // Stops short of the closing entry, 64, which would make the count 89.
    std::set<int> all(pitches.begin(), pitches.begin() + kPianoKeys);
    EXPECT_EQ(all.size(), 88u) << "every semitone from -24 to 63 once";
    EXPECT_EQ(*all.begin(), -24);
    EXPECT_EQ(*all.rbegin(), 63);
    for (int key = 0; key < kPianoKeys; ++key) EXPECT_EQ(IsBlackSemitone(pitches[key]), key >= kWhitePianoKeys) << key;
    EXPECT_FLOAT_EQ(PitchFactor(-22), std::exp2(-22.f / 12));
    EXPECT_FLOAT_EQ(PitchFactor(12), 2);
}

class PianoVoicesTest : public WorldTest {
protected:
    PianoVoices& piano = Node::Create("Piano").Add<PianoVoices>();
    void SetUp() override {
        piano.instrument = "sfx/ding";
        // Key 14 has pitch 0, so its playback factor comes from this offset alone.
        piano.offset = -22;
        piano.Build();
    }
};

TEST_F(PianoVoicesTest, AKeyStruckAgainRestartsOnItsOtherVoiceAndSilencesTheFirst) {
    EXPECT_EQ(piano.node().children().size(), 176u) << "the voices go with the game";
    piano.Press(14);
    AudioSource& first = piano.voice(14, 1);
    EXPECT_TRUE(first.playing());
    EXPECT_FLOAT_EQ(first.pitch, std::exp2(-22.f / 12));
    EXPECT_FLOAT_EQ(first.volume, 0.4f);
    EXPECT_EQ(piano.note(14), 2);
    piano.Press(14);
    // Checked by volume, since the first voice is muted and not stopped.
    EXPECT_FLOAT_EQ(first.volume, 0);
    EXPECT_TRUE(piano.voice(14, 2).playing());
    EXPECT_FLOAT_EQ(piano.voice(14, 2).volume, 0.4f);
    EXPECT_EQ(piano.note(14), 1);
    piano.Release();
    EXPECT_FLOAT_EQ(piano.voice(14, 2).volume, 0.4f) << "with sustain a note rings on";
}

TEST_F(PianoVoicesTest, WithoutSustainThePressItselfAndEveryReleaseCutTheNoteOff) {
    piano.sustain = false;
    piano.Press(30);
    EXPECT_TRUE(piano.voice(30, 1).playing());
    EXPECT_FLOAT_EQ(piano.voice(30, 1).volume, 0);
    // Raised by hand, because a press without sustain would have muted the voice already and left
    // Release nothing to show.
    piano.voice(40, 1).volume = 0.4f;
    piano.Release();
    EXPECT_FLOAT_EQ(piano.voice(40, 1).volume, 0);
}

}  // namespace
}  // namespace orvanta::kit
