/*
 * Holds the game together: a stack of states decides what happens, a `Run` holds the simulation,
 * and the scene is brought into line with that run after the top state's tick in each frame. The
 * states create and end the run through `NewRun` and `EndRun`, so the drawing code must cope with
 * a run that is new or gone. Pictures are kept by id, built when first needed and destroyed once
 * nothing asks for them. The choices of character, accessory and power-up step round in a circle
 * and refresh the loadout.
 */
#include "runner_game.h"

#include <algorithm>
#include <set>

#include "engine/audio/audio.h"
#include "engine/base/log.h"
#include "engine/platform/application.h"
#include "engine/render/camera.h"
#include "engine/render/shader.h"
#include "games/kit/end_menu.h"
#include "games/kit/game.h"
#include "stereo/stereo_types.h"
#include "view.h"

namespace orvanta::lane_runner {
namespace {

/// How wide the run's camera sees.
constexpr float kFieldOfView = 60;
/// How far ahead the pictures of the track are made, and how far behind they go.
constexpr float kShownAhead = 40, kShownBehind = -12;
/// The shadow lies just over what it falls on, and over the track's lane lines.
constexpr float kShadowGroundOffset = 0.02f;

}  // namespace

// The state stack

void RunnerGame::PushState(const std::string& name) {
    AState* state = FindState(name);
    if (!state) return Log::Error("Can't find the state named " + name);
    if (!stateStack.empty()) {
        AState* from = stateStack.back();
        from->Exit(state);
        // Enters before the push, so during `Enter` the top of the stack is still the state being
        // left, which stays below the new one.
        state->Enter(from);
    } else {
        state->Enter(nullptr);
    }
    stateStack.push_back(state);
}

void RunnerGame::SwitchState(const std::string& name) {
    // Looked up before anything is left, so an unknown name leaves the current state running.
    AState* state = FindState(name);
    if (!state) return Log::Error("Can't find the state named " + name);
    AState* from = topState();
    if (from) from->Exit(state);
    // The stack changes only after `Enter` returns; until then `topState()` gives the old state.
    state->Enter(from);
    if (!stateStack.empty()) stateStack.pop_back();
    stateStack.push_back(state);
}

void RunnerGame::PopState() {
    // The bottom state can't be popped. The test also makes sure that there is a state below the
    // top to return to.
    if (stateStack.size() < 2) return Log::Error("Can't pop states, only one in stack.");
    AState* top = stateStack.back();
    AState* below = stateStack[stateStack.size() - 2];
    top->Exit(below);
    below->Enter(top);
    stateStack.pop_back();
}

AState* RunnerGame::FindState(const std::string& name) const {
    const auto it = stateDict.find(name);
    return it == stateDict.end() ? nullptr : it->second;
}

// The game

void RunnerGame::OnCreated() {
    instance = this;
    PlayerData::Create();
    states.push_back(std::make_unique<LoadoutState>());
    states.push_back(std::make_unique<GameState>());
    states.push_back(std::make_unique<GameOverState>());
    Application::backgroundChanged.Add(*this, [this](bool background) { OnBackground(background); });
}

void RunnerGame::OnStarted() {
    // The canvas stays over the screen, in front of the 3D view.
    play_.Begin(node(), {}, game_type::k3D);

    play_.onOver.Add([this] { screens.wholeUI.Hide(); });
    if (SteroController::CurrentCamera) {
        Camera& camera = *SteroController::CurrentCamera;
        camera.orthographic = false;
        camera.fieldOfView = kFieldOfView;
        camera.node().SetPosition(kRunCamera).SetEuler(kRunTurn);
    }
    if (SteroController::_instance) SteroController::_instance->directionalLight.Show();
    kit::StepAsideForFramePanels(*this, screens.endCanvas);
    stateDict.clear();
    for (const auto& state : states) {
        // Each state needs its manager before it is entered, so the first push waits until this
        // loop is done. The dictionary holds plain pointers; `states` owns the objects.
        state->manager = this;
        stateDict[state->GetName()] = state.get();
    }
    stateStack.clear();
    PushState(states.front()->GetName());
}

void RunnerGame::OnDestroyed() {
    // Cleared only if it still points here, so a game created in the meantime keeps its place.
    if (instance == this) instance = nullptr;
    // Sound paused for the background comes back, whichever way the game is left.
    Audio::paused = false;
}

void RunnerGame::OnBackground(bool background) {
    auto& game = RunStateOf(*this);
    // Pauses only when the run is the top state. Coming back to the foreground does not resume it
    // here.
    if (background && topState() == &game) game.Pause();
}

void RunnerGame::OnFrame() {
    // Set in each frame, so a changed setting is heard at once. The two factors multiply: 0.5 and
    // 0.8 give 0.4.
    music->volume = FrameActions::sound_music() * VolumeScale(true);
    effects->volume = powerUpSource->volume = FrameActions::sound_sound() * VolumeScale(false);
    if (AState* top = topState()) top->Tick();
    // Follows the tick, so a run that was started or ended in this frame is already shown that
    // way.
    SyncWorld();
    MoveClouds();
}

void RunnerGame::NewRun() {
    run_ = std::make_unique<Run>(DayTheme(), static_cast<uint32_t>(Random().Range(1, 1 << 30)));
    // The callback belongs to the `Run` object, so each new run needs it set again.
    run_->onPowerUpStarted = [this](PowerUp) { powerUpSource->PlayOneShot(Asset<AudioClip>("sfx/sparkle")); };
}

void RunnerGame::SetTune(const std::string& tune) {
    // Entering a state with the same tune lets it play on instead of starting over. If it has
    // stopped, it is started again.
    if (tune_ == tune && music->playing()) return;
    tune_ = tune;
    music->PlayLoop(Asset<AudioClip>(tune));
}

void RunnerGame::PlayEffect(const std::string& sound) { effects->PlayOneShot(Asset<AudioClip>(sound)); }

void RunnerGame::BuildFigure() {
    for (const Node old : figure.children()) old.Destroy();
    PlayerData& data = player();
    const CharacterInfo* character = CharacterNamed(data.characters.at(data.usedCharacter));
    // A name that isn't in the list of characters falls back to the first one.
    if (!character) character = &Characters().front();
    const Node body = figure.Child(character->name);
    animator = BuildCharacter(body, *character, data.usedAccessory);
    animator->Play("idle");
}

void RunnerGame::ChangeCharacter(int step) {
    PlayerData& data = player();
    const int count = static_cast<int>(data.characters.size());
    // The remainder of a negative number is negative in C++, hence the added `count`. From 0 of 3,
    // a step of -1 gives -1, then 2, the last character.
    data.usedCharacter = ((data.usedCharacter + step) % count + count) % count;
    // The accessory is an index into one character's list and would mean something else for
    // another.
    data.usedAccessory = -1;
    data.Save();
    LoadoutOf(*this).Refresh();
}

void RunnerGame::ChangeAccessory(int step) {
    PlayerData& data = player();
    const std::string& name = data.characters.at(data.usedCharacter);
    const CharacterInfo* character = CharacterNamed(name);
    if (!character) return;
    // Only owned ones, and none.
    std::vector<int> choices{-1};
    for (int i = 0; i < static_cast<int>(character->accessories.size()); ++i)
        if (data.OwnsAccessory(AccessoryKey(name, character->accessories[i].name))) choices.push_back(i);
    const auto at = std::ranges::find(choices, data.usedAccessory);
    // An accessory that is no longer among the choices counts as none. With accessories 0 and 2
    // owned, the choices are -1, 0, 2, and a step forward from 2 comes round to -1.
    const int index = at == choices.end() ? 0 : static_cast<int>(at - choices.begin());
    const int count = static_cast<int>(choices.size());
    data.usedAccessory = choices[((index + step) % count + count) % count];
    data.Save();
    LoadoutOf(*this).Refresh();
}

void RunnerGame::ChangePowerUp(int step) {
    PlayerData& data = player();
    auto& loadout = LoadoutOf(*this);
    // Starting with `None` keeps the list from being empty, so the division by `count` below is
    // always possible.
    std::vector<PowerUp> choices{PowerUp::None};
    for (const PowerUpInfo& info : PowerUps())
        if (data.Owned(info.type) > 0) choices.push_back(info.type);
    const auto at = std::ranges::find(choices, loadout.powerUpToUse);
    const int index = at == choices.end() ? 0 : static_cast<int>(at - choices.begin());
    const int count = static_cast<int>(choices.size());
    loadout.powerUpToUse = choices[((index + step) % count + count) % count];
    loadout.Refresh();
}

// What the track shows

void RunnerGame::SyncWorld() {
    if (!run_) {
        for (const auto& [id, shown] : shown_) shown.Destroy();
        shown_.clear();
        world.SetLocalPosition(Vec3{0, 0, 0});
        runner.SetLocalPosition(Vec3{0, 0, Run::kStartingZ}).SetLocalEuler({0, 0, 0});
        shadow.SetLocalPosition(Vec3{0, kShadowGroundOffset, Run::kStartingZ}).SetScale(Vec3{0.7f, 0.01f, 0.5f});
        return;
    }
    Run& r = *run_;
    const float z0 = r.runnerZ();
    // The world slides back as far as the runner has come, so whatever lies at `runnerZ` appears
    // at `kStartingZ` and the camera can stand still.
    world.SetLocalPosition(Vec3{0, 0, Run::kStartingZ - z0});
    // The ids wanted in this frame. Segments, obstacles and pickups share `shown_`, so an id must
    // be unique across all three.
    std::set<int> alive;
    const auto show = [&](int id, float z, auto build) -> Node {
        // Outside the range from 12 behind to 40 ahead the id isn't marked alive, so the loop
        // below destroys its picture.
        if (z - z0 > kShownAhead || z - z0 < kShownBehind) return {};
        alive.insert(id);
        // An id seen for the first time gets an empty node here, which is then built once and
        // reused in later frames.
        Node& node = shown_[id];
        if (!node) {
            node = world.Child("Item" + std::to_string(id));
            UIFrame::dirtyObjects.push_back(node);
            build(node);
        }
        return node;
    };
    const auto& kinds = r.theme().kinds;
    for (const auto* list : {&r.segments(), &r.pastSegments()})
        for (const Segment& s : *list) {
            // Judged by its end and not its start, since a long segment may begin far behind the
            // runner and still lie underfoot.
            if (s.endZ() - z0 < kShownBehind) continue;
            alive.insert(s.id);
            Node& node = shown_[s.id];
            if (!node) {
                node = world.Child("Segment" + std::to_string(s.id));
                UIFrame::dirtyObjects.push_back(node);
                // Only the very first segment gets the extra 12, the stretch still in view behind
                // the start, where no earlier segment lies.
                const bool first = r.pastSegments().empty() && &s == &r.segments().front() && s.startZ <= 0;
                BuildSegment(node, s, kinds[s.kind], first ? -kShownBehind : 0);
            }
            node.SetLocalPosition(Vec3{0, 0, s.startZ});
        }
    const float spin = Time::sinceSceneLoad() * 180;
    for (const Obstacle& o : r.obstacles()) {
        const Node node = show(o.id, o.z, [&](Node n) { BuildObstacle(n, o); });
        if (!node) continue;
        node.SetLocalPosition(Vec3{o.x, 0, o.z});
        if (o.kind == ObstacleKind::Patrol && o.moving) node.Find("Roll").SetLocalEuler({0, 0, -o.sweep * 220});
        if (o.kind == ObstacleKind::Missile) node.Find("Body/Flame").SetActive(o.flying);
        if (o.impacted && o.kind != ObstacleKind::Missile) node.SetLocalEuler({-70, 0, 0});
    }
    for (const Pickup& p : r.pickups()) {
        const Node node = show(p.id, p.at.z, [&](Node n) { BuildPickup(n, p); });
        if (!node) continue;
        node.SetLocalPosition(p.at);
        // Half a turn a second, offset by the place on the track: pickups 3 apart are 60 degrees
        // out of step.
        node.Find("Spin").SetLocalEuler({0, spin + p.at.z * 20, 0});
    }
    for (auto it = shown_.begin(); it != shown_.end();)
        if (!alive.contains(it->first)) {
            it->second.Destroy();
            // `erase` gives the next entry, so the iterator is advanced separately only when
            // nothing is removed.
            it = shown_.erase(it);
        } else {
            ++it;
        }
    // The runner, and its shadow on the ground.
    const Vec2 at = r.colliderPosition();
    runner.SetLocalPosition(Vec3{at.x, at.y, z0});
    shadow.SetLocalPosition(Vec3{at.x, r.shadowHeight() + kShadowGroundOffset, z0});
    // The shadow shrinks with height: at 1 it measures 0.45 by 0.3. Neither side gets smaller than
    // 0.3.
    shadow.SetScale(Vec3{std::max(0.3f, 0.7f - at.y * 0.25f), 0.01f, std::max(0.3f, 0.5f - at.y * 0.2f)});
    // It runs away from the camera, and lies back to slide.
    figure.SetLocalEuler({0, 180, 0});
    runner.SetLocalEuler({r.isSliding() ? -65.f : 0.f, 0, 0});
    if (r.isSliding()) runner.SetLocalPosition(Vec3{at.x, at.y + 0.25f, z0});
    // Blinking while invincible.
    Shader::SetGlobal("_BlinkingValue", Vec4{r.blinking()});
    Shader::SetGlobal("_CurveStrength", Vec4{curveStrength});
    // The figure vanishes in the dark half of the blink, but only while moving, so a runner who
    // stands still stays visible.
    figure.SetActive(!(r.invincible() && r.blinking() == 0 && r.isMoving()));
}

void RunnerGame::EndRun() {
    // May be called when no run exists, and then does nothing.
    if (!run_) return;
    run_->CleanPowerUps();
    // A power-up carried in and not used goes back to the stock.
    if (run_->inventory != PowerUp::None) {
        player().Add(run_->inventory);
        player().Save();
    }
    // Comes last, as the inventory is read from the run above. The next `SyncWorld` sees that it
    // is gone and clears the track.
    run_.reset();
}

}  // namespace orvanta::lane_runner
