#pragma once

#include <array>
#include <deque>
#include <functional>
#include <string_view>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/physics/contact.h"
#include "engine/scene/component.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "games/kit/play.h"
#include "games/kit/stage_3d.h"
#include "rules.h"

namespace orvanta::fruit_slice {

/// The layer of what the blade cuts: fruit, bombs and power-ups.
inline constexpr int kSliceable = 8;
/// The tags of what the blade cuts.
inline constexpr const char* kFruitTag = "Fruit";
inline constexpr const char* kBombOrPowerUpTag = "BombOrPowerUp";

/// The opacity of whatever an object shows (a sprite, a text, an image or a group), 0 for nothing.
float AlphaOf(Node node);
void SetAlphaOf(Node node, float alpha);

/// Copies of one template under the game, reused once hidden; more are made when all are out.
struct ObjectPool {
    Template pooledObject;
    int pooledAmount = 20;
    bool willGrow = true;
    std::vector<Node> pooledObjects;

    void Fill(Node parent);
    /// A hidden copy, a new one, or none.
    Node GetPooledObject(Node parent);
};

/// Alpha fades that run side by side, each from the alpha that it finds when it starts, in game time.
class AlphaFades : public Component {
public:
    using Get = std::function<float()>;
    using Set = std::function<void(float)>;
    /// `key` names what is faded, so that its fades can be stopped together.
    void Fade(int key, Get get, Set set, float to, float seconds, float delay = 0, bool snap = true);
    void Stop(int key);

private:
    struct Running {
        int key;
        Get get;
        Set set;
        float to, seconds, delay;
        bool snap;
        bool begun = false;
        float from = 0, t = 0;
    };
    void OnFrame() override;
    std::vector<Running> fades_;
};

class PowerUps;
class PauseMenu;

/// The game: throws fruit, counts cuts, combos and misses by mode, runs the clock, and ends through the frame.
class GameController : public Component {
public:
    static inline GameController* Instance = nullptr;

    GameModes gameModes = GameModes::Classic;
    Ref<Canvas> canvas;
    Ref<kit::Stage3D> stage;
    Ref<AudioSource> music;
    Ref<PowerUps> powerUps;
    Ref<PauseMenu> pauseMenu;
    Ref<AlphaFades> fades;
    Node slicerGO;
    /// Classic's own end panel, and its three miss marks: free ones, and those used.
    Node gameOverPanel;
    std::array<Node, 3> blueXClassicMode, redXClassicMode;
    Ref<Text> scoreText, highestText, clockText;
    /// The combo's number, its card, and the places where it may show.
    Ref<Text> comboNumber;
    Node comboCard;
    std::vector<Node> comboTextLocations;
    Node scoreIcon;

    // The clock's look.
    Color startColor = Color::Hex(0xffffff), flashingColor = Color::Hex(0xff5a4e);
    float timeTextStartsFlashing = 10, timeBetweenTimerTextFlashes = 0.4f;

    // Launchers below and at the sides, and what they throw.
    std::vector<Node> bottomFruitLaunchers, sideFruitLaunchers;
    LaunchForce bottomForce, sideForce;
    std::vector<ObjectPool> fruitPools;
    std::array<ObjectPool, kObjectTypes> otherPools;
    int cycleThruSideLaunchersForFrenzy = 0;

    Scores scores;
    ComboWindow combo;
    GameClock roundTimer;
    LaunchSchedule launcher;
    ThrowQueue throws;
    int FruitMissed = 0;
    float splatterQuadSpawnDistance = 55;
    bool gameHasStarted = false, gameIsRunning = true;

    /// A fruit was cut at `at`: the combo, then the cut's point.
    void FruitCut(Vec3 at);
    void MinusTenBomb();
    /// A game-over bomb was cut.
    void TakeFruitAndEndGame();
    void RequestFruitSalvoFromSide(int numOfFruit) { throws.Side(numOfFruit, Random()); }
    /// Throws one fruit, or one object of a type, from a launcher.
    Node Fire(Node launcher, const LaunchForce& force, std::optional<ObjectType> type);
    kit::Play& play() { return play_; }
    /// The best score of this mode, kept on the device.
    int highest() const;
    static const char* HighestKey(GameModes mode);

    static constexpr float kOrthographicSize = 28;

private:
    void OnCreated() override;
    void OnEnabled() override;
    void OnStarted() override;
    void OnFrame() override;
    void OnDestroyed() override;

    void GameCheck();
    void LaunchStep();
    /// Ends the round: lost by the misses or a bomb of the classic mode, or its time ran out.
    void EndGame(kit::Outcome outcome, int score);
    void RefreshScores();
    void ClockDisplay();
    void MoveComboText(Vec3 at);
    void ShowCombo(int n);

    kit::Play play_;
    float clockWait_ = 0;
    bool clockShown_ = true;
};

/// The blade: follows a press across the view, cutting what it touches and what lies under the finger.
class TouchSlicer : public Component, public ContactListener {
public:
    static inline TouchSlicer* currentSlicer = nullptr;

    int maxQueueSize = 5;
    float minimumSliceDistanceForAudio = 1.5f;
    float minimumTimeBetweenSwipes = 0.25f;
    bool useColliderAndRaycast = true;

