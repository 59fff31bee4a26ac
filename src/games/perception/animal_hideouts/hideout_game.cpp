/*
 * Runs the turns of the recall game as routines over scene time. StartGame draws an order and
 * starts StartShowMao, which pops the animals out one by one, shows a hint and only then opens the
 * game to taps. OnClickFindMao hands each tap to the recall, which moves on whether it was right
 * or wrong, and the last one starts GameOver. That routine records the turn and shows a panel
 * whose button calls StartGame again. The flag isStartFind_ keeps taps out of all other phases.
 */
#include "hideout_game.h"

#include "engine/scene/routine.h"

namespace orvanta::animal_hideouts {
namespace {

/// A pop covers its way in a third of a second, a fixed step at a time.
constexpr float kPopSpeed = 3;
constexpr float kReadySeconds = 1, kWrongHintSeconds = 0.6f, kRightStaySeconds = 0.5f, kTurnEndSeconds = 1;

}  // namespace

void JYZXMGameManager::OnStarted() {
    progress_.level = curLevel;
    for (int place = 0; place < std::ssize(maoParentBtnList); ++place)
        maoParentBtnList[place].Get<Button>().onClick.Add([this, place] { OnClickFindMao(place); });
    hintObj.Hide();
    play_.Begin(node(), canvas);
    scoreText->text = Tr("得分：{}", 0);
    StartGame();
}

void JYZXMGameManager::StartGame() {
    bgmSource->PlayLoop(music);
    isStartFind_ = false;
    // A right answer hides its animal at the raised height, and Pop measures from where the animal
    // stands, so each must be put back down first.
    for (const Node& animal : maoTransList) animal.At({animal.anchoredPosition().x, kHiddenY}).Hide();
    // StartShowMao walks this order across its waits, so it is replaced only here, before that
    // routine starts.
    recall_ = Recall(DrawOrder(progress_.level, std::ssize(maoParentBtnList), Random()));
    Start(StartShowMao());
}

Routine JYZXMGameManager::StartShowMao() {
    for (const int place : recall_.order()) co_await Pop(maoTransList[place], true, true);
    ShowHint("可以开始找藏起来的小动物啦~");
    co_await Seconds(kReadySeconds);
    hintObj.Hide();
    isStartFind_ = true;
}

Routine JYZXMGameManager::Pop(Node animal, bool isUp, bool isAutoDown) {
    animal.Show();
    const Vec2 start = animal.anchoredPosition();
    const Vec2 target = start + Vec2{0, isUp ? kPopRise : -kPopRise};
    for (float f = 0; f < 1;) {
        co_await NextFixedStep();
        // Moves before f grows, so the last step falls just short of the target.
        animal.At(start + (target - start) * std::min(f, 1.f));
        f += kPopSpeed * Time::delta();
    }
    if (isAutoDown) {
        co_await Seconds(ShowSeconds(progress_.level, curTime));
        animal.At(start).Hide();
    } else {
        co_await Seconds(kRightStaySeconds);
        animal.At(target).Hide();
    }
}

void JYZXMGameManager::OnClickFindMao(int place) {
    if (!isStartFind_) return;
    // Read before Tap, which moves on to the next position; after the last tap there is no
    // expected place to read.
    const int expected = recall_.expected();
    if (recall_.Tap(place)) {
        kit::PlayEffect(onClickSound);
        play_.AddScore(1);
        Start(Pop(maoTransList[expected], true, false));
    } else {
        kit::PlayEffect(cuoWuSound);
        play_.AddScore(-1);
        ShowHint("啊哦，记错了，继续找下一个吧~");
        Start(HideHintAfter(kWrongHintSeconds));
    }
    scoreText->text = Tr("得分：{}", play_.score());
    if (recall_.done()) {
        isStartFind_ = false;
        Start(GameOver());
    }
}

void JYZXMGameManager::ShowHint(std::string_view text) {
    hintText->text = Tr(text);
    hintObj.Show();
}

Routine JYZXMGameManager::HideHintAfter(float seconds) {
    co_await Seconds(seconds);
    hintObj.Hide();
}

Routine JYZXMGameManager::GameOver() {
    co_await Seconds(kTurnEndSeconds);
    bgmSource->Stop();
    const int best = kit::Play::KeepBest(kBestKey, play_.score());
    const bool clean = recall_.clean();
    // Must come before the panel's button can start a turn, since the level decides how many
    // animals are drawn.
    progress_.TurnEnded(clean);
    const auto next = [this] { StartGame(); };
    if (clean)
        play_.LevelWon(next, "下一关", Tr("闯关成功 \n 本次得分：{0} \n 最高得分：{1}", play_.score(), best));
    else
        play_.LevelLost(next, "再来一次", Tr("闯关失败 \n 本次得分：{0} \n 最高得分：{1}", play_.score(), best));
}

}  // namespace orvanta::animal_hideouts
