/*
 * Runs a billiards game between the player and the computer, from the rack to the final score.
 * Dragging, the turn buttons and the computer's sweep all end in GameLayer::totalRotation, which
 * the cue, the aiming aids and the shot read. GameLayer::AiPlayBall lowers TOTAL_FLAG and starts
 * the stroke for either side; Strike sends the cue ball off, and Logic waits for the balls to
 * rest, removes potted ones and settles whose turn is next. Pockets only flag a ball and report
 * the pot to TableUIManager, which keeps the tally. Much of the state is static and must be reset
 * for each new game, and BallGroup_TOTAL must hold the cue ball at index 0.
 */
#include "billiards.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/physics/body_3d.h"
#include "engine/physics/collider_3d.h"
#include "engine/physics/physics_3d.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/scene/input.h"
#include "engine/scene/time.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "games/kit/game.h"
#include "mainscene/frame/frame_actions.h"
#include "stereo/stereo_controller.h"
#include "stereo/stereo_types.h"
#include "treatment/qz_controller.h"
#include "treatment/treat_manager.h"

namespace orvanta::billiards {
namespace {

constexpr int kStimulationStage = 4;
constexpr float kCanvasDistance = 10;
constexpr char kAiSweep[] = "AiSweep", kAiStrike[] = "AiStrike", kContactSound[] = "ContactSound";
/// Where the ghost ball waits while the balls roll.
constexpr Vec3 kPutAway{100, ConstOfGame::kBedY, 100};
/// The cue's rest on the cue object, and the ends of its draw back and of its stroke.
constexpr float kCueRest = -1, kDrawnBack = -2, kStruck = -0.45f, kDrawSpeed = 1, kStrokeSpeed = 2;

Quat AboutVertical(float degrees) { return glm::angleAxis(glm::radians(degrees), Vec3{0, 1, 0}); }
/// The cue leans onto the ball a little: the turn (1, 0, 0, 13), normalised.
const Quat kCueTilt = glm::normalize(Quat(13, 1, 0, 0));
/// A ball's turn as it is racked: (1, 0, 0, 1.5707964), normalised.
const Quat kRackTurn = glm::normalize(Quat(1.5707964f, 1, 0, 0));

/// A shadow lies flat: the turn (1, 0, 0, -1.0053097), normalised.
const Quat kFlat = glm::normalize(Quat(-1.0053097f, 1, 0, 0));

// Squared, to be compared with Roll::kStopSquared without a square root.
float SquaredSpeed(Node ball) {
    const Vec3 v = ball.Get<Body3D>().velocity;
    return glm::dot(v, v);
}

/// The rig's height over the table: the table and its rails fill at most two thirds of the width and of the height.
float ViewHeight(float aspect) {
    // From a height h a camera looking straight down sees h * across to each side vertically and h
    // * across * aspect horizontally. Each half size of the table, divided by the filled share of
    // that, gives the height it needs, and the larger one wins. The two are equal at an aspect of
    // about 1.8 (14.2 / 7.9): on narrower screens the length decides, on wider ones the width.
    constexpr float kHalfLength = 14.2f, kHalfWidth = 7.9f, kFill = 0.66f;
    const float across = std::tan(glm::radians(CamControl::kFieldOfView / 2));
    return std::max(kHalfLength / (kFill * across * aspect), kHalfWidth / (kFill * across));
}

std::string Number(int value) { return std::to_string(value); }

}  // namespace

// A ball

void BallScript::OnFixedStep() {
    auto& body = node().Get<Body3D>();
    // Step goes first, since the bounciness handed to the collider below is read from roll after
    // it. The spin only shrinks by a factor and would never quite reach zero, so it is cleared
    // once the velocity is exactly zero.
    body.velocity = roll.Step(node().position(), body.velocity);
    body.angularVelocity *= Roll::kKeep;
    if (body.velocity == Vec3{}) body.angularVelocity = {};
    node().Get<Collider3D>().bounciness = roll.bounciness;
}

void BallScript::OnCollisionEnter(const Contact& contact) {
    if (contact.tag != kTag || !canPlay) return;
    // Further touches stay silent until the delayed call raises the flag again, so a ball rattling
    // among others does not restart the sound at each contact.
    canPlay = false;
    kit::PlayEffect(BallHit, Random().Range(0.95f, 1.05f));
    After(
        kSoundPause, [this] { canPlay = true; }, kContactSound);
}

void Shadow::OnLateFrame() {
    // The shadow is a child of the ball and would roll with it, so its world position and turn are
    // written anew each frame, after the ball has moved.
    const Vec3 ball = node().parent().position();
    node().SetPosition({ball.x, kHeight, ball.z + kAhead}).SetRotation(kFlat);
}

// A pocket

void Cube::OnCollisionEnter(const Contact& contact) {
    Log::Info(fmt::format("进球，播放进球音效 tag : {} , name {}", contact.tag, contact.name));
    if (contact.tag != BallScript::kTag || !contact.other) return;
    auto* ball = contact.other.TryGet<BallScript>();
    // A ball counts once, though it may touch two sides of the pocket before it goes.
    if (!ball || ball->isAlowRemove) return;
    kit::PlayEffect(BallinEffect);
    // The ball is only flagged here. Logic::OnFrame collects flagged balls and takes them off the
    // table, so BallGroup_TOTAL does not change inside a collision callback. A ball with ballId 0,
    // treated as the cue ball, makes the sound but scores nothing.
    ball->isAlowRemove = true;
    if (ball->ballId > 0 && TableUIManager::Ins) TableUIManager::Ins->SetJinQiuText(true, false);
}

// The rack

void InitAllBalls::initAllBalls(int billiard) {
    for (int i = 0; i < 16; ++i) textures[i] = Asset<Texture>("snooker" + Number(i));
    const auto order = RandomArray(Random(), billiard, billiard - 1);
    // The ball radius plus a gap of up to 0.003, drawn once, so that all fifteen places of a rack
    // share the same spacing.
    const float a = ConstOfGame::kBallRadius + Random().Range(0.f, 0.003f);
    for (int row = 1; row <= 5; ++row)
        for (int place = 0; place < row; ++place) {
            // The rows before this one hold (row - 1) * row / 2 balls: row 3, place 1 reads entry
            // 4, and the last place of row 5 reads entry 14. Values run from 0, so value + 1
            // serves as the ball's number, its texture and its name.
            const int value = order[(row - 1) * row / 2 + place];
            const Node ball = Node::Instantiate(this->ball, node().parent());
            ball.SetPosition(RackPlace(row, place, a)).SetRotation(kRackTurn);
            ball.SetName("Ball" + Number(value + 1));
            ball.Get<MeshRenderer>().texture = textures[value + 1];
            ball.Get<BallScript>().ballId = value + 1;
            // StartGame has already put the cue ball at index 0, so the racked balls begin at
            // index 1.
            GameLayer::BallGroup_TOTAL.push_back(ball);
        }
}

// The power bar

void PowerBar::Bind() {
    restBars = totalBars;
    // Keeps restBars, from which Strike takes the shot's speed, in step with the slider. The value
    // goes to the fill unscaled, which suits a slider running from 0 to 1. Bind is called once,
    // from OnStarted; a second call would add a second listener.
    slider->onValueChanged.Add([this](float v) {
        restBars = Power::BarsOf(v);
        sliderContext->fillAmount = v;
    });
    slider->SetValue(slider->maxValue);
}

// The table

void GameLayer::resetAllStaticData() {
    // These members are static and outlive the layer, so OnCreated and ReStartGame both clear them
    // before anything reads them.
    BallGroup_TOTAL.clear();
    ballInNum = 0;
    totalRotation = 0;
    // Up while a shot may be aimed and started. AiPlayBall lowers it, and Logic::setData raises it
    // when the table is ready for the next shot.
    TOTAL_FLAG = true;
    isStartAction = false;
    CamControl::curCam = 1;
    CamControl::prePosition = {};
    PowerBar::restBars = PowerBar::totalBars;
}

void GameLayer::OnCreated() {
    Ins = this;
    // What the last game left here would grant an extra turn or strike by itself.
    resetAllStaticData();
}

void GameLayer::OnDestroyed() {
    // If a newer layer has already taken Ins, it keeps it.
    if (Ins == this) Ins = nullptr;
    BallGroup_TOTAL.clear();
}

void GameLayer::OnStarted() {
    // The order matters. SetUp stores the start pose that ChangeCam writes back to the cameras,
    // and StartGame racks the balls before Enable opens the first turn, which also needs the power
    // bar.
    TableUIManager::Ins->Start();
    camControl->SetUp();
    camControl->ChangeCam(0);
    powerBar->Bind();
    StartGame();
    logic->Enable();
}

void GameLayer::StartGame() {
    ResetPhases();
    BallGroup_TOTAL.clear();
    // The cue ball goes in first: the loops over the object balls start at 1, and CalculateLine
    // adds 1 to the index of its target.
    BallGroup_TOTAL.push_back(cueBall);
    initClass->initAllBalls(8);
}

void GameLayer::OnClcikPlay() {
    // The button works only on the player's turn. The computer calls AiPlayBall directly, so the
    // stroke below is the same for both sides.
    if (!logic->isMeCanHit) return;
    AiPlayBall();
}

void GameLayer::AiPlayBall() {
    // A second press during a shot ends here, because TOTAL_FLAG stays down until the next shot is
    // set up.
    if (!TOTAL_FLAG || TableUIManager::Ins->play().over()) return;
    TOTAL_FLAG = false;
    ResetPhases();
    isStartAction = true;
    // Remembers where the cue ball stood before the shot: removeBalls puts a potted cue ball back
    // there, and in view 1 the cue glides from there to the ball's new place.
    logic->cuePosition = cueBall.position();
}

void GameLayer::OnClickLeft() {
    // 1 turns the cue left and 2 right. OnFrame goes on turning it each frame for as long as this
    // is not 0.
    if (logic->isMeCanHit) isCanMoveLeft = 1;
}

void GameLayer::OnClickRight() {
    if (logic->isMeCanHit) isCanMoveLeft = 2;
}

void GameLayer::ReStartGame() {
    resetAllStaticData();
    StartGame();
    logic->StartGame();
}

void GameLayer::TurnCue() const {
    // The product applies the tilt first and the turn about the vertical second, so the cue leans
    // along its own aim. The other way round, it would lean in the same world direction whatever
    // the aim.
    logic->cueObject.SetPosition(cueBall.position()).SetRotation(AboutVertical(totalRotation) * kCueTilt);
}

void GameLayer::OnFrame() {
    if (TOTAL_FLAG && isCanMoveLeft != 0) {
        totalRotation += isCanMoveLeft == 1 ? -ConstOfGame::rotationStep : ConstOfGame::rotationStep;
        TurnCue();
    }
    if (isStartAction) Strike();
}

void GameLayer::Strike() {
    const Node cue = logic->cue;
    Vec3 at = cue.localPosition();
    // The draw back from -1 to -2 at 1 unit a second takes about a second, and the stroke from
    // there to -0.45 at 2 units a second about 0.8 s. Both are clamped, so a long frame cannot
    // carry the cue past its end.
    if (!isFirstActionOver) {
        at.z = std::max(kDrawnBack, at.z - kDrawSpeed * Time::delta());
        isFirstActionOver = at.z <= kDrawnBack;
        cue.SetLocalPosition(at);
        return;
    }
    if (!isSecondActionOver) {
        at.z = std::min(kStruck, at.z + kStrokeSpeed * Time::delta());
        isSecondActionOver = at.z >= kStruck;
        cue.SetLocalPosition(at);
        if (!isSecondActionOver) return;
    }
    kit::PlayEffect(startSound);
    // The cue is put back at rest while hidden, so it is in place when Logic::setData shows it
    // again.
    cue.SetLocalPosition({0, 0, kCueRest});
    cue.Hide();
    logic->assistBall.SetPosition(kPutAway);
    logic->line.Hide();
    const float speed = Power::ShotSpeed(PowerBar::restBars, logic->isMeCanHit);
    cueBall.Get<Body3D>().velocity = speed * ShotDirection(totalRotation);
    // Lowered only after the ball has its speed. Logic::OnFrame waits while this is up; otherwise
    // it would take the still cue ball for the end of the shot.
    isStartAction = false;
}

// The view

void CamControl::SetUp() {
    cameras[0].SetPosition({0, ViewHeight(Screen::aspect()), 0});
    // Camera 4 holds the start pose, which setFreeCame copies to cameras 1 to 3. The 13 is the
    // tilt counted for that pose, against which later drags are limited.
    qua = cameras[4].rotation();
    vec = cameras[4].position();
    total_RotationX = 13;
    if (TableUIManager* ui = TableUIManager::Ins) {
        ui->play().Begin(node(), ui->canvas, game_type::k3D);
        // Where the rig draws the board through its camera, it stands before the table, which lies further away.
        if (ui->canvas->camera()) ui->canvas->SetPlaneDistance(kCanvasDistance);
    }
    if (Camera* camera = SteroController::CurrentCamera.get()) {
        // ViewHeight is worked out from this field of view and holds only for a perspective
        // camera.
        camera->orthographic = false;
        camera->fieldOfView = kFieldOfView;
    }
    if (QZController::ZERO) QZController::ZERO.SetPosition(cameras[0].position()).SetEuler({90, 0, 90});
    if (Camera* camera = SteroController::CurrentCamera.get())
        camera->node().SetPosition(cameras[0].position()).SetEuler({90, 0, 90});
    if (SteroController::_instance) SteroController::_instance->directionalLight.Show();
    if (TreatManager::currentStage == kStimulationStage) box08.Hide();
}

void CamControl::ChangeCam(int index) {
    // All camera nodes are hidden whichever view is chosen. The index decides how OnFrame reads a
    // drag, which node moveCame shifts, and whether the cue glides after a shot.
    setFreeCame();
    for (const Node& camera : cameras) camera.Hide();
    curCam = index;
}

void CamControl::setFreeCame() {
    for (const int i : {1, 2, 3}) cameras[i].SetPosition(vec).SetRotation(qua);
    total_RotationX = 13;
    // Reads totalRotation, so a caller that resets the aim must do so first, as Logic::resetData
    // does.
    freeViewRotationMatrixY = GameLayer::totalRotation;
}

void CamControl::moveCame(int sign) {
    const Node camera = cameras[curCam == 2 ? 2 : 1];
    const Vec3 step = camera.forward() * (Time::delta() * static_cast<float>(sign));
    // The step is tried first and taken back if the cue ball then lies nearer than 7 or farther
    // than 35 along the view. At a depth of 7.05, a step of 0.1 forward gives 6.95 and is undone.
    camera.MoveBy(step);
    const float depth = camera.ToLocal(cueBall.position()).z;
    if (depth < 7 || depth > 35) camera.MoveBy(-step);
}

void CamControl::AiFunciton(Vec3 aim) {
    const Vec3 cue = cueBall.position();
    // Camera 3 starts from the stored pose each time, so the turns of a sweep do not add up.
    // totalRotation must be set before TurnCue, which reads it. Both the player's pointing and the
    // computer's sweep come through here.
    cameras[3].SetPosition(vec).SetRotation(qua);
    GameLayer::totalRotation = AngleTowards(cue, aim);
    cameras[3].SetRotation(AboutVertical(GameLayer::totalRotation) * qua);
    GameLayer::Ins->TurnCue();
}

void CamControl::PointAt(Vec2 screen) {
    const Camera* camera = SteroController::CurrentCamera.get();
    if (!camera) return;
    const auto hit = Physics3D::Raycast(camera->ScreenRay(screen), 100, mask);
    // A ray that meets nothing on the mask within 100 units leaves the aim as it was.
    if (hit) AiFunciton(hit->point);
}

void CamControl::OnFrame() {
    const Vec2 pointer = Input().pointer();
    if (!GameLayer::TOTAL_FLAG || !Input().PointerHeld()) {
        // Following the pointer while it is up makes the next press start with no drag. Otherwise,
        // pressing far from the last release would swing the view at once.
        prePosition = pointer;
        return;
    }
    const Vec2 drag = pointer - prePosition;
    // Scaled by the screen, so a drag across the full width is 200 degrees and one over the full
    // height 120, at any resolution. On a screen 800 wide, 4 pixels make a degree.
    const float angleY = drag.x / (static_cast<float>(Screen::width) * 4 / 800);
    const float angleX = drag.y / (static_cast<float>(Screen::height) * 4 / 480);
    const Vec3 cue = cueBall.position();
    if (curCam == 0) {
        if (!EventSystem::IsOverGraphic(pointer) && logic->isMeCanHit && !logic->aiming()) PointAt(pointer);
    } else if (curCam == 1) {
        // The angles cover one frame's movement, as prePosition moves on each time, so anything up
        // to 1 degree in a frame is ignored here. A mostly sideways drag turns the cue, any other
        // tilts the camera.
        if (std::abs(angleY) > 1 && std::abs(angleY) > std::abs(angleX)) {
            GameLayer::totalRotation += angleY;
            GameLayer::Ins->TurnCue();
        } else if (std::abs(angleX) > 1 && total_RotationX + angleX > 10 && total_RotationX + angleX < 90) {
            const float t = glm::radians(GameLayer::totalRotation);
            // The axis is the x axis turned about the vertical by the cue's angle, so the camera
            // tilts squarely to the aim: at 0 degrees it is (1, 0, 0), at 90 it is (0, 0, -1). The
            // same turn is applied to the camera's offset from the cue ball and to its rotation,
            // which keeps its distance and keeps the ball in the same place in view.
            const Quat turn = glm::angleAxis(glm::radians(angleX), Vec3{std::cos(-t), 0, std::sin(-t)});
            cameras[1]
                .SetPosition(cue + turn * (cameras[1].position() - cue))
                .SetRotation(turn * cameras[1].rotation());
            total_RotationX += angleX;
        }
    } else if (std::abs(angleY) > 0.5f) {
        // This view circles the cue ball without touching totalRotation, so looking around does
        // not change the aim.
        freeViewRotationMatrixY += angleY;
        const Quat turn = AboutVertical(angleY);
        cameras[2].SetPosition(cue + turn * (cameras[2].position() - cue)).SetRotation(turn * cameras[2].rotation());
    } else if (total_RotationX + angleX > 10 && total_RotationX + angleX < 90) {
        const Quat turn = glm::angleAxis(glm::radians(angleX), cameras[2].right());
        cameras[2].SetPosition(cue + turn * (cameras[2].position() - cue)).SetRotation(turn * cameras[2].rotation());
        // The running tilt stays strictly between 10 and 90 degrees: from 13, a drag of -2 is
        // taken and one of -3 refused.
        total_RotationX += angleX;
    }
    prePosition = pointer;
}

// The aim

void CalculateLine::Place(float distance) {
    distance_ = distance;
    const float t = GameLayer::totalRotation;
    const Vec3 cue = cueBall.position();
    const Vec3 along = ShotDirection(t);
    node().SetPosition(Vec3{cue.x, ConstOfGame::kBedY, cue.z} + distance * along);
    // Centred halfway and one unit shorter than the distance, the line leaves half a unit free at
    // each end. A distance of 13 gives a length of 12, from 0.5 to 12.5, with a scale of 1.2 on a
    // mesh ten units long. The texture repeats once per 12 units, so the pattern does not stretch
    // with the line.
    const float length = std::max(0.f, distance - 1);
    line.SetPosition(Vec3{cue.x, ConstOfGame::kBedY, cue.z} + distance / 2 * along)
        .SetScale(Vec3{0.005f, 1, length / 10});
    lineRenderer->textureScale = {1, length / 12};
}

void CalculateLine::OnFrame() {
    // The line's pattern scrolls, and the ring about the ghost ball pulses from green to half.
    lineRenderer->textureOffset = {0, Time::elapsed() * 0.03f};
    // A triangle wave over two seconds: 0 at the start, 1 after one second, then back. At half a
    // second it is 0.5, which makes green and alpha 0.75.
    const float x = 1 - std::abs(std::fmod(Time::elapsed(), 2.f) - 1);
    particle = Color{0, 1 - 0.5f * x, 0, 1 - 0.5f * x};
    ring.Get<MeshRenderer>().color = particle;
    // The line keeps its own turn, about the vertical by the cue's angle.
    line.SetRotation(AboutVertical(GameLayer::totalRotation) * lineRotation);
    // During a shot the aids keep animating but are not placed again.
    if (!GameLayer::TOTAL_FLAG) return;

    const float t = GameLayer::totalRotation;
    const Vec3 cue = cueBall.position();
    std::vector<Vec3> balls;
    for (size_t i = 1; i < GameLayer::BallGroup_TOTAL.size(); ++i)
        balls.push_back(GameLayer::BallGroup_TOTAL[i].position());
    if (const auto target = TargetAlong(cue, t, balls)) {
        // The list given to TargetAlong leaves out the cue ball, so its index is one lower than in
        // BallGroup_TOTAL.
        ghost->texture = GameLayer::BallGroup_TOTAL[target->index + 1].Get<MeshRenderer>().texture;
        return Place(target->distance);
    }
    ghost->texture = cueBall.Get<MeshRenderer>().texture;
    std::optional<Vec3> cushion;
    const Ray ray{Vec3{cue.x, ConstOfGame::kBedY, cue.z}, ShotDirection(t)};
    // This relies on the hits coming nearest first. Balls are skipped, and the first other hit
    // decides: it is the cushion if tagged "table", otherwise there is none.
    for (const RayHit& hit : Physics3D::RaycastAll(ray, 100)) {
        if (hit.node.tag() == BallScript::kTag) continue;  // the cue ball, from inside
        if (hit.node.tag() == "table") cushion = hit.point;
        break;
    }
    // Where no cushion is met, or the aim runs along one, the aids stay where they were.
    if (const auto distance = CushionDistance(cue, t, cushion)) Place(*distance);
}

// The shot cycle

void Logic::Enable() {
    cuePosition = cueBall.position();
    bgm->volume = FrameActions::sound_music();
    bgm->Play();
    isEightMode = true;
    isJudgeOver = false;
    resetPositionFlag = false;
    ballNeedRemove.clear();
    StartGame();
}

void Logic::StartGame() {
    isMeCanHit = true;
    cueBall.SetPosition(cuePosition);
    // Makes setData put the cue ball on its opening spot, in place of the position written just
    // above.
    resetPositionFlag = true;
    isGoal = false;
    setData();
    resetData();
    GameLayer::Ins->powerBar->ShowPowerBar(true);
}

void Logic::setData() {
    // Raised for a new game and after the cue ball was potted. Showing the ball belongs here, as
    // removeBalls hides it.
    if (resetPositionFlag) {
        resetPositionFlag = false;
        cueBall.SetPosition(ConstOfGame::CUEBALL_POSITION);
        cueBall.Get<Body3D>().Stop();
        cueBall.Show();
    }
    cueObject.SetPosition(cueBall.position());
    cue.Show();
    line.Show();
    GameLayer::TOTAL_FLAG = true;
}

void Logic::resetData() {
    // Must come before setFreeCame, which copies it into the free view's angle.
    GameLayer::totalRotation = 0;
    cueObject.SetRotation(kCueTilt);
    _camControl->setFreeCame();
}

void Logic::removeBalls() {
    // OnFrame gathers these in a separate list, because erasing from BallGroup_TOTAL while looping
    // over it would break the loop.
    for (auto it = ballNeedRemove.rbegin(); it != ballNeedRemove.rend(); ++it) {
        Log::Info("本轮有需要移除的球数: " + Number(static_cast<int>(ballNeedRemove.size())));
        const Node ball = *it;
        auto& script = ball.Get<BallScript>();
        if (script.ballId > 0) {
            ++GameLayer::ballInNum;
            // Erased before it is destroyed, so the list never holds a dead node.
            std::erase(GameLayer::BallGroup_TOTAL, ball);
            ball.DestroyNow();
        } else {
            // A potted cue ball stays in the game and is not counted in ballInNum. Its flag is
            // cleared so that the next frame does not collect it again, and it waits hidden until
            // setData places it.
            resetPositionFlag = true;
            ball.SetPosition(cuePosition);
            script.isAlowRemove = false;
            ball.Get<Body3D>().Stop();
            ball.Hide();
        }
    }
    ballNeedRemove.clear();
}

void Logic::afterBallStopCallback() {
    // Only view 1 shows the cue gliding to the ball; the others set up the next shot at once.
    if (CamControl::curCam != 1) return setData();
    if (resetPositionFlag) {
        setData();
        return resetData();
    }
    // At half a unit a second the glide from 0 to 1 takes two seconds, and TOTAL_FLAG stays down
    // until setData at its end.
    t = std::min(t + Time::delta() * 0.5f, 1.f);
    cueObject.SetPosition(glm::mix(cuePosition, cueBall.position(), t));
    if (t >= 1) {
        setData();
        t = 0;
    }
}

void Logic::BallStopCallback() {
    Log::Info(fmt::format("本轮击打有球进了: {} ,isMeCanHit: {}", GameLayer::ballInNum, isMeCanHit));
    // Turn works on copies of the side that played and the number of balls it potted; both results
    // are written back for the next shot.
    Turn turn{isMeCanHit, GameLayer::ballInNum};
    turn.Decide();
    isMeCanHit = turn.isMeCanHit;
    GameLayer::ballInNum = turn.ballInNum;
    if (isMeCanHit) {
        Log::Info(fmt::format("我的回合: {}", isMeCanHit));
    } else {
        Log::Info(fmt::format("电脑击球: {}", isMeCanHit));
        AiShot();
    }
    TableUIManager::Ins->ShowTip(isMeCanHit);
    GameLayer::Ins->powerBar->ShowPowerBar(isMeCanHit);
}

void Logic::OnFrame() {
    for (const Node& ball : GameLayer::BallGroup_TOTAL)
        if (ball.Get<BallScript>().isAlowRemove) ballNeedRemove.push_back(ball);
    // Potted balls go before the flags are looked at, so the speed checks below never meet a ball
    // that is due to leave.
    removeBalls();
    if (GameLayer::TOTAL_FLAG || GameLayer::isStartAction) return;
    const auto& balls = GameLayer::BallGroup_TOTAL;
    for (size_t i = 1; i < balls.size(); ++i)
        if (SquaredSpeed(balls[i]) > Roll::kStopSquared) return;
    // A potted cue ball is hidden and would fail the active() test below, so the turn would never
    // end. This first call puts it back on the table and shows it.
    if (resetPositionFlag) afterBallStopCallback();
    if (cueBall.active() && SquaredSpeed(cueBall) < Roll::kStopSquared) {
        afterBallStopCallback();
        BallStopCallback();
    }
}

void Logic::AiShot() {
    const auto& balls = GameLayer::BallGroup_TOTAL;
    Log::Info("Ai 当前总球数：" + Number(static_cast<int>(balls.size())));
    const Node target = balls[Random().Index(balls)];
    aiFrom_ = cueObject.position();
    aiTarget_ = target.position();
    Log::Info(fmt::format("Ai 打几号球 ballId: {} ,targetPos ({:.2f}, {:.2f}, {:.2f})", target.Get<BallScript>().ballId,
                          aiTarget_.x, aiTarget_.y, aiTarget_.z));
    aiStep_ = 0;
    // Drops a sweep that may still be running, so that two never share aiStep_.
    CancelCalls(kAiSweep);
    Every(
        0, Sweep::kStepSeconds, [this] { AiStep(); }, kAiSweep);
}

void Logic::AiStep() {
    _camControl->AiFunciton(Sweep::Point(aiFrom_, aiTarget_, aiStep_));
    // The points used are 0 to kSteps - 1. After the last, the sweep stops itself, and the strike
    // follows after a pause, along the totalRotation the last point left.
    if (++aiStep_ < Sweep::kSteps) return;
    CancelCalls(kAiSweep);
    aiStep_ = -1;
    GameLayer::Ins->OnPointUp();
    After(
        Sweep::kPauseSeconds, [] { GameLayer::Ins->AiPlayBall(); }, kAiStrike);
}

// The scores

void TableUIManager::OnCreated() { Ins = this; }

void TableUIManager::OnDestroyed() {
    if (Ins == this) Ins = nullptr;
}

void TableUIManager::Start() {
    for (const Ref<AudioSource>& source : {clickSound, zhuangJiSound, qiuJinDongSound})
        source->volume = FrameActions::sound_sound();
    gameOverPanel.Hide();
    // Comes before the reset of the tally, which carries the side to play over.
    ShowTip(true);
    SetJinQiuText(false, true);
}

void TableUIManager::ShowTip(bool isMe) {
    // More than a label: the tally holds the side on turn, so this must be called at each change
    // of turn.
    tally.isMeHuiHe = isMe;
    hintText->text = TipsController::Text(isMe ? "你的回合" : "电脑回合");
    hintText->color = isMe ? palette::kRed : palette::kBlue;
}

void TableUIManager::SetJinQiuText(bool isAudio, bool isInit) {
    // Once the game is over, balls still dropping change neither the tally nor the texts.
    if (play_.over()) return;
    if (isAudio) {
        qiuJinDongSound->Play();
        tally.Pot();
    }
    // A fresh tally sets the scores back but keeps whose turn it is.
    if (isInit) tally = Tally{.isMeHuiHe = tally.isMeHuiHe};
    jinQiuText->text = TipsController::Text("自己：") + Number(tally.score);
    aiJinQiuText->text = TipsController::Text("电脑：") + Number(tally.aiScore);
    if (tally.over()) GameOver(tally.won());
}

void TableUIManager::GameOver(bool isWin) {
    gameOverTitle[0].SetActive(isWin);
    gameOverTitle[1].SetActive(!isWin);
    const std::string format = TipsController::Text("{0}\n我方进球：{1}\n电脑进球：{2}");
    gameContextText->text +=
        fmt::format(fmt::runtime(format), TipsController::Text(isWin ? "恭喜你，你赢了！" : "很遗憾，你输了！"),
                    tally.score, tally.aiScore);
    Log::Info(fmt::format("Billiards over {}:{}", tally.score, tally.aiScore));
    play_.GameOver(isWin ? kit::Outcome::Won : kit::Outcome::Lost, "游戏结束");
}

void TableUIManager::OnClickReStart() {
    // The frame uploads the record and loads the game anew, which racks again with every count at 0.
    play_.Replay();
}

}  // namespace orvanta::billiards
