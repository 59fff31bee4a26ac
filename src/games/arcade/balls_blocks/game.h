#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/physics/contact.h"
#include "engine/render/line_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/component.h"
#include "engine/ui/canvas.h"
#include "engine/ui/pointer_events.h"
#include "engine/ui/world_text.h"
#include "games/kit/play.h"
#include "rules.h"

namespace orvanta::balls_blocks {

/// Where things stand on the board, in world units. Its middle is x 0.
namespace place {
inline constexpr float kBallRadius = 0.15f;
/// Slots of a row, left to right, and the rows from the top down; a row that reaches the last ends the game.
inline constexpr int kSlots = 7, kRows = 9;
inline constexpr float kSlotWidth = 1, kFirstRowY = 3.45f, kRowStep = 0.96f;
inline constexpr float kBlockSize = 0.9f;
/// The inner faces of the walls.
inline constexpr float kSide = 3.5f, kTop = 4;
/// Where the balls start, and the floor under them that catches them.
inline constexpr float kLaunchY = -4.3f, kFloorTop = -4.45f;
/// Where a touched pickup falls to, before it joins the balls.
inline constexpr float kPickupRestY = -4.213f;
/// The launch impulse of a ball of mass 1, so its speed.
inline constexpr float kBallSpeed = 15;
inline constexpr float kPredictedLength = 14;
}  // namespace place

/// Layers of the balls, which meet no other ball, and of the walls that the aiming line's rays see.
inline constexpr int kBallLayer = 8, kRayLeftLayer = 9, kRayRightLayer = 10, kRayTopLayer = 11;

/// "1,234": a block's number with group separators.
std::string Grouped(int number);

// Pools: every moving thing of the game is taken from one and given back.

/// Copies of one template, made in advance and reused.
class Pool : public Component {
public:
    Template prefab;
    int preLoad = 0;
    bool limit = false;
    int maxCount = 0;
    std::vector<Node> active, inactive;

    int totalCount() const { return static_cast<int>(active.size() + inactive.size()); }
    void Init();
    /// The first free copy, shown there; empty when the limit is reached.
    Node Spawn(Vec3 position, float angle = 0);
    void Despawn(Node instance);
    /// After that many seconds, unless it has gone meanwhile.
    void Despawn(Node instance, float seconds);

private:
    void OnCreated() override { Init(); }
    void OnDestroyed() override { active.clear(), inactive.clear(); }
    void Make();
    Routine DespawnLater(Node instance, float seconds);
    bool initialised_ = false;
};

/// The pools of the scene by template name; emptied when the scene's manager goes.
class PoolManager : public Component {
public:
    static inline std::map<std::string, Ref<Pool>> Pools;

    static Pool& CreatePool(const Template& prefab, int preLoad, bool limit, int maxCount);
    static Node Spawn(const Template& prefab, Vec3 position, float angle = 0);
    static void Despawn(Node instance, float seconds = 0);
    static void Add(Pool& pool);

private:
    void OnDestroyed() override { Pools.clear(); }
};

// The board.

class BlockGroup;

/// An item of a row: a numbered block or the ball pickup.
class BlockBase : public Component, public ContactListener {
public:
    Ref<BlockGroup> blockGroup;
    Ref<SpriteRenderer> mySprite;
    /// None on a pickup.
    Ref<WorldText> textHealht;
    bool isBall = false;
    int blockHealth = 0;
    bool isDestory = false;

    virtual void SetData(int health);
    virtual void InDamage(const Contact& contact);
    /// Once: breaks it and gives it back to its pool.
    virtual void Destory();
    virtual void Reset() {}
    virtual void HitFx() {}

protected:
    void OnCollisionEnter(const Contact& contact) override;
};

class Block : public BlockBase {
public:
    Ref<SpriteRenderer> shadow;
    Ref<ParticleSystem> fxHit;
    int bHealth = 0;
    float bSpriteCount = 0;

