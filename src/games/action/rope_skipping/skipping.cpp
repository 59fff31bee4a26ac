#include "skipping.h"

#include "games/kit/feedback.h"

namespace orvanta::rope_skipping {
namespace {

/// The rope is drawn just in front of the canvas's plane; its drawing order puts it before or behind the figure.
constexpr float kRopeDepth = 89;
constexpr int kRopeInFront = 3, kRopeBehind = 1;
/// In canvas units.
constexpr float kRopeWidth = 12;
constexpr float kCheerSeconds = 2;
const Vec3 kRigPlace{0, 1, -10};

}  // namespace

// The rope

void SkippingRopeLine::RopeStartMove(std::function<void()> onBottom) {
    lineRenderer_ = node().Get<LineRenderer>();
    speed = 1;
    ropeCallBack_ = std::move(onBottom);
    StartGame();
}

void SkippingRopeLine::StartGame() {
    swing_.Stop();
    for (size_t i = 0; i < aniPoints.size(); ++i) {
        Tween::KillAll(aniPoints[i]);
        aniPoints[i].SetLocalPosition(startPos[i].localPosition());
    }
    swing_ = Start(Swing());
}

void SkippingRopeLine::StopGame() {
    swing_.Stop();
    for (const Node point : aniPoints) Tween::KillAll(point);
}

void SkippingRopeLine::AddSpeed() {
    if (speed > 0.5f) speed -= Round::kSpeedStep;
}

void SkippingRopeLine::ReduceSpeed() {
    if (speed < 1) speed += Round::kSpeedStep;
}

float SkippingRopeLine::secondsToBottom() const {
    const float left = halfSeconds_ - (Time::elapsed() - halfStart_);
    return goingDown_ ? left : left + speed;
}

Routine SkippingRopeLine::Swing() {
    while (true) {
        if (going && !going()) {
            co_await NextFrame();
            continue;
        }
        float seconds = speed;
        goingDown_ = true, halfStart_ = Time::elapsed(), halfSeconds_ = seconds;
        lineRenderer_->sortingOrder = kRopeInFront;
        for (size_t i = 0; i < aniPoints.size(); ++i) Tween(aniPoints[i]).MoveLocal(endPos[i].localPosition(), seconds);
        co_await Seconds(seconds);
        if (ropeCallBack_) ropeCallBack_();
        goingDown_ = false, halfStart_ = Time::elapsed(), halfSeconds_ = seconds = speed;
        lineRenderer_->sortingOrder = kRopeBehind;
        for (size_t i = 0; i < aniPoints.size(); ++i)
            Tween(aniPoints[i]).MoveLocal(startPos[i].localPosition(), seconds);
        co_await Seconds(seconds);
    }
}

void SkippingRopeLine::DrawLine() {
    if (!lineRenderer_) return;
    std::vector<Vec3> at;
    at.reserve(points.size());
    for (const Node point : points) at.push_back(point.position());
    lineRenderer_->points = RopeLine(at, kRopeDepth);
    lineRenderer_->SetWidth(kRopeWidth * node().worldScale().x);
}

// The figure

void SkippingRopeAvatarController::OnFrame() {
    if (moving || !Input().PointerHeld() || !mayJump || !mayJump()) return;
    moving = true;
    constexpr float kSquash = 0.15f;
    const Node figure = node();
    Tween(figure).Scale(Vec3{1, 0.9f, 1}, kSquash).With(Ease::OutCubic).Scale(Vec3{1}, 0.1f);
    Tween(shadowObj).Delay(kSquash).Scale(shadowScale_ * 0.8f, 0.4f).With(Ease::OutCubic).Scale(shadowScale_, 0.3f);
    Tween(figure).Delay(kSquash).MoveTo({0, kTopY}, 0.4f).With(Ease::OutCubic).MoveTo({0, kRestY}, 0.35f).Call([this] {
        moving = false;
    });
}

void SkippingRopeAvatarController::PlayWrongAni() {
    moving = true;
    Tween::KillAll(node());
    Tween::KillAll(shadowObj);
    Tween(shadowObj).Scale(shadowScale_, 0.1f);
    Tween(node()).Scale(Vec3{1}, 0.1f);
    Tween(node()).MoveTo({-86, kRestY}, 0.3f).Call([this] { moving = false; }).MoveTo({0, kRestY}, 0.2f);
    Tween(node()).Rotate({0, 0, -60}, 0.3f).Rotate({0, 0, 0}, 0.2f);
}

// The run

void SkippingRopeGameManager::OnStarted() {
    if (QZController::ZERO) QZController::ZERO.SetPosition(kRigPlace);
    play_.Begin(node(), canvas);
    play_.onOver.Add([this] { musicSource->Stop(); });
    ropeLine->going = [this] { return round_.running; };
    avatar->mayJump = [this] { return round_.running; };
    InitLevel();
}

void SkippingRopeGameManager::InitLevel() {
    round_ = Round{};
    ShowTime();
    ShowScore();
    ropeLine->RopeStartMove([this] { RopeMoveBottom(); });
}

void SkippingRopeGameManager::SetPauseStatus(bool isPause) {
    round_.running = !isPause;
    if (isPause) return ropeLine->StopGame();
    ropeLine->StartGame();
}

void SkippingRopeGameManager::OnFrame() {
    const int before = round_.secondsLeft;
    const bool timeUp = round_.Tick(Time::delta());
    if (round_.secondsLeft != before) ShowTime();
    if (timeUp) GameResult(false);
}

void SkippingRopeGameManager::RopeMoveBottom() {
    const Round::Judgement judged = round_.Judge(avatar->node().anchoredPosition().y);
    ropeLine->speed = round_.halfSwing();
    if (judged.cleared) {
        PlayClip(rightClip);
        ShowScore();
        if (judged.badge) ShowDoubleHit();
        if (judged.cheer) Start(ShowCheer());
        return;
    }
    particle->Play();
    avatar->PlayWrongAni();
    PlayClip(wrongClip);
    ShowTime();
}

void SkippingRopeGameManager::PlayClip(const Asset<AudioClip>& clip) {
    clipPlaySource->clip = clip;
    clipPlaySource->Play();
}

void SkippingRopeGameManager::ShowDoubleHit() {
    ani_.Kill();
    doubleHitText->text = "x" + ToText(round_.combo);
    doubleHitObj.SetScale(0.f).Show();
    ani_ = Tween(doubleHitObj).Scale(1, 0.5f).With(Ease::OutBack).OnComplete([badge = doubleHitObj] { badge.Hide(); });
}

Routine SkippingRopeGameManager::ShowCheer() {
    // The bonus seconds were counted with the jump that earned them.
    ShowTime();
    const Node cheer = cheerObjs[Random().Index(cheerObjs)];
    cheer.Show();
    kit::Pulse(cheer);
    co_await Seconds(kCheerSeconds);
    cheer.Hide();
}

void SkippingRopeGameManager::GameResult(bool result) {
    ropeLine->StopGame();
    round_.running = false;
    PlayClip(result ? winClip : failClip);
    const int best = kit::Play::KeepBest(kTopScoreKey, round_.score);
    resultContext->text =
        fmt::format(fmt::runtime(TipsController::Text("游戏结束 \n 当前得分：{0} \n 最高分：{1}")), round_.score, best);
    replayOnResult_ = !result;
    resultLabel->text = TipsController::Text(result ? "下一关" : "重玩");
    if (result) {
        resultPanel.Show();
        return;
    }
    play_.GameOver(kit::Outcome::Ended, "游戏结束");
}

void SkippingRopeGameManager::OnResultButton() {
    // The label says which: "重玩" asks the frame to load the game again.
    const bool replay = replayOnResult_;
    InitLevel();
    if (replay) play_.Replay();
    resultPanel.Hide();
}

void SkippingRopeGameManager::ShowScore() {
    scoreText->text = ToText(round_.score);
    play_.SetScore(round_.score);
}

void SkippingRopeGameManager::ShowTime() {
    timeText->text = ToText(round_.secondsLeft);
    play_.Show(kit::Slot::Time, ToText(round_.secondsLeft));
}

}  // namespace orvanta::rope_skipping
