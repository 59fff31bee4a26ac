/*
 * Plays a run frame by frame, from the countdown to the loss of the last life, and passes what
 * happens in it on to sound, animation, missions, rank and the display. When the lives are gone,
 * `Tick` waits a moment and calls `Death`, where the current modifier may end everything at once.
 * Otherwise the first death credits the record and offers a second wind, which marks the same
 * `Run` as a rerun and goes through `StartGame` again; the next death leads to the game over
 * state. What has been credited and entered is remembered, so a later call for the same run adds
 * only the difference. The modifiers at the end hook into the start, the frame and the end of a
 * run.
 */
#include "runner_game.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio.h"
#include "engine/platform/screen.h"
#include "games/kit/feedback.h"
#include "games/kit/game.h"
#include "view.h"

namespace orvanta::lane_runner {
namespace {

// Seconds from the frame that finds no lives left to the call of `Death`, during which the fall
// can be seen.
constexpr float kDeathWait = 2;

// A snapshot of the run for the missions. The barriers are looked up only during a jump; otherwise
// the list stays empty.
Mission::Track MissionTrack(Run& run) {
    Mission::Track track{run.worldDistance(), run.coins(), run.multiplier(), run.isJumping(), run.isSliding(), {}};
    if (run.isJumping()) {
        // The space below the runner.
        const Vec3 size = run.colliderSize() + Vec3{-0.3f, 2, -0.3f};
        const Vec2 at = run.colliderPosition();
        // The box hangs down from the collider's position: its centre lies half its height lower,
        // so its top face is level with `at.y`.
        const Vec3 centre = Vec3{at.x, at.y, run.runnerZ()} - Vec3{0, size.y / 2, 0};
        const Box below{centre - size / 2.f, centre + size / 2.f};
        int found = 0;
        for (const Obstacle& o : run.obstacles())
            if (found < 8 && o.box().Overlaps(below)) {
                // Counted before the lane test, so the limit of eight covers all overlapping
                // obstacles, not just barriers.
                ++found;
                // The id lets a mission tell one barrier seen over several frames from two
                // barriers.
                if (AcrossAllLanes(o.kind)) track.barriersBelow.push_back(o.id);
            }
    }
    return track;
}

}  // namespace

// The run

void GameState::Enter(AState*) {
    gameoverSelectionDone = false;
    manager->SetTune("music/lane_runner");
    StartGame();
}

// Serves both a new run and the second wind. A rerun keeps its `Run`, with the credited amounts
// and the entered score that belong to it.
void GameState::StartGame() {
    RunnerGame& game = *manager;
    const bool rerun = game.hasRun() && game.run().isRerun();
    PowerUp carried = PowerUp::None;
    if (!rerun) {
        // Taken now because `NewRun` replaces the old run together with its inventory.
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
    // Comes before `Begin`, so that a seed or life limit set by the modifier is in place when the
    // run begins.
    currentModifier->OnRunStart(*this);
    run.Begin(rerun);
    // Skipped for a rerun, since starting the missions again would lose the progress of a
    // single-run mission.
    if (!rerun) game.player().StartRunMissions(MissionTrack(run));
    if (game.animator) game.animator->Play("idle");
    finished = false;
    deathLeft = -1;
}

void GameState::Tick() {
    RunnerGame& game = *manager;
    Run& run = game.run();
    if (finished) {
        // The first test lets `Death` come once: after the countdown has reached 0 or less, it no
        // longer passes.
        if (deathLeft > 0 && (deathLeft -= Time::delta()) <= 0) Death();
        return;
    }
    // Looked at before the run moves on. A hit that takes the last life therefore still gets its
    // sound and its dark heart in its own frame, and the fall begins in the next.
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
    // Read before the run's tick, so the frame in which the runner stops still counts for the
    // missions.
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
    // No case above handles landing, so it is recognised by the jump animation still being on when
    // the jump is over.
    if (game.animator && run.isMoving() && !run.isJumping() && game.animator->state() == "jump")
        game.animator->Play("run");
    PlayerData& data = game.player();
    if (wasRunning || run.isMoving()) {
        data.UpdateMissions(MissionTrack(run));
        // Rank 0 rises beyond 300, rank 1 beyond 600. The rank grows by one step a frame at most:
        // at 700 a player of rank 0 reaches rank 2 in two frames.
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
        // At 2.3 seconds the number is 3 and its scale 0.7. The scale falls from 1 towards 0
        // within each second, then the next number starts large.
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
        // The zone has a fixed set of icons; power-ups beyond them run without being shown.
        if (shown >= static_cast<int>(zone.children().size())) break;
        const Node icon = zone.ChildAt(shown++);
        icon.Show();
        icon.Find("Icon").Get<Image>().sprite = IconOf(p.type);
        // The bar empties with time: 3 seconds into a duration of 10, it is filled to 0.7.
        icon.Find("Bar/Fill").Get<Image>().fillAmount = 1 - p.sinceStart / p.duration;
    }
    for (int i = shown; i < static_cast<int>(zone.children().size()); ++i) zone.ChildAt(i).Hide();
    screens.inventoryButton.SetActive(run.inventory != PowerUp::None);
    if (run.inventory != PowerUp::None) {
        screens.inventoryIcon->sprite = IconOf(run.inventory);
        screens.inventoryButton.Get<Button>().interactable = run.CanBeUsed(run.inventory) && run.isMoving();
    }
    // Stays last, because a modifier may quit to the loadout here. That destroys the run, and
    // `run` must not be used afterwards.
    currentModifier->OnRunTick(*this);
}

void GameState::Swipes() {
    Run& run = manager->run();
    const auto& touches = Input().touches();
    // Exactly one finger steers. With none or several, the reader gets the count, both phase flags
    // false and a zero position.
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
    // On false the modifier has already dealt with the end. Those below have destroyed the run by
    // then, so nothing further may touch it.
    if (!currentModifier->OnRunEnd(*this)) return;
    if (game.run().isRerun()) return game.SwitchState("GameOver");
    // Credited before the price is checked, so the diamonds of this run count too: 1 in the record
    // and 2 just collected are enough for the second wind.
    CreditRun();
    EnterScore();
    game.play().GameOver(kit::Outcome::Lost, "游戏结束");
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
    // Adds only what is new since the last credit. Called at 40 coins and again at 55, it adds 40
    // and then 15.
    data.coins += run.coins() - creditedCoins;
    data.diamonds += run.diamonds() - creditedDiamonds;
    creditedCoins = run.coins(), creditedDiamonds = run.diamonds();
    data.Save();
}

void GameState::EnterScore() {
    PlayerData& data = manager->player();
    const int score = manager->run().score();
    // A run holds one place in the table: its earlier score is taken out before the new one goes
    // in. If that score never made the top three, nothing is found and nothing is erased.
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
    // The price is tested here as well as for the button, and the flag keeps a second press from
    // paying twice.
    if (gameoverSelectionDone || data.diamonds < kSecondWindDiamonds) return;
    gameoverSelectionDone = true;
    data.diamonds -= kSecondWindDiamonds;
    data.Save();
    game.screens.secondWind.Hide();
    game.play().Continue();
    Run& run = game.run();
    run.SetLives(1);
    // Must be set before `StartGame`, which would otherwise replace the run with a new one.
    run.SetRerun(true);
    StartGame();
}

void GameState::Pause() {
    // `Audio::paused` doubles as the sign that the game is paused. A second pause would find the
    // runner stopped and overwrite `wasMoving` with false.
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
    // If the pause came during the countdown, the runner was not moving and is not set off early.
    if (wasMoving) manager->run().StartMove(false);
    Audio::paused = false;
}

void GameState::QuitToLoadout() {
    // This can be called from the pause, so time and sound are put right first.
    Time::scale = 1;
    Audio::paused = false;
    manager->screens.run.Find("Paused").Hide();
    // Ends the run before the switch, so an unused power-up is back in stock when the loadout is
    // entered. `Exit` then finds no run to clean up.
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
    // Once the runner has died, the end is left to `OnRunEnd`, so the state isn't left twice.
    if (!state.finished && state.manager->run().worldDistance() >= distance) state.QuitToLoadout();
}

bool LimitedLengthRun::OnRunEnd(GameState& state) {
    state.QuitToLoadout();
    return false;
}

// `%j` is the day of the year, and the whole-number division gives the same seed to `kDaysInAWeek`
// days in a row. It is worked out once, when the modifier is made.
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

}  // namespace orvanta::lane_runner
