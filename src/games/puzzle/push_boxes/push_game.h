#pragma once

#include <functional>
#include <stack>
#include <vector>

#include "games/kit/game.h"
#include "games/kit/play.h"
#include "level.h"
#include "state_machine.h"

namespace orvanta::push_boxes {

/// One push, as undo needs it: the figure's and the box's tiles before it, and the box's place in the moving units.
struct RecordVO {
    EDir dir;
    Vec2 roleTile, boxTile;
    int boxIdx;
};

/// What the game keeps for the whole run of the application.
struct DataConfig {
    static DataConfig& Ins();

    Ref<Camera> mainCamera;
    /// The visible width and height, in world units.
    Vec2 cameraSize{0};
    std::stack<RecordVO> recordStack;
    /// The level in play, from 1.
    int CurLevel = 1;
    /// The levels offered.
    int MaxLevel = kLevelCount;
};

/// A wall, a target, a box or the figure on its tile. Its picture is on its first child.
class UnitBase : public Component {
public:
    EUnitType _unitType = EUnitType::BLOCK;
    SpriteRenderer* _sr = nullptr;
    /// z is always 0.
    Vec3 _tile{0};

    virtual void SetTile(uint16_t x, uint16_t y);
    void SetSortValue(int order) { _sr->sortingOrder = order; }
    /// Its tile as whole numbers.
    Int2 tile() const { return {static_cast<int>(_tile.x), static_cast<int>(_tile.y)}; }

protected:
    void OnCreated() override;
};

/// A box or the figure: it walks from tile to tile on its machine, a fixed step at a time.
class MovingUnit : public UnitBase {
public:
    enum class EState { IDLE = 0, MOVE = 1 };

    /// Local units a second.
    float _moveSpeed = 2;
    bool _isMove = false;
    /// The destination's local position and tile.
    Vec3 _targetPos{0}, _toTilePos{0};
    FiniteStateMachine<EState> _fsm;
    /// The box's move sound, the figure's step sound.
    Ref<AudioSource> _audio;

protected:
    explicit MovingUnit(std::string machineName = {}) : _fsm(std::move(machineName)) {}
    void OnCreated() override;
    /// Run as IDLE or MOVE is entered; `_fsm.curState()` tells which.
    virtual void OnEnter() = 0;
    /// Run on the fixed step that lands on the destination.
    virtual void Arrived() = 0;
    void Head(Vec3 toTile);

private:
    void OnStarted() override;
    void OnFixedStep() override { _fsm.Update(Time::delta()); }
    void MoveUpdate(float deltaTime);
};

class Box : public MovingUnit {
public:
    /// Asked on every change of tile: whether the tile is a target.
    using OnBoxOnTileHandler = std::function<bool(Box& box, Vec3 tile)>;

    /// Shown over the box when it comes onto a target.
    Template effect;
    OnBoxOnTileHandler onBoxOnTileHandler;
    /// Off a target, and on one.
    Asset<Sprite> _imgSprites[2];
    bool _isOnTarget = false;

    void SetTile(uint16_t x, uint16_t y) override;
    void StartMove(Vec3 toTile) { Head(toTile); }

private:
    void OnEnter() override;
    void Arrived() override;
    void TileChanged();
};

/// The figure: it walks a tile at a time in the direction held, pushing a box where the rules allow.
class Role : public MovingUnit {
public:
    /// Whether a step from one tile to the next in that direction may start.
    using CheckMoveEnableHandler = std::function<bool(Vec3 startTile, Vec3 endTile, EDir dir)>;

    Role() : MovingUnit("role") {}

    EDir _dir = EDir::DOWN;
    CheckMoveEnableHandler checkMoveEnableHandler;

    /// Holds the direction and, when standing, tries a step; NONE lets go.
    void Move(EDir dir);

private:
    void OnEnter() override;
    void Arrived() override;
    void CheckMove();
};

/// Plays its particles, if any, and goes after `time` seconds.
class DestroyOnPlayOver : public Component {
public:
    float time = 1;

private:
    void OnCreated() override;
};

/// The board: builds a level from its file, takes the arrows, keys and stick, and applies the push rule.
class PushBoxGame : public Component {
public:
    static PushBoxGame* Ins;

    Template role, block, box, target, floor;
    /// The parent of every unit.
    Node _elements;
    LevelModel _lv;
    /// Walls, boxes and figure: what is sorted for drawing each frame.
    std::vector<UnitBase*> _unitList;
    /// Boxes in file order, then the figure.
    std::vector<UnitBase*> _dynamicUnitList;
    Role* _role = nullptr;
    /// Whether an arrow press is taken now.
    bool isCanMove = true;
    /// Seconds between the arrow presses taken.
    float jianGeTime = 0.2f;

    /// Builds level `DataConfig::CurLevel` afresh.
    void StartGame();
    /// Builds the given level afresh.
    void Build(LevelModel level);
    void OnClickArrow(int eDir);
    void OnClickRevoke();
    void OnStickValueChange(Vec2 value);
    void DepthSort();
    bool CheckMoveEnableHandler(Vec3 startTile, Vec3 endTile, EDir dir);
    bool OnBoxOnTileHandler(Box& box, Vec3 tile);
    Box* GetBox(uint16_t tileX, uint16_t tileY);
    UnitBase* AddUnit(const Template& from, uint16_t tileX, uint16_t tileY, bool add2List);
    /// Whether the figure or a box is walking a step.
    bool anyMoving() const;
    /// Where the figure and the boxes stand, for the bot.
    Placing placing() const;

private:
    void OnCreated() override { Ins = this; }
    void OnStarted() override;
    void OnFrame() override;
    void OnDestroyed() override;
    void CheckLevelPass();
    void WinPanel();
};

/// The screen: the frame, the level choice with its locks, the music and the result of a level.
class SokobanUIManager : public Component {
public:
    static SokobanUIManager* Ins;
    static constexpr std::string_view kMaxLevelKey = "Sokoban_MaxLevel";

    Ref<Canvas> canvas;
    Text* levelText = nullptr;
    /// What `levelText` stands on.
    Node levelPlaque;
    Ref<AudioSource> bgmSource, clickSource;
    Node SelectButton;
    /// The level choice, made afresh with the locks as they stand each time it opens.
    Node picker;
    /// The level that the choice has picked, as the index of its toggle; none when none is on.
    std::optional<int> toggleOn;
    /// From a level's win until the next level is built.
    bool levelWon = false;

    /// What the game's own result panel holds; the frame's panel is what shows.
    bool wonTitleShown = false, lostTitleShown = false, nextBtnShown = false, repalyBtnShown = false;
    std::string gameContextText, nextBtnLabel, repalyBtnLabel;

    static int HighLevel();
    static void SetHighLevel(int level);

    void OpenSelect();
    void StartGameSelect();
    void OnClickNext();
    void SetLevelText();
    void UpdateSelectSuo();
    void FitScreen();
    void GameOver(bool isWin);
    void PlayClick() { clickSource->PlayOneShot(clickSource->clip); }
    /// Whether each level of the choice is open.
    std::vector<bool> open() const;

private:
    void OnCreated() override { Ins = this; }
    void OnStarted() override;
    void OnDestroyed() override;

    kit::Play play_;
};

/// Fills the view with its sprite, once the screen has measured it.
class Ground : public Component {
    void OnStarted() override;
};

}  // namespace orvanta::push_boxes
