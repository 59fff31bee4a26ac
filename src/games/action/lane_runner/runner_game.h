#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/component.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "games/kit/play.h"
#include "player.h"
#include "track.h"

namespace orvanta::lane_runner {

class RunnerGame;

/// A screen of the game: the loadout, the run or the game over.
class AState {
public:
    virtual ~AState() = default;
    RunnerGame* manager = nullptr;
    virtual void Enter(AState* from) = 0;
    virtual void Exit(AState* to) = 0;
    virtual void Tick() = 0;
    virtual std::string GetName() const = 0;
};

/// What a run may carry beyond the plain rules; the plain one ends the run the usual way.
class Modifier {
public:
    virtual ~Modifier() = default;
    virtual void OnRunStart(class GameState&) {}
    virtual void OnRunTick(class GameState&) {}
    /// True: end the run the usual way; false: the modifier has ended it.
    virtual bool OnRunEnd(class GameState&) { return true; }
};

/// A run that goes back to the loadout at its end, or once it has run its distance.
class LimitedLengthRun final : public Modifier {
public:
    explicit LimitedLengthRun(float length) : distance(length) {}
    float distance;
    void OnRunTick(class GameState& state) override;
    bool OnRunEnd(class GameState& state) override;
};

/// A run on the track of the week: every run of one week lays the same pieces, obstacles and pickups.
class SeededRun final : public Modifier {
public:
    static constexpr int kDaysInAWeek = 7;
    SeededRun();
    int seed;
    void OnRunStart(class GameState& state) override;
    bool OnRunEnd(class GameState& state) override;
};

/// A run with one life.
class SingleLifeRun final : public Modifier {
public:
    void OnRunStart(class GameState& state) override;
    bool OnRunEnd(class GameState& state) override;
};

/// The runner's screens and what the scene's template gives them.
struct RunnerScreens {
    Node loadout, run, gameOver, secondWind, endCanvas;
    // The loadout.
    Ref<Button> runButton;
    Ref<Text> runText, characterName, accessoryName, powerUpName, coins, diamonds;
    Ref<Image> powerUpIcon;
    // The run.
    Node wholeUI, powerUpZone, inventoryButton;
    Ref<Text> countdown, runCoins, runDiamonds;
    std::vector<Ref<Image>> hearts;
    Ref<Image> inventoryIcon;
    // The end.
    Ref<Text> secondWindText, gameOverText;
    Ref<Button> secondWindButton;
    // The panels over the loadout.
    Node shop, shopList, missions, missionList, leaderboard, leaderboardList, settings, confirmation;
    Ref<Text> shopCoins, shopDiamonds;
    Ref<Slider> masterSlider, musicSlider, effectsSlider;
};

/// The game: a stack of named states, the track and runner of the present run, and their pictures.
class RunnerGame : public Component {
public:
    static inline RunnerGame* instance = nullptr;

    RunnerScreens screens;
    /// The runner, the track's pieces and all on them, below one node that moves back as the runner runs.
    Node world, runner, figure, shadow;
    /// The burst of stars at the last fall, hidden at every start.
    Node knockOut;
    Ref<Animator> animator;
    Ref<AudioSource> music, effects, powerUpSource;
    Node sky, ground;
    /// How fast the track bends down ahead of the runner.
    float curveStrength = 0.002f;
    std::vector<Node> clouds;

    std::vector<std::unique_ptr<AState>> states;
    std::vector<AState*> stateStack;
    std::map<std::string, AState*> stateDict;

    void PushState(const std::string& name);
    void SwitchState(const std::string& name);
    void PopState();
    AState* FindState(const std::string& name) const;
    AState* topState() const { return stateStack.empty() ? nullptr : stateStack.back(); }

    Run& run() { return *run_; }
    bool hasRun() const { return run_ != nullptr; }
    /// Makes the run of the next start, from the game's random stream.
    void NewRun();
    /// Ends the run: its pictures go, and a power-up carried in and not used goes back to the stock.
    void EndRun();
    kit::Play& play() { return play_; }
    PlayerData& player() { return PlayerData::Create(); }

