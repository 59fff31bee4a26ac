/*
 * Runs the game on the rules of turns.h. `GameStart` resets the state, deals the first turn and
 * starts the clock; from then on taps reach `OnClickIndex`, which has `Clicks` judge them against
 * `turn_` and calls for the next turn once the list is empty. The clock ticks on its own through
 * `SetGameTime` until it ends the game through `play_`, whose `onOver` leads back to `GameOver`.
 */
#include "sorting_game.h"

#include "games/kit/feedback.h"

namespace orvanta::line_up_numbers {
namespace {

constexpr int kGameSeconds = 60;
constexpr float kNextTurnSeconds = 1;
constexpr float kPopSeconds = 0.25f, kVanishSeconds = 0.2f;
/// Cell sides of the digit pictures, for one digit and for two.
const std::vector<float> kDigitSides{100, 86};
// A button fills 0.9 of its cell, so the largest pitch, 230 / 0.9 or about 256, shows it at its
// full size.
constexpr float kButtonSide = 230, kAreaWidth = 1560, kAreaHeight = 720, kButtonShare = 0.9f;
constexpr auto kBestKey = "BBL_Hight_Score";

}  // namespace

void BianBieLiNum::Build(Node button) {
    button.Size(kButtonSide, kButtonSide);
    auto& number = button.Add<BianBieLiNum>();
    number.background_ = button.Add<Image>(Asset<Sprite>(kBtnBgSprites[0]));
    number.digits_ = kit::DigitNumber::Add(button, "Digits", {0, 12, 200, 100}, kDigitSides);
    number.digits_->node().SetScale(1.1f);
}

void BianBieLiNum::SetNum(int i, int num) {
    Num = num;
    node().SetName("piece" + std::to_string(num));
    background_->sprite = kBtnBgSprites[i];
    digits_->SetNum(num);
}

void BianBieLiNum::Shake() { kit::Jolt(node(), shaking_); }

void BianBieLiNum::DoDestroy() {
    // Set first, as the button stays in the scene while it shrinks and may be tapped again.
    taken = true;
    const Node button = node();
    // Ends a pop-up or shake still running, which would work against the shrinking.
    Tween::KillAll(button);
    Tween(button).Scale(0, kVanishSeconds).With(Ease::OutExpo).Call([button] { button.Destroy(); });
}

void BianBieLiManager::OnStarted() {
    play_.Begin(node(), canvas);
    play_.onOver.Add([this] { GameOver(); });
    GameStart();
}

void BianBieLiManager::GameStart() {
    for (int i = container.childCount() - 1; i >= 0; --i) container.ChildAt(i).Destroy();
    bgmSound->Play();
    gameTime_ = kGameSeconds;
    turns_ = {};
    clicks_ = {};
    UpdateContext();
    // A clock left from an earlier start would make the time run twice as fast.
    CancelCalls("clock");
    SetGameTime();
    Every(
        1, 1, [this] { SetGameTime(); }, "clock");
}

void BianBieLiManager::UpdateContext() {
    int bonusSeconds = 0;
    turn_ = turns_.Next(Random(), bonusSeconds);
    // The bonus shows with the next tick.
    gameTime_ += bonusSeconds;

    std::vector<Node> buttons;
    for (int number : turn_.numList) {
        const Node button = Node::Instantiate({"Number", BianBieLiNum::Build}, container).Show();
        auto& num = button.Get<BianBieLiNum>();
        num.SetNum(turn_.descending ? 1 : 0, number);
        widgets::Pressable(button, [this, &num] { OnClickIndex(num); });
        buttons.push_back(button);
    }
    std::vector<Node> placed;
    for (int button : MixPlaces(static_cast<int>(buttons.size()), Random())) placed.push_back(buttons[button]);
    LayOut(placed);
}

void BianBieLiManager::LayOut(const std::vector<Node>& placed) {
    const int count = static_cast<int>(placed.size());
    // With 99 numbers the pitch is 720 / 7, about 103, and the buttons shrink to 0.4 of their
    // size.
    const Grid grid = Grid::For(count, kAreaWidth, kAreaHeight, kButtonSide / kButtonShare);
    for (int place = 0; place < count; ++place) {
        const auto [x, y] = grid.At(place, count);
        const Node button = placed[place].SetSiblingIndex(place).At(x, y).SetScale(0);
        Tween(button).Scale(grid.pitch * kButtonShare / kButtonSide, kPopSeconds).With(Ease::OutBack);
    }
}

void BianBieLiManager::OnClickIndex(BianBieLiNum& button) {
    // `Clicks` knows numbers only: a taken button's number is no longer first, so it would count
    // as wrong.
    if (button.taken) return;
    const Clicks::Verdict verdict = clicks_.Take(turn_, button.Num);
    if (verdict == Clicks::Verdict::Ignored) return;
    const bool right = verdict == Clicks::Verdict::Right;
    kit::PlayEffect(right ? "right" : "wrong");
    right ? button.DoDestroy() : button.Shake();
    play_.SetScore(clicks_.score);
    // Only the click that empties the list gets here with it empty, so one new turn is called for.
    if (turn_.numList.empty()) After(kNextTurnSeconds, [this] { UpdateContext(); });
}

void BianBieLiManager::SetGameTime() {
    // Checked before counting down, so the 0 stays up for a full second.
    if (gameTime_ <= 0) return play_.GameOver(kit::Outcome::Ended);
    --gameTime_;
    ShowTime();
}

void BianBieLiManager::GameOver() {
    CancelCalls("clock");
    bgmSound->Stop();
    kit::Play::KeepBest(kBestKey, clicks_.score);
}

}  // namespace orvanta::line_up_numbers