    void SetData(int health) override;
    void InDamage(const Contact& contact) override;
    void Reset() override;
    void HitFx() override;

private:
    void OnEnabled() override { Reset(); }
};

class BlockBall : public BlockBase {
public:
    Ref<ParticleSystem> fxLoop, fxGet;

    void SetData(int health) override;
    void Reset() override {}

private:
    void OnEnabled() override { Reset(); }
    void OnTriggerEnter(const Contact& contact) override;
};

/// One row of the board.
class BlockGroup : public Component {
public:
    std::vector<Ref<BlockBase>> blockBases;
    /// Its place among the row positions, from the top.
    int id = 0;
    Ref<BlockBase> blockBase;
    int per1 = 0, per2 = 0, per3 = 0, per4 = 0, per5 = 0;

    void SetBlockGroup(int num, int health);
    int GetBlockCount();
    void Move(float time);
    void Destory(bool isContinue);
};

/// The rows, where they stand, and how blocks look.
class CtrBlock : public Component {
public:
    static inline CtrBlock* instance = nullptr;

    std::vector<Node> transfomY;
    std::vector<Node> firstTransform;
    std::vector<Ref<BlockGroup>> blockGroups;
    /// From the weakest to the strongest.
    std::vector<Asset<Sprite>> blockSprites;

    void SpwanBlock(int numY, int health);
    void NextTurn(float time);
    void ShuffleSlot();

private:
    void OnCreated() override { instance = this; }
    void OnDestroyed() override;
    Routine MoveRows(float time);
};

/// The turns: a volley, the rows step down, a new row enters.
class CtrGame : public Component {
public:
    static inline CtrGame* instance = nullptr;

    bool isStart = false;
    bool isGameOver = false;
    int turnScore = 0;
    int turnCount = 1;
    Combo combo;
    int shotSoundCount = 0;
    bool isLock = false;

    bool IsLock() const;
    void NextTurn();
    void NextTurnMoveEnd();
    void GameOver();
    void ShotSound();

private:
    void OnCreated() override { instance = this; }
    void OnStarted() override { Start(Opening()); }
    void OnDestroyed() override;
    Routine Opening();
    Routine Turn();
};

/// The score, the ball count and the buttons; the game's way to the frame.
class CtrUI : public Component {
public:
    static inline CtrUI* instance = nullptr;
    static constexpr std::string_view kTopScoreKey = "BallGame_TopScore";

    Node returnBtn;
    Ref<WorldText> textBallCount;
    Node btnReturnBall;
    Ref<WorldText> textScore;
    int bScore = 0;

    static int topScore();
    void AddScore(int num);
    void ShowResult();
    void SetBallCount(int ballCount);
    void SetReturnBallButton(bool value);
    void Click_ReturnBall();
    void Click_Pause();
    kit::Play& play() { return play_; }

private:
    void OnCreated() override;
    void OnDestroyed() override;
    kit::Play play_;
};

/// The templates of the pools, which it makes as it is created.
class CtrPool : public Component {
public:
    static inline CtrPool* instance = nullptr;

    Template pBlockGroups, pComboEffect, pBlockDefault, pBlockAddBall, pFxBlockHit, pFxBlockBoom, pFxBallGet, pRoket;

private:
    void OnCreated() override;
    void OnDestroyed() override;
};

/// The music, and the effects by name.
class SoundManager : public Component {
public:
    static inline SoundManager* Instance = nullptr;

    Ref<AudioSource> activeBGM;

    static void PlayEffect(std::string_view effect);

private:
    void OnCreated() override { Instance = this; }
    void OnStarted() override;
    void OnDestroyed() override;
};

// The player.

class Ball;
class GuideLine;

/// Aims, fires the volley, and gathers the balls and pickups for the next turn.
class Player : public Component {
public:
    static inline Player* instance = nullptr;

