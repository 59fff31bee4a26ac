/*
 * Runs the game on the piece itself: OnFrame turns a press and release into a charge and a jump,
 * and the collision callbacks decide what the jump was worth. A good touch on a new box goes to
 * Landed, which scores, draws the next direction and spawns the next box; the ground or a bad
 * touch goes to GameOver. _enableInput links the two sides: contact with a box sets it, a jump or
 * a lost contact clears it, and a press charges only while it is set. isLose stops both sides
 * until InitGame clears it.
 */
#include "jump_game.h"

#include "engine/anim/tween.h"
#include "engine/base/log.h"
#include "engine/render/light.h"
#include "engine/scene/input.h"
#include "engine/scene/time.h"
#include "engine/ui/event_system.h"
#include "games/kit/game.h"
#include "mainscene/frame/frame_actions.h"
#include "stereo/stereo_controller.h"
#include "treatment/treat_manager.h"

namespace orvanta::hold_jump {
namespace {

constexpr int kStimulationStage = 4;
/// Where a box stands, its top at the piece's feet.
constexpr float kBoxRestY = -0.5f;
/// The piece's parts at rest.
constexpr float kBodyScale = 0.1f, kHeadY = 0.29f;
// How long the body, the head and the box take to spring back after a release.
constexpr float kSpring = 0.2f;

// Null when there is no stereo controller or no light on it; lightColor() then reports the start
// colour and SetLight does nothing.
DirectionalLight* SceneLight() {
    if (!SteroController::_instance || !SteroController::_instance->directionalLight) return nullptr;
    return SteroController::_instance->directionalLight.TryGet<DirectionalLight>();
}

}  // namespace

void HoldJump_Player::OnCreated() {
    ins = this;
    _rigidbody = node().Get<Body3D>();
}

void HoldJump_Player::OnDestroyed() {
    // Another piece may have taken over ins already, and its pointer must not be cleared.
    if (ins == this) ins = nullptr;
}

void HoldJump_Player::OnStarted() {
    // Saved before the piece first moves, since each new game puts it back here.
    orginPos = node().position();
    // Its canvas stays over the screen, in front of the 3D view.
    play_.Begin(gameRoot);
    play_.onOver.Add([this] { bgSound->Stop(); });
    if (SteroController::_instance) SteroController::_instance->directionalLight.Show();
    Camera& cam = *SteroController::CurrentCamera;
    cam.orthographic = true;
    cam.node().SetPosition(kCameraAt).SetLocalEuler(kCameraTurn);
    SteroController::SetOrthographicSize(kCameraSize);
    // The boxes float over the stage's moving background; the ground, unseen, still ends the game.
    if (TreatManager::currentStage == kStimulationStage) ground.Get<MeshRenderer>().SetEnabled(false);
    InitGame();
}

// Serves the first start and each restart. The order matters: SpawnNext reads _currentStage and
// _direction, and the camera's offset is right only once both piece and camera are back in place.
void HoldJump_Player::InitGame() {
    isLose = false;
    _streak = {};
    _charge = {};
    _direction = {1, 0, 0};
    node().SetPosition(orginPos).SetRotation(Quat{1, 0, 0, 0});
    _rigidbody->Stop();
    _rigidbody->centerOfMass = Vec3{0};
    SteroController::CurrentCamera->node().SetPosition(kCameraAt);
    floatWin->Init(0);
    floatWin->node().Hide();
    _light = {};
    SetLight(kStartLight);
    _currentStage = Stage;
    SpawnNext();
    _cameraRelativePosition = SteroController::CurrentCamera->node().position() - node().position();
    play_.SetScore(0);
}

void HoldJump_Player::ReStart() {
    // Stage is not in objList, so the first box survives and InitGame can use it again.
    for (const Node& box : objList) box.Destroy();
    objList.clear();
    InitGame();
}

// Set _currentStage and _direction first: the box is placed from them. It goes to the end of
// objList, where nextStage() looks, and boxes already passed stay in the list until a restart.
void HoldJump_Player::SpawnNext() {
    const Template& look = BoxTemplates[Random().Index(BoxTemplates)];
    const NextBox next = NextBox::Draw(Random(), _currentStage.position(), _direction);
    const Node box = Node::Instantiate(look, gameRoot);
    box.SetPosition(next.position).SetScale(Vec3{next.width, kBoxHeight, next.width});
    box.Find("Mesh").Get<MeshRenderer>().color = next.color;
    objList.push_back(box);
}

Color HoldJump_Player::lightColor() const {
    const DirectionalLight* light = SceneLight();
    return light ? light->color : kStartLight;
}

void HoldJump_Player::SetLight(Color color) const {
    if (DirectionalLight* light = SceneLight()) light->color = color;
}

void HoldJump_Player::OnFrame() {
    // Set before the isLose check, so that volume settings still work after the game is lost.
    xuli->volume = lose->volume = FrameActions::sound_sound();
    bgSound->volume = FrameActions::sound_music();
    if (isLose) return;
    const float now = Time::elapsed();
    // A press on the game's own buttons is not a charge.
    if (Input().PointerDown() && !EventSystem::IsOverGraphic(Input().pointer())) {
        _charge.Press(_enableInput, now);
        if (_charge.charging()) {
            Particle.Show();
            xuli->Play();
            // Drops an earlier repeat, so that only one timer replays the sound. The first replay
            // is due one clip length after the Play above.
            CancelCalls("charge");
            Every(
                xuli->clip->length, xuli->clip->length, [this] { xuli->Play(); }, "charge");
        }
    }
    if (Input().PointerUp()) {
        if (const auto held = _charge.Release(now); held && _enableInput) {
            CancelCalls("charge");
            xuli->Stop();
            Jump(*held);
            Particle.Hide();
            Tween(Body).Scale(kBodyScale, kSpring);
            Tween(Head).MoveLocal({0, kHeadY, 0}, kSpring);
            Tween(_currentStage)
                .MoveLocal({_currentStage.localPosition().x, kBoxRestY, _currentStage.localPosition().z}, kSpring);
            const Vec3 size = _currentStage.localScale();
            Tween(_currentStage).Scale({size.x, kBoxHeight, size.z}, kSpring);
            // Cleared at once rather than on leaving the box, so no press can charge between the
            // release and the lift-off.
            _enableInput = false;
        }
    }
    // Only the squash stops at kSquashedHeight. The charge is timed from press to release, so a
    // longer hold still gives a longer jump.
    if (_charge.charging() && Input().PointerHeld() && _currentStage.localScale().y > kSquashedHeight) {
        const float t = Time::delta();
        Body.SetScale(Body.localScale() + Vec3{0.05f, -0.05f, 0.05f} * t);
        Head.SetLocalPosition(Head.localPosition() - Vec3{0, 0.1f * t, 0});
        // The box's origin is at its bottom, so lowering and shortening it together sink its top
        // twice as far: after 0.1 of each, height 0.5 and y -0.5 become 0.4 and -0.6, and the top
        // goes from 0 to -0.2.
        const Vec3 size = _currentStage.localScale();
        _currentStage.SetScale({size.x, size.y - kSquashRate * t, size.z});
        _currentStage.SetLocalPosition(_currentStage.localPosition() - Vec3{0, kSquashRate * t, 0});
    }
}

void HoldJump_Player::Jump(float held) {
    // It leaves from standing still: what it picked up as the box sank under it does not count.
    _rigidbody->Stop();
    _rigidbody->AddImpulse(JumpImpulse(held, _direction));
    // A somersault over the way that it flies.
    Tween(node()).RotateBy({0, 0, -360}, 0.6f);
}

// The light counts a touch before it is judged, so one that ends the game on a box's side counts
// too. Touching the current box again, as at the start, lets the piece charge but scores nothing.
void HoldJump_Player::OnCollisionEnter(const Contact& contact) {
    if (isLose) return;
    if (contact.name == "Ground") return GameOver();
    if (const auto colour = _light.Land(Random())) SetLight(kLandingLights[*colour]);
    xuli->PlayOneShot(luodi);
    if (!CountsAsLanding(contact.faceCount, contact.normal)) return GameOver();
    // It stands where it landed, rather than sliding on over the edge.
    _rigidbody->Stop();
    if (contact.other != _currentStage) return Landed(contact);
    _enableInput = true;
}

// _currentStage changes first, because the centre and the next box are both measured from it. Only
// x and z count: a touch 0.03 and 0.04 off the middle is 0.05 away.
void HoldJump_Player::Landed(const Contact& contact) {
    _currentStage = contact.other;
    const Vec2 centre{_currentStage.position().x, _currentStage.position().z};
    _streak.Land(glm::distance(Vec2{contact.point.x, contact.point.z}, centre));
    play_.SetScore(_streak.score);
    _direction = DrawDirection(Random());
    // Its right side faces the way of the next jump, so that the somersault goes that way.
    node().SetRotation(FromEuler({0, _direction.z > 0 ? -90.f : 0.f, 0}));
    SpawnNext();
    // Uses the offset taken in InitGame, so the view stays the same however far the piece has
    // come.
    Tween(SteroController::CurrentCamera->node()).Move(node().position() + _cameraRelativePosition, 1);
    _enableInput = true;
}

void HoldJump_Player::OnCollisionExit(const Contact&) { _enableInput = false; }

void HoldJump_Player::GameOver() {
    Log::Info("游戏结束");
    play_.SetScore(_streak.score);
    play_.GameOver(kit::Outcome::Lost, "游戏结束");
    floatWin->SetState(false);
    floatWin->node().Show();
    _rigidbody->Stop();
    // From here on OnCollisionEnter returns early, so further touches of the fallen piece cannot
    // end the game twice.
    isLose = true;
    lose->Play();
}

}  // namespace orvanta::hold_jump
