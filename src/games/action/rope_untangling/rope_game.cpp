#include "rope_game.h"

#include <cmath>

#include "engine/physics/physics_3d.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "games/kit/camera_sizes.h"
#include "games/kit/game.h"
#include "mainscene/frame/frame_actions.h"
#include "stereo/stereo_controller.h"
#include "stereo/stereo_object.h"
#include "treatment/qz_controller.h"
#include "treatment/treat_manager.h"

namespace orvanta::rope_untangling {
namespace {

/// The camera stands before the board and a little above it, looking slightly down.
const Vec3 kCameraPlace{0.34f, 3.22f, -9.94f}, kCameraTurn{9.854f, 0, 0};
constexpr float kFieldOfView = 30;
/// The board's front left corner lies this far to the left of the view's middle (with a little room), this far ahead:
/// a screen narrower than 16:9 widens the view to show it.
constexpr float kBoardHalfWidth = 3.85f, kBoardFrontDepth = 9.06f;
/// How far a tap's ray reaches, and a pin's look down.
constexpr float kTapReach = 20, kLookDown = 10;
constexpr int kFinenessStage = 3, kStimulationStage = 4;
/// The game's canvas in both those stages.
constexpr float kCanvasDistance = 3;
/// The gratings' canvas in visual stimulation: as near as it can come and still lie behind the holes and the ropes,
/// which reach 10.5 ahead.
constexpr float kUnderlayDistance = 12;
/// Faces round a rope: enough to look round at its thickness on the screen.
constexpr int kTubeSides = 6;

}  // namespace

// The picker

void selecter::OnFrame() {
    if (!Input().PointerDown() || !SteroController::CurrentCamera) return;
    const Ray ray = SteroController::CurrentCamera->ScreenRay(Input().pointer());
    if (const auto first = Physics3D::Raycast(ray, kTapReach)) {
        hit = *first;
        if (first->node.tag() == kPinTag) {
            auto& pin = first->node.Get<moveup>();
            // A pin clicks whenever it is pressed, also while another one is lifted.
            if (pin.decider) pin.decider->PlayClickSound();
            if (!lefted) {
                lefted = first->node;
                pin.movetop();
            }
        }
    }
    if (const auto second = Physics3D::Raycast(ray, kTapReach); second && second->node.tag() == kHoleTag && lefted) {
        lefted.Get<moveup>().dropdown(second->node.position());
        resetting();
    }
}

// The game

void RopeGameManager::OnCreated() { Instance = this; }

void RopeGameManager::OnDestroyed() {
    if (Instance == this) Instance = nullptr;
}

void RopeGameManager::OnStarted() {
    music->volume = FrameActions::sound_music();
    for (const Ref<AudioSource>& source : {clickAudio, resultAudio}) source->volume = FrameActions::sound_sound();
    play_.Begin(node(), canvas, 2);
    play_.onOver.Add([this] {
        start_ = false;
        music->Stop();
    });
    play_.SetScore(0);
    if (scoreText) scoreText->text = "0";
    InitLevel();

    const float fieldOfView =
        kit::FieldOfViewShowing(kFieldOfView, kBoardHalfWidth, kBoardFrontDepth, Screen::aspect());
    if (Camera* camera = SteroController::CurrentCamera.get()) {
        camera->orthographic = false;
        camera->fieldOfView = fieldOfView;
    }
    // The view's middle meets the wall where the wall's middle stands, so the wall covers a wider view as it covers
    // the view of 16:9.
    wall.SetScale(std::tan(glm::radians(fieldOfView / 2)) / std::tan(glm::radians(kFieldOfView / 2)));
    if (auto* stereo = wall.TryGet<Stero2D>()) stereo->UpdateScale();
    if (QZController::ZERO) QZController::ZERO.SetPosition(kCameraPlace).SetEuler(kCameraTurn);
    if (Camera* camera = SteroController::CurrentCamera.get())
        camera->node().SetPosition(kCameraPlace).SetEuler(kCameraTurn);
    if (SteroController::_instance) SteroController::_instance->directionalLight.Show();

    const int stage = TreatManager::currentStage;
    if (stage == kFinenessStage || stage == kStimulationStage) canvas->SetPlaneDistance(kCanvasDistance);
    if (stage == kStimulationStage) {
        // Within 8 units of the camera, as the board lies 10 away, the gratings would cover the whole game.
        if (SteroController::_instance)
            if (auto* underlay = SteroController::_instance->CanvasUnderlay.TryGet<Canvas>())
                underlay->SetPlaneDistance(kUnderlayDistance);
        boardObject.Hide();
    }
}

void RopeGameManager::InitLevel() {
    if (picker) picker->resetting();
    if (levelObj_) {
        levelObj_.Hide();
        levelObj_.Destroy();
    }
    // The ropes of the level shown before go without a word: no contact of theirs ends late.
    ropes_.Clear();
    settling_.clear();
    calm_ = Calm{kCalmSeconds, kCalmSeconds};
    kit::Countdown& clock =
        play_.RunClock(kSecondsALevel, kit::Countdown::Steps::Frames, kit::Play::ClockEnd::Zero, kit::Outcome::Lost);
    if (!std::exchange(clockShown_, true))
        clock.onTick.Add([this](int seconds) {
            if (timeText) timeText->text = std::to_string(seconds);
        });
    if (timeText) timeText->text = std::to_string(kSecondsALevel);
    lefted = false;
    intouch = 0;
    if (levelText) levelText->text = Tr("第{0}关", currentLevel_ + 1);
    play_.SetLevel(currentLevel_ + 1);
    // Each level stands as its board gives it, also when the run comes round to it again.
    BuildLevel(levels[currentLevel_]);
    levelObj_.Show();
    start_ = true;
}

void RopeGameManager::OnFixedStep() {
    if (!levelObj_) return;
    for (int r = 0; r < ropes_.count(); ++r) {
        const Vec3 from = pins_[2 * r]->node().position(), to = pins_[2 * r + 1]->node().position();
        ropes_.MoveAnchors(r, from, to);
        ropes_.SetLength(r, glm::distance(from, to) * kSlack);
        if (!pins_[2 * r]->resting() || !pins_[2 * r + 1]->resting()) settling_[r] = kSettleSeconds;
        settling_[r] = std::max(0.f, settling_[r] - Time::delta());
        ropes_.SetSolid(r, settling_[r] == 0);
    }
    for (const kit::Ropes::Event& event : ropes_.Step(Time::delta())) {
        // Touches between segments of one rope do not count.
        if (event.contact.a.rope == event.contact.b.rope) continue;
        if (event.begins) {
            stillincontact();
        } else {
            onincontact();
        }
    }
}

void RopeGameManager::OnFrame() {
    for (int r = 0; r < static_cast<int>(tubes_.size()); ++r)
        tubes_[r]->mesh = std::make_shared<Mesh>(kit::Tube(ropes_.points(r), kRopeRadius, kTubeSides));
    if (!start_ || play_.over()) return;
    if (calm_.Update(Time::delta(), intouch, lefted)) {
        start_ = false;
        ShowResultPanel(true);
    }
}

void RopeGameManager::ShowResultPanel(bool result) {
    if (!result) return;
    if (!resultAudioClips.empty()) {
        resultAudio->clip = resultAudioClips[0];
        resultAudio->Play();
    }
    play_.AddScore(play_.secondsLeft() / 60 + 1);
    if (scoreText) scoreText->text = std::to_string(play_.score());
    const int best = kit::Play::KeepBest(kBestKey, play_.score());
    const std::string message =
        Tr("第{0}关，", currentLevel_ + 1) + Tr("恭喜闯关成功!") + Tr("\n分数:{0} 最高分:{1}", play_.score(), best);
    currentLevel_ = (currentLevel_ + 1) % static_cast<int>(levels.size());
    play_.LevelWon(
        [this] {
            if (resultPanel) resultPanel.Hide();
            InitLevel();
        },
        "闯下一关", message);
}

Board RopeGameManager::Standing() const {
    Board standing = board();
    const auto holeAt = [&](float x) {
        return std::clamp(static_cast<int>(std::lround((x + Board::kRowHalf) / (2 * Board::kRowHalf) *
                                                       static_cast<float>(standing.holes - 1))),
                          0, standing.holes - 1);
    };
    for (int pin = 0; pin < static_cast<int>(pins_.size()); ++pin) {
        const moveup& mover = *pins_[pin];
        const bool away = !mover.resting() || !mover.up;
        standing.ropes[pin / 2][pin % 2] =
            holeAt(away && mover.presentpos != Vec3{0} ? mover.presentpos.x : mover.node().position().x);
    }
    return standing;
}

void RopeGameManager::PlayClickSound() { clickAudio->Play(); }

// A pin

void moveup::OnCreated() {
    upvalue = node().position() + Vec3{0, kLift, 0};
    speed = 5;
}

void moveup::movetop() {
    if (!up) return;
    presentpos = node().position();
    dragon = upp = true;
    // A lift stops a pin that is still sinking, and raises it over the hole that it was sinking into.
    if (downn) upvalue = downvalue + Vec3{0, kLift, 0};
    downn = false;
    if (decider) decider->lefteed();
}

void moveup::dropdown(Vec3 next) {
    if (selecter) selecter->resetting();
    // Along the row, at the height of the lift: a pin sent on while it still rises ends its rise on the way, as the
    // two moves would pull it towards different points.
    const Vec3 at = node().position();
    xmove = Vec3{next.x, upp ? upvalue.y : at.y, at.z};
    if (upp) upp = up = false;
    keepmoveing = true;
    dragon = false;
}

void moveup::reseting() {
    swiped = false;
    presentpos = droppos = Vec3{0};
    dragon = false;
    up = true;
    keepmoveing = false;
}

std::optional<RayHit> moveup::Below() const {
    return Physics3D::Raycast(Ray{node().position(), Vec3{0, -1, 0}}, kLookDown);
}

void moveup::OnFrame() {
    const auto& input = Input();
    const float step = static_cast<float>(speed) * Time::delta();
    Vec3 at = node().position();
    if (input.PointerHeld() && !upp && dragon) {
        down = Below();
        const float slide =
            std::clamp(input.pointerDelta().x * kAxisPerPixel * kDragScale, -kLongestDragStep, kLongestDragStep);
        at.x = std::clamp(at.x + slide, -Board::kRowHalf, Board::kRowHalf);
        node().SetPosition(at);
        if (at.x != presentpos.x) {
            swiped = true;
            if (!down) {
                droppos = presentpos;
            } else if (down->node.tag() == kHoleTag) {
                droppos = down->node.position();
            }
        }
    }
    if (input.PointerUp()) {
        dragon = false;
        if (swiped) dropdown(droppos);
    }
    if (keepmoveing) {
        at = MoveTowards(at, xmove, step);
        node().SetPosition(at);
        if (glm::dot(at - xmove, at - xmove) < kArrived) {
            down = Below();
            if (down && down->node.tag() == kPinTag) {
                // Another pin stands there: back to where it was lifted.
                dropdown(presentpos);
            } else {
                reseting();
                downvalue = at - Vec3{0, kLift, 0};
                downn = true;
            }
        }
    }
    if (downn) {
        at = MoveTowards(at, downvalue, step);
        node().SetPosition(at);
        if (at == downvalue) {
            downn = false;
            upvalue = at + Vec3{0, kLift, 0};
            if (decider) {
                decider->dropeed();
                decider->PlayClickSound();
            }
        }
    }
    if (upp) {
        at = MoveTowards(at, upvalue, step);
        node().SetPosition(at);
        if (at == upvalue) up = upp = false;
    }
}

}  // namespace orvanta::rope_untangling
