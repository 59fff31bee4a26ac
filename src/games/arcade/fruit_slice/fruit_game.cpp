#include "fruit_game.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/physics/body_3d.h"
#include "engine/physics/collider_3d.h"
#include "engine/physics/physics_3d.h"
#include "engine/platform/preferences.h"
#include "engine/platform/screen.h"
#include "engine/render/line_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/scene/world.h"
#include "engine/ui/event_system.h"
#include "games/kit/game.h"
#include "mainscene/frame/frame_actions.h"

namespace orvanta::fruit_slice {
namespace {

constexpr const char* kFruitTag = "Fruit";
constexpr const char* kBombOrPowerUpTag = "BombOrPowerUp";

/// The alpha of whatever an object shows: a sprite, a text, an image or a group.
float AlphaOf(Node node) {
    const Tintable* tint = node ? node.TryGet<Tintable>() : nullptr;
    return tint ? tint->tint().a : 0;
}
void SetAlphaOf(Node node, float alpha) {
    Tintable* tint = node ? node.TryGet<Tintable>() : nullptr;
    if (tint) tint->SetTint(tint->tint().WithAlpha(alpha));
}

Vec3 RandomInUnitSphere(RandomSource& random) {
    for (;;) {
        const Vec3 v{random.Range(-1.f, 1.f), random.Range(-1.f, 1.f), random.Range(-1.f, 1.f)};
        if (glm::dot(v, v) <= 1) return v;
    }
}

Node Under(Node root, const Template& from, Vec3 at) {
    const Node copy = Node::Instantiate(from, root);
    copy.SetPosition(at).SetRotation(Quat{1, 0, 0, 0});
    return copy;
}

GameController& Game() { return *GameController::Instance; }

}  // namespace

// Pools

void ObjectPool::Fill(Node parent) {
    for (int i = 0; i < pooledAmount; ++i) pooledObjects.push_back(Node::Instantiate(pooledObject, parent).Hide());
}

Node ObjectPool::GetPooledObject(Node parent) {
    for (Node& copy : pooledObjects) {
        if (!copy) return copy = Node::Instantiate(pooledObject, parent).Hide();
        if (!copy.activeSelf()) return copy;
    }
    if (!willGrow) return {};
    return pooledObjects.emplace_back(Node::Instantiate(pooledObject, parent));
}

// Fades

void AlphaFades::Fade(int key, Get get, Set set, float to, float seconds, float delay, bool snap) {
    fades_.push_back({key, std::move(get), std::move(set), to, std::max(seconds, 1e-4f), delay, snap});
}

void AlphaFades::Stop(int key) {
    std::erase_if(fades_, [key](const Running& fade) { return fade.key == key; });
}

void AlphaFades::OnFrame() {
    const float dt = Time::delta();
    for (size_t i = 0; i < fades_.size(); ++i) {
        Running& fade = fades_[i];
        if (!fade.begun) {
            fade.delay -= dt;
            if (fade.delay > 0) continue;
            fade.begun = true;
            fade.from = fade.get();
        }
        fade.set(FadeAlpha(fade.from, fade.to, fade.t, fade.snap));
        fade.t += dt / fade.seconds;
    }
    std::erase_if(fades_, [](const Running& fade) { return fade.begun && fade.t >= 1; });
}

// The game

const char* GameController::HighestKey(GameModes mode) {
    switch (mode) {
        case GameModes::Arcade: return "highestArcadeModeScore";
        case GameModes::Relax: return "highestRelaxModeScore";
        default: return "highestClassicModeScore";
    }
}

int GameController::highest() const { return Preferences::GetInt(HighestKey(gameModes)); }

void GameController::OnCreated() {
    Instance = this;
    if (gameOverPanel) gameOverPanel.Hide();
    gameIsRunning = true;
    scores.mode = gameModes;
}

void GameController::OnEnabled() {
    FruitMissed = 0;
    scores = Scores{gameModes};
    splatterQuadSpawnDistance = 55;
}

void GameController::OnStarted() {
    play_.Begin(node(), canvas);
    play_.onOver.Add([this] { music->Stop(); });
    canvas->SetPlaneDistance(100);
    if (SteroController::_instance) SteroController::_instance->directionalLight.Show();
    Camera& camera = stage->camera();
    camera.orthographic = true;
    camera.node().SetPosition({0, 0, -60}).SetEuler({0, 0, 0});
    stage->Frame({0, 0, 0}, {2 * kOrthographicSize * 1.2f, 2 * kOrthographicSize});
    if (PauseMenu::MutedVolume() == 1) music->mute = true;

    for (ObjectPool& pool : fruitPools) pool.Fill(node());
    for (ObjectPool& pool : otherPools) pool.Fill(node());
    Every(0.33f, 0.33f, [this] { RefreshScores(); });
    if (clockText) clockText->color = startColor;
    if (gameModes == GameModes::Classic) {
        scores.classic = 0;
        if (clockText) clockText->node().Hide();
        gameHasStarted = true;
        for (const Node& mark : blueXClassicMode) mark.Show();
    } else {
        After(3.5f, [this] {
            scores.current() = 0;
            roundTimer.Start(180);
            gameHasStarted = true;
            // The display starts with the clock, showing what the last frame computed: 0:00 until its next turn.
            clockWait_ = 0;
            ClockDisplay();
        });
    }
    RefreshScores();
}

void GameController::OnDestroyed() {
    Screen::cursorVisible = true;
    if (Instance == this) Instance = nullptr;
}

void GameController::OnFrame() {
    music->volume = FrameActions::sound_music();
    combo.Tick(Time::delta());
    roundTimer.Tick(Time::delta());
    ClockDisplay();
    for (const PendingThrow& one : throws.Due(Time::delta())) {
        if (one.fromSide) {
            if (sideFruitLaunchers.empty()) continue;
            if (cycleThruSideLaunchersForFrenzy >= static_cast<int>(sideFruitLaunchers.size()))
                cycleThruSideLaunchersForFrenzy = 0;
            Fire(sideFruitLaunchers[cycleThruSideLaunchersForFrenzy++], sideForce, {});
        } else {
            Fire(bottomFruitLaunchers[Random().Index(bottomFruitLaunchers)], bottomForce, one.type);
        }
    }
    if (gameIsRunning) GameCheck();
}

void GameController::GameCheck() {
    if (gameModes == GameModes::Classic) {
        for (int i = 0; i < 3; ++i) {
            blueXClassicMode[i].SetActive(FruitMissed <= i);
            redXClassicMode[i].SetActive(FruitMissed > i);
        }
        if (FruitMissed >= 3) {
            gameOverPanel.Show();
            return EndGame(scores.classic);
        }
        return LaunchStep();
    }
    if (roundTimer.timeLeft <= 0.01f && gameHasStarted) return EndGame(scores.current());
    LaunchStep();
}

void GameController::LaunchStep() {
    for (const Salvo& salvo :
         launcher.Step(Time::delta(), gameModes, FruitMissed, roundTimer.timeLeft, powerUps->on(), Random()))
        throws.Bottom(salvo, launcher.tuning.minWaitTime, launcher.tuning.maxWaitTime, Random());
}

Node GameController::Fire(Node from, const LaunchForce& force, std::optional<ObjectType> type) {
    Node copy = type ? otherPools[static_cast<int>(*type)].GetPooledObject(node())
                     : fruitPools[Random().Index(fruitPools)].GetPooledObject(node());
    if (!copy) return copy;
    const LaunchForce::Throw drawn = force.Draw(!type, Random());
    copy.SetPosition(from.position()).SetRotation(type ? from.rotation() : Quat{1, 0, 0, 0}).Show();
    auto& body = copy.Get<Body3D>();
    body.velocity = from.rotation() * Vec3{drawn.x, drawn.y, 0};
    body.angularVelocity = {Random().Range(-90.f, 90.f), Random().Range(-90.f, 90.f), Random().Range(-60.f, 60.f)};
    if (type && IsBomb(*type)) {
        const float sign = Random().Range(0, 2) == 0 ? -1.f : 1.f;
        body.angularVelocity = {0, 0, sign * Random().Range(15.f, 45.f) * 6};
    }
    if (!type) kit::PlayEffect("thud", Random().Range(0.9f, 1.1f));
    return copy;
}

void GameController::FruitCut(Vec3 at) {
    const bool counted = combo.left > 0;
    const int bonus = combo.Record();
    if (counted && combo.cuts > 2) MoveComboText(at);
    if (bonus > 0) {
        scores.Combo(bonus);
        ShowCombo(bonus);
        kit::PlayEffect("combo", 0.9f + 0.05f * static_cast<float>(bonus));
    }
    scores.FruitCut(powerUps->twoTimesScoreIsOn);
    if (gameModes == GameModes::Arcade) play_.SetScore(scores.arcade);
    if (scoreIcon) {
        Tween::KillAll(scoreIcon);
        scoreIcon.SetScale(1);
        Tween(scoreIcon).Scale(1.35f, 0.08f).Scale(1, 0.15f);
    }
}

void GameController::MoveComboText(Vec3 at) {
    if (!comboCard || comboTextLocations.empty()) return;
    std::vector<Node> anchors = comboTextLocations;
    std::stable_sort(anchors.begin(), anchors.end(), [at](const Node& a, const Node& b) {
        if (!a || !b) return false;
        return glm::distance(a.position(), at) < glm::distance(b.position(), at);
    });
    if (!anchors.front()) return;
    const Vec3 p = anchors.front().position();
    const Vec3 v = stage->camera().WorldToViewport({p.x, p.y, 0});
    const Vec2 size = comboCard.parent().size();
    comboCard.At(v.x * size.x - size.x / 2, v.y * size.y - size.y / 2);
}

void GameController::ShowCombo(int n) {
    if (!comboCard || !comboNumber) return;
    comboNumber->text = std::to_string(n);
    fades->Stop(1);
    const Node card = comboCard;
    fades->Fade(
        1, [card] { return AlphaOf(card); }, [card](float a) { SetAlphaOf(card, a); }, 1, 0.5f);
    After(4, [this, card] {
        fades->Stop(1);
        fades->Fade(
            1, [card] { return AlphaOf(card); }, [card](float a) { SetAlphaOf(card, a); }, 0, 0.5f);
    });
}

void GameController::MinusTenBomb() {
    scores.MinusTen();
    play_.SetScore(scores.arcade);
}

void GameController::TakeFruitAndEndGame() {
    FruitMissed = 5;
    if (gameModes != GameModes::Classic) return;
    slicerGO.Hide();
    for (int i = 0; i < 3; ++i) {
        blueXClassicMode[i].Hide();
        redXClassicMode[i].Show();
    }
}

void GameController::EndGame(int score) {
    if (gameModes == GameModes::Arcade)
        play_.SetScore(score);
    else
        play_.Record(score);
    kit::PlayEffect("over");
    play_.GameOver("游戏结束");
    slicerGO.Hide();
    if (highest() < score) Preferences::SetInt(HighestKey(gameModes), score);
    Preferences::SetInt("playerExperience", Preferences::GetInt("playerExperience") + score);
    RefreshScores();
    gameIsRunning = false;
}

void GameController::RefreshScores() {
    if (!gameIsRunning) return;
    if (scoreText) scoreText->text = std::to_string(scores.current());
    if (highestText) highestText->text = std::to_string(highest());
    // Classic and Relax show their score only in the game's own text; the record carries it all the same.
    if (gameModes != GameModes::Arcade) play_.Record(scores.current());
}

void GameController::ClockDisplay() {
    if (!clockText || roundTimer.stop || !gameHasStarted) return;
    if (clockWait_ > 0) {
        clockWait_ -= Time::delta();
        return;
    }
    if (roundTimer.timeLeft > timeTextStartsFlashing) {
        clockText->text = roundTimer.Text();
        clockWait_ = 0.2f;
        return;
    }
    // The flashing phase: the text, then nothing, in turn; the frame's time slot shows it too.
    if (clockShown_) {
        clockText->text = roundTimer.Text();
        play_.Show(kit::Slot::Time, roundTimer.Text());
        clockText->color = flashingColor;
    } else {
        if (roundTimer.timeLeft < 0.02f && roundTimer.TextDisabled()) clockText->node().Hide();
        clockText->text = "";
    }
    clockShown_ = !clockShown_;
    clockWait_ = timeBetweenTimerTextFlashes;
}

// The blade

void TouchSlicer::OnCreated() {
    currentSlicer = this;
    swordSwipeCounter = minimumTimeBetweenSwipes;
    sliceColliderParent = node().ChildAt(0);
    sliceColliderParent.Hide();
}

Vec3 TouchSlicer::GetSlicerDirection() const {
    return positionQueue.empty() ? Vec3{0} : node().position() - positionQueue.front();
}

int TouchSlicer::CutClassNow() const {
    const Vec3 d = GetSlicerDirection();
    return CutClass(d.x, d.y);
}

void TouchSlicer::OnFrame() {
    const auto& input = Input();
    if (input.PointerDown(0)) {
        fingerPos = input.pointer();
        Grab();
    } else if (input.PointerHeld(0)) {
        fingerPos = input.pointer();
        Grab();
        SwipeSoundCheck();
    } else if (input.PointerUp(0)) {
        Release();
    }
    if (static_cast<int>(positionQueue.size()) >= maxQueueSize) positionQueue.pop_front();
    positionQueue.push_back(node().position());
    if (GameController* game = GameController::Instance)
        if (const auto world = game->stage->OnPlane(fingerPos, {0, 0, 0}, {0, 0, 1})) newVec = Vec2{*world};
}

void TouchSlicer::Grab() {
    node().SetPosition(Vec3{newVec, 0});
    if (auto* trail = node().TryGet<TrailRenderer>()) trail->emitting = true;
    if (useColliderAndRaycast && !HasCall("blade"))
        After(
            0.0125f, [this] { sliceColliderParent.Show(); }, "blade");
    // While a control is selected, or the press is on a button of the frame or of the game, only the blade cuts.
    if (!EventSystem::selected() && !EventSystem::IsOverGraphic(fingerPos)) RayTest();
}

void TouchSlicer::Release() {
    if (auto* trail = node().TryGet<TrailRenderer>()) trail->emitting = false;
    if (!useColliderAndRaycast) return;
    CancelCalls();
    sliceColliderParent.Hide();
}

void TouchSlicer::RayTest() {
    GameController* game = GameController::Instance;
    if (!game) return;
    const auto hit = game->stage->Pick(fingerPos, MaskOf(kSliceable));
    if (!hit || !hit->node.active()) return;
    if (hit->node.tag() == kFruitTag) {
        if (auto* fruit = hit->node.TryGet<DestroyFruit>()) fruit->CutFruit(CutClassNow());
    } else if (auto* other = hit->node.TryGet<DestroyBombOrPowerUp>()) {
        other->ActivateDestructionPerObjecType();
    }
}

void TouchSlicer::OnTriggerEnter(const Contact& contact) {
    const Node other = contact.other;
    if (!other || !other.active()) return;
    if (other.tag() == kFruitTag) {
        if (auto* fruit = other.TryGet<DestroyFruit>()) fruit->CutFruit(CutClassNow());
    } else if (other.tag() == kBombOrPowerUpTag) {
        if (auto* bomb = other.TryGet<DestroyBombOrPowerUp>()) bomb->ActivateDestructionPerObjecType();
    }
}

void TouchSlicer::SwipeSoundCheck() {
    swordSwipeCounter -= Time::delta();
    if (positionQueue.empty()) return;
    if (glm::distance(node().position(), positionQueue.front()) > minimumSliceDistanceForAudio &&
        swordSwipeCounter <= 0) {
        kit::PlayEffect(Random().Range(0, 2) == 0 ? "swish" : "swoosh");
        swordSwipeCounter = minimumTimeBetweenSwipes;
    }
}

// Fruit

void DestroyFruit::CutFruit(int k) {
    GameController& game = Game();
    const Node root = game.node();
    const Vec3 p = node().position();
    const Vec3 raw = TouchSlicer::currentSlicer ? TouchSlicer::currentSlicer->GetSlicerDirection() : Vec3{0};
    const Vec3 d = glm::length(raw) <= 0.00001f ? Vec3{0} : glm::normalize(raw);

    Under(root, listOfGibsAvailable[k], p);
    const float r = Random().Range(9.8f, 10.f);
    Under(root, listOfSlicesAvailable[k], p + 4.f * d - Vec3{0, 0, r});
    if (Random().Range(0.f, 5.f) > 1.2f) {
        const Vec3 up = glm::length(raw) <= 0.00001f ? Vec3{0, 1, 0} : d;
        const Node splash = Node::Instantiate(splatter, root);
        splash.Get<SpriteRenderer>().color = juice;
        splash.SetPosition(p + 4.f * d + Vec3{0, 0, game.splatterQuadSpawnDistance})
            .SetRotation(LookRotation(Vec3{0, 0, 1}, up))
            .SetScale(Random().Range(5.f, 7.f));
        game.splatterQuadSpawnDistance -= 0.01f;
    }
    const Node burst = root.Child("Juice").At(p.x, p.y, p.z - 3);
    auto& drops = burst.Add<ParticleSystem>();
    drops.colors = {juice, juice.WithAlpha(0.7f)};
    drops.burst = 10;
    drops.speed = {6, 16};
    drops.size = {0.5f, 1.2f};
    drops.lifetime = {0.4f, 0.8f};
    drops.gravity = {0, -30, 0};
    drops.destroyWhenDone = true;
    kit::PlayEffect("splat", Random().Range(minClipPitch, maxClipPitch));

    game.FruitCut(p);
    node().Hide();
    auto& body = node().Get<Body3D>();
    body.Stop();
    node().SetPosition(Vec3{0});
}

// Bombs and power-ups

void DestroyBombOrPowerUp::OnEnabled() {}

void DestroyBombOrPowerUp::ActivateDestructionPerObjecType() {
    GameController& game = Game();
    const Vec3 at = node().position();
    const Vec3 nearer = at - Vec3{0, 0, 20};
    // The sparks of each kind, in the order of the types.
    struct Sparks {
        const char* name;
        std::vector<Color> colors;
        int count;
    };
    static const Sparks kSparks[kObjectTypes] = {
        {"TwoTimesSparks", {Color::Hex(0xffd23f), Color::Hex(0xfff3b0)}, 30},
        {"FrenzySparks", {Color::Hex(0xff5fa2), Color::Hex(0x7ee081), Color::Hex(0x6fc3ff)}, 30},
        {"FreezeSparks", {Color::Hex(0xbfe9ff), Color::Hex(0xffffff)}, 30},
        {"MinusTenBlast", {Color::Hex(0xff8c1a), Color::Hex(0x3a3a3a)}, 40},
        {"GameOverBlast", {Color::Hex(0xff4a1a), Color::Hex(0x222222)}, 50},
    };
    switch (oType) {
        case ObjectType::TwoTimesScoreBonus: game.powerUps->StartTwoTimesScore(); break;
        case ObjectType::FrenzyBonus: game.powerUps->StartFrenzy(); break;
        case ObjectType::FreezeBonus: game.powerUps->StartFreeze(); break;
        case ObjectType::MinusTenBomb: game.MinusTenBomb(); break;
        case ObjectType::GameOverBomb: game.TakeFruitAndEndGame(); break;
    }
    const bool bomb = IsBomb(oType);
    if (bomb && bombGibs) Under(game.node(), bombGibs, at);
    const Sparks& sparks = kSparks[static_cast<int>(oType)];
    auto& burst = game.node().Child(sparks.name).At(nearer.x, nearer.y, nearer.z).Add<ParticleSystem>();
    burst.colors = sparks.colors;
    burst.burst = sparks.count;
    burst.speed = {8, 24};
    burst.size = {0.6f, 1.6f};
    burst.lifetime = {0.5f, 1};
    burst.destroyWhenDone = true;
    if (bomb) ExplosionBlastForce();
    kit::PlayEffect(bomb ? "boom" : "power");
    node().Hide();
}

void DestroyBombOrPowerUp::ExplosionBlastForce() {
    const Vec3 at = node().position();
    for (Collider3D* collider : Physics3D::OverlapSphere(at, 48)) {
        const Node fruit = collider->node();
        if (fruit.tag() != kFruitTag) continue;
        if (auto* body = fruit.TryGet<Body3D>()) {
            body->AddImpulse(3.f * (fruit.position() - at));
            body->AddAngularImpulse(RandomInUnitSphere(Random()));
        }
    }
}

// What falls out

void ArenaBoundaryController::OnTriggerEnter(const Contact& contact) {
    const Node other = contact.other;
    if (!other) return;
    GameController& game = Game();
    if (other.tag() == kFruitTag) {
        if (game.gameModes == GameModes::Classic && game.FruitMissed <= 2 && game.gameIsRunning &&
            usedRedXs < static_cast<int>(fruitMissedX.size())) {
            const Vec3 at = other.position();
            fruitMissedX[usedRedXs].SetPosition({at.x, redXHeight, at.z}).Show();
            ++usedRedXs;
            kit::PlayEffect("miss");
        }
        other.Hide();
        other.SetPosition(Vec3{0}).SetEuler(Vec3{0});
        if (auto* body = other.TryGet<Body3D>()) body->Stop();
        ++game.FruitMissed;
    } else if (other.tag() == kBombOrPowerUpTag) {
        other.Hide();
    }
}

// Debris

void DestroyGameObject::OnStarted() {
    const Node holder = node();
    const Node root = holder.parent();
    for (const Node& child : holder.children()) {
        child.SetParent(root);
        if (auto* body = child.TryGet<Body3D>(); body && pushChildAmount != 0) {
            body->AddForce(pushChildAmount * (child.position() - holder.position()));
            body->AddTorque(RandomInUnitSphere(Random()) * spin);
        }
        child.Destroy(piecesLast);
    }
    holder.Destroy(delay);
}

void SplatterFade::OnStarted() {
    node().Destroy(timeBeforeFadeStarts + 2);
    const Node self = node();
    Game().fades->Fade(
        static_cast<int>(self.id() & 0x7fffffff) + 100, [self] { return AlphaOf(self); },
        [self](float a) { SetAlphaOf(self, a); }, 0, 1, timeBeforeFadeStarts, false);
}

// Power-ups

AlphaFades& PowerUps::fades() const { return *Game().fades; }

void PowerUps::OnCreated() {
    if (twoTimesScoreText) twoTimesScoreText.Hide();
    for (const Node& n : {freezeText, freezeBorder, frenzyText}) SetAlphaOf(n, 0);
    if (snow) snow.Hide();
    if (frenzyParticles) frenzyParticles.Hide();
}

void PowerUps::StartTwoTimesScore() {
    twoTimesScoreIsOn = true;
    twoTimesScoreText.Show();
    After(10, [this] {
        twoTimesScoreText.Hide();
        twoTimesScoreIsOn = false;
    });
}

void PowerUps::StartFreeze() {
    freezeEffectIsOn = true;
    const Node text = freezeText, border = freezeBorder;
    auto get = [](Node n) { return [n] { return AlphaOf(n); }; };
    auto set = [](Node n) { return [n](float a) { SetAlphaOf(n, a); }; };
    fades().Fade(2, get(text), set(text), 1, textFadeInSpeed);
    fades().Fade(3, get(border), set(border), 1, borderFadeInSpeed);
    fades().Fade(2, get(text), set(text), 0, textFadeOutSpeed, textFreezeDuration);
    fades().Fade(3, get(border), set(border), 0, borderFadeOutSpeed, borderFreezeDuration);
    After(textFadeInSpeed, [this] {
        snow.Show();
        Time::scale = 0.5f;
        After(borderFreezeDuration + 1, [this] {
            snow.Hide();
            Time::scale = 1;
            freezeEffectIsOn = false;
        });
    });
}

void PowerUps::StartFrenzy() {
    GameController& game = Game();
    frenzyEffectIsOn = true;
    if (auto* tint = changingColorSprite.TryGet<Tintable>()) tint->SetTint(startAndEndColor);
    ColourStep(loopThruColorAmt);
    const Node text = frenzyText;
    fades().Fade(
        4, [text] { return AlphaOf(text); }, [text](float a) { SetAlphaOf(text, a); }, 1, frenzyTextFadeInSpeed);
    game.RequestFruitSalvoFromSide(game.launcher.tuning.sideLauncherSalvoAmount);
    After(frenzyTextFreezeDuration, [this, text] {
        fades().Fade(
            4, [text] { return AlphaOf(text); }, [text](float a) { SetAlphaOf(text, a); }, 0, frenzyTextFadeOutSpeed);
        Game().RequestFruitSalvoFromSide(Game().launcher.tuning.sideLauncherSalvoAmount);
    });
    After(frenzyTextFadeInSpeed, [this] {
        frenzyParticles.Show();
        After(psDuration + frenzyTextFreezeDuration + 1, [this] {
            frenzyEffectIsOn = false;
            frenzyParticles.Hide();
        });
    });
}

void PowerUps::ColourStep(int left) {
    auto* tint = changingColorSprite ? changingColorSprite.TryGet<Tintable>() : nullptr;
    if (!tint || randomBgColorsForFrenzyMode.empty()) return;
    if (left <= 0) return tint->SetTint(startAndEndColor);
    // A wait of 0.05 s and one frame for each colour.
    After(0.05f + Time::kFrame, [this, left, tint] {
        if (backgroundColorCount >= static_cast<int>(randomBgColorsForFrenzyMode.size())) backgroundColorCount = 0;
        tint->SetTint(randomBgColorsForFrenzyMode[backgroundColorCount++]);
        ColourStep(left - 1);
    });
}

// Pause menu

int PauseMenu::MutedVolume() {
    static const int muted = Preferences::GetInt("mutedAudio");
    return muted;
}

void PauseMenu::OnStarted() {
    muteAudio_ = PauseMenu::MutedVolume() == 1;
    if (muteLabel) muteLabel->text = Tr(muteAudio_ ? "音乐：关" : "音乐：开");
    pauseMenu.At(slideFromPosition).Hide();
}

void PauseMenu::OnFrame() {
    const float dt = Time::unscaledDelta();
    step = readyToMove ? std::min(step + moveSpeed * dt, 1.f) : std::max(step - moveSpeed * dt, 0.f);
    const float t = std::clamp(step * step * (3 - 2 * step), 0.f, 1.f);
    pauseMenu.SetActive(step > 0);
    pauseMenu.At(slideFromPosition + (slideToPosition - slideFromPosition) * t);
    const GameController* game = GameController::Instance;
    // Once the game is over, the frame's panel holds the game; Escape changes nothing then.
    if (Input().KeyDown(Key::Escape) && game && game->gameIsRunning && !theGameIsResetting && !onlyMenuIsUp) {
        readyToMove = !readyToMove;
        PauseGame();
    }
}

void PauseMenu::PauseGame() {
    isPaused = !isPaused;
    const PowerUps* effects = GameController::Instance ? GameController::Instance->powerUps.get() : nullptr;
    // Back into a running freeze at its own half speed.
    Time::scale = isPaused ? 0 : effects && effects->freezeEffectIsOn ? 0.5f : 1;
}

void PauseMenu::CallPauseAndMenu() {
    const GameController* game = GameController::Instance;
    if (onlyMenuIsUp || (!isPaused && game && !game->gameIsRunning)) return;
    readyToMove = !readyToMove;
    PauseGame();
}

void PauseMenu::CallMenuOnly() {
    onlyMenuIsUp = true;
    readyToMove = !readyToMove;
}

void PauseMenu::TheGameIsResetting() {
    theGameIsResetting = true;
    After(3.6f, [this] { TheGameIsDoneResetting(); });
}

void PauseMenu::Debugging(std::string_view msg) { Log::Info(" '" + std::string(msg) + "' "); }

void PauseMenu::MuteAudio() {
    muteAudio_ = !muteAudio_;
    if (GameController* game = GameController::Instance) game->music->mute = muteAudio_;
    Preferences::SetInt("mutedAudio", muteAudio_ ? 1 : 0);
    if (muteLabel) muteLabel->text = Tr(muteAudio_ ? "音乐：关" : "音乐：开");
}

void PauseMenu::Replay() {
    TheGameIsResetting();
    if (isPaused) PauseGame();
    onlyMenuIsUp = false;
    readyToMove = false;
    if (GameController* game = GameController::Instance) game->play().Replay();
}

void PauseMenu::Leave() {
    TheGameIsResetting();
    if (isPaused) PauseGame();
    onlyMenuIsUp = false;
    readyToMove = false;
    if (GameController* game = GameController::Instance) game->play().Leave();
}

}  // namespace orvanta::fruit_slice
