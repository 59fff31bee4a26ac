/*
 * Plays the egg game through taps and stepped time. The Shoot helpers wait for a wanted thing,
 * place it in front of the turret and fire; WinLevel repeats that for the current answer until the
 * level stops running, then goes on through the panel's button. Most waits are chosen to outlast a
 * delay in the Shooter, such as the second before play starts, so they must change together with
 * its constants.
 */
#include "engine/audio/audio.h"
#include "engine/platform/application.h"
#include "engine/ui/screen_space.h"
#include "floating.h"
#include "game_over.h"
#include "shooter.h"
#include "tests/support/app_test.h"
#include "treatment/treat_manager.h"

namespace orvanta::pinyin_eggs {
namespace {

class PinyinEggs : public AppTest {
protected:
    PinyinEggs() {
        options.size = Int2{1280, 720};
        server().SetPlan({{.stage = 4, .seconds = 3600}});
    }

    static Shooter& Game() { return The<Shooter>(); }

    /// Waits for such a thing, brings it into the line of fire and shoots it.
    void Shoot(Floating::Kind kind, std::string_view pinyin = {}) {
        Shoot([kind, pinyin](const Floating& floating) { return floating.kind == kind && floating.pinyin == pinyin; });
    }

    // If several things match, the last one found is taken. A fatal assertion leaves this helper
    // but not its caller, which is why callers wrap it in ASSERT_NO_FATAL_FAILURE.
    void Shoot(const std::function<bool(const Floating&)>& wanted) {
        Node target;
        const auto found = [&] {
            for (const Floating* floating : World::FindAll<Floating>())
                if (wanted(*floating)) target = floating->node();
            return bool(target);
        };
        ASSERT_TRUE(StepUntil(found));
        const float secondsLeft = Game().secondsLeft(), start = Time::elapsed();
        // Straight above the raised turret, whose pivot is at -428: that is 198 units away and 48
        // past the muzzle, so the bullet meets the target almost at once.
        Tap(target.At(0, -230));
        // Longer than the 0.7 s reload, so that the next shot finds the turret loaded.
        Step(0.8f);
        ASSERT_FALSE(target);
        // With 100 s before the shot, 0.8 s passed and 99 s left, the cost is 0.2 s; a negative
        // cost is time gained.
        shotCost = secondsLeft - (Time::elapsed() - start) - Game().secondsLeft();
    }

    /// What the last shot took off the level's clock, beyond the time that passed meanwhile.
    float shotCost = 0;

