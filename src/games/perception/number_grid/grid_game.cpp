/*
 * Runs the number grid from the first level to the final picture. LoadLevel deals a board from the
 * level data read at the start and ShowGrid draws it; ClickCeil then remembers a blank cell and
 * ChooseNums writes a digit into it. The digit that completes the board leads to WinLevel, which
 * moves progress_ on at once, while the next grid waits for NextLevel. Meanwhile OnFrame counts
 * the seconds down and can end the game.
 */
#include "grid_game.h"

#include "games/kit/feedback.h"
#include "games/kit/level_file.h"

namespace orvanta::number_grid {
namespace {

constexpr float kGridHeight = 800, kBoxGap = 10;
constexpr float kCellShare = 0.92f;
constexpr Color kBlue = Color::Hex(0x2F6FD0), kBlank = Color::Hex(0xFFF0B8);

/// The boxes of a grid, as columns by rows of cells: 2 x 2 in a 4 x 4 grid, 3 x 2 in a 6 x 6 one, 3 x 3 in a 9 x 9.
Int2 BoxOf(int side) {
    if (side == 6) return {3, 2};
    // Looks for the largest divisor not above the square root: 8 gives boxes of 4 x 2. A side such
    // as 5 or 7 has none, so the whole grid counts as one box.
    for (int width = static_cast<int>(std::sqrt(side)); width > 1; --width)
        if (side % width == 0) return {side / width, width};
    return {side, side};
}

std::string LevelAsset(int level) { return "levels/level" + std::to_string(level); }

/// A level's file, read whole; one that does not read is a fault.
ShuDuData ReadLevel(int level) {
    const std::string asset = LevelAsset(level);
    const std::optional<ShuDuData> read = GetEntityFromJson(kit::LevelAssetText(asset));
    if (!read) throw kit::LevelError(asset + ": it does not read");
    return *read;
}

/// A file for each level before the final picture. The every-scene test reads them whole.
const bool kRegistered = [] {
    for (int level = 1; level < Progress::kFinalLevel; ++level)
        kit::RegisterLevelFile({"number_grid", LevelAsset(level), [level] { ReadLevel(level); }});
    return true;
}();

}  // namespace

void MainAction::OnStarted() {
    // Every level is read before play begins, so a file that does not read throws here and not in
    // the middle of a game.
    for (int level = 1; level < Progress::kFinalLevel; ++level) levels_.push_back(ReadLevel(level));
    play_.Begin(node(), canvas);
    progress_ = Progress();
    gametime_ = 60;
    ShowScore();
    ShowTime();
    LoadLevel();
    play_.SetLevel(progress_.level());
    nextBtn->onClick.Add([this] { NextLevel(); });
}

void MainAction::LoadLevel() {
    nextImg.Hide();
    chooseImg.Hide();
    currentCeil_.reset();
    if (progress_.finished()) {
        // After the last level there is none to load: the game ends, with the final picture kept.
        play_.GameOver(kit::Outcome::Won, "游戏结束");
        return;
    }
    // Levels count from 1 and the vector from 0.
    const ShuDuData& level = levels_.at(progress_.level() - 1);
    // From here on RePlayLevel is refused, since the win before this load can no longer be taken
    // back.
    progress_.Loaded();
    gametime_ = level.time;
    // Without this, a part of a second left from the last level would shorten the first second of
    // this one.
    second_.Restart();
    ShowTime();
    board_ = Board::Deal(level, Random());
    ShowGrid();
}

// Draws board_ anew. Cell() finds a cell by its position, so the group must be the first child of
// the game node and the cells must be added to it in reading order.
void MainAction::ShowGrid() {
    game.DestroyChildren();
    const Board& board = *board_;
    const int side = board.side();
    const Int2 box = BoxOf(side);
    // The height left after the gaps between boxes, shared among the rows: a side of 9 has 3 boxes
    // down and 2 gaps, so (800 - 20) / 9 is about 86.7.
    const float pitch = (kGridHeight - kBoxGap * (side / box.y - 1)) / side;
    const Node grid = widgets::Group(game, "Grid");
    const auto offset = [&](int index, int perBox) {
        // Measures from the centre, with one gap added for each box already passed. With a side of
        // 4 the pitch is 197.5, so rows 0 and 3 lie at -301.25 and 301.25 before the sign is
        // turned.
        return index * pitch + (index / perBox) * kBoxGap - (kGridHeight - pitch) / 2;
    };
    const int fontSize = static_cast<int>(pitch * 0.6f);
    for (int cell = 0; cell < board.cells(); ++cell) {
        const int row = cell / side, column = cell % side;
        const widgets::Place place{offset(column, box.x), -offset(row, box.y), pitch * kCellShare, pitch * kCellShare};
        const bool blank = board.blank(cell);
        const Node node =
            widgets::Box(grid, "Ceil" + std::to_string(cell), place, blank ? kBlank : palette::kPaper).node();
        // Each cell gets both texts but shows one: the printed number, or the blue text that
        // ChooseNums fills.
        Text& number = widgets::Label(node, "Text", std::to_string(board.num(cell)), {0, 0, pitch * 0.8f, pitch * 0.8f},
                                      {.size = fontSize});
        Text& entered = widgets::Label(node, "BlueText", "", {0, 0, pitch * 0.8f, pitch * 0.8f},
                                       {.size = fontSize, .color = kBlue});
        widgets::Picture(node, "Clicked", "selected", {0, 0, pitch * 1.02f, pitch * 1.02f}).node().Hide();
        number.node().SetActive(!blank);
        entered.node().SetActive(blank);
        if (blank) widgets::Pressable(node, [this, cell] { ClickCeil(cell); });
    }
}

// Clears the mark from every cell, so the callers need not know which one was picked before.
void MainAction::ClickUpCeil() {
    if (!board_) return;
    for (int cell = 0; cell < board_->cells(); ++cell) Cell(cell).Find("Clicked").Hide();
}

void MainAction::ClickCeil(int cell) {
    if (!board_ || !board_->blank(cell)) return;
    ClickUpCeil();
    // Offers just the digits that can occur: a grid of side 4 shows 1 to 4.
    for (int digit = 1; digit <= 9; ++digit)
        chooseImg.Find("Digits/Digit" + std::to_string(digit)).SetActive(digit <= board_->side());
    chooseImg.Show();
    kit::PlayEffect("sfx/select");
    currentCeil_ = cell;
    Cell(cell).Find("Clicked").Show();
}

void MainAction::ChooseNums(int digit) {
    ClickUpCeil();
    kit::PlayEffect("sfx/click");
    if (board_ && currentCeil_) {
        const bool won = board_->SetCeilNums(*currentCeil_, digit);
        Cell(*currentCeil_).Find("BlueText").Get<Text>().text = std::to_string(digit);
        if (won) WinLevel();
    }
    // Closes the panel but leaves currentCeil_ set, so a picked cell counts as waiting for a digit
    // only while the panel is active, as the bot checks.
    chooseImg.Hide();
}

void MainAction::WinLevel() {
    // This moves the level on, so the number shown below is already that of the next level while
    // the solved grid is still on screen.
    progress_.WinLevel();
    ShowScore();
    if (progress_.finished()) {
        overText->text = std::to_string(progress_.score());
        winOverImg.Show();
        kit::Pulse(winOverImg);
    }
    play_.SetLevel(progress_.level());
    kit::PlayEffect("sfx/level_up");
    play_.LevelWon([this] { NextLevel(); }, "下一关", "你真棒！");
}

void MainAction::RePlayLevel() {
    // Progress has to step back before LoadLevel, which takes the level from it. The load deals
    // afresh, so the grid and its blanks may differ from those just solved.
    if (!progress_.RePlayLevel()) return;
    ShowScore();
    winOverImg.Hide();
    play_.SetLevel(progress_.level());
    LoadLevel();
}

void MainAction::NextLevel() {
    // The clock runs on while the level-complete panel is up, so the game may have ended by the
    // time its button is pressed.
    if (play_.over()) return;
    LoadLevel();
    nextImg.Hide();
}

void MainAction::OnFrame() {
    // Keeps the end from being announced again on later frames.
    if (gametime_ <= 0 || play_.over()) return;
    if (!second_.Tick(Time::delta())) return;
    --gametime_;
    ShowTime();
    if (gametime_ > 0) return;
    kit::PlayEffect("sfx/alarm");
    // The final score is handed over before the game is closed.
    play_.SetScore(progress_.score());
    play_.GameOver(kit::Outcome::Lost, "游戏结束");
}

void MainAction::ShowScore() {
    scoreText->text = std::to_string(progress_.score());
    play_.SetScore(progress_.score());
}

void MainAction::ShowTime() {
    gametimeText->text = std::to_string(gametime_);
    play_.Show(kit::Slot::Time, gametimeText->text);
}

}  // namespace orvanta::number_grid
