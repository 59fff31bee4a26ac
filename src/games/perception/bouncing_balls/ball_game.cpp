/*
 * Runs the bouncing-ball game with three components. Each frame the manager advances the pace and
 * turns the returned beat into points, a countdown figure and, on a harder beat, one more ball and
 * a push for all of them. A ball keeps its own fades and a flag for whether its touch does harm;
 * the piece reads that flag on contact and calls the manager's GameOver. Places are drawn and
 * clamped in canvas units and become world units through kUnit.
 */
#include "ball_game.h"

#include "core/localisation/tips_controller.h"
#include "engine/base/log.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "games/kit/stage_look.h"
#include "stereo/stereo_object.h"
#include "treatment/qz_controller.h"

namespace orvanta::bouncing_balls {

// The flag drops and the faint alpha shows in the same call as the impulse, so a ball just pushed
// can't end the game before its next frame.
void DHQEnemy::UpdateForce(int strength) {
    node().Get<Body2D>().AddImpulse(DrawPush(strength, Random()));
    fades_.push_back({});
    isCanCollider = false;
    ShowAlpha(fades_.back().alpha());
}

float DHQEnemy::alpha() const { return node().Get<SpriteRenderer>().color.a; }

void DHQEnemy::ShowAlpha(float alpha) {
    node().Get<SpriteRenderer>().color.a = alpha;
    // The eyes' copies take a new colour only when told.
    if (auto* stereo = node().TryGet<Stero2D>()) stereo->UpdateOriginColor();
}

void DHQEnemy::OnFrame() {
    if (fades_.empty()) return;
    for (FadeIn& fade : fades_) fade.elapsed += Time::delta();
    // The newest fade shows; the oldest to end makes the ball harmful.
    ShowAlpha(fades_.back().alpha());
    // Comes after the alpha is shown, so a last fade's closing value of 1 reaches the sprite
    // before the list empties and the early return stops further updates.
    const auto ended = std::ranges::remove_if(fades_, [](const FadeIn& fade) { return fade.done(); });
    if (ended.begin() == fades_.end()) return;
    fades_.erase(ended.begin(), ended.end());
    isCanCollider = true;
}

void DHQEnemy::OnCollisionEnter(const Contact& contact) {
    if (contact.name.find("Wall") != std::string::npos) kit::PlayEffect("sfx/bounce");
}

void DHQPlayer::OnStarted() {
    isCanMove = true;
    wallV2 = Clamp::Of(DHQGameManager::FieldSize());
    Log::Info("wallV2 : " + std::to_string(wallV2.wall.x) + ", " + std::to_string(wallV2.wall.y));
}

void DHQPlayer::PlaceAt(Vec2 anchored) { node().SetPosition(Vec3{anchored * kUnit, node().position().z}); }

void DHQPlayer::OnFrame() {
    const DHQGameManager* game = DHQGameManager::Ins;
    if (!game || game->GameStatus != DHQGameStatus::Playing) return;
    const InputState& input = Input();
    const Ref<Camera>& camera = SteroController::CurrentCamera;
    // A press only switches following on. A piece that already follows, as right after StartGame,
    // goes on doing so wherever the press lands.
    if (input.PointerDown() && camera) {
        // A press on the piece takes it up again.
        const Vec2 at{camera->ScreenToWorld({input.pointer(), 0})};
        if (node().Get<Collider2D>().Contains(at)) isCanMove = true;
    }
    if (isCanMove && camera) {
        const Vec2 finger{camera->ScreenToWorld({input.pointer(), 0})};
        // The lift is added in world units, and the division gives the canvas units the clamp
        // works in: a finger at y -1 puts the piece at -0.2, which is -21.6 canvas units.
        PlaceAt(wallV2((finger + Vec2{0, kAboveFinger}) / kUnit));
    }
    if (input.PointerUp()) isCanMove = false;
}

void DHQPlayer::OnCollisionEnter(const Contact& contact) {
    const auto* ball = contact.other ? contact.other.TryGet<DHQEnemy>() : nullptr;
    if (ball && ball->isCanCollider && DHQGameManager::Ins) DHQGameManager::Ins->GameOver();
}

void DHQGameManager::OnCreated() { Ins = this; }

void DHQGameManager::OnDestroyed() {
    // A manager that is no longer the current one leaves its successor's pointer alone.
    if (Ins == this) Ins = nullptr;
}

Vec2 DHQGameManager::FieldSize() {
    // The canvas is 1080 units high and as wide as the screen's shape makes it.
    const Vec2 screen = Screen::size();
    // A 4:3 screen gives 1440 by 1080. A height of zero falls back to 1920 instead of dividing by
    // it.
    return {screen.y > 0 ? 1080 * screen.x / screen.y : 1920, 1080};
}

void DHQGameManager::FitWalls() {
    // Thick, so that no ball passes them in one step, with their inner faces on the field's edges.
    constexpr float kThick = 2;
    const Vec2 half = FieldSize() * kUnit / 2.f;
    const struct {
        const char* name;
        // With a 1080-high field, half.y is 5, so the top wall is centred at y 6 and spans 5 to 7.
        // Top and bottom run kThick past each side, which closes the corners.
        Vec2 at, size;
    } sides[] = {{"WallTop", {0, half.y + kThick / 2}, {half.x * 2 + 2 * kThick, kThick}},
                 {"WallBottom", {0, -half.y - kThick / 2}, {half.x * 2 + 2 * kThick, kThick}},
                 {"WallLeft", {-half.x - kThick / 2, 0}, {kThick, half.y * 2}},
                 {"WallRight", {half.x + kThick / 2, 0}, {kThick, half.y * 2}}};
    for (const auto& [name, at, size] : sides) {
        const Node wall = walls.Find(name);
        wall.SetPosition(Vec3{at, 0});
        wall.Get<Collider2D>().size = size;
    }
}

void DHQGameManager::OnStarted() {
    play_.Begin(node(), {}, game_type::k2D);
    FitWalls();
    maxScoreText->text = Tr("最高得分：{}", kit::Play::Best(kBestKey));
    scoreText->text = Tr("当前得分：{}", 0);
    kit::ForStage(Player->node(), SteroSide::Both, 0);
    StartGame();
}

void DHQGameManager::ShowTime(int seconds) {
    // The game's own label and the frame's slot, from the start on.
    nextTimeText->text = Tr("剩余时间：{}", seconds);
    play_.Show(kit::Slot::Time, std::to_string(seconds));
}

void DHQGameManager::ShowMult() {
    const std::string mult = std::to_string(pace_.speedMult);
    speedMultText->text = Tr("倍率：x{}", mult);
    play_.Show(kit::Slot::Level, mult, "倍率：x");
}

void DHQGameManager::StartGame() {
    offset_ = QZController::GenerateSteroOffset();
    bgmAudio->Play();
    GameStatus = DHQGameStatus::Playing;
    pace_ = {};
    ShowMult();
    ShowTime(pace_.remainingTime);
    Player->node().Show();
    Player->PlaceAt({0, 0});
    Player->isCanMove = true;
    // Each call pushes every ball made so far, so the first ball gets one push more than the
    // second.
    for (int ball = 0; ball < kStartBalls; ++ball) CreatEnemy(kStartSpeed);
    play_.TrainingClock(true);
}

void DHQGameManager::CreatEnemy(int speed) {
    const Node ball = Node::Instantiate(EnemyPrefabs, EnemyParent);
    const Vec2 at = DrawPlace(FieldSize(), Random());
    ball.SetPosition(Vec3{at * kUnit, 0});
    Log::Info("pos：" + std::to_string(at.x) + ", " + std::to_string(at.y));
    // Listed before the loop below, so the new ball gets its first push and fade there along with
    // the others.
    enemyList_.push_back(ball.Get<DHQEnemy>());
    // To the right eye in simultaneous vision; at the game's depth in stereopsis.
    kit::ForStage(ball, SteroSide::Right, offset_);
    for (const Ref<DHQEnemy>& enemy : enemyList_)
        if (enemy) enemy->UpdateForce(PushOf(speed));
}

void DHQGameManager::OnFrame() {
    if (GameStatus != DHQGameStatus::Playing) return;
    const Beat beat = pace_.Advance(Time::delta());
    if (beat.harder) {
        Log::Info("倒计时结束 增加难度");
        ShowMult();
        CreatEnemy(kStepSpeed);
    }
    // A negative value means nothing new to show; 0 is a real reading.
    if (beat.shown >= 0) ShowTime(beat.shown);
    if (beat.points) {
        play_.AddScore(beat.points);
        scoreText->text = Tr("当前得分：{}", play_.score());
    }
}

void DHQGameManager::GameOver() {
    if (GameStatus != DHQGameStatus::Playing) return;
    // Set before anything else, so a second harmful contact returns at the guard and the end is
    // handled once.
    GameStatus = DHQGameStatus::GameOver;
    play_.TrainingClock(false);
    bgmAudio->Stop();
    kit::PlayEffect("sfx/hurt");
    Player->node().Hide();
    const int best = kit::Play::KeepBest(kBestKey, play_.score());
    maxScoreText->text = Tr("最高得分：{}", best);
    for (const Ref<DHQEnemy>& enemy : enemyList_)
        if (enemy) enemy->node().Destroy();
    enemyList_.clear();
    play_.GameOver("游戏结束");
}

}  // namespace orvanta::bouncing_balls