    float swordSwipeCounter = 0;
    Vec2 fingerPos{};
    Vec2 newVec{};
    Node sliceColliderParent;
    std::deque<Vec3> positionQueue;

    /// Where the blade is less where it was a few frames ago: the way that it cuts.
    Vec3 GetSlicerDirection() const;
    int CutClassNow() const;

private:
    void OnCreated() override;
    void OnFrame() override;
    void OnTriggerEnter(const Contact& contact) override;
    void Grab();
    void Release();
    void RayTest();
    void SwipeSoundCheck();
};

/// A fruit: cut, it falls apart into halves and pieces with juice, a splash and a sound.
class DestroyFruit : public Component {
public:
    /// The halves and the pieces for each cut class.
    std::array<Template, 4> listOfSlicesAvailable, listOfGibsAvailable;
    /// The splash that it leaves on the board, in its juice's colour.
    Template splatter;
    Color juice;
    float minClipPitch = 1, maxClipPitch = 1.2f;

    void CutFruit(int fruitDebrisNum);
};

/// A bomb or a power-up, which sets off its effect when cut.
class DestroyBombOrPowerUp : public Component {
public:
    ObjectType oType = ObjectType::GameOverBomb;
    /// The pieces of a bomb.
    Template bombGibs;

    void ActivateDestructionPerObjecType();
    /// Pushes the fruit near a bomb away from it.
    void ExplosionBlastForce();

private:
    void OnEnabled() override;
};

/// Below the view: takes back what falls out unsliced, and counts missed fruit.
class ArenaBoundaryController : public Component, public ContactListener {
public:
    /// Red marks where Classic's fruit fell.
    std::vector<Node> fruitMissedX;
    int usedRedXs = 0;
    float redXHeight = -24;

private:
    void OnTriggerEnter(const Contact& contact) override;
};

/// A holder of pieces: lets them fly off on their own, pushed apart, and goes.
class DestroyGameObject : public Component {
public:
    float delay = 0.1f;
    /// The push, a force for one step, grows with a piece's distance from the holder.
    float pushChildAmount = 300;
    float spin = 400;
    /// How long the pieces themselves last, well after they have left the view.
    float piecesLast = 4;

private:
    void OnStarted() override;
};

/// A splash on the board that fades and goes.
class SplatterFade : public Component {
public:
    float timeBeforeFadeStarts = 1.2f;

private:
    void OnStarted() override;
};

/// Double score for ten seconds, a frenzy of fruit from the sides, and a freeze at half speed.
class PowerUps : public Component {
public:
    bool twoTimesScoreIsOn = false, frenzyEffectIsOn = false, freezeEffectIsOn = false;
    Node twoTimesScoreText;
    // Freeze: its text, its frosted border and its snow.
    Node freezeText, freezeBorder, snow;
    float textFadeInSpeed = 0.5f, textFadeOutSpeed = 0.5f, textFreezeDuration = 2;
    float borderFadeInSpeed = 0.5f, borderFadeOutSpeed = 1, borderFreezeDuration = 4;
    // Frenzy: its text, the colour show behind the fruit, and its sparkles.
    Node frenzyText, changingColorSprite, frenzyParticles;
    std::vector<Color> randomBgColorsForFrenzyMode;
    Color startAndEndColor = colors::kClear;
    float frenzyTextFadeInSpeed = 0.5f, frenzyTextFadeOutSpeed = 0.5f, frenzyTextFreezeDuration = 3;
    float psDuration = 3;
    int backgroundColorCount = 0, loopThruColorAmt = 40;

    EffectsOn on() const { return {twoTimesScoreIsOn, frenzyEffectIsOn, freezeEffectIsOn}; }
    void StartTwoTimesScore();
    void StartFreeze();
    void StartFrenzy();

private:
    void OnCreated() override;
    void ColourStep(int left);
    AlphaFades& fades() const;
};

/// Escape, or the pause button, slides the menu in and holds the game; the menu resumes, replays, leaves through the
/// frame, and mutes the music.
class PauseMenu : public Component {
public:
    Node pauseMenu;
    Vec2 slideFromPosition{0, -1300}, slideToPosition{0, 0};
    float moveSpeed = 3;
    bool readyToMove = false, isPaused = false;
    /// The menu is up without holding the game; Escape leaves it alone then.
    bool onlyMenuIsUp = false;
    /// For a while after a replay or a leave, while the frame uploads, Escape changes nothing.
    bool theGameIsResetting = false;
    float step = 0;
    Ref<Text> muteLabel;

    void PauseGame();
    void CallPauseAndMenu();
    /// Slides the menu in or out without holding the game.
    void CallMenuOnly();
    void MuteAudio();
    void TheGameIsResetting();
    void TheGameIsDoneResetting() { theGameIsResetting = false; }
    /// Writes a line for a control of the menu to the log.
    static void Debugging(std::string_view msg = "Debugging is being Called");
    void Replay();
    void Leave();
    /// Whether the music is muted on this device; read once, as the game's classes are first used.
    static int MutedVolume();

private:
    void OnStarted() override;
    void OnFrame() override;
    bool muteAudio_ = false;
};

/// The game in play.
inline GameController& Game() { return *GameController::Instance; }

}  // namespace orvanta::fruit_slice
