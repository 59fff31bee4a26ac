/*
 * Plays a level as a chain of timed steps: one coroutine shows, covers and swaps the cups, then
 * opens the guess, and the tap that closes it starts a second, which settles the result. A right
 * guess leads back to the first through the panel's button, while a wrong one ends the game. The
 * model's places change at once at a swap, and tweens bring the cups and the ball after them.
 */
#include "cup_game.h"

#include "engine/scene/routine.h"

namespace orvanta::cup_shuffle {
namespace {

constexpr float kFirstDelaySeconds = 1, kShowSeconds = 1, kCoverSeconds = 0.5f, kAfterCoverSeconds = 0.8f;
constexpr float kLiftSeconds = 0.5f, kResultSeconds = 1.2f;
constexpr const char* kBestKey = "FindBall_TopScore";

}  // namespace

// The places are read off the cups as laid out, so cupObjs must be filled before this runs.
void FindBallGameManager2::OnStarted() {
    std::vector<float> places;
    for (const Node& cup : cupObjs) places.push_back(cup.anchoredPosition().x);
    places_ = Cups(std::move(places));
    for (int cup = 0; cup < std::ssize(cupObjs); ++cup)
        cupObjs[cup].Get<Button>().onClick.Add([this, cup] { OnCupClick(cup); });

    play_.Begin(node(), canvas01);
    SetScore(0);
    Start(GameStart(kFirstDelaySeconds));
}

void FindBallGameManager2::SetScore(int score) {
    play_.SetScore(score);
    scoreText->text = Tr("得分：{}", score);
}

Routine FindBallGameManager2::GameStart(float delaySeconds) {
    const int level = pace_.difficulty + 1;
    levelText->text = Tr("第{0}关", level);
    play_.Show(kit::Slot::Level, ToText(level), "关卡:");

    // Every place is fixed, so a move always starts and ends where the rules say, whatever came before it.
    ballIndex_ = Random().Range(0, places_.count());
    for (int cup = 0; cup < places_.count(); ++cup) {
        Tween::KillAll(cupObjs[cup]);
        cupObjs[cup].At(places_.x(cup), kShowY);
    }
    Tween::KillAll(ballObj);
    ballObj.At(places_.x(ballIndex_), kBallY);

    // The first level shows the ball for 1 + 1 = 2 s, later ones, started with no delay, for 1 s.
    co_await Seconds(delaySeconds + kShowSeconds);
    for (const Node& cup : cupObjs) Tween(cup).MoveY(kCoverY, kCoverSeconds).With(Ease::InOutSine);
    co_await Seconds(kAfterCoverSeconds);

    const float seconds = pace_.swapSeconds();
    for (int swap = 0; swap < pace_.swaps(); ++swap) {
        const int other = places_.DrawPartner(ballIndex_, Random());
        // The swap comes before the tweens, so x() already gives where each cup is going: a ball
        // at 0 with its partner at 110 now reads 110.
        places_.Swap(ballIndex_, other);
        for (const Node& moved : {cupObjs[ballIndex_], ballObj})
            Tween(moved).MoveX(places_.x(ballIndex_), seconds).With(Ease::InOutSine);
        Tween(cupObjs[other]).MoveX(places_.x(other), seconds).With(Ease::InOutSine);
        kit::PlayEffect(cupObjs[other].Get<AudioSource>().clip);
        co_await Seconds(static_cast<float>(pace_.swapMilliseconds()) / 1000);
    }
    ballCanClick_ = true;
}

void FindBallGameManager2::OnCupClick(int cup) {
    // The exchange lets one tap through for each opening, so a second cannot score twice.
    if (!std::exchange(ballCanClick_, false)) return;
    const bool right = cup == ballIndex_;
    kit::PlayEffect(right ? "sfx/sparkle" : "sfx/wrong");
    Tween(cupObjs[cup]).MoveY(kLiftY, kLiftSeconds).With(Ease::OutBack);
    Start(ShowResult(right));
}

Routine FindBallGameManager2::ShowResult(bool right) {
    co_await Seconds(kResultSeconds);
    if (right) SetScore(play_.score() + 1);
    const int best = kit::Play::KeepBest(kBestKey, play_.score());
    if (!right) co_return play_.GameOver(kit::Outcome::Lost, "游戏结束");

    play_.LevelWon(
        [this] {
            ++pace_.difficulty;
            Start(GameStart(0));
        },
        "提高难度", Tr("恭喜闯关成功，挑战更高难度吧！\n分数:{} 最高分:{}", play_.score(), best));
}

}  // namespace orvanta::cup_shuffle
