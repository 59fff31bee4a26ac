/*
 * Runs the paddle game as three cooperating components. The ball's bounce tween reports each low
 * point, where the landing is judged against the paddle: a hit adds to the manager's score and
 * sets the ball drifting, a miss makes it fall. A ball that leaves the view falls too, and once it
 * has shrunk to nothing it tells the manager to end the game. Ball and paddle reach the manager
 * through its static instance and check it for null.
 */
#include "table_game.h"

#include "engine/platform/screen.h"
#include "engine/scene/routine.h"
#include "engine/ui/event_system.h"
#include "engine/ui/screen_space.h"

namespace orvanta::paddle_ball {
namespace {

constexpr float kPopupSeconds = 1.5f;

/// The pointer's point in the plane of `node`'s parent, where `node`'s anchored position lives.
Vec2 PointerIn(Node parent) { return ScreenToLocal(parent, Input().pointer()); }

}  // namespace

void LevelManager::OnCreated() { Instance = this; }

void LevelManager::OnDestroyed() {
    // Clears the pointer only if it is still this one, so a manager created before this one was
    // destroyed keeps its place.
    if (Instance == this) Instance = nullptr;
    Screen::cursorVisible = true;
}

void LevelManager::OnStarted() {
    Screen::cursorVisible = false;
    play_.Begin(node(), canvas);
    // Shows level 1 while Level is still 0; the first hit raises the field to match.
    play_.SetLevel(1);
    play_.onOver.Add([this] { BgmPlayer->Stop(); });
    shuoMingText->text = Tr("移动球拍接住球，不要让球掉下来哦。");
    hudScore->text = Tr("得分：{}", Score);
    hubLevel->text = Tr("第{0}关", 1);
}

void LevelManager::OnFrame() {
    // Stops deciding once the game is over, so the cursor that GameOver turned on stays visible.
    if (!IsGameOver) Screen::cursorVisible = EventSystem::IsOverGraphic(Input().pointer());
}

void LevelManager::AddScore() {
    ++Score;
    addscoretext.At(paddle.anchoredPosition()).Show();
    // Ends any pop still running from the previous hit, so that two tweens never drive the scale
    // at once.
    Tween::KillAll(addscoretext);
    addscoretext.SetScale(Vec3{0.6f});
    Tween(addscoretext).Scale(1, 0.25f).With(Ease::OutBack);
    hudScore->text = Tr("得分：{}", Score);
    play_.SetScore(Score);
    // Needs the score already raised. At level 2 with a step factor of 1, the fifth hit gives 4 <
    // 5 and so level 3.
    if (const int level = LevelAfter(Level, Score, ScoreInit); level != Level) {
        Level = level;
        play_.SetLevel(Level);
        hubLevel->text = Tr("第{0}关", Level);
    }
    // Every hit starts its own routine and none stops an earlier one. With hits 1.2 s apart, the
    // first routine hides the popup 0.3 s after the second hit.
    Start(AddAcoreCoutine());
}

Routine LevelManager::AddAcoreCoutine() {
    co_await Seconds(kPopupSeconds);
    addscoretext.Hide();
}

void LevelManager::PlayPingPangSound() { kit::PlayEffect(pingpangClip); }

void LevelManager::GameOver() {
    Screen::cursorVisible = true;
    kit::PlayEffect(OverSound);
    IsGameOver = true;
    play_.GameOver("游戏结束");
}

void PingPongController::OnFrame() {
    const LevelManager* game = LevelManager::Instance;
    if (game && game->IsGameOver) return;
    // Latches on the first pointer movement or touch and is never reset, so the paddle keeps to
    // the pointer even when it rests.
    following_ = following_ || Input().pointerDelta() != Vec2{} || !Input().touches().empty();
    if (following_) m_PingpongCtrl.At(PointerIn(m_PingpongCtrl.parent()));
}

void PingPong::OnStarted() {
    m_Pingpong.SetScale(Vec3{highScale});
    // The first tween only waits, then replaces `bounce_` with the endless loop, so Fall can stop
    // whichever is running. The hit call sits between the two scalings and so fires at the low
    // scale, 0.5 by default, which is under the 0.6 needed for judging.
    bounce_ = Tween(m_Pingpong).Delay(firstFallDelay).Call([this] {
        bounce_ = Tween(m_Pingpong)
                      .Scale(lowScale, halfBounceSeconds)
                      .With(Ease::InQuad)
                      .Call([this] { OnPingpongHit(); })
                      .Scale(highScale, halfBounceSeconds)
                      .With(Ease::OutQuad)
                      .Loops(Tween::kForever);
    });
}

void PingPong::OnFrame() {
    if (!m_GameOver) {
        m_Pingpong.At(m_Pingpong.anchoredPosition() + m_Offset * Time::delta() * Focre);
        if (!InView()) Fall();
    } else if (m_Pingpong.localScale().x > 0) {
        // The last step may take the scale a little below zero, which is why the shadow's scale is
        // clamped further down.
        m_Pingpong.SetScale(m_Pingpong.localScale() - Vec3{Time::delta() * Focre});
    } else if (LevelManager* game = LevelManager::Instance; game && !game->IsGameOver) {
        game->GameOver();
    }
    shadow.At(m_Pingpong.anchoredPosition());
    const float height = std::max(0.f, m_Pingpong.localScale().x);
    shadow.SetScale(Vec3{std::min(1.f, height)});
}

void PingPong::OnPingpongHit() {
    const Landing landing =
        Landing::Judge(m_Pingpong.localScale().x, m_Pingpong.anchoredPosition(), m_PingpongCtrl.anchoredPosition());
    if (landing.outcome == Landing::Outcome::TooHigh) return;
    m_Offset = landing.offset;
    if (landing.outcome == Landing::Outcome::Miss) return Fall();
    if (LevelManager* game = LevelManager::Instance) {
        game->AddScore();
        game->PlayPingPangSound();
    }
}

void PingPong::Fall() {
    // The bounce must stop first, or it would keep setting the scale that OnFrame is now
    // shrinking.
    bounce_.Kill();
    m_GameOver = true;
}

bool PingPong::InView() const {
    // A ball that merely touches the screen's edge shares no area with it and counts as out of
    // view.
    const Rect onScreen = Intersection(ScreenRect(m_Pingpong), Rect{{0, 0}, Vec2(Screen::size())});
    return onScreen.size.x > 0 && onScreen.size.y > 0;
}

}  // namespace orvanta::paddle_ball