    /// The first music stem: a state's tune, restarted when it changes.
    void SetTune(const std::string& tune);
    void PlayEffect(const std::string& sound);

    // The loadout's choices.
    void ChangeCharacter(int step);
    void ChangeAccessory(int step);
    void ChangePowerUp(int step);
    /// Builds the figure of the chosen character, with the accessory worn.
    void BuildFigure();

    // The panels.
    void OpenShop(int list);
    void CloseShop();
    void OpenMissions();
    void OpenLeaderboard();
    void OpenSettings();
    void CloseSettings();
    void ConfirmDelete(bool yes);
    /// A volume slider moved: 0 all, 1 music, 2 effects.
    void SetVolume(int which, float slider);
    /// The runner's own volume of its music or of its effects, on top of the user's.
    float VolumeScale(bool musicOrEffects) const;

    /// The game went to the background, or came back.
    void OnBackground(bool background);

private:
    void OnCreated() override;
    void OnStarted() override;
    void OnFrame() override;
    void OnDestroyed() override;

    void SyncWorld();
    void MoveClouds();
    void RefreshShop();

    kit::Play play_;
    std::unique_ptr<Run> run_;
    std::string tune_;
    std::map<int, Node> shown_;
    int shopList_ = 0;
};

/// The run: countdown, swipes, hits, power-ups, the death and the second wind.
class GameState final : public AState {
public:
    static constexpr int kMaxLives = 3;
    static constexpr int kSecondWindDiamonds = 3;

    std::unique_ptr<Modifier> currentModifier = std::make_unique<Modifier>();
    bool finished = false;
    bool gameoverSelectionDone = false;
    bool wasMoving = false;
    /// Run coins and diamonds already added to the player's.
    int creditedCoins = 0, creditedDiamonds = 0;
    /// The high score that this run has entered, to be replaced as the run goes on after a second wind.
    std::optional<int> enteredScore;

    void Enter(AState* from) override;
    void Exit(AState* to) override;
    void Tick() override;
    std::string GetName() const override { return "Game"; }

    void StartGame();
    void DiamondForLife();
    void Resume();
    void Pause();
    void QuitToLoadout();
    void GameOver();
    /// Adds the coins and diamonds picked up since the last credit to the player's.
    void CreditRun();
    /// Enters the run's score among the high scores, in place of the one entered before in the same run.
    void EnterScore();
    float deathLeft = -1;

private:
    void Swipes();
    void Death();
    SwipeReader swipes_;
};

class LoadoutState final : public AState {
public:
    PowerUp powerUpToUse = PowerUp::None;
    std::unique_ptr<Modifier> currentModifier = std::make_unique<Modifier>();
    bool loaded = false;

    void Enter(AState* from) override;
    void Exit(AState* to) override;
    void Tick() override;
    std::string GetName() const override { return "Loadout"; }
    void Refresh();
    void StartGame();
    void SetModifier(std::unique_ptr<Modifier> modifier) { currentModifier = std::move(modifier); }
};

class GameOverState final : public AState {
public:
    void Enter(AState* from) override;
    void Exit(AState* to) override;
    void Tick() override {}
    std::string GetName() const override { return "GameOver"; }
    void GoToLoadout();
    void RunAgain();
};

/// The game's states, by their kind.
inline GameState& RunStateOf(const RunnerGame& game) { return static_cast<GameState&>(*game.FindState("Game")); }
inline LoadoutState& LoadoutOf(const RunnerGame& game) {
    return static_cast<LoadoutState&>(*game.FindState("Loadout"));
}
inline GameOverState& GameOverOf(const RunnerGame& game) {
    return static_cast<GameOverState&>(*game.FindState("GameOver"));
}

/// The camera of the run looks down the track from behind the runner.
inline const Vec3 kRunCamera{0, 4, -4.5f}, kRunTurn{14, 0, 0};

}  // namespace orvanta::lane_runner
