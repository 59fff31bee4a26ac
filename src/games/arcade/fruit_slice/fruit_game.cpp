/*
 * Runs a round of fruit throwing in three modes. Each frame moves the combo window and the clock
 * on, fires the throws that are due, and then lets `GameCheck` either end the round or queue more
 * throws. Thrown objects come from pools of hidden copies, and cuts come back through `FruitCut`,
 * `MinusTenBomb` and `TakeFruitAndEndGame`. Classic ends on misses, the other modes on the clock;
 * both go through `EndGame`, which clears `gameIsRunning` so that it happens once.
 */
#include "fruit_game.h"

#include <algorithm>

#include "engine/physics/body_3d.h"
#include "engine/platform/preferences.h"
#include "engine/platform/screen.h"
#include "games/kit/end_menu.h"
#include "games/kit/game.h"
#include "mainscene/frame/frame_actions.h"

namespace orvanta::fruit_slice {

float AlphaOf(Node node) {
    const Tintable* tint = node ? node.TryGet<Tintable>() : nullptr;
    return tint ? tint->tint().a : 0;
}

void SetAlphaOf(Node node, float alpha) {
    Tintable* tint = node ? node.TryGet<Tintable>() : nullptr;
    if (tint) tint->SetTint(tint->tint().WithAlpha(alpha));
}

// Pools

void ObjectPool::Fill(Node parent) {
    for (int i = 0; i < pooledAmount; ++i) pooledObjects.push_back(Node::Instantiate(pooledObject, parent).Hide());
}

// Being hidden is what marks a copy as free, so the caller must show it before asking again or it
// gets the same one. A copy that was destroyed is replaced in its slot. With 20 copies all out,
// the next request adds a twenty-first if `willGrow` is set and otherwise gives an empty node.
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
    // The lower bound on `seconds` keeps `OnFrame` from dividing by zero when an instant fade is
    // asked for.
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
            // Read when the delay is over and not when the fade was queued, so it goes on from
            // whatever alpha is there by then.
            fade.from = fade.get();
        }
        fade.set(FadeAlpha(fade.from, fade.to, fade.t, fade.snap));
        fade.t += dt / fade.seconds;
    }
    // Finished fades go after the loop, so that the indices above stay valid.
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
    // With a half height of 28 this frames 67.2 by 56 units.
    stage->Frame({0, 0, 0}, {2 * kOrthographicSize * 1.2f, 2 * kOrthographicSize});
    if (PauseMenu::MutedVolume() == 1) music->mute = true;

    for (ObjectPool& pool : fruitPools) pool.Fill(node());
    for (ObjectPool& pool : otherPools) pool.Fill(node());
    Every(0.33f, 0.33f, [this] { RefreshScores(); });
    if (clockText) clockText->color = startColor;
    if (gameModes == GameModes::Classic) {
        scores.classic = 0;
        if (clockText) clockText->node().Hide();
        // Classic has no clock to wait for, so it counts as started at once.
        gameHasStarted = true;
        for (const Node& mark : blueXClassicMode) mark.Show();
    } else {
        // Until this runs, `gameHasStarted` keeps `GameCheck` from taking a clock that has not
        // been started for one that has run out. The score is set to 0 here, so points made during
        // the wait do not count.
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
    // Cleared only if it is still this game, as another one may have taken the place in its
    // `OnCreated`.
    if (Instance == this) Instance = nullptr;
}

void GameController::OnFrame() {
    music->volume = FrameActions::sound_music();
    combo.Tick(Time::delta());
    roundTimer.Tick(Time::delta());
    ClockDisplay();
    // Comes before `GameCheck`, so throws queued in this frame are first looked at in the next. It
    // does not depend on `gameIsRunning`: what is already queued still flies after the end.
    for (const PendingThrow& one : throws.Due(Time::delta())) {
        if (one.fromSide) {
            if (sideFruitLaunchers.empty()) continue;
            // Side throws take the launchers in turn: with two of them, 0, 1, 0. The index is
            // wrapped before use, so it stays in range.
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
            // With one miss, mark 0 is red and marks 1 and 2 stay blue.
            blueXClassicMode[i].SetActive(FruitMissed <= i);
            redXClassicMode[i].SetActive(FruitMissed > i);
        }
        if (FruitMissed >= 3) {
            gameOverPanel.Show();
            return EndGame(kit::Outcome::Lost, scores.classic);
        }
        return LaunchStep();
    }
    // The clock ends the round a hundredth of a second early instead of waiting for exactly 0.
    if (roundTimer.timeLeft <= 0.01f && gameHasStarted) return EndGame(kit::Outcome::Ended, scores.current());
    LaunchStep();
}

void GameController::LaunchStep() {
    for (const Salvo& salvo :
         launcher.Step(Time::delta(), gameModes, FruitMissed, roundTimer.timeLeft, powerUps->on(), Random()))
        throws.Bottom(salvo, launcher.tuning.minWaitTime, launcher.tuning.maxWaitTime, Random());
}

