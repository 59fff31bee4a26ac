/*
 * Runs the colour-lines game from level file to finished run. Missions loads and checks the
 * levels, timers lead through the start, missions and levels screens, and CreateNewLevel builds
 * the grid of the level that the run names. A press comes in through GridTouch, OnFrame follows
 * the finger while it is down, and the grid's answer goes through Changed, which plays the sounds
 * and redraws. The run and the grid hold the state; the nodes are a picture of it that Draw
 * renews.
 */
#include "lines_game.h"

#include "engine/ui/screen_space.h"

namespace orvanta::colour_lines {
namespace {

// Reads mission, rows and columns, then two cells for each pair until the row ends. Values in
// braces are evaluated left to right, which keeps the reads in file order.
Level ReadLevel(kit::LevelRow& row) {
    constexpr int kMostCells = 12;
    Level level{row.Int(1, Run::kLastDifficulty), row.Int(2, kMostCells), row.Int(2, kMostCells), {}};
    std::vector<bool> taken(level.rows * level.columns);
    while (!row.AtEnd()) {
        const int lastCell = std::ssize(taken) - 1;
        DotPair pair{row.Int(0, lastCell), row.Int(0, lastCell)};
        // Each dot is marked before the next is looked at, so this also catches a pair whose two
        // dots are one cell.
        for (int dot : {pair.first, pair.second}) {
            if (taken[dot]) row.Fail("two dots share a cell");
            taken[dot] = true;
        }
        level.pairs.push_back(pair);
    }
    if (level.pairs.empty()) row.Fail("a level needs a pair of dots");
    // Pressed and Draw index the nine colours by pair number without a check of their own, so a
    // tenth pair would read past the end.
    if (level.pairs.size() > kPairColours.size()) row.Fail("there are more pairs than colours");
    if (const auto fault = UnwinnableBecause(level)) row.Fail(*fault);
    return level;
}

}  // namespace

const std::vector<Color> kPairColours{Color::Hex(0xE8413C), Color::Hex(0x2F7DE1), Color::Hex(0x3DB54A),
                                      Color::Hex(0xF5C518), Color::Hex(0xF28C28), Color::Hex(0x9B59D0),
                                      Color::Hex(0x21C4C4), Color::Hex(0xF06EAA), Color::Hex(0x8D5B3A)};
const Color kMissionColours[4]{Color::Hex(0x4FB3F6), Color::Hex(0x7BD36A), Color::Hex(0xFFB347), Color::Hex(0xF07C9A)};

/// No mission goes past its last level.
const kit::LevelFile<Level> kLevels("colour_lines", "levels/levels", ReadLevel,
                                    {.most = Run::kLastDifficulty * Run::kLastLevel});

std::vector<std::vector<Level>> Missions() {
    std::vector<std::vector<Level>> missions(Run::kLastDifficulty);
    for (const Level& level : kLevels.Load()) {
        auto& mission = missions[level.mission - 1];
        // The screens show the first level's size as the title of the whole mission, so the others
        // have to match it.
        if (!mission.empty() && (mission[0].rows != level.rows || mission[0].columns != level.columns))
            throw kit::LevelError("levels/levels: the levels of a mission share one grid size");
        mission.push_back(level);
    }
    // A mission's last level leads on to the next one.
    for (const auto& mission : missions)
        if (mission.size() < 2) throw kit::LevelError("levels/levels: each mission has a level to play and one more");
    return missions;
}

void GridTouch::OnPointerDown(const PointerEvent& event) { game->Pressed(event.position); }
void GridTouch::OnPointerUp(const PointerEvent&) { game->Released(); }

void GameManager::OnStarted() {
    missions_ = Missions();
    std::vector<int> counts;
    for (const auto& mission : missions_) counts.push_back(static_cast<int>(mission.size()));
    run_.emplace(counts);
    // With isRunning_ off, Pressed and OnFrame return at once, so no path grows after the run is
    // over.
    play_.onOver.Add([this] {
        isRunning_ = false;
        music->Stop();
    });
    play_.Begin(node(), canvas);
    // The clock belongs to the run: level and mission changes, and the level-complete panel, leave it running.
    play_.RunClock(Run::kSeconds, [this] {
        kit::PlayEffect("sfx/lose");
        play_.GameOver(kit::Outcome::Ended);
    });
    play_.SetLevel(run_->levelText());
    LoadStartScreen();
}

// Clears the screen that is up and returns an empty group for the next. Nodes kept from an old
// game screen are gone after this; LoadStartScreen drops the grid first, so gridNode and CellAt
// then answer with nothing.
Node GameManager::Screen(std::string name) {
    for (Node old : screens.children()) old.Destroy();
    return widgets::Group(screens, std::move(name));
}

void GameManager::LoadStartScreen() {
    grid_.reset();
    isRunning_ = false;
    const Node start = Screen("StartGame");
    const Node panel = widgets::Panel(start, "Panel", {0, -40, 760, 520});
    widgets::Title(panel, "彩色连线");
    widgets::Picture(panel, "Picture", "start_picture", {0, -30, 300, 300});
    After(kScreenSeconds, [this] { LoadMissionsScreen(); });
}

void GameManager::LoadMissionsScreen() {
    const Node missions = Screen("Missions(Clone)");
    for (int m = 1; m <= std::ssize(missions_); ++m) {
        const Level& first = missions_[m - 1].front();
        // The factor 380 centres four buttons: mission 1 sits at -570 and mission 4 at 570, with
        // 40 between neighbours.
        Image& button = widgets::Pill(missions, fmt::format("Mission-{}", m), {(m - 2.5f) * 380, -40, 340, 200},
                                      kMissionColours[m - 1]);
        widgets::Label(button.node(), "Title", fmt::format("{}x{}", first.rows, first.columns), {0, 0, 300, 160},
                       {.size = 72, .color = palette::kWhite, .outline = palette::kInk});
    }
    // The run picks the mission of its difficulty by itself.
    After(kScreenSeconds, [this] {
        // The levels screen reads the mission and its level count, so the run has to enter the
        // mission first.
        run_->EnterMission();
        LoadLevelsScreen();
    });
}

void GameManager::LoadLevelsScreen() {
    const Node levels = Screen("Levels(Clone)");
    const int count = run_->levelCount();
    const Level& first = missions_[run_->mission() - 1].front();
    widgets::Label(levels, "TopTitle", fmt::format("{}x{}", first.rows, first.columns), {0, 330, 600, 100},
                   {.size = 64, .color = palette::kWhite, .outline = palette::kInk});
    const int perRow = 7;
    for (int i = 1; i <= count; ++i) {
        const int row = (i - 1) / perRow, column = (i - 1) % perRow;
        // A short last row is centred by its own length. With 18 levels the rows hold 7, 7 and 4,
        // and level 15 stands at (0 - 1.5) * 170 = -255.
        const int inRow = std::min(perRow, count - row * perRow);
        Image& button = widgets::Box(levels, fmt::format("Level-{}", i),
                                     {(column - (inRow - 1) / 2.f) * 170, 180 - row * 170.f, 140, 140},
                                     kMissionColours[run_->mission() - 1]);
        if (run_->unlocked(run_->mission(), i))
            widgets::Label(button.node(), "LevelTitle", std::to_string(i), {0, 10, 120, 90},
                           {.size = 56, .color = palette::kWhite, .outline = palette::kInk});
        else
            widgets::Picture(button.node(), "Lock", "lock", {0, 0, 80, 80});
    }
    After(kScreenSeconds, [this] { LoadGameScreen(); });
}

// CreateNewLevel comes last because it fills nodes made here, such as the cell group, the marker
// and the movements text. The name "Grid" has to stay, since gridNode looks the node up by it.
void GameManager::LoadGameScreen() {
    gameScreen_ = Screen("Game(Clone)");
    const Level& first = missions_[run_->mission() - 1].front();
    widgets::Label(gameScreen_, "MissionTitle", fmt::format("{}x{}", first.rows, first.columns), {-700, 200, 360, 90},
                   {.size = 60, .color = palette::kWhite, .outline = palette::kInk});
    movementsText_ = widgets::Label(gameScreen_, "Movements", "", {-700, 100, 400, 70},
                                    {.size = 40, .color = palette::kWhite, .outline = palette::kInk});
    widgets::TextButton(
        gameScreen_, "RefreshButton", "重来", {700, 100, 260, 110}, [this] { RefreshGrid(); }, palette::kOrange);
    widgets::Card(gameScreen_, "Board", {kGridMiddle.x, kGridMiddle.y, kGridSide + 36, kGridSide + 36});
    const Node grid = widgets::Group(gameScreen_, "Grid", {kGridMiddle.x, kGridMiddle.y, kGridSide, kGridSide});
    grid.Add<Image>(nullptr, colors::kClear);
    grid.Add<GridTouch>().game = this;
    cells_ = widgets::Group(grid, "Contents");
    lines_ = widgets::Group(grid, "GridLines");
    dots_ = widgets::Group(grid, "Dots");
    marker_ = widgets::Picture(grid, "DraggingElement", "dot", {0, 0, 0, 0}).node();
    blackArea = widgets::Shade(gameScreen_, "BlackArea", Color{0, 0, 0, 0.35f});
    blackArea.Hide();
    play_.SetLevel(run_->levelText());
    CreateNewLevel();
}

void GameManager::CreateNewLevel() {
    blackArea.Hide();
    const Level& level = missions_[run_->mission() - 1].at(run_->level() - 1);
    // The grid is replaced before anything is laid out, because CellRect and ShowMovements read
    // it.
    grid_.emplace(level.rows, level.columns, level.pairs);
    ShowMovements();
    play_.SetScore(run_->score());
    cells_.DestroyChildren();
    // Child number and cell index have to agree, since Draw reaches a cell with ChildAt(index);
    // only the name counts from 1.
    for (int index = 0; index < grid_->size(); ++index) {
        const Rect rect = CellRect(index);
        Image& cell =
            widgets::Box(cells_, fmt::format("GridCell-{}", index + 1),
                         {rect.center().x, rect.center().y, rect.size.x - 6, rect.size.y - 6}, Color::Hex(0xEEF3FA));
        widgets::Box(cell.node(), "background", {0, 0, rect.size.x - 6, rect.size.y - 6}, colors::kClear);
    }
    const float side = std::min(CellRect(0).size.x, CellRect(0).size.y) * kDotShare;
    marker_.Size(Vec2{side});
    marker_.Get<Image>().color = kMissionColours[run_->mission() - 1].WithAlpha(kMarkerAlpha);
    marker_.Hide();
    Draw();
    // The mission's last level is never played: the run goes back through the screens to the next mission.
    if (run_->endOfMission()) return LoadStartScreen();
    isRunning_ = true;
}

// Measures from the middle of the grid with y upwards, while rows count downwards. In a 5x5 grid a
// cell is 780 / 5 = 156 wide, and cell 7 is row 1, column 2: its lower left corner is (-78, 78)
// and its centre (0, 156).
Rect GameManager::CellRect(int index) const {
    const Vec2 size{kGridSide / grid_->columns(), kGridSide / grid_->rows()};
    const int row = index / grid_->columns(), column = index % grid_->columns();
    return {Vec2{-kGridSide / 2 + column * size.x, kGridSide / 2 - (row + 1) * size.y}, size};
}

Vec2 GameManager::CellOnScreen(int index) const { return LocalToScreen(gridNode(), CellRect(index).center()); }

// Undoes CellRect: in a 5x5 grid the local point (10, 150) gives column floor(400 / 156) = 2 and
// row floor(240 / 156) = 1, so cell 7. Just outside the left or top edge a plain cast would turn
// -0.3 into 0 and count the point as inside; floor gives -1.
std::optional<int> GameManager::CellAt(Vec2 screenPoint) const {
    if (!grid_) return std::nullopt;
    const Vec2 local = ScreenToLocal(gridNode(), screenPoint);
    const int column = static_cast<int>(std::floor((local.x + kGridSide / 2) / (kGridSide / grid_->columns())));
    const int row = static_cast<int>(std::floor((kGridSide / 2 - local.y) / (kGridSide / grid_->rows())));
    if (row < 0 || column < 0 || row >= grid_->rows() || column >= grid_->columns()) return std::nullopt;
    return row * grid_->columns() + column;
}

void GameManager::Pressed(Vec2 screenPoint) {
    // A press while the game stands still (a panel of the frame is open) is not a move.
    if (!isRunning_ || Time::scale == 0) return;
    const auto index = CellAt(screenPoint);
    if (!index) return;
    // Set for a press on any cell, even one that starts no path, so the marker follows the finger
    // either way.
    pressed_ = true;
    const Grid::Step step = grid_->Press(*index);
    if (step == Grid::Step::Started)
        marker_.Get<Image>().color = kPairColours[grid_->cell(*index).pair].WithAlpha(kTintAlpha);
    Changed(step);
}

// A finger lifted after a join finds pressed_ already off and changes nothing; otherwise the grid
// drops the unfinished path and is redrawn without it.
void GameManager::Released() {
    if (!grid_ || !pressed_) return;
    pressed_ = false;
    marker_.Hide();
    grid_->Release();
    Draw();
}

void GameManager::OnFrame() {
    if (!isRunning_ || !grid_ || !pressed_) return;
    const Vec2 pointer = Input().pointer();
    marker_.Show();
    marker_.At(ScreenToLocal(gridNode(), pointer));
    if (!grid_->drawing()) return;
    // The pointer is read once a frame, so a quick drag can jump over cells. The path goes on when
    // the finger comes back beside its end.
    if (const auto index = CellAt(pointer)) Changed(grid_->MoveTo(*index));
}

void GameManager::Changed(Grid::Step step) {
    using enum Grid::Step;
    // The exchange runs only for a refused step, so other steps leave the flag alone. The flag
    // holds the sound to one in 0.3 seconds while refusals repeat.
    if (step == Refused && !std::exchange(isUnOk_, true)) {
        kit::PlayEffect("refuse");
        After(kRefusalGuard, [this] { isUnOk_ = false; });
    }
    // A join ends the drag though the finger is still down; the next path needs a new press.
    if (step == Joined || step == Won) {
        kit::PlayEffect("join");
        pressed_ = false;
        marker_.Hide();
    }
    ShowMovements();
    Draw();
    // Inside this method the bare name Won is the enumerator, so the call needs `this->`. It
    // follows Draw, so the last path is already drawn when the panel is asked for.
    if (step == Won) this->Won();
}

void GameManager::Won() {
    isRunning_ = false;
    // Comes before SetScore, which shows the score raised here, and opens the level that the
    // panel's callback moves to.
    run_->Won();
    blackArea.Show();
    play_.LevelWon([this] { NextLevel(); }, "下一关", "你真棒！", kit::Play::PanelClock::Runs);
    kit::PlayEffect("sfx/win");
    play_.SetScore(run_->score());
}

// The level number is shown again in all three outcomes. A refusal leaves the present board as it
// is, and the end of the last mission counts as won, unlike the end of the clock.
void GameManager::NextLevel() {
    if (!run_) return;
    const Run::Change change = run_->NextLevel();
    play_.SetLevel(run_->levelText());
    if (change == Run::Change::GameOver) return play_.GameOver(kit::Outcome::Won);
    if (change == Run::Change::Refused) return kit::PlayEffect("locked");
    CreateNewLevel();
}

void GameManager::PreviousLevel() {
    if (run_->PreviousLevel() == Run::Change::Refused) return kit::PlayEffect("locked");
    CreateNewLevel();
}

// Turning pressed_ off ends a drag in progress, so a finger still down draws nothing until it
// presses again. The score and the clock are left alone.
void GameManager::RefreshGrid() {
    if (!grid_) return;
    pressed_ = false;
    marker_.Hide();
    grid_->Refresh();
    ShowMovements();
    Draw();
}

void GameManager::ShowMovements() { movementsText_->text = Tr("Movements : {0}", grid_->movements()); }

// Redraws the board from the grid's state: cell nodes stay and change colour, while line pieces
// and dots are made anew. Line k, pair k and colour k belong together.
void GameManager::Draw() {
    const Level& level = missions_[run_->mission() - 1].at(run_->level() - 1);
    const Vec2 cellSize = CellRect(0).size;
    const float dot = std::min(cellSize.x, cellSize.y) * kDotShare, width = dot * kLineShare;
    // Joined paths tint their cells.
    for (int index = 0; index < grid_->size(); ++index) {
        const Grid::Cell& cell = grid_->cell(index);
        // A dot names its pair even with no path on it, so `used` is asked as well, and -1 is
        // ruled out before it can index the lines.
        const bool joined = cell.used && cell.line != -1 && grid_->lines()[cell.line].joined;
        Image& background = cells_.ChildAt(index).Find("background").Get<Image>();
        background.color = joined ? kPairColours[cell.line].WithAlpha(kTintAlpha) : colors::kClear;
    }
    lines_.DestroyChildren();
    for (int k = 0; k < std::ssize(grid_->lines()); ++k) {
        const std::vector<int>& path = grid_->lines()[k].path;
        for (size_t i = 1; i < path.size(); ++i) {
            Vec2 a = CellRect(path[i - 1]).center(), b = CellRect(path[i]).center();
            // The ends overlap the neighbouring pieces, so that a turn has no notch.
            const Vec2 middle = (a + b) / 2.f, length = glm::abs(b - a) + Vec2{width};
            widgets::Box(lines_, fmt::format("LinePiece-[{},{}]", i - 1, i),
                         {middle.x, middle.y, std::max(length.x, width), std::max(length.y, width)}, kPairColours[k]);
        }
    }
    dots_.DestroyChildren();
    for (int k = 0; k < std::ssize(level.pairs); ++k)
        for (int dotCell : {level.pairs[k].first, level.pairs[k].second}) {
            const Vec2 at = CellRect(dotCell).center();
            const bool joined = grid_->lines()[k].joined;
            Image& picture = widgets::Picture(dots_, fmt::format("Pair{}", k + 1), joined ? "dot_joined" : "dot",
                                              {at.x, at.y, dot, dot}, kPairColours[k]);
            // The number takes the opposite of the pair's colour: 0xE8413C gives 0x17BEC3.
            const Color number = kPairColours[k];
            widgets::Label(
                picture.node(), "Number", std::to_string(k + 1), {0, 0, dot * 0.7f, dot * 0.7f},
                {.size = static_cast<int>(dot * 0.55f), .color = {1 - number.r, 1 - number.g, 1 - number.b, 1}});
        }
    marker_.MoveToLast();
}

}  // namespace orvanta::colour_lines
