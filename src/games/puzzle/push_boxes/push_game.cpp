/*
 * Runs a box-pushing puzzle: it builds a level into units on a tile grid, turns arrows, keys and
 * stick into steps of one figure, and shows the result. Input reaches Role::Move, which asks the
 * board's CheckMoveEnableHandler whether a step may start; that call also sets a pushed box going.
 * Fixed steps then carry the units to their tiles, and a box that lands asks the board whether it
 * is on a target, which may end the level through the screen's GameOver. The board and the screen
 * find each other through their Ins pointers and share the level number and the undo stack in
 * DataConfig, which outlive any one level.
 */
#include "push_game.h"

#include "engine/base/log.h"
#include "engine/platform/preferences.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "games/kit/arrows.h"
#include "games/kit/level_picker.h"

namespace orvanta::push_boxes {
namespace {

constexpr float kArrivedSquared = 1e-10f;
/// A stick's value shorter than this lets go.
constexpr float kStickDeadSquared = 1e-10f;
/// The key of a box's sound; nothing writes it, so the box is silent.
constexpr std::string_view kSoundKey = "sound_enabled";
/// 32 levels in four rows, so that the choice fits the screen.
constexpr int kPickerColumns = 8;

Vec3 PositionOf(Vec3 tile) { return tile * TILE_SIZE; }

/// Moves straight toward the target by at most `most`, landing on it when nearer; true once there.
bool StepToward(Node node, Vec3 target, float most) {
    // The nearer case also covers a length of zero, so the division never meets it. With 0.05 left
    // and most = 0.04, the first call moves 0.04 and returns false; the next has 0.01 left, lands
    // exactly and returns true.
    const Vec3 at = node.localPosition(), way = target - at;
    const float length = glm::length(way);
    node.SetLocalPosition(length <= most ? target : at + way / length * most);
    const Vec3 rest = target - node.localPosition();
    return glm::dot(rest, rest) < kArrivedSquared;
}

// Height in whole hundredths, cut toward zero: 1.289 gives 128, so units closer than a hundredth
// can share a key.
int SortKeyOf(const UnitBase& unit) { return static_cast<int>(unit.node().localPosition().y * 100); }

EDir DirOf(kit::Direction direction) {
    switch (direction) {
        case kit::Direction::Right: return EDir::RIGHT;
        case kit::Direction::Up: return EDir::UP;
        case kit::Direction::Left: return EDir::LEFT;
        case kit::Direction::Down: return EDir::DOWN;
    }
    return EDir::NONE;
}

}  // namespace

// Built on the first call and kept until the program ends, so its contents carry over from level
// to level unless Build or a caller resets them.
DataConfig& DataConfig::Ins() {
    static DataConfig ins;
    return ins;
}

PushBoxGame* PushBoxGame::Ins = nullptr;
SokobanUIManager* SokobanUIManager::Ins = nullptr;

// Units

void UnitBase::OnCreated() {
    _sr = &node().ChildAt(0).Get<SpriteRenderer>();
    if (_unitType == EUnitType::TARGET) _sr->sortingLayer = SortingLayer::Ground;
}

// Puts the unit down at once, without touching the state machine. A unit in MOVE would go on
// toward its old _targetPos, so callers use this on new or standing units.
void UnitBase::SetTile(uint16_t x, uint16_t y) {
    _tile = {x, y, 0};
    node().SetLocalPosition(PositionOf(_tile));
}

void MovingUnit::OnCreated() {
    UnitBase::OnCreated();
    // Fetched before the machine is switched to IDLE, because entering a state runs OnEnter, which
    // reads _audio.
    _audio = node().TryGet<AudioSource>();
    _fsm.RegistState(EState::IDLE, [this](EState) { OnEnter(); });
    _fsm.RegistState(
        EState::MOVE, [this](EState) { OnEnter(); }, {}, [this](EState, float dt) { MoveUpdate(dt); });
    _fsm.SwitchState(EState::IDLE);
}

void MovingUnit::OnStarted() {
    if (_audio) _audio->volume = FrameActions::sound_sound();
}

// _tile keeps the tile being left until the unit lands; during the step the destination is known
// only from _toTilePos.
void MovingUnit::Head(Vec3 toTile) {
    _toTilePos = toTile;
    _targetPos = PositionOf(toTile);
    _fsm.SwitchState(EState::MOVE);
}

void MovingUnit::MoveUpdate(float deltaTime) {
    if (!StepToward(node(), _targetPos, _moveSpeed * deltaTime)) return;
    // Set before Arrived, since both overrides work from _tile: the box tests it for a target and
    // the figure plans its next step from it.
    _tile = _toTilePos;
    Arrived();
}

void Box::SetTile(uint16_t x, uint16_t y) {
    UnitBase::SetTile(x, y);
    TileChanged();
}

// Asking the handler is more than a query: on a target it also checks whether the level is won.
// Without a handler, as while Build places the boxes, the flag and the picture stay as they are.
void Box::TileChanged() {
    if (!onBoxOnTileHandler) return;
    _isOnTarget = onBoxOnTileHandler(*this, _tile);
    _sr->sprite = _imgSprites[_isOnTarget ? 1 : 0];
}

void Box::OnEnter() {
    _isMove = _fsm.curState() == EState::MOVE;
    if (_isMove && _audio && Preferences::GetInt(kSoundKey, 0) == 1) _audio->Play();
}

// The effect appears only on going from plain floor to a target; a push from one target straight
// to another shows none. IDLE comes last, so the box still counts as moving while the handler
// runs.
void Box::Arrived() {
    const bool wasOnTarget = _isOnTarget;
    TileChanged();
    if (!wasOnTarget && _isOnTarget && effect) node().Child("Effect", effect);
    _fsm.SwitchState(EState::IDLE);
}

void Role::OnEnter() {
    _isMove = _fsm.curState() == EState::MOVE;
    if (!_audio) return;
    if (_isMove) {
        _audio->Stop();
        _audio->Play();
    } else if (_audio->playing()) {
        _audio->Stop();
    }
}

// During a step the direction is only stored, and CheckMove reads it on arrival. That is how a
// held direction walks on and how NONE stops the figure at the next tile.
void Role::Move(EDir dir) {
    _dir = dir;
    if (_fsm.curState() != EState::MOVE) CheckMove();
}

// The handler may start a push and record it for undo, so it must be asked once per step, and an
// allowed step must be followed by Head.
void Role::CheckMove() {
    const bool allowed = _dir != EDir::NONE && checkMoveEnableHandler &&
                         checkMoveEnableHandler(_tile, _tile + Vec3{StepOf(_dir), 0}, _dir);
    if (!allowed) {
        _fsm.SwitchState(EState::IDLE);
        return;
    }
    Head(_tile + Vec3{StepOf(_dir), 0});
}

void Role::Arrived() { CheckMove(); }

void DestroyOnPlayOver::OnCreated() {
    if (auto* particles = node().TryGet<ParticleSystem>()) particles->Play();
    node().Destroy(time);
}

// The board

void PushBoxGame::OnStarted() {
    DataConfig::Ins().CurLevel = 1;
    StartGame();
    // The opening level is named as every later one is, though its music waits for a level to be chosen.
    if (SokobanUIManager::Ins) SokobanUIManager::Ins->SetLevelText();
}

// Cleared only if it still points here, so a newer board that has already registered itself is not
// lost.
void PushBoxGame::OnDestroyed() {
    if (Ins == this) Ins = nullptr;
}

void PushBoxGame::StartGame() { Build(LoadLevel(DataConfig::Ins().CurLevel)); }

void PushBoxGame::Build(LevelModel level) {
    // A separate list, because destroying the nodes may change the children being walked over.
    const std::vector<Node> old = _elements.children();
    for (auto child = old.rbegin(); child != old.rend(); ++child) child->Destroy();
    DataConfig& data = DataConfig::Ins();
    Log::Info(fmt::format("当前第{}关", data.CurLevel));
    if (SokobanUIManager::Ins) SokobanUIManager::Ins->levelWon = false;
    // Records hold indices into _dynamicUnitList, which is emptied below, so none may survive into
    // the new level.
    data.recordStack = {};
    _unitList.clear();
    _dynamicUnitList.clear();
    _lv = std::move(level);

    // The floor under every tile that the figure may reach; it is scenery, not a unit.
    const Placing start = StartOf(_lv);
    // A flood fill from the figure's tile. `floors` doubles as the visited set, so a tile is
    // queued once. Boxes do not stop the fill, so there is floor under them too.
    std::vector<Int2> open{start.figure}, floors{start.figure};
    while (!open.empty()) {
        const Int2 tile = open.back();
        open.pop_back();
        for (EDir dir : kDirs) {
            const Int2 next = tile + StepOf(dir);
            if (_lv.IsBlock(next.x, next.y) || std::ranges::find(floors, next) != floors.end()) continue;
            // Bounds the fill where the walls leave a gap.
            if (next.x < 0 || next.y < 0 || next.x >= 2 * MAP_SIZE || next.y >= 2 * MAP_SIZE) continue;
            floors.push_back(next);
            open.push_back(next);
        }
    }
    for (const Int2& tile : floors) _elements.Child("Floor", floor).SetLocalPosition(PositionOf(Vec3{tile, 0}));

    // Targets never move, so they are ordered once here and kept out of _unitList, which DepthSort
    // orders anew as units walk.
    SortTool<UnitBase*> targets;
    for (const AUnitVO& unit : _lv.targets) {
        UnitBase* made = AddUnit(target, unit.x, unit.y, false);
        targets.AddItem(SortKeyOf(*made), made);
    }
    const std::vector<UnitBase*> sorted = targets.Sort(true);
    for (size_t i = 0; i < sorted.size(); ++i) sorted[i]->SetSortValue(static_cast<int>(i) + 1);
    for (const AUnitVO& unit : _lv.blocks) AddUnit(block, unit.x, unit.y, true);
    for (const AUnitVO& unit : _lv.boxes) AddUnit(box, unit.x, unit.y, true);
    // Only now, so that a box placed on a target starts with its plain look.
    for (UnitBase* unit : _dynamicUnitList)
        static_cast<Box*>(unit)->onBoxOnTileHandler = [this](Box& box, Vec3 tile) {
            return OnBoxOnTileHandler(box, tile);
        };
    // Must follow the loop above, which casts every moving unit to Box. It also puts the figure
    // behind the boxes in _dynamicUnitList.
    for (const AUnitVO& unit : _lv.roles) _role = static_cast<Role*>(AddUnit(role, unit.x, unit.y, true));
    // Shifts the grid by half the map, so that tile (MAP_SIZE / 2, MAP_SIZE / 2) lies on the
    // parent's origin.
    const float corner = -TILE_SIZE * (MAP_SIZE / 2);
    _elements.SetLocalPosition(Vec3{corner, corner, 0});
    _role->checkMoveEnableHandler = [this](Vec3 from, Vec3 to, EDir dir) {
        return CheckMoveEnableHandler(from, to, dir);
    };
}

// `add2List` decides only about sorting for drawing; whether the unit joins the moving units
// depends on the type set in its template.
UnitBase* PushBoxGame::AddUnit(const Template& from, uint16_t tileX, uint16_t tileY, bool add2List) {
    UnitBase& unit = _elements.Child(from.name(), from).Get<UnitBase>();
    unit.SetTile(tileX, tileY);
    if (add2List) _unitList.push_back(&unit);
    if (unit._unitType == EUnitType::ROLE || unit._unitType == EUnitType::BOX) _dynamicUnitList.push_back(&unit);
    return &unit;
}

// A walking box holds two tiles: going from (3,2) to (4,2) it is found at both, so nothing can
// enter either until it lands.
Box* PushBoxGame::GetBox(uint16_t tileX, uint16_t tileY) {
    const Vec3 tile{tileX, tileY, 0};
    for (UnitBase* unit : _dynamicUnitList) {
        if (unit->_unitType != EUnitType::BOX) continue;
        auto* box = static_cast<Box*>(unit);
        if (box->_tile == tile || (box->_isMove && box->_toTilePos == tile)) return box;
    }
    return nullptr;
}

// Decides on the step and, if a box is in the way, starts the push as well. For a figure going
// from (2,3) to (3,3) with a box there, (4,3) must hold neither wall nor box. A box still walking
// refuses the step.
bool PushBoxGame::CheckMoveEnableHandler(Vec3 startTile, Vec3 endTile, EDir dir) {
    const auto x = static_cast<uint16_t>(endTile.x), y = static_cast<uint16_t>(endTile.y);
    if (_lv.IsBlock(x, y)) return false;
    Box* pushed = GetBox(x, y);
    if (!pushed) return true;
    if (pushed->_isMove) return false;
    const Int2 beyond = Int2{x, y} + StepOf(dir);
    const auto bx = static_cast<uint16_t>(beyond.x), by = static_cast<uint16_t>(beyond.y);
    if (_lv.IsBlock(bx, by) || GetBox(bx, by)) return false;
    const auto index = std::ranges::find(_dynamicUnitList, pushed) - _dynamicUnitList.begin();
    // Only pushes are recorded, with both tiles as they were before. Undo therefore also takes
    // back the steps walked since that push. The index stays valid because the list keeps its
    // order until the next Build.
    DataConfig::Ins().recordStack.push({dir, Vec2{startTile}, Vec2{x, y}, static_cast<int>(index)});
    pushed->StartMove(pushed->_tile + Vec3{StepOf(dir), 0});
    return true;
}

bool PushBoxGame::OnBoxOnTileHandler(Box&, Vec3 tile) {
    if (!_lv.IsTarget(static_cast<int>(tile.x), static_cast<int>(tile.y))) return false;
    CheckLevelPass();
    return true;
}

// Tests the boxes, not the targets: with more targets than boxes, the level is won once every box
// stands on one.
void PushBoxGame::CheckLevelPass() {
    for (UnitBase* unit : _dynamicUnitList)
        if (unit->_unitType == EUnitType::BOX && !_lv.IsTarget(unit->tile().x, unit->tile().y)) return;
    WinPanel();
}

void PushBoxGame::WinPanel() {
    if (SokobanUIManager::Ins) SokobanUIManager::Ins->GameOver(true);
}

bool PushBoxGame::anyMoving() const {
    return _role->_isMove || std::ranges::any_of(_dynamicUnitList, [](UnitBase* unit) {
               return unit->_unitType == EUnitType::BOX && static_cast<Box*>(unit)->_isMove;
           });
}

// Boxes come in the order of _dynamicUnitList, and a walking unit is given at the tile it is
// leaving.
Placing PushBoxGame::placing() const {
    Placing placing{_role->tile(), {}};
    for (UnitBase* unit : _dynamicUnitList)
        if (unit->_unitType == EUnitType::BOX) placing.boxes.push_back(unit->tile());
    return placing;
}

void PushBoxGame::OnClickRevoke() {
    if (SokobanUIManager::Ins) SokobanUIManager::Ins->PlayClick();
    // Undone in the middle of a step, the units would finish it after being put back.
    auto& records = DataConfig::Ins().recordStack;
    if (records.empty() || anyMoving()) return;
    const RecordVO record = records.top();
    records.pop();
    _role->SetTile(static_cast<uint16_t>(record.roleTile.x), static_cast<uint16_t>(record.roleTile.y));
    // For a box this runs Box::SetTile, so its picture and _isOnTarget follow it back.
    _dynamicUnitList.at(record.boxIdx)
        ->SetTile(static_cast<uint16_t>(record.boxTile.x), static_cast<uint16_t>(record.boxTile.y));
}

// One press makes at most one step. The first Move starts it if the figure stands; the closing
// Move(NONE) then only clears the held direction, so the figure stops on arrival. If it was
// already walking, the press just ends the held direction. Further presses are ignored for
// jianGeTime seconds.
void PushBoxGame::OnClickArrow(int eDir) {
    if (SokobanUIManager::Ins) SokobanUIManager::Ins->PlayClick();
    if (!isCanMove) return;
    isCanMove = false;
    _role->Move(static_cast<EDir>(eDir));
    After(jianGeTime, [this] { isCanMove = true; });
    _role->Move(EDir::NONE);
}

// The longer axis wins and a tie goes to the vertical: (-0.8, 0.3) is LEFT, (0.5, 0.5) is UP. The
// direction stays held until another value replaces it.
void PushBoxGame::OnStickValueChange(Vec2 value) {
    if (glm::dot(value, value) < kStickDeadSquared) return _role->Move(EDir::NONE);
    if (std::abs(value.x) > std::abs(value.y)) return _role->Move(value.x < 0 ? EDir::LEFT : EDir::RIGHT);
    _role->Move(value.y < 0 ? EDir::DOWN : EDir::UP);
}

void PushBoxGame::OnFrame() {
    // Undo takes the whole frame: arrows and sorting wait for the next one.
    if (Input().KeyDown(Key::Escape)) return OnClickRevoke();
    // Keys are taken in the frame that they went down in, so that none is lost between fixed steps.
    if (const auto direction = kit::PressedDirection()) OnClickArrow(static_cast<int>(DirOf(*direction)));
    DepthSort();
}

// Repeated each frame because a walking unit's height changes between tiles. Orders run from 1
// without gaps.
void PushBoxGame::DepthSort() {
    SortTool<UnitBase*> tool;
    for (UnitBase* unit : _unitList) tool.AddItem(SortKeyOf(*unit), unit);
    const std::vector<UnitBase*> sorted = tool.Sort(true);
    for (size_t i = 0; i < sorted.size(); ++i) sorted[i]->SetSortValue(static_cast<int>(i) + 1);
}

// The screen

int SokobanUIManager::HighLevel() { return Preferences::GetInt(kMaxLevelKey, 1); }
void SokobanUIManager::SetHighLevel(int level) { Preferences::SetInt(kMaxLevelKey, level); }

void SokobanUIManager::OnDestroyed() {
    if (Ins == this) Ins = nullptr;
}

void SokobanUIManager::OnStarted() {
    play_.Begin(node(), canvas);
    if (QZController::UI) QZController::UI->EnableRankPanel = false;
    // Must come before FitScreen, which measures through this camera and falls back to the main
    // one if none is set.
    DataConfig::Ins().mainCamera = SteroController::CurrentCamera;
    FitScreen();
    UpdateSelectSuo();
    bgmSource->volume = FrameActions::sound_music();
    clickSource->volume = FrameActions::sound_sound();
    if (QZController::UI) FrameActions::AddTopRightTop(SelectButton);
}

void SokobanUIManager::FitScreen() {
    const Camera* camera = DataConfig::Ins().mainCamera ? DataConfig::Ins().mainCamera.get() : Camera::Main();
    const Vec2 screen = Screen::size();
    // orthographicSize is half the visible height: a size of 5 on a 1920 by 1080 screen gives a
    // height of 10 and a width of about 17.8.
    const float height = 2 * camera->orthographicSize, width = height * screen.x / screen.y;
    DataConfig::Ins().cameraSize = {width, height};
    Log::Info(fmt::format("屏幕大小 w:{}  h:{}   size:[{}, {}]", screen.x, screen.y, width, height));
}

std::vector<bool> SokobanUIManager::open() const {
    std::vector<bool> open;
    // Level numbers start at 1 and `i` at 0, so a highest level of 3 opens indices 0, 1 and 2.
    for (int i = 0; i < DataConfig::Ins().MaxLevel; ++i) open.push_back(i < HighLevel());
    return open;
}

// The picker receives the highest level when it is made, so it is replaced here whenever a win
// stores a new value. It starts hidden, and OpenSelect shows it.
void SokobanUIManager::UpdateSelectSuo() {
    Log::Info(fmt::format("Sokoban Max Level : {}", HighLevel()));
    if (picker) picker.Destroy();
    picker = kit::LevelPicker(
                 canvas.get()->node(), DataConfig::Ins().MaxLevel, HighLevel(),
                 [this](int level) {
                     toggleOn = level;
                     StartGameSelect();
                 },
                 kPickerColumns)
                 .Hide();
}

void SokobanUIManager::OpenSelect() {
    PlayClick();
    // The board would stand in front of the choice, and its keys would still walk the panda.
    PushBoxGame::Ins->node().Hide();
    picker.Show();
}

void SokobanUIManager::StartGameSelect() {
    DataConfig& data = DataConfig::Ins();
    // The toggle's index counts from 0, so index 4 is level 5. With no choice made, the current
    // level is built again.
    if (toggleOn) data.CurLevel = 1 + *toggleOn;
    Log::Info(fmt::format("StartGameSelect curLevel: {}", data.CurLevel));
    PushBoxGame::Ins->node().Show();
    PushBoxGame::Ins->StartGame();
    bgmSource->Play();
    SetLevelText();
}

void SokobanUIManager::OnClickNext() {
    DataConfig& data = DataConfig::Ins();
    // After the last level the first comes again, as the panel's "play again" says.
    data.CurLevel = data.CurLevel + 1 > data.MaxLevel ? 1 : data.CurLevel + 1;
    PushBoxGame::Ins->StartGame();
    bgmSource->Play();
    SetLevelText();
}

void SokobanUIManager::SetLevelText() {
    const int level = DataConfig::Ins().CurLevel;
    levelText->text = Tr("第{0}关", level);
    levelPlaque.Show();
    play_.SetLevel(level);
}

void SokobanUIManager::GameOver(bool isWin) {
    bgmSource->Stop();
    // Build clears this again when the next level is set up.
    levelWon = isWin;
    wonTitleShown = nextBtnShown = isWin;
    lostTitleShown = repalyBtnShown = !isWin;
    if (!isWin) {
        gameContextText = "很遗憾，闯关失败！";
        repalyBtnLabel = "重新开始";
        play_.GameOver(kit::Outcome::Lost, "游戏结束");
        return;
    }
    const DataConfig& data = DataConfig::Ins();
    // Winning level 5 with 5 as the highest stores 6. Replaying level 2 with 6 stored gives 3 >=
    // 6, which is false, so progress is never lowered.
    if (data.CurLevel + 1 >= HighLevel()) {
        SetHighLevel(data.CurLevel + 1);
        UpdateSelectSuo();
    }
    const bool more = data.CurLevel < data.MaxLevel;
    gameContextText = more ? "恭喜你，闯关成功！" : "恭喜你，通关成功！";
    nextBtnLabel = more ? "下一关" : "再玩一次";
    play_.LevelWon([this] { OnClickNext(); }, "下一关", gameContextText);
}

void Ground::OnStarted() {
    auto& sprite = node().Get<SpriteRenderer>();
    sprite.drawMode = SpriteDrawMode::Sliced;
    // Read once. cameraSize is zero until SokobanUIManager::OnStarted has run FitScreen, so that
    // component has to start first.
    sprite.size = DataConfig::Ins().cameraSize;
}

}  // namespace orvanta::push_boxes
