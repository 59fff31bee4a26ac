/*
 * Plays table tennis by replacing the ball at every stroke instead of bouncing it off the paddle.
 * A contact goes from the ball to its rally; a paddle contact goes on to the table, which destroys
 * the ball and launches a new one, while a ball that ends the rally reports a point to the
 * manager. The manager counts it and has the table serve again a second later, until the match is
 * over. Ball and table reach the manager through the static `Ins`, which may be null, and its
 * `isGameOver` decides whether the paddles are in play.
 */
#include "table_tennis.h"

#include "engine/base/log.h"
#include "engine/physics/body_3d.h"
#include "engine/platform/preferences.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/scene/time.h"
#include "games/kit/game.h"
#include "mainscene/frame/frame_actions.h"
#include "stereo/stereo_controller.h"
#include "treatment/qz_controller.h"
#include "treatment/treat_manager.h"

namespace orvanta::table_tennis {
namespace {

/// The rig stands behind and above the player's end, looking down on the table.
const Vec3 kRigPlace{0, 1.24f, -17}, kRigTurn{36, 0, 0};
constexpr float kFieldOfView = 45;
/// The system pointer shows above this share of the screen's height, where the frame's buttons are.
constexpr float kPointerShowsAbove = 0.85f;
/// The downward force of every stroke, for one physics step.
constexpr float kStrokeDown = -10;
constexpr int kStimulationStage = 4;
// Names for the delayed calls: a call can be cancelled only under the name it was scheduled with.
constexpr char kServe[] = "InvokeStart", kClock[] = "UpdateTime";

std::string Text(int value) { return std::to_string(value); }

}  // namespace

// The match

int PingPangGameManager::HighScore() { return Preferences::GetInt(kBestKey, 0); }

void PingPangGameManager::OnCreated() { Ins = this; }

void PingPangGameManager::OnDestroyed() {
    // Clears only its own entry, so a newer manager that has already taken `Ins` keeps it.
    if (Ins == this) Ins = nullptr;
}

void PingPangGameManager::OnStarted() {
    bgmSource->volume = FrameActions::sound_music();
    for (const Ref<AudioSource>& source : {clickSource, loseSource, winSource})
        source->volume = FrameActions::sound_sound();
    isGameOver = true;
    play_.Begin(node(), canvas, 2);
    play_.onOver.Add([this] { bgmSource->Stop(); });
    if (Camera* camera = SteroController::CurrentCamera.get()) {
        camera->orthographic = false;
        camera->fieldOfView = kFieldOfView;
    }
    if (QZController::ZERO) QZController::ZERO.SetPosition(kRigPlace).SetEuler(kRigTurn);
    // At the rig's own place, wherever the rig holds it.
    if (Camera* camera = SteroController::CurrentCamera.get()) camera->node().SetPosition(kRigPlace).SetEuler(kRigTurn);
    if (TreatManager::currentStage == kStimulationStage) tiyuchang.Hide();
    if (SteroController::_instance) SteroController::_instance->directionalLight.Show();
    StartGame();
}

// Starts a match from nothing, whereas `InvokeStart` only serves again and leaves score and clock
// alone.
void PingPangGameManager::StartGame() {
    Screen::cursorVisible = false;
    isGameOver = false;
    bgmSource->Play();
    gameTable->StartGame();
    gameOverPanel.Hide();
    match_ = {};
    scoreText->text = scoreAiText->text = "0";
    play_.Show(kit::Slot::Score, "0", "我方：");
    play_.Show(kit::Slot::Level, "0", "对方：");
    // Without this, a second start would leave two clocks running and the seconds would count
    // double.
    CancelCalls(kClock);
    Every(
        0, 1, [this] { UpdateTime(); }, kClock);
}

// Shows the second first and counts it afterwards, so `match_.seconds` runs one ahead of the
// display: with 3 on show it is 4, and that is the time a win records.
void PingPangGameManager::UpdateTime() {
    const std::string seconds = Text(match_.seconds);
    timeText->text = seconds;
    play_.Show(kit::Slot::Time, seconds);
    ++match_.seconds;
}

void PingPangGameManager::SetScore(bool toPlayer) {
    // Once the match is over no point counts, whatever was still rolling.
    if (match_.over()) return;
    match_.Point(toPlayer);
    if (toPlayer) {
        const std::string points = Text(match_.player);
        scoreText->text = points;
        // Only the player's points become the score of the play; the computer's are merely shown,
        // in the Level slot.
        play_.SetScore(match_.player);
        play_.Show(kit::Slot::Score, points, "我方：");
        winSource->Play();
    } else {
        const std::string points = Text(match_.computer);
        scoreAiText->text = points;
        play_.Show(kit::Slot::Level, points, "对方：");
        loseSource->Play();
    }
    // Comes last, so that the deciding point is already on show, and ends the match before
    // returning, which `PingPangBall::Scored` relies on.
    if (match_.over()) GameOver();
}

void PingPangGameManager::RestartSendBall() {
    CancelCalls(kServe);
    After(
        1, [this] { InvokeStart(); }, kServe);
}

void PingPangGameManager::InvokeStart() {
    isGameOver = false;
    gameTable->StartGame();
}

// Stops the clock and any serve still due before the result is read, so the time stays as it was
// at the last point. The paddles go away on the table's next frame, which sees `isGameOver`.
void PingPangGameManager::GameOver() {
    Screen::cursorVisible = true;
    CancelCalls(kClock);
    CancelCalls(kServe);
    isGameOver = true;
    bgmSource->Stop();
    const bool won = match_.playerWon();
    if (won) Preferences::SetInt(kBestKey, match_.BestAfter(HighScore()));
    gameOverTitles[0].SetActive(won);
    gameOverTitles[1].SetActive(!won);
    const std::string_view format =
        won ? "游戏胜利 \n 比分：{0}:{1} \n 积分：{2}" : "游戏失败 \n 比分：{0}:{1} \n 积分：{2}";
    // The text is translated with its placeholders still in it and filled afterwards, so a
    // translation may reorder {0} to {2} but must not name a further argument, or fmt throws.
    gameOverContext->text = fmt::format(fmt::runtime(TipsController::Text(std::string(format))), match_.player,
                                        match_.computer, match_.points());
    gameOverBtnText->text = TipsController::Text("再玩一次");
    Log::Info(fmt::format("PingPang over {}:{} in {} s", match_.player, match_.computer, match_.seconds));
    play_.GameOver(won ? kit::Outcome::Won : kit::Outcome::Lost, "游戏结束");
}

// The table

void PingPangQiuPai::OnEnabled() {
    paiStartPos_1 = Court::kPlayerPaddle;
    paiStartPos_2 = Court::kComputerPaddle;
}

void PingPangQiuPai::StartGame() {
    paiStartPos_1 = Court::kPlayerPaddle;
    paiStartPos_2 = Court::kComputerPaddle;
    for (auto [paddle, at] : {std::pair{pingPangPai_1, paiStartPos_1}, std::pair{pingPangPai_2, paiStartPos_2}}) {
        paddle.SetPosition(at);
        paddle.Get<Body3D>().Stop();
        paddle.Show();
    }
    OnGameReady(true);
}

// Starts from the paddle's starting place, not from where the paddle is now, so each stroke begins
// at the same height and depth: z is -15.411 + 0.1 = -15.311 from the player's end and -13.601 -
// 0.1 = -13.701 from the computer's.
void PingPangQiuPai::Launch(bool isFirst, float x) {
    if (curBall) curBall.Destroy();
    // The flags speak of the old ball; one left set would make the computer's paddle jump to the
    // new ball at once.
    InvokeSetFalse();
    curBall = Node::Instantiate(pingPangBall, node());
    const Vec3 from =
        isFirst ? paiStartPos_1 + Vec3{0, 0, Court::kServeGap} : paiStartPos_2 - Vec3{0, 0, Court::kServeGap};
    curBall.SetPosition(from + Vec3{x, 0, 0});
    curBall.Get<PingPangBall>().pingPangPai = *this;
    curBall.Show();
    const float side = isFirst ? forceX : forceX2;
    // Neither z force is negated here, so `forceZ2` must itself be negative for the ball to fly
    // back to the player.
    curBall.Get<Body3D>().AddForce({Random().Range(-side, side), kStrokeDown, isFirst ? forceZ : forceZ2});
}

void PingPangQiuPai::OnGameReady(bool isFirst) { Launch(isFirst, 0); }

// The old ball's x is read here, before `Launch` destroys that ball.
void PingPangQiuPai::OnSendBall(bool isFirst) { Launch(isFirst, curBall ? curBall.position().x : 0); }

void PingPangQiuPai::OnBallExitTable(bool isLeft) {
    isExitTable_1 = isLeft;
    isExitTable_2 = !isLeft;
}

void PingPangQiuPai::GameOver() {
    pingPangPai_1.Hide();
    pingPangPai_2.Hide();
}

void PingPangQiuPai::OnFrame() {
    // The whole of the computer player: as the ball leaves its half, its paddle jumps into the ball's way.
    if (curBall && isExitTable_2) {
        // Clearing the flag makes this one jump for each exit; the paddle then stays put while the
        // ball flies on to it.
        InvokeSetFalse();
        const Vec3 ball = curBall.position();
        pingPangPai_2.SetPosition({ball.x, ball.y, pingPangPai_2.position().z});
    }
    const auto* game = PingPangGameManager::Ins;
    if (!game || game->isGameOver) return GameOver();
    const Vec2 aim = kit::Stage3D::AimPoint();
    // On a screen 1080 high the pointer shows above 918.
    Screen::cursorVisible = aim.y > kPointerShowsAbove * static_cast<float>(Screen::height);
    if (const auto point = stage->OnPlane(aim, paiStartPos_1, {0, 0, 1}))
        pingPangPai_1.SetPosition({point->x, point->y, pingPangPai_1.position().z});
}

// The ball

Touch PingPangBall::TouchOf(std::string_view name) {
    // Only the exact name with `_1` is the player's; any other name containing the stem counts as
    // the computer's.
    if (name.find("PingPangPai") != std::string_view::npos)
        return name == "PingPangPai_1" ? Touch::PlayerPaddle : Touch::ComputerPaddle;
    if (name.find("PingPangTable") != std::string_view::npos)
        return name == "PingPangTable_1" ? Touch::PlayerHalf : Touch::ComputerHalf;
    return Touch::Elsewhere;
}

void PingPangBall::Scored(bool toPlayer) {
    auto* game = PingPangGameManager::Ins;
    if (!game) return;
    // Must come before the check below, since the winning point is what makes `over()` true.
    game->SetScore(toPlayer);
    // One serve for each rally, and none once the match is over.
    if (!game->match().over()) game->RestartSendBall();
}

void PingPangBall::OnFrame() {
    const auto* game = PingPangGameManager::Ins;
    if (!game || game->match().over()) return;
    if (const auto point = rally.Tick(Time::delta())) Scored(*point);
}

void PingPangBall::OnCollisionEnter(const Contact& contact) {
    const Touch touch = TouchOf(contact.name);
    // Bounces on the table are passed on too, because a touch restarts the rally's time-out.
    const auto point = rally.Hit(touch);
    if (touch == Touch::PlayerPaddle || touch == Touch::ComputerPaddle) {
        // A ball whose rally is over lies dead: a paddle that meets it on the floor does not play it.
        if (!rally.counts) return;
        kit::PlayEffect(collisionPaiSound, Random().Range(0.95f, 1.1f));
        // Replaces this very ball through `Launch`, so nothing of it is used afterwards.
        if (pingPangPai) pingPangPai->OnBallCollisionEnter(contact);
    } else if (touch != Touch::Elsewhere) {
        kit::PlayEffect(collisionSound, Random().Range(0.95f, 1.1f));
    } else if (point) {
        Scored(*point);
    }
}

void PingPangBall::OnCollisionExit(const Contact& contact) {
    const Touch touch = TouchOf(contact.name);
    // A ball that has been replaced no longer speaks for the table.
    if (!pingPangPai || pingPangPai->curBall != node()) return;
    if (touch == Touch::PlayerHalf || touch == Touch::ComputerHalf)
        pingPangPai->OnBallExitTable(touch == Touch::PlayerHalf);
}

}  // namespace orvanta::table_tennis
