#include "runner_game.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "engine/audio/audio.h"
#include "engine/base/log.h"
#include "engine/platform/application.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/shader.h"
#include "engine/scene/world.h"
#include "games/kit/end_menu.h"
#include "games/kit/feedback.h"
#include "games/kit/game.h"
#include "stereo/stereo_types.h"
#include "treatment/treat_manager.h"
#include "view.h"

namespace orvanta::lane_runner {
namespace {

/// The camera of the run looks down the track from behind the runner; that of the loadout looks at the runner.
const Vec3 kRunCamera{0, 4, -4.5f}, kRunTurn{14, 0, 0};
const Vec3 kLoadoutCamera{0, 1.3f, -1.4f}, kLoadoutTurn{6, 0, 0};
constexpr float kFieldOfView = 60;
/// How far ahead the pictures of the track are made, and how far behind they go.
constexpr float kShownAhead = 40, kShownBehind = -12;
constexpr float kDeathWait = 2;
constexpr float kPreviewTurnSpeed = 45;
/// The shadow lies just over what it falls on, and over the track's lane lines.
constexpr float kShadowGroundOffset = 0.02f;
/// The preview steps aside a little when the character wears something that the player owns.
constexpr float kOwnedAccessoriesCharacterOffset = -0.1f;

GameState& RunState(RunnerGame& game) { return static_cast<GameState&>(*game.FindState("Game")); }
LoadoutState& Loadout(RunnerGame& game) { return static_cast<LoadoutState&>(*game.FindState("Loadout")); }

Mission::Track MissionTrack(Run& run) {
    Mission::Track track{run.worldDistance(), run.coins(), run.multiplier(), run.isJumping(), run.isSliding(), {}};
    if (run.isJumping()) {
        // The space below the runner.
        const Vec3 size = run.colliderSize() + Vec3{-0.3f, 2, -0.3f};
        const Vec2 at = run.colliderPosition();
        const Vec3 centre = Vec3{at.x, at.y, run.runnerZ()} - Vec3{0, size.y / 2, 0};
        const Box below{centre - size / 2.f, centre + size / 2.f};
        int found = 0;
        for (const Obstacle& o : run.obstacles())
            if (found < 8 && o.box().Overlaps(below)) {
                ++found;
                if (AcrossAllLanes(o.kind)) track.barriersBelow.push_back(o.id);
            }
    }
    return track;
}

}  // namespace

// The state stack

void RunnerGame::PushState(const std::string& name) {
    AState* state = FindState(name);
    if (!state) return Log::Error("Can't find the state named " + name);
    if (!stateStack.empty()) {
        AState* from = stateStack.back();
        from->Exit(state);
        state->Enter(from);
    } else {
        state->Enter(nullptr);
    }
    stateStack.push_back(state);
}

void RunnerGame::SwitchState(const std::string& name) {
    AState* state = FindState(name);
    if (!state) return Log::Error("Can't find the state named " + name);
    AState* from = topState();
    if (from) from->Exit(state);
    state->Enter(from);
    if (!stateStack.empty()) stateStack.pop_back();
    stateStack.push_back(state);
}

void RunnerGame::PopState() {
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
        state->manager = this;
        stateDict[state->GetName()] = state.get();
    }
    stateStack.clear();
    PushState(states.front()->GetName());
}

void RunnerGame::OnDestroyed() {
    if (instance == this) instance = nullptr;
    // Sound paused for the background comes back, whichever way the game is left.
    Audio::paused = false;
}

void RunnerGame::OnBackground(bool background) {
    auto& game = RunState(*this);
    if (background && topState() == &game) game.Pause();
}

void RunnerGame::OnFrame() {
    music->volume = FrameActions::sound_music() * VolumeScale(true);
    effects->volume = powerUpSource->volume = FrameActions::sound_sound() * VolumeScale(false);
    if (AState* top = topState()) top->Tick();
    SyncWorld();
    MoveClouds();
}

void RunnerGame::NewRun() {
    run_ = std::make_unique<Run>(DayTheme(), static_cast<uint32_t>(Random().Range(1, 1 << 30)));
    run_->onPowerUpStarted = [this](PowerUp) { powerUpSource->PlayOneShot(Asset<AudioClip>("sfx/sparkle")); };
}

void RunnerGame::SetTune(const std::string& tune) {
    if (tune_ == tune && music->playing()) return;
    tune_ = tune;
    music->PlayLoop(Asset<AudioClip>(tune));
}

void RunnerGame::PlayEffect(const std::string& sound) { effects->PlayOneShot(Asset<AudioClip>(sound)); }

