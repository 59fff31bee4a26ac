/*
 * Checks the letter game from its picture and its buttons: offsets measured along a line must
 * match the disparity that the answers have earned, and the pad's letters must be legible to both
 * eyes. The helper Answer looks up a right or wrong button among the eight offered, so the tests
 * can script a run of answers.
 */
#include "hidden_letters.h"

#include "tests/support/app_test.h"
#include "tests/support/disparity.h"
#include "tests/support/eyes.h"

namespace orvanta::hidden_letters {
namespace {

class HiddenLetters : public AppTest {
protected:
    HiddenLetters() { options.size = Int2{1280, 720}; }

    static LtsBianshishibiao& Game() { return The<LtsBianshishibiao>(); }
    void Answer(bool rightly) {
        Step(0.1f);
        ASSERT_EQ(Game().dPad->list_showIndex.size(), 8u);
        // The list counts from 0 and symbols from 1, hence the + 1. For a wrong answer the first
        // button that does not match is pressed.
        for (int index : Game().dPad->list_showIndex)
            if ((index + 1 == Game().correctIndex()) == rightly) return Tap(Game().dPad->list_gos[index]);
        FAIL() << "the letter is not offered";
    }
    /// Along a line through the letter.
    static std::set<float> ShownOffsets() {
        const Bitmap shot = Shot();
        std::set<float> offsets;
        // The set merges equal offsets, so a line crossing the letter yields two values, the
        // letter's and the background's.
        for (int x = 500; x < 780; x += 10) offsets.insert(picture::MeasuredOffset(shot, {x, 400}, 10));
        return offsets;
    }
};

TEST_F(HiddenLetters, TheLetterFloatsAtTheDisparityThatTheAnswersHaveEarned) {
    Enter("lts_bianshishibiao");
    const float start = QZController::changeDisPix;
    for (int i = 0; i < 3; ++i) Answer(true);
    Step(0.5f);
    EXPECT_THAT(ShownOffsets(), testing::ElementsAre(-(start - 0.5f), -6));
    SaveShot("lts_bianshishibiao");
    for (const bool rightly : {true, true, false, true}) Answer(rightly);
    // Two right answers fall short of a streak and the wrong one gives back the half step, so the
    // letter returns to -start. Six of the seven answers were right, hence 600.
    EXPECT_THAT(ShownOffsets(), testing::ElementsAre(-start, -6));
    EXPECT_EQ(Score(), 600);

    QZController::changeDisPix = 7;
    for (int i = 0; i < 8; ++i) Answer(true);
    // Eight right answers take off just one half step here, which keeps the letter beyond the
    // background's 6.
    EXPECT_EQ(QZController::changeDisPix, 6.5f);

    Pad(7);
    Pad(7);  // to the frame and back
    const bool lowestIsRight = Game().dPad->list_showIndex[0] + 1 == Game().correctIndex();
    Pad(0);
    // The press falls on the first offered button: if it is right the disparity stays at 6.5,
    // otherwise it rises to 7.
    EXPECT_EQ(QZController::changeDisPix, lowestIsRight ? 6.5f : 7);

    ASSERT_TRUE(StepUntil([] { return Time::scale == 0; }, 180));
    const int score = Score();
    Answer(true);
    EXPECT_EQ(Score(), score);
}

TEST_F(HiddenLetters, BothEyesReadEveryLetterOfThePad) {
    Enter("lts_bianshishibiao");
    std::set<std::string> read;
    for (int trial = 0; trial < 4; ++trial) {
        for (const eyes::Reading& reading : eyes::ReadTexts(*this))
            if (reading.text.size() == 1) {
                read.insert(reading.text);
                EXPECT_TRUE(reading.ByBothEyes())
                    << reading.text << ": left " << reading.left << ", right " << reading.right;
            }
        Answer(true);
    }
    // Four trials offer 32 letters with possible repeats, so half that number must be distinct.
    EXPECT_GE(read.size(), 16u);
}

}  // namespace
}  // namespace orvanta::hidden_letters