// Without a type it throws a random fruit, with one an object from that type's pool. The result is
// empty if the pool has no copy to give.
Node GameController::Fire(Node from, const LaunchForce& force, std::optional<ObjectType> type) {
    Node copy = type ? otherPools[static_cast<int>(*type)].GetPooledObject(node())
                     : fruitPools[Random().Index(fruitPools)].GetPooledObject(node());
    if (!copy) return copy;
    const LaunchForce::Throw drawn = force.Draw(!type, Random());
    copy.SetPosition(from.position()).SetRotation(type ? from.rotation() : Quat{1, 0, 0, 0}).Show();
    auto& body = copy.Get<Body3D>();
    // The draw is in the launcher's own axes, so turning a launcher turns its throws. Both
    // velocities are set anew, since a reused copy would otherwise keep those of its last flight.
    body.velocity = from.rotation() * Vec3{drawn.x, drawn.y, 0};
    body.angularVelocity = {Random().Range(-90.f, 90.f), Random().Range(-90.f, 90.f), Random().Range(-60.f, 60.f)};
    if (type && IsBomb(*type)) {
        // A bomb spins only about the view's axis, at 90 to 270 either way (15 to 45, times 6).
        const float sign = Random().Range(0, 2) == 0 ? -1.f : 1.f;
        body.angularVelocity = {0, 0, sign * Random().Range(15.f, 45.f) * 6};
    }
    if (!type) kit::PlayEffect("thud", Random().Range(0.9f, 1.1f));
    return copy;
}

void GameController::FruitCut(Vec3 at) {
    // Read before `Record`, which takes in the new cut: it asks whether the window was already
    // open when this cut came.
    const bool counted = combo.left > 0;
    const int bonus = combo.Record();
    if (counted && combo.cuts > 2) MoveComboText(at);
    if (bonus > 0) {
        scores.Combo(bonus);
        ShowCombo(bonus);
        // The pitch rises with the bonus: 3 gives 0.9 + 0.15 = 1.05.
        kit::PlayEffect("combo", 0.9f + 0.05f * static_cast<float>(bonus));
    }
    scores.FruitCut(powerUps->twoTimesScoreIsOn);
    // Only Arcade sends its score on at once; the other modes record theirs in `RefreshScores`.
    if (gameModes == GameModes::Arcade) play_.SetScore(scores.arcade);
    if (scoreIcon) {
        // The running bounce is stopped and the scale put back to 1, so that quick cuts do not
        // start from a half-grown icon.
        Tween::KillAll(scoreIcon);
        scoreIcon.SetScale(1);
        Tween(scoreIcon).Scale(1.35f, 0.08f).Scale(1, 0.15f);
    }
}

void GameController::MoveComboText(Vec3 at) {
    if (!comboCard || comboTextLocations.empty()) return;
    // Sorted as a copy, which leaves the order of `comboTextLocations` alone.
    std::vector<Node> anchors = comboTextLocations;
    std::stable_sort(anchors.begin(), anchors.end(), [at](const Node& a, const Node& b) {
        if (!a || !b) return false;
        return glm::distance(a.position(), at) < glm::distance(b.position(), at);
    });
    if (!anchors.front()) return;
    const Vec3 p = anchors.front().position();
    const Vec3 v = stage->camera().WorldToViewport({p.x, p.y, 0});
    const Vec2 size = comboCard.parent().size();
    // Viewport coordinates run from 0 to 1, the card's from the middle of its parent: 0.75 on a
    // width of 1000 gives 750 - 500 = 250.
    comboCard.At(v.x * size.x - size.x / 2, v.y * size.y - size.y / 2);
}

void GameController::ShowCombo(int n) {
    if (!comboCard || !comboNumber) return;
    comboNumber->text = std::to_string(n);
    // Both fades of the card use key 1. Stopping it first keeps two of them from writing the
    // card's alpha in the same frame.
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
    // Past the limit of three, so in Classic the next `GameCheck` ends the round. The other modes
    // do not end on misses and play on.
    FruitMissed = 5;
    if (gameModes != GameModes::Classic) return;
    slicerGO.Hide();
    for (int i = 0; i < 3; ++i) {
        blueXClassicMode[i].Hide();
        redXClassicMode[i].Show();
    }
}

void GameController::EndGame(kit::Outcome outcome, int score) {
    if (gameModes == GameModes::Arcade)
        play_.SetScore(score);
    else
        play_.Record(score);
    kit::PlayEffect("over");
    play_.GameOver(outcome, "游戏结束");
    // Classic's own word of why it ended would lie under the card.
    if (gameOverPanel && gameOverPanel.activeSelf()) kit::StandBesideFrameCard(*this, gameOverPanel);
    slicerGO.Hide();
    // The best score is stored before `RefreshScores`, so that the text shows a new record. That
    // call in turn must come before `gameIsRunning` is cleared, as it does nothing afterwards.
    kit::KeepBestScore(HighestKey(gameModes), score);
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

// Shows the clock in turns, with `clockWait_` as the time left to the next one: every 0.2 seconds
// at first, then every 0.4 once `timeTextStartsFlashing` is reached, 10 seconds by default. It
// stays idle until the round has started.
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

}  // namespace orvanta::fruit_slice