void RunnerGame::BuildFigure() {
    for (const Node old : figure.children()) old.Destroy();
    PlayerData& data = player();
    const CharacterInfo* character = CharacterNamed(data.characters.at(data.usedCharacter));
    if (!character) character = &Characters().front();
    const Node body = figure.Child(character->name);
    animator = BuildCharacter(body, *character, data.usedAccessory);
    animator->Play("idle");
}

void RunnerGame::ChangeCharacter(int step) {
    PlayerData& data = player();
    const int count = static_cast<int>(data.characters.size());
    data.usedCharacter = ((data.usedCharacter + step) % count + count) % count;
    data.usedAccessory = -1;
    data.Save();
    Loadout(*this).Refresh();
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
    const int index = at == choices.end() ? 0 : static_cast<int>(at - choices.begin());
    const int count = static_cast<int>(choices.size());
    data.usedAccessory = choices[((index + step) % count + count) % count];
    data.Save();
    Loadout(*this).Refresh();
}

void RunnerGame::ChangePowerUp(int step) {
    PlayerData& data = player();
    auto& loadout = Loadout(*this);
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
    world.SetLocalPosition(Vec3{0, 0, Run::kStartingZ - z0});
    std::set<int> alive;
    const auto show = [&](int id, float z, auto build) -> Node {
        if (z - z0 > kShownAhead || z - z0 < kShownBehind) return {};
        alive.insert(id);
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
            if (s.endZ() - z0 < kShownBehind) continue;
            alive.insert(s.id);
            Node& node = shown_[s.id];
            if (!node) {
                node = world.Child("Segment" + std::to_string(s.id));
                UIFrame::dirtyObjects.push_back(node);
                BuildSegment(node, s, kinds[s.kind]);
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
        node.Find("Spin").SetLocalEuler({0, spin + p.at.z * 20, 0});
    }
    for (auto it = shown_.begin(); it != shown_.end();)
        if (!alive.contains(it->first)) {
            it->second.Destroy();
            it = shown_.erase(it);
        } else {
            ++it;
        }
    // The runner, and its shadow on the ground.
    const Vec2 at = r.colliderPosition();
    runner.SetLocalPosition(Vec3{at.x, at.y, z0});
    shadow.SetLocalPosition(Vec3{at.x, r.shadowHeight() + kShadowGroundOffset, z0});
    shadow.SetScale(Vec3{std::max(0.3f, 0.7f - at.y * 0.25f), 0.01f, std::max(0.3f, 0.5f - at.y * 0.2f)});
    // It runs away from the camera, and lies back to slide.
    figure.SetLocalEuler({0, 180, 0});
    runner.SetLocalEuler({r.isSliding() ? -65.f : 0.f, 0, 0});
    if (r.isSliding()) runner.SetLocalPosition(Vec3{at.x, at.y + 0.25f, z0});
    // Blinking while invincible.
    Shader::SetGlobal("_BlinkingValue", Vec4{r.blinking()});
    Shader::SetGlobal("_CurveStrength", Vec4{curveStrength});
    figure.SetActive(!(r.invincible() && r.blinking() == 0 && r.isMoving()));
}

// The run

void GameState::Enter(AState*) {
    gameoverSelectionDone = false;
    manager->SetTune("music/lane_runner");
    StartGame();
}

void GameState::StartGame() {
    RunnerGame& game = *manager;
    const bool rerun = game.hasRun() && game.run().isRerun();
    PowerUp carried = PowerUp::None;
    if (!rerun) {
        if (game.hasRun()) carried = game.run().inventory;
        game.NewRun();
        creditedCoins = creditedDiamonds = 0;
        enteredScore.reset();
    }
    Run& run = game.run();
    if (!rerun) run.inventory = carried;
    game.screens.run.Show();
    game.screens.wholeUI.Show();
    game.screens.secondWind.Hide();
    game.figure.Show();
    game.figure.SetLocalPosition(Vec3{0, 0, 0});
    game.knockOut.Hide();
    currentModifier->OnRunStart(*this);
    run.Begin(rerun);
    if (!rerun) game.player().StartRunMissions(MissionTrack(run));
    if (game.animator) game.animator->Play("idle");
    finished = false;
    deathLeft = -1;
}

void GameState::Tick() {
    RunnerGame& game = *manager;
    Run& run = game.run();
    if (finished) {
        if (deathLeft > 0 && (deathLeft -= Time::delta()) <= 0) Death();
        return;
    }
    if (run.lives() <= 0) {
        run.CleanPowerUps();
        if (game.animator) game.animator->Play("die");
        game.knockOut.Show();
        finished = true;
        run.StopMove();
        deathLeft = kDeathWait;
        return;
    }
    Swipes();
    const bool wasRunning = run.isMoving();
    run.Tick(Time::delta());
    for (const RunEvent event : run.TakeEvents()) {
        switch (event) {
            case RunEvent::Coin: game.PlayEffect("lane_runner_coin"); break;
            case RunEvent::Diamond: game.PlayEffect("lane_runner_gem"); break;
            case RunEvent::PowerUp: game.PlayEffect("sfx/power_up"); break;
            case RunEvent::Hit:
                game.PlayEffect(run.lives() > 0 ? "sfx/hurt" : "lane_runner_fall");
                if (game.animator) game.animator->Play("idle");
                // A stumble.
                if (const auto bodies = game.figure.children(); !bodies.empty()) kit::Wag(bodies.back());
                break;
            case RunEvent::Jump:
                game.PlayEffect("sfx/hop");
                if (game.animator) game.animator->Play("jump");
                break;
            case RunEvent::Slide: game.PlayEffect("sfx/slide"); break;
            case RunEvent::Started:
            case RunEvent::Restarted:
                if (game.animator) game.animator->Play("run");
                break;
            default: break;
        }
    }
    if (game.animator && run.isMoving() && !run.isJumping() && game.animator->state() == "jump")
        game.animator->Play("run");
    PlayerData& data = game.player();
    if (wasRunning || run.isMoving()) {
        data.UpdateMissions(MissionTrack(run));
        if (run.worldDistance() > 300.f * static_cast<float>(data.rank + 1)) {
            ++data.rank;
            data.Save();
        }
    }
    // The display.
    game.play().SetScore(run.score());
    auto& screens = game.screens;
    for (int i = 0; i < kMaxLives; ++i)
        screens.hearts[i]->color = i < run.lives() ? Color{1, 1, 1, 1} : Color{0, 0, 0, 1};
    screens.runCoins->text = std::to_string(run.coins());
    screens.runDiamonds->text = std::to_string(run.diamonds());
    const float t = run.timeToStart();
    if (t >= 0) {
        const std::string number = std::to_string(static_cast<int>(std::ceil(t)));
        // A beep for each number as it comes, and the start's sound as the run begins.
        if (number != screens.countdown->text) game.PlayEffect(number == "1" ? "sfx/start" : "sfx/beep");
        screens.countdown->text = number;
        screens.countdown->node().SetScale(std::floor(t) - t + 1);
    } else {
        screens.countdown->node().SetScale(0);
    }
    // The power-ups that run, with the time left of each.
    const Node zone = screens.powerUpZone;
    int shown = 0;
    for (const ActivePowerUp& p : run.powerUps()) {
        if (p.type == PowerUp::ExtraLife) continue;
        if (shown >= static_cast<int>(zone.children().size())) break;
        const Node icon = zone.ChildAt(shown++);
        icon.Show();
        icon.Find("Icon").Get<Image>().sprite = IconOf(p.type);
        icon.Find("Bar/Fill").Get<Image>().fillAmount = 1 - p.sinceStart / p.duration;
    }
    for (int i = shown; i < static_cast<int>(zone.children().size()); ++i) zone.ChildAt(i).Hide();
    screens.inventoryButton.SetActive(run.inventory != PowerUp::None);
    if (run.inventory != PowerUp::None) {
        screens.inventoryIcon->sprite = IconOf(run.inventory);
        screens.inventoryButton.Get<Button>().interactable = run.CanBeUsed(run.inventory) && run.isMoving();
    }
    currentModifier->OnRunTick(*this);
}

void GameState::Swipes() {
    Run& run = manager->run();
    const auto& touches = Input().touches();
    const Touch* touch = touches.size() == 1 ? &touches.front() : nullptr;
    const auto action =
        swipes_.Read(static_cast<int>(touches.size()), touch && touch->phase == TouchPhase::Began,
                     touch && touch->phase == TouchPhase::Ended, touch ? touch->position : Vec2{}, Screen::size());
    switch (action) {
        case SwipeReader::Action::Jump: run.Jump(); break;
        case SwipeReader::Action::Slide: run.Slide(); break;
        case SwipeReader::Action::Left: run.ChangeLane(-1); break;
        case SwipeReader::Action::Right: run.ChangeLane(1); break;
        case SwipeReader::Action::None: break;
    }
}

void GameState::Death() {
    RunnerGame& game = *manager;
    if (!currentModifier->OnRunEnd(*this)) return;
    if (game.run().isRerun()) return game.SwitchState("GameOver");
    CreditRun();
    EnterScore();
    game.play().GameOver("游戏结束");
    // The second wind, beside the frame's card: three diamonds for one more life.
    auto& screens = game.screens;
    screens.secondWind.Show();
    if (QZController::UI && QZController::UI->GameOverPanel.active())
        screens.secondWind.Find("Panel").At(FrameActions::MakeRoomBesideGameover().center());
    const bool enough = game.player().diamonds >= kSecondWindDiamonds;
    screens.secondWindButton->interactable = enough;
    screens.secondWindText->text = Tr("这一局：{} 个金币，{} 颗钻石。", game.run().coins(), game.run().diamonds()) +
                                   "\n" + (enough ? Tr("用 3 颗钻石复活，接着跑！") : Tr("集齐 3 颗钻石就能复活。"));
}

void GameState::CreditRun() {
    Run& run = manager->run();
    PlayerData& data = manager->player();
    data.coins += run.coins() - creditedCoins;
    data.diamonds += run.diamonds() - creditedDiamonds;
    creditedCoins = run.coins(), creditedDiamonds = run.diamonds();
    data.Save();
}

void GameState::EnterScore() {
    PlayerData& data = manager->player();
    const int score = manager->run().score();
    if (enteredScore) {
        const auto it = std::ranges::find_if(data.highscores, [&](const HighscoreEntry& e) {
            return e.score == *enteredScore && e.name == data.previousName;
        });
        if (it != data.highscores.end()) data.highscores.erase(it);
    }
    data.InsertScore(score, data.previousName);
    enteredScore = score;
    data.Save();
}

void GameState::DiamondForLife() {
    RunnerGame& game = *manager;
    PlayerData& data = game.player();
    if (gameoverSelectionDone || data.diamonds < kSecondWindDiamonds) return;
    gameoverSelectionDone = true;
    data.diamonds -= kSecondWindDiamonds;
    data.Save();
    game.screens.secondWind.Hide();
    game.play().Continue();
    Run& run = game.run();
    run.SetLives(1);
    run.SetRerun(true);
    StartGame();
}

void GameState::Pause() {
    if (finished || Audio::paused) return;
    Audio::paused = true;
    Time::scale = 0;
    manager->screens.wholeUI.Hide();
    wasMoving = manager->run().isMoving();
    manager->run().StopMove();
    manager->screens.run.Find("Paused").Show();
}

void GameState::Resume() {
    Time::scale = 1;
    manager->screens.wholeUI.Show();
    manager->screens.run.Find("Paused").Hide();
    if (wasMoving) manager->run().StartMove(false);
    Audio::paused = false;
}

void GameState::QuitToLoadout() {
    Time::scale = 1;
    Audio::paused = false;
    manager->screens.run.Find("Paused").Hide();
    manager->EndRun();
    manager->SwitchState("Loadout");
}

void GameState::GameOver() { manager->SwitchState("GameOver"); }

void GameState::Exit(AState*) {
    manager->screens.run.Hide();
    manager->screens.secondWind.Hide();
    if (manager->hasRun()) manager->run().CleanPowerUps();
    manager->powerUpSource->Stop();
}

// What a run may carry

void LimitedLengthRun::OnRunTick(GameState& state) {
    if (!state.finished && state.manager->run().worldDistance() >= distance) state.QuitToLoadout();
}

bool LimitedLengthRun::OnRunEnd(GameState& state) {
    state.QuitToLoadout();
    return false;
}

SeededRun::SeededRun() : seed(std::stoi(Time::Now().Format("%j")) / kDaysInAWeek) {}

void SeededRun::OnRunStart(GameState& state) { state.manager->run().trackSeed = seed; }

bool SeededRun::OnRunEnd(GameState& state) {
    state.QuitToLoadout();
    return false;
}

void SingleLifeRun::OnRunStart(GameState& state) { state.manager->run().maxLife = 1; }

bool SingleLifeRun::OnRunEnd(GameState& state) {
    state.QuitToLoadout();
    return false;
}

// The loadout

void LoadoutState::Enter(AState*) {
    RunnerGame& game = *manager;
    game.screens.loadout.Show();
    game.sky.Show();
    // Under the stimulation the gratings take the place of the meadow.
    game.ground.SetActive(TreatManager::currentStage != 4);
    if (SteroController::CurrentCamera)
        SteroController::CurrentCamera->node().SetPosition(kLoadoutCamera).SetEuler(kLoadoutTurn);
    game.SetTune("music/lane_runner_menu");
    game.screens.runButton->interactable = false;
    game.screens.runText->text = TipsController::Text("加载中...");
    loaded = false;
    if (powerUpToUse != PowerUp::None && game.player().Owned(powerUpToUse) == 0) powerUpToUse = PowerUp::None;
    Refresh();
}

void LoadoutState::Refresh() {
    RunnerGame& game = *manager;
    PlayerData& data = game.player();
    game.BuildFigure();
    game.figure.Show();
    game.figure.SetLocalEuler({0, 0, 0});
    auto& s = game.screens;
    const std::string& name = data.characters.at(data.usedCharacter);
    s.characterName->text = TipsController::Text(name);
    const CharacterInfo* character = CharacterNamed(name);
    const bool ownsAny = character && std::ranges::any_of(character->accessories, [&](const auto& accessory) {
                             return data.OwnsAccessory(AccessoryKey(name, accessory.name));
                         });
    game.figure.SetLocalPosition(Vec3{ownsAny ? kOwnedAccessoriesCharacterOffset : 0.f, 0, 0});
    s.accessoryName->text =
        character && data.usedAccessory >= 0 && data.usedAccessory < static_cast<int>(character->accessories.size())
            ? TipsController::Text(character->accessories[data.usedAccessory].name)
            : TipsController::Text("不戴");
    if (powerUpToUse == PowerUp::None) {
        s.powerUpName->text = TipsController::Text("不带");
        s.powerUpIcon->node().Hide();
    } else {
        s.powerUpName->text = std::string(InfoOf(powerUpToUse).name) + " x" + std::to_string(data.Owned(powerUpToUse));
        s.powerUpIcon->node().Show();
        s.powerUpIcon->sprite = IconOf(powerUpToUse);
    }
    s.coins->text = std::to_string(data.coins);
    s.diamonds->text = std::to_string(data.diamonds);
}

void LoadoutState::Tick() {
    RunnerGame& game = *manager;
    if (!loaded) {
        // The characters and the theme are at hand from the first frame.
        loaded = true;
        game.screens.runButton->interactable = true;
        game.screens.runText->text = TipsController::Text("开始吧!");
    }
    game.figure.Rotate({0, kPreviewTurnSpeed * Time::delta(), 0});
    game.screens.coins->text = std::to_string(game.player().coins);
    game.screens.diamonds->text = std::to_string(game.player().diamonds);
}

void LoadoutState::StartGame() {
    PlayerData& data = manager->player();
    if (data.ftueLevel == 1) data.ftueLevel = 2;
    data.Save();
    manager->SwitchState("Game");
}

void LoadoutState::Exit(AState* to) {
    RunnerGame& game = *manager;
    game.screens.loadout.Hide();
    game.ground.Hide();
    for (const Node panel : {game.screens.shop, game.screens.missions, game.screens.leaderboard, game.screens.settings,
                             game.screens.confirmation})
        panel.Hide();
    game.figure.SetLocalEuler({0, 0, 0});
    if (SteroController::CurrentCamera)
        SteroController::CurrentCamera->node().SetPosition(kRunCamera).SetEuler(kRunTurn);
    if (to != &RunState(game)) return;
    auto& run = RunState(game);
    run.currentModifier = std::move(currentModifier);
    currentModifier = std::make_unique<Modifier>();
    if (powerUpToUse != PowerUp::None) {
        game.player().Consume(powerUpToUse);
        game.NewRun();
        game.run().inventory = powerUpToUse;
        game.player().Save();
    }
}

// The game over

void GameOverState::Enter(AState*) {
    RunnerGame& game = *manager;
    auto& run = RunState(game);
    run.CreditRun();
    run.EnterScore();
    game.play().GameOver("游戏结束");
    game.screens.gameOver.Show();
    if (QZController::UI && QZController::UI->GameOverPanel.active())
        game.screens.gameOver.Find("Panel").At(FrameActions::MakeRoomBesideGameover().center());
    game.screens.gameOverText->text = Tr("这一局：{} 个金币，{} 颗钻石。", game.run().coins(), game.run().diamonds());
    game.SetTune("music/lane_runner_over");
}

void GameOverState::Exit(AState*) { manager->screens.gameOver.Hide(); }

void GameOverState::GoToLoadout() {
    manager->play().Continue();
    manager->EndRun();
    manager->SwitchState("Loadout");
}

void GameOverState::RunAgain() {
    manager->play().Continue();
    manager->EndRun();
    manager->SwitchState("Game");
}

void RunnerGame::EndRun() {
    if (!run_) return;
    run_->CleanPowerUps();
    // A power-up carried in and not used goes back to the stock.
    if (run_->inventory != PowerUp::None) {
        player().Add(run_->inventory);
        player().Save();
    }
    run_.reset();
}

}  // namespace orvanta::lane_runner
