/*
 * Runs the levels of a counting chain and keeps the pictures in step with Chain, which holds the
 * rules. A click goes to chain_.Take, which also changes curScore_; a right number is copied to
 * the awaited slot, its leaf shrinks away, and UpdateContext moves the blink one slot on. The
 * level ends when the chain is complete or the clock runs out. Level and score carry over, so
 * GameStart, called again for the next level, has to reset the slots, leaves, blink and clock.
 */
#include "chain_game.h"

#include "games/kit/feedback.h"

namespace orvanta::number_chain {
namespace {

constexpr int kLevelSeconds = 60;
constexpr float kBlinkSeconds = 0.5f, kHideSeconds = 0.2f;
constexpr auto kBestKey = "ShuZiJieLong_Hight_Score";
/// The awaited slot fades in from clear red.
constexpr Color kAwaiting{1, 0, 0, 0};

}  // namespace

ShuZiJieLongNum& ShuZiJieLongNum::Add(Node node, std::vector<float> digitSides, widgets::Place digits) {
    auto& num = node.Add<ShuZiJieLongNum>();
    num.image_ = node.Get<Image>();
    num.digits_ = kit::DigitNumber::Add(node, "Digits", digits, std::move(digitSides));
    num.Init();
    return num;
}

void ShuZiJieLongNum::Init() { digits_->node().Hide(); }

void ShuZiJieLongNum::SetNum(int num) {
    Init();
    // DoHide leaves a taken leaf at scale 0, so it must grow back here for the next level.
    node().SetScale(1);
    Num = num;
    node().SetName("piece" + std::to_string(num));
    digits_->SetNum(num);
    digits_->node().Show();
}

void ShuZiJieLongNum::ScelectInit() {
    image_->color = kAwaiting;
    colorTweener_ = Tween(node()).Fade(1, kBlinkSeconds).With(Ease::OutExpo).Loops(Tween::kForever, Tween::Loop::Yoyo);
}

void ShuZiJieLongNum::DoNotClick() {
    // Killed before the colour is set, or the endless blink would go on changing it.
    colorTweener_.Kill();
    image_->color = colors::kWhite;
}

void ShuZiJieLongNum::Shake() { kit::Jolt(node(), shaking_); }

void ShuZiJieLongNum::DoHide() {
    // Set at once, so that clicks during the 0.2 s shrink are refused.
    taken = true;
    const Node cell = node();
    Tween::KillAll(cell);
    Tween(cell).Scale(0, kHideSeconds).With(Ease::OutExpo).Call([cell] { cell.Hide(); });
}

void ShuZiJieLongManager::OnStarted() {
    play_.Begin(node(), canvas);
    play_.onOver.Add([this] { GameOver(false); });
    curScore_ = 0;
    GameStart();
}

void ShuZiJieLongManager::GameStart() {
    bgmSound->Play();
    curIndex_ = Chain::kGiven;
    play_.Show(kit::Slot::Level, std::to_string(curLevel_), "关卡");
    InitTable();
    UpdateContext(false);
    // The first second shows 59 at once, and the 0 stays for its whole second: the level is lost 60 s after its start.
    kit::Countdown& clock = play_.RunClock(kLevelSeconds - 1, kit::Countdown::Steps::Frames,
                                           kit::Play::ClockEnd::SecondAfterZero, kit::Outcome::Lost);
    clock.onTick.Add([this](int seconds) { ShowTime(seconds); });
    ShowTime(kLevelSeconds - 1);
}

void ShuZiJieLongManager::ShowTime(int seconds) { play_.Show(kit::Slot::Time, std::to_string(seconds), "时间"); }

void ShuZiJieLongManager::InitTable() {
    for (const auto& slot : selectNumsList) {
        slot->DoNotClick();
        slot->Init();
    }
    // At level 2 with a step of 1 the chain is 2, 4 and so on to 28: 2 and 4 are given, and the
    // leaves hold 6 to 28.
    chain_ = Chain::Of(curLevel_, CurNum, Random());
    for (int i = 0; i < Chain::kGiven; ++i) selectNumsList[i]->SetNum(chain_.given[i]);
    for (int i = 0; i < Chain::kCells; ++i) {
        ShuZiJieLongNum& cell = *tableNumsList[i];
        // A shrink still running from the last level would end by hiding the cell again.
        Tween::KillAll(cell.node());
        cell.taken = false;
        cell.node().Show();
        cell.SetNum(chain_.cells[i]);
    }
}

void ShuZiJieLongManager::UpdateContext(bool isAdd) {
    if (isAdd) selectNumsList[curIndex_++]->DoNotClick();
    if (curIndex_ < Chain::kSlots) selectNumsList[curIndex_]->ScelectInit();
    if (chain_.complete()) GameOver(true);
}

void ShuZiJieLongManager::OnClickIndex(ShuZiJieLongNum& cell) {
    // A leaf on its way out, and a chain already complete, take no more clicks.
    if (cell.taken || play_.over()) return;
    const Chain::Verdict verdict = chain_.Take(cell.Num, curScore_);
    if (verdict == Chain::Verdict::Ignored) return;
    if (verdict == Chain::Verdict::Right) {
        kit::PlayEffect("right");
        ShuZiJieLongNum& slot = *selectNumsList[curIndex_];
        slot.SetNum(cell.Num);
        kit::Pulse(slot.node());
        cell.DoHide();
    } else {
        kit::PlayEffect("wrong");
        cell.Shake();
    }
    play_.SetScore(curScore_);
    play_.Show(kit::Slot::Score, std::to_string(curScore_), "分数");
    // Comes last, since it moves curIndex_ off the slot filled above and may end the level.
    if (verdict == Chain::Verdict::Right) UpdateContext(true);
}

// The best score is kept on a loss as well; only a win raises the level and offers the next.
void ShuZiJieLongManager::GameOver(bool isWin) {
    bgmSound->Stop();
    kit::Play::KeepBest(kBestKey, curScore_);
    if (!isWin) return;
    ++curLevel_;
    play_.LevelWon([this] { GameStart(); }, "下一关", "你真棒！");
}

}  // namespace orvanta::number_chain