    Ref<Canvas> canvasUI;
    Node bg;
    Ref<GuideLine> guideLine;
    Node center;
    Vec3 nextPosition{0};
    std::vector<Ref<Ball>> activeBall, inBall;
    std::vector<Ref<BlockBase>> addBallBlock;
    bool isFirst = false;
    Node shotRot;
    bool isReturnBall = false;
    Ref<ParticleSystem> fxGet;
    Ref<WorldText> textGetBallCount;
    std::vector<Template> balls;
    Template selectBall;
    int ballMaxCount = 1;
    int ballCount = 1;
    /// How long the volley in flight has been out, for the bot.
    float volleySeconds = 0;

    void SetData();
    void ShotBall();
    void SetNextPositionX(float posX);
    void ReturnBall();
    void ContinuePlayer() { Start(Gather(true)); }

private:
    void OnCreated() override { instance = this; }
    void OnStarted() override;
    void OnFrame() override;
    void OnDestroyed() override;
    Routine Volley();
    Routine Check();
    Routine Gather(bool continued = false);
    Routine Return();
};

/// One ball of the volley.
class Ball : public Component, public ContactListener {
public:
    bool isFirst = false;
    float speed = 1;
    bool isReset = false;
    int damage = 1;
    Ref<SpriteRenderer> spriteBall;
    bool _isDestoryOn = false;

    void SetData(int damage);
    void MoveBall();
    void ReturnBall();
    void Reset();

private:
    void OnCollisionEnter(const Contact& contact) override;
    void OnTriggerEnter(const Contact& contact) override { Landed(contact); }
    void OnTriggerStay(const Contact& contact) override { Landed(contact); }
    void Landed(const Contact& contact);
    void Fly(float seconds);
};

/// The touch area: a press aims, a drag turns the aim, and letting go fires.
class DragRotation : public Component, public PressHandler, public DragHandler {
public:
    bool isInteractable = false;
    Node playerCenter;

private:
    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    bool Locked() const;
    void Aim(Vec2 screen);
};

/// The line that shows where the aim goes, up to its first bounce off a wall and on from there.
class GuideLine : public Component {
public:
    Ref<LineRenderer> lr0, lr1, lr2, lr3;
    float distance = place::kPredictedLength;
    LayerMask _mask0 = 0, _mask1 = 0, _mask2 = 0, _mask3 = 0, _hit2Mask = 0;
    std::vector<Node> dots;
    bool isLine = false, isOff = false;
    int _modecount = 0, _lineType = 0;

    void GuidelineOn();
    void GuidelineOff();
    /// Where the line would be drawn now.
    void Predict();

private:
    void OnCreated() override;
    void OnFixedStep() override {
        if (!isOff) Predict();
    }
    void DrawStraight(Vec3 o, Vec3 e);
    void DrawBounce(Vec3 o, Vec3 h, Vec3 e);
    void SetFade(int type);
};

/// A trigger wall moved in by a ball's radius, so that it stands where a ball's centre turns.
class SetTriggerPos : public Component {
public:
    enum class TriggerType { Left = 0, Right = 1, Top = 2, Bot = 3 };
    TriggerType triggerType = TriggerType::Left;

private:
    void OnStarted() override;
};

/// A camera that can shake for a moment.
class TiltCamera : public Component {
public:
    bool isShaking = false;
    float shakePower = 0.02f;
    float time = 0.2f;
    Vec3 initialPosition{0};

    void Shaking(float power);

private:
    void OnStarted() override { initialPosition = node().localPosition(); }
    void OnFrame() override;
};

/// A button that shrinks a little while pressed, also while the game is paused.
class ButtonBase : public Component, public PressHandler {
public:
    bool isOtherTarget = false;
    Node target;

private:
    void OnCreated() override { target = isOtherTarget ? node().ChildAt(0) : node(); }
    void OnPointerDown(const PointerEvent&) override;
    void OnPointerUp(const PointerEvent&) override;
};

}  // namespace orvanta::balls_blocks
