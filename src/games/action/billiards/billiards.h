#pragma once

#include <array>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/physics/contact.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/component.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "games/kit/play.h"
#include "rules.h"

namespace orvanta::billiards {

class Logic;
class CamControl;
class CalculateLine;
class InitAllBalls;

/// A ball on the table: its number, its roll over each physics step, and its click on another ball.
class BallScript : public Component, public ContactListener {
public:
    static constexpr const char* kTag = "Balls";
    static constexpr float kSoundPause = 0.5f;

    bool isAlowRemove = false;
    int ballId = 0;
    Asset<AudioClip> BallHit;
    bool canPlay = true;
    Roll roll;

private:
    void OnFixedStep() override;
    void OnCollisionEnter(const Contact& contact) override;
};

/// A ball's shadow on the bed: it stays below and a little in front of the ball, however the ball rolls.
class Shadow : public Component {
public:
    static constexpr float kHeight = 0.55f, kAhead = -0.4f;

private:
    void OnLateFrame() override;
};

/// A pocket: a ball that touches it drops in, and an object ball scores for the side at the table.
class Cube : public Component, public ContactListener {
public:
    Asset<AudioClip> BallinEffect;

private:
    void OnCollisionEnter(const Contact& contact) override;
};

/// The rack: fifteen balls, the 8 in the middle of the third row, the others shuffled.
class InitAllBalls : public Component {
public:
    Template ball;
    std::array<Asset<Texture>, 16> textures;

    void initAllBalls(int billiard);
};

/// The power slider: 22 bars, shown on the player's turn.
class PowerBar : public Component {
public:
    static inline int restBars = Power::totalBars;
    static constexpr int totalBars = Power::totalBars;
    Ref<Slider> slider;
    Ref<Image> sliderContext;
    Node maskSlider;

    void Bind();
    void ShowPowerBar(bool isMask) const { maskSlider.SetActive(isMask); }
};

/// The table's root: the balls, the cue's strike and the held turn buttons.
class GameLayer : public Component {
public:
    static inline GameLayer* Ins = nullptr;
    static inline std::vector<Node> BallGroup_TOTAL;
    static inline int ballInNum = 0;
    static inline float totalRotation = 0;
    static inline bool TOTAL_FLAG = true;
    static inline bool isStartAction = false;

    bool isFirstView = false, isFirstActionOver = false, isSecondActionOver = false;
    Ref<Logic> logic;
    Ref<InitAllBalls> initClass;
    Ref<CamControl> camControl;
    Ref<PowerBar> powerBar;
    Node cueBall;
    /// The strike button.
    Node playBtn;
    Asset<AudioClip> startSound;
    /// 0 no turn, 1 turning left, 2 turning right.
    int isCanMoveLeft = 0;

    static void resetAllStaticData();
    void StartGame();
    void OnClcikPlay();
    void AiPlayBall();
    void OnClickLeft();
    void OnClickRight();
    void OnPointUp() { isCanMoveLeft = 0; }
    void ReStartGame();
    void AiRotation(int left) { isCanMoveLeft = left; }
    /// Turns the cue object about the vertical through the cue ball to `totalRotation`.
    void TurnCue() const;

private:
    void OnCreated() override;
    void OnStarted() override;
    void OnDestroyed() override;
    void OnFrame() override;
    void Strike();
    void ResetPhases() { isFirstView = isFirstActionOver = isSecondActionOver = false; }
};

/// The view and the pointer's aim. Mode 0 points the cue at what the pointer shows; modes 1 and 2 turn a view camera
/// about the cue ball, for a scene that offers them.
class CamControl : public Component {
public:
    static inline int curCam = 1;
    static inline Vec2 prePosition{};
    static constexpr float kFieldOfView = 32;

    LayerMask mask = kAllLayers;
    Node cueBall;
    float total_RotationX = 13;
    float freeViewRotationMatrixY = 0;
    Ref<Logic> logic;
    /// 0 the rig's anchor, 1 first person, 2 free view, 3 aim reference, 4 rest pose, 5 and 6 of a fixed aspect.
    std::array<Node, 7> cameras;
    Quat qua{1, 0, 0, 0};
    Vec3 vec{};
    /// The room around the table, which steps aside for the gratings of visual stimulation.
    Node box08;

    void SetUp();
    void ChangeCam(int index);
    void setFreeCame();
    void moveCame(int sign);
    void AiFunciton(Vec3 aim);
    /// The cue's angle for a pointer at `screen`, if it shows the table there.
    void PointAt(Vec2 screen);

private:
    void OnFrame() override;
};

/// The aim line and the ghost ball: where the cue ball would touch the first ball on its way, or the cushion.
class CalculateLine : public Component {
public:
    Node line;
    Node cueBall;
    Ref<MeshRenderer> ghost, lineRenderer;
    Color particle{0, 1, 0, 1};
    Node ring;
    Quat lineRotation{1, 0, 0, 0};

    /// The distance along the aim at which the ghost ball stands now.
    float distance() const { return distance_; }

private:
    void OnFrame() override;
    void Place(float distance);

    float distance_ = 0;
};

/// The shot cycle, the pockets' removals, the turns and the computer's shot.
class Logic : public Component {
public:
    bool resetPositionFlag = false;
    Node cue, cueObject, line, assistBall, cueBall;
    Vec3 cuePosition{};
    bool isMeCanHit = true;
    bool isGoal = false;
    std::vector<Node> ballNeedRemove;
    Ref<CamControl> _camControl;
    Ref<AudioSource> bgm;
    float t = 0;
    bool isEightMode = true, isJudgeOver = false;

    void Enable();
    void StartGame();
    void setData();
    void resetData();
    void afterBallStopCallback();
    void BallStopCallback();
    void removeBalls();
    /// The computer's sweep is under way.
    bool aiming() const { return aiStep_ >= 0; }

private:
    void OnFrame() override;
    void AiShot();
    void AiStep();

    Vec3 aiFrom_{}, aiTarget_{};
    int aiStep_ = -1;
};

/// Whose turn it is, both sides' points, and the end.
class TableUIManager : public Component {
public:
    static inline TableUIManager* Ins = nullptr;

    Node hintObj;
    Ref<Text> hintText, jinQiuText, aiJinQiuText;
    /// The game's own result panel: filled at the end and kept hidden, for the frame's panel shows the end.
    Node gameOverPanel;
    std::array<Node, 2> gameOverTitle;
    Ref<Text> gameContextText;
    Ref<AudioSource> clickSound, zhuangJiSound, qiuJinDongSound;
    Ref<Canvas> canvas;
    Tally tally;

    kit::Play& play() { return play_; }
    const kit::Play& play() const { return play_; }
    int score() const { return tally.score; }
    int aiScore() const { return tally.aiScore; }
    bool isMeHuiHe() const { return tally.isMeHuiHe; }

    void Start();
    void ShowTip(bool isMe);
    void SetJinQiuText(bool isAudio, bool isInit);
    void GameOver(bool isWin);
    void OnClickReStart();

private:
    void OnCreated() override;
    void OnDestroyed() override;

    kit::Play play_;
};

}  // namespace orvanta::billiards