    void WinLevel() {
        while (Game().running()) ASSERT_NO_FATAL_FAILURE(Shoot(Floating::Kind::Egg, Game().answer()));
        // The hit that completes a level returns no bullet, so 20 become 19; a shell shot on the
        // way, as in the test of all three levels, leaves 18.
        EXPECT_GE(Game().bullets(), 18);  // right hits gave theirs back
        // Outlasts the two seconds that CompleteLevel waits before it announces the level.
        Step(2.5f);
        EXPECT_THAT(Audio::TakeStarted(),
                    testing::Contains(fmt::format("Assets/Res/Audio/level{}.mp3", Game().level())));
        Tap("Go");
    }
};

TEST_F(PinyinEggs, NoEggHidesTheLetterOfAnother) {
    Enter("sjcj_pinyincaidan");
    Step(1.1f);
    ASSERT_NO_FATAL_FAILURE(WinLevel());  // from the second level on, shells and clocks come too
    // Counts pictures that overlap a letter, so that the test cannot pass merely because nothing
    // ever met.
    int passings = 0;
    // 240 checks of 0.25 s watch a minute of the second level, well within its 300 s.
    for (int check = 0; check < 240; ++check) {
        Step(0.25f);
        const auto floating = World::FindAll<Floating>();
        for (const Floating* egg : floating) {
            if (!egg->letter) continue;
            const Rect letter = ScreenRect(egg->letter.ChildAt(0));
            for (const Floating* other : floating) {
                if (other == egg) continue;
                if (ScreenRect(other->node()).Overlaps(letter)) ++passings;
                if (other->letter) {
                    EXPECT_FALSE(ScreenRect(other->letter.ChildAt(0)).Overlaps(letter));
                }
            }
        }
    }
    EXPECT_GT(passings, 0) << "eggs pass each other, under the letters";
    EXPECT_GT(World::Find("Canvas/Letters").siblingIndex(), World::Find("Canvas/bornParent").siblingIndex());
}

TEST_F(PinyinEggs, ThreeLevelsAskForEverySyllableInOrder) {
    Enter("sjcj_pinyincaidan");
    EXPECT_EQ(Game().answer(), "b");
    Step(1.1f);
    ASSERT_NO_FATAL_FAILURE(WinLevel());
    EXPECT_EQ(Game().answer(), "a");
    Step(22);
    SaveShot("pinyin_eggs");

    Shoot(Floating::Kind::Shell);
    EXPECT_TRUE(Game().blackOut.active());
    // The darkness lasts two seconds and Shoot has already stepped 0.8 s of them, so 2.3 s after
    // the tap it must be over.
    Step(1.5f);
    EXPECT_FALSE(Game().blackOut.active());
    ASSERT_NO_FATAL_FAILURE(WinLevel());
    ASSERT_NO_FATAL_FAILURE(WinLevel());
    Step(0.5f);
    // The last WinLevel closed the third level's panel and brought up the start screen, whose
    // button is also called Go; pressing it begins level 1 again.
    Tap("Go");
    EXPECT_EQ(Game().answer(), "b");
    // The levels hold 23, 23 and 16 syllables: 62 right hits at 10 points each. The score is kept
    // when the levels start over.
    EXPECT_EQ(Score(), 620);
}

TEST_F(PinyinEggs, AMissCostsAMomentAndAClockGivesTwoSeconds) {
    Enter("sjcj_pinyincaidan");
    Step(1.1f);
    ASSERT_NO_FATAL_FAILURE(WinLevel());  // clocks come from the second level on
    const int score = Score();
    const auto wrongEgg = [](const Floating& floating) {
        return floating.kind == Floating::Kind::Egg && floating.pinyin != Game().answer();
    };
    for (int miss = 0; miss < 2; ++miss) {
        ASSERT_NO_FATAL_FAILURE(Shoot(wrongEgg));
        // A wrong egg runs UpdateTimers once more within the frame, which takes one extra step off
        // the clock.
        EXPECT_NEAR(shotCost, Time::kFixedStep, 0.002f);
    }
    EXPECT_EQ(Score(), score);
    ASSERT_NO_FATAL_FAILURE(Shoot(Floating::Kind::Clock));
    // The bonus of two seconds is followed by the same extra step, so the gain is slightly less
    // than two.
    EXPECT_NEAR(shotCost, Time::kFixedStep - 2, 0.002f);
}

TEST_F(PinyinEggs, TheEndPanelsButtonsHandInTheRecordAndStartAfresh) {
    Enter("sjcj_pinyincaidan");
    Step(1.1f);
    ASSERT_NO_FATAL_FAILURE(Shoot(Floating::Kind::Egg, "b"));
    GameOver::OnClickBtnRestart();
    Settle();
    EXPECT_EQ(SceneName(), "mainscene");
    EXPECT_FALSE(World::Find<Shooter>());
    EXPECT_EQ(TreatManager::LastGameScore, 0);
    const auto records = server().GameRecords();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0]["score"].Text(), "10");
    Enter("sjcj_pinyincaidan");
    EXPECT_EQ(Game().answer(), "b");

    GameOver::OnClickBtnExit();
    EXPECT_TRUE(Application::quitRequested);
    // The flag is static, so it is cleared for the tests that follow.
    Application::quitRequested = false;
}

TEST_F(PinyinEggs, TheLastBulletEndsTheGame) {
    Enter("sjcj_pinyincaidan");
    for (int shot = 0; shot < 20; ++shot) {
        // Covers the one-second start before the first shot and the reload before the others.
        Step(1.1f);
        ASSERT_EQ(Game().bullets(), 20 - shot);
        Tap(Vec2{1200, 100});
        Tap(Vec2{1200, 100});  // while it reloads
    }
    EXPECT_EQ(Time::scale, 0);
}

}  // namespace
}  // namespace orvanta::pinyin_eggs
