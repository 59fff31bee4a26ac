/*
 * Runs a match as a chain of rallies: a serve puts a ball in play, its contact with a goal back
 * ends the rally, and a timed pause leads to the next serve. The bars and the ball reach the game
 * through the static Instance. `ball` is empty between rallies, so per-frame code checks it first.
 * `difficulty` carries the speeds, the bar's width and the points from one rally to the next.
 */
#include "football_game.h"

#include "engine/base/log.h"
#include "engine/physics/physics_3d.h"
#include "engine/scene/time.h"
#include "games/kit/game.h"
#include "stereo/stereo_controller.h"
#include "treatment/qz_controller.h"

namespace orvanta::table_football {

void MainAction::OnCreated() { Instance = this; }

void MainAction::OnStarted() {
    play_.Begin(node(), canvas);
    // The canvas stands between the camera and the table, so that the messages show over it.
    canvas->SetPlaneDistance(kCanvasDistance);
    if (SteroController::_instance) SteroController::_instance->directionalLight.Show();
    if (QZController::ZERO) QZController::ZERO.SetPosition(kRigAt).SetEuler({90, 0, 0});
    Camera& camera = stage->camera();
    camera.orthographic = true;
    camera.orthographicSize = kViewSize;
    camera.node().SetPosition(kRigAt).SetEuler({90, 0, 0});
    Init();
}

void MainAction::OnDestroyed() {
    // Clears the pointer only while it is still this game's, so a game that has taken it since
    // keeps it.
    if (Instance == this) Instance = nullptr;
}

void MainAction::Init() {
    if (isOver) return;
    difficulty = Difficulty{};
    play_.SetScore(0);
    scoreText->text = "0";
    timeText->text = std::to_string(gameTime);
    play_.RunClock(gameTime, [this] { TimeUp(); }).onTick.Add([this](int left) {
        gameTime = left;
        timeText->text = std::to_string(left);
    });
    // A serve still waiting from an earlier Pause would otherwise replace the ball served below.
    CancelCalls();
    winImg.Hide();
    lostImg.Hide();
    Serve();
}

void MainAction::Serve() {
    if (ball) ball->node().Destroy();
    const Node copy = Node::Instantiate(ballPre, node());
    ball = copy.Get<FootBall>();
    ball->Kick(Serve::Draw(difficulty.ballSpeed, Random()));
}

void MainAction::TimeUp() {
    kit::PlayEffect("over");
    // Drops the serve that a Pause may have waiting, so no ball follows the end.
    CancelCalls();
    if (ball) ball->node().Destroy();
    ball = {};
    play_.GameOver(kit::Outcome::Ended, "游戏结束");
}

void MainAction::Win() {
    // Settled before the pause, so the next serve already draws with the new ball speed.
    const auto after = difficulty.Win();
    play_.SetScore(difficulty.score);
    ball->node().Destroy();
    ball = {};
    if (after == Difficulty::After::Message) {
        kit::PlayEffect("win");
        winImg.Show();
        Pause(2);
    } else {
        kit::PlayEffect("goal");
        Pause(1);
    }
}

void MainAction::Lost() {
    kit::PlayEffect("lost");
    ball->node().Destroy();
    ball = {};
    difficulty.Lost();
    play_.SetScore(difficulty.score);
    lostImg.Show();
    Pause(2);
}

void MainAction::Pause(float seconds) {
    scoreText->text = std::to_string(difficulty.score);
    After(seconds, [this] {
        winImg.Hide();
        lostImg.Hide();
        if (!play_.over()) Serve();
    });
}

void MainAction::Ranking() {
    if (QZController::UI) QZController::UI->EnableRankPanel = true;
}

void FootBall::Kick(const table_football::Serve& serve) {
    velocity = serve.velocity;
    rb->velocity = serve.bodyVelocity;
}

void FootBall::OnCollisionEnter(const Contact& contact) {
    MainAction* game = MainAction::Instance;
    if (!game || !node()) return;
    kit::PlayEffect("bump");
    // The body's own velocity is the one that runs along a wall; the nudge goes to it.
    velocity = rb->velocity;
    // Nudge gives the velocity back unchanged when x and z are both at least 0.3 in size, so the
    // body is written only after a real change.
    const Vec3 nudged = AntiStall::Nudge(velocity, Random());
    if (nudged != velocity) rb->velocity = velocity = nudged;
    // Win and Lost destroy this ball's node, so nothing here may run after them.
    if (contact.name == "playerSide") return game->Win();
    if (contact.name == "rivalSide") return game->Lost();
}

void Player::OnFrame() {
    const MainAction* game = MainAction::Instance;
    if (!game) return;
    node().SetScale({game->difficulty.playerScale, 1, 0.3f});
    if (!SteroController::CurrentCamera) return;
    const Ray ray = game->stage->camera().ScreenRay(kit::Stage3D::AimPoint());
    for (const RayHit& hit : Physics3D::RaycastAll(ray))
        if (hit.node.name() == "plane") {
            Vec3 at = node().localPosition();
            at.x = hit.point.x;
            node().SetLocalPosition(at);
        }
}

// The late frame comes after OnFrame has moved the bar, so the man takes this frame's x and keeps
// his own height and line.
void BarMan::OnLateFrame() {
    if (man) man.SetPosition({node().position().x, man.position().y, man.position().z});
}

void Rival::OnFrame() {
    const MainAction* game = MainAction::Instance;
    if (!game || !game->ball) return;
    const Vec3 at = node().localPosition();
    const Vec3 target{game->ball->node().localPosition().x, at.y, at.z};
    // At speed 2 a frame of 0.02 s allows 0.04 units, so a fast ball can outrun the bar.
    node().SetLocalPosition(MoveTowards(at, target, game->difficulty.rivalSpeed * Time::delta()));
}

}  // namespace orvanta::table_football
