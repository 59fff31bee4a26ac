/*
 * Runs the maze game on shared static state: the controller keeps `pace`, `gameOver` and
 * `gamePause`, and the movers, the ball and the score read from them. Whenever `createMaze` is
 * set, the controller puts a random piece at the far end, and the mover on that piece scrolls it
 * towards the ball. A wall contact only raises `gameOver`; the controller's next unpaused frame
 * turns it into the end of the game, with the sound, the best score and the result.
 */
#include "ball_run.h"

#include "engine/base/log.h"
#include "engine/render/camera.h"
#include "games/kit/game.h"
#include "mainscene/frame/ui_frame.h"
#include "stereo/stereo_controller.h"
#include "treatment/qz_controller.h"

namespace orvanta::ball_run {
namespace {

/// The rig looks straight down on the board from this height.
const Vec3 kRigPlace{0, 10, 0}, kRigTurn{90, 0, 0};
/// The depth, from the camera, of the board's plane.
constexpr float kBoardDepth = 10;
constexpr char kNextPiece[] = "NextPiece";

}  // namespace

// The game

void BallRunGameController::OnCreated() {
    Instance = this;
    gameOverPlane.Hide();
    createMaze = true;
    // Static members outlive the scene, so without these resets a second game would begin at the
    // old level, or already over.
    pace = Pace{};
    gameOver = gameOverFlag = gamePause = false;
}

void BallRunGameController::OnStarted() {
    play_.Begin(node(), canvas);
    play_.onOver.Add([this] { music->Stop(); });
    play_.SetLevel(pace.currentLevel);
    const Node rig = kit::CameraRig();
    if (rig) rig.SetPosition(kRigPlace).SetEuler(kRigTurn);
    SteroController::SetOrthographicSize(kViewHalfHeight);
    if (SteroController::_instance) SteroController::_instance->directionalLight.Show();
}

void BallRunGameController::OnDestroyed() {
    if (Instance == this) Instance = nullptr;
}

void BallRunGameController::OnFrame() {
    if (gamePause) return;
    if (gameOver) {
        // `exchange` gives back the old value: false on the first frame after the end, which goes
        // on to `GameOver`, and true on later ones, which stop here.
        if (std::exchange(gameOverFlag, true)) return;
        playSfx(gameoverSfx);
        return GameOver();
    }
    if (createMaze) MakeMaze();
    if (pace.Advance(Time::sinceSceneLoad())) {
        playSfx(levelAdvanceSfx);
        Log::Info(fmt::format("cloneInterval: {}", ToText(pace.cloneInterval)));
        play_.SetLevel(pace.currentLevel);
    }
}

// Indexes `maze` at once, so the scene must have filled it with at least one template before the
// first frame.
void BallRunGameController::MakeMaze() {
    createMaze = false;
    startPoint = Vec3{0, Field::kHeight, Field::kStartZ};
    const Node piece = Node::Instantiate(maze[Random().Range(0, static_cast<int>(maze.size()))], node());
    piece.SetPosition(startPoint).SetEuler({0, 0, 0}).Show();
    // The wait is read as the piece is made, so a rise in level shortens the gap only from the
    // next piece on.
    After(
        pace.cloneInterval, [this] { createMaze = true; }, kNextPiece);
}

void BallRunGameController::playSfx(const Asset<AudioClip>& clip) {
    // A clip asked for while another still plays is dropped, not queued.
    if (audioPlay->playing()) return;
    audioPlay->clip = clip;
    audioPlay->volume = FrameActions::sound_sound();
    audioPlay->Play();
}

void BallRunGameController::GameOver() {
    playSfx(gameoverSfx);
    const int score = BallRunPlayerManager::playerScore;
    const int best = kit::Play::KeepBest(kBestKey, score);
    // The translated text is known only at run time, so fmt can't check it while compiling; a
    // placeholder beyond {1} would throw here.
    gameOverContent->text = fmt::format(fmt::runtime(TipsController::Text("当前分数:{0} \n 最高分:{1}")), score, best);
    play_.GameOver(kit::Outcome::Lost, "游戏结束");
}

// The scrolling

void BallRunGlobalObjectMover::OnCreated() { UIFrame::dirtyObjects.push_back(node()); }

void BallRunGlobalObjectMover::OnFrame() {
    if (BallRunGameController::gamePause) return;
    const Vec3 at = node().position();
    // At level 1 a mover of speed 0.8 goes 1.2 x 0.8 = 0.96 units a second.
    node().SetPosition(Vec3{at.x, at.y, at.z - Time::delta() * BallRunGameController::pace.moveSpeed * speed});
    if (node().position().z < destroyThreshold) node().Destroy();
}

// The ball

void BallRunPlayerController::OnStarted() {
    const Vec3 at = node().position();
    node().SetPosition(Vec3{at.x, Field::kHeight, at.z});
}

void BallRunPlayerController::OnFrame() {
    if (BallRunGameController::gamePause || BallRunGameController::gameOver) return;
    if (Input().PointerDown()) isTouch = true;
    if (Input().PointerUp()) isTouch = false;
    Vec3 at = node().position();
    if (isTouch && SteroController::CurrentCamera) {
        const Vec2 pointer = kit::Stage3D::AimPoint();
        // The rig stands 10 above the origin and looks straight down, so this depth lands on the
        // plane y = 0 and screen height becomes world z.
        const Vec3 target = SteroController::CurrentCamera->ScreenToWorld(
            Vec3{pointer.x, pointer.y + static_cast<float>(fingerOffset), kBoardDepth});
        at.x = Follow(at.x, target.x, xVelocity, followSpeedDelay, Time::delta());
        at.z = Follow(at.z, target.z, zVelocity, followSpeedDelay, Time::delta());
    }
    // Done without a touch too. World z travels as the Vec2's y: {-7, 5} comes back as {-4.56,
    // 2.9}.
    const Vec2 kept = Field::Clamp({at.x, at.z});
    node().SetPosition(Vec3{kept.x, Field::kHeight, kept.y});
}

// The score and the contacts

void BallRunPlayerManager::OnCreated() { playerScore = 0; }

void BallRunPlayerManager::OnFrame() {
    // Asked before the tick, so a second that completes after the end adds no points.
    if (BallRunGameController::gameOver) return;
    if (!second_.Tick(Time::delta())) return;
    playerScore += Pace::PointsPerSecond(BallRunGameController::pace.currentLevel);
    if (BallRunGameController::Instance) BallRunGameController::Instance->play().SetScore(playerScore);
    if (scoreTextDynamic) scoreTextDynamic->text = ToText(playerScore);
}

void BallRunPlayerManager::OnCollisionEnter(const Contact& contact) {
    if (contact.tag == "Maze") {
        Log::Info("Game Over");
        // Raising a flag rather than ending the game here lets two walls touched at once end it
        // only once.
        BallRunGameController::gameOver = true;
    } else if (contact.tag == "enemyBall" && contact.other) {
        contact.other.Destroy();
    }
}

}  // namespace orvanta::ball_run
