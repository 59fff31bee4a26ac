/*
 * Runs a block puzzle in which pieces are dragged from a tray onto a square board. After a short
 * opening, StartGame empties the board and fills the tray; while a piece is held, curItem_ names
 * its slot, and OnFrame keeps working out the cell under it and whether it fits there. OnEndDrag
 * acts on that last answer: it fills the cells, clears what is complete, refills the slot and
 * looks for the end of the game. The filled cells in board_ and the nodes in chessChildObj_
 * describe the same board and have to change together.
 */
#include "block_game.h"

#include "engine/base/log.h"
#include "engine/platform/preferences.h"
#include "engine/ui/pointer_events.h"
#include "engine/ui/screen_space.h"

namespace orvanta::block_placement {
namespace {

constexpr float kOpeningSeconds = 0.2f, kTrayScale = 0.6f, kLiftSeconds = 0.1f;
/// The removal of a cleared block: its points rise, it fades and shrinks, and then it goes.
constexpr float kClearSeconds = 0.3f, kPointsRise = 50, kClearedAlpha = 0.2f, kClearedScale = 0.4f;

std::string BrickSprite(int color) { return fmt::format("brick_{}", color); }

}  // namespace

// Gives 1 while no best score has been saved.
int BlockController::HighLevel() { return Preferences::GetInt(kBestKey, 1); }

void BlockController::OnStarted() {
    play_.Begin(node(), canvas);
    bgmAudio->Play();
    for (int slot = 0; slot < kTraySlots; ++slot) {
        FiguresItem& item = items_[slot];
        item.node = ChessBoardTrans.Find(fmt::format("Item{}", slot));
        auto& events = item.node.Find("Hit").Get<PointerEvents>();
        events.onBeginDrag.Add([this, slot](const PointerEvent& event) { BeginDrag(slot, event.pressPosition); });
        // A second finger on another piece moves nothing while one is held.
        events.onDrag.Add([this, slot](const PointerEvent& event) {
            if (slot == curItem_) Drag(event.position);
        });
        events.onEndDrag.Add([this, slot](const PointerEvent& event) {
            if (slot != curItem_) return;
            // Brings gridIndex_ and isCanDown_ up to the point of release, since OnEndDrag places
            // the piece by these two.
            Drag(event.position);
            OnEndDrag();
        });
    }
    Start(Opening());
}

// The start positions have to be read before StartGame, because dealing a piece puts it back at
// its own. Until started_ is set, BeginDrag refuses every press.
Routine BlockController::Opening() {
    co_await Seconds(kOpeningSeconds);
    for (FiguresItem& item : items_) item.startPosition = item.node.anchoredPosition();
    started_ = true;
    StartGame();
}

void BlockController::StartGame() {
    isGameOver_ = isCanDown_ = false;
    board_ = Board();
    for (auto& [cell, block] : chessChildObj_) block.Destroy();
    chessChildObj_.clear();
    ShowMarkers({});
    for (FiguresItem& item : items_) Init(item);
}

// Blocks are added row by row, and OnEndDrag pairs block i with covered cell i, so this order has
// to match that of Board::Covered.
void BlockController::Init(FiguresItem& item) {
    for (const Node& block : item.blocks) block.DestroyNow();
    item.blocks.clear();
    item.figure = Figures()[Random().Range(0, static_cast<int>(Figures().size()))];
    item.color = Random().Range(0, kColors);
    const Int2 reference = item.figure.Reference();
    for (int i = 0; i < item.figure.rows; ++i)
        for (int j = 0; j < item.figure.columns; ++j) {
            if (!item.figure.At(i, j)) continue;
            const Node block = Node::Instantiate(brick, item.node);
            block.Get<Image>().sprite = BrickSprite(item.color);
            // The reference holds a row in x and a column in y, and rows run downwards. With the
            // reference 1, 1, the cell in row 0 and column 2 lies one pitch right and one pitch
            // up.
            block.At(kPitch * Vec2{j - reference.y, reference.x - i});
            item.blocks.push_back(block);
        }
    ResetPos(item);
}

void BlockController::ResetPos(FiguresItem& item) const {
    // Centred in its place, however many columns and rows it has.
    Vec2 at = item.startPosition;
    // With an even number of columns no column is the middle one, so the piece moves by half a
    // cell at tray scale: 0.5 * 0.6 = 0.3 of a pitch.
    if (item.figure.columns % 2 == 0) at.x -= kPitch * 0.5f * kTrayScale;
    if (item.figure.rows % 2 == 0) at.y += kPitch * 0.5f * kTrayScale;
    // A piece let go within the 0.1 seconds of its lift would otherwise go on growing to full size
    // in the tray.
    Tween::KillAll(item.node);
    item.node.At(at).SetScale(kTrayScale);
}

void BlockController::BeginDrag(int slot, Vec2 screenPoint) {
    // Only one piece can be held: while curItem_ names a slot, a press on another is ignored.
    if (!started_ || isGameOver_ || curItem_ >= 0) return;
    curItem_ = slot;
    const Node held = items_[slot].node;
    grip_ = kit::Grip::Take(held, screenPoint);
    Tween(held).Scale(1, kLiftSeconds);
}

void BlockController::Drag(Vec2 screenPoint) {
    if (curItem_ < 0) return;
    grip_->Follow(screenPoint);
    OnFrame();
}

void BlockController::OnFrame() {
    if (curItem_ < 0 || isGameOver_) return;
    const Vec2 boardPosition = layout.PositionOf({0, 0}) + Vec2{-kPitch, kPitch};
    const Vec2 at = items_[curItem_].node.anchoredPosition();
    gridIndex_ = {GetGridIndex(at.x, boardPosition.x, false, kPitch),
                  GetGridIndex(at.y, boardPosition.y, true, kPitch)};
    const Figure& figure = items_[curItem_].figure;
    isCanDown_ = board_.Fits(figure, gridIndex_);
    if (isCanDown_) ShowMarkers(Board::Covered(figure, gridIndex_));
    if ((isCanDown_ && gridIndex_.x != lastGridIndex_.x) || gridIndex_.y != lastGridIndex_.y) {
        kit::PlayEffect("click");
        lastGridIndex_ = gridIndex_;
    }
}

// Hides every marker before showing the given ones, so an empty list clears the board of them. The
// marker has to stay child 0 of its cell, even when a placed block becomes a child of the same
// cell.
void BlockController::ShowMarkers(const std::vector<Int2>& cells) {
    for (int x = 0; x < Board::kSide; ++x)
        for (int y = 0; y < Board::kSide; ++y) CellNode({x, y}).ChildAt(0).SetActive(false);
    for (const Int2& cell : cells) CellNode(cell).ChildAt(0).SetActive(true);
}

void BlockController::OnEndDrag() {
    if (curItem_ < 0) return;
    FiguresItem& item = items_[curItem_];
    kit::PlayEffect(isCanDown_ ? "placed" : "refused");
    if (isCanDown_ && !isGameOver_) {
        isCanDown_ = false;
        ShowMarkers({});
        const std::vector<Int2> cells = Board::Covered(item.figure, gridIndex_);
        for (size_t i = 0; i < cells.size(); ++i) {
            const Node block = item.blocks[i], cell = CellNode(cells[i]);
            board_.Fill(cells[i]);
            block.SetParent(cell, Keep::Local);
            block.At(0, 0).SetScale(1);
            chessChildObj_[{cells[i].x, cells[i].y}] = block;
        }
        // The blocks belong to the board's cells now. The empty list tells the code below to deal
        // a new piece, and keeps Init from destroying the blocks just placed.
        item.blocks.clear();
        Eliminate();
        LogBoard();
    }
    curItem_ = -1;
    grip_.reset();
    ResetPos(item);
    if (item.blocks.empty()) Init(item);
    // Comes after the slot is refilled, so that the new piece counts among those that may still
    // fit.
    CheckGameOver();
}

// Writes one line for each y, starting at 0, with 1 for a filled cell; called after Eliminate, it
// shows the board with the cleared cells already empty.
void BlockController::LogBoard() const {
    std::string rows;
    for (int y = 0; y < Board::kSide; ++y) {
        rows += '\n';
        for (int x = 0; x < Board::kSide; ++x) rows += board_.Filled({x, y}) ? '1' : '0';
    }
    Log::Info("The board:" + rows);
}

void BlockController::Eliminate() {
    for (const Cleared& cleared : board_.CheckEliminate()) {
        Destroy(chessChildObj_[{cleared.cell.x, cleared.cell.y}], cleared.points);
        SetScore(cleared.points);
    }
    // Drops the entries of cells that are no longer filled. Their nodes are still fading, and the
    // map is to hold only blocks that stand on the board.
    for (auto it = chessChildObj_.begin(); it != chessChildObj_.end();)
        it = board_.Filled({it->first.first, it->first.second}) ? std::next(it) : chessChildObj_.erase(it);
}

void BlockController::Destroy(Node block, int points) {
    if (!block) return;
    const Node text = block.Find("Points");
    text.Get<Text>().text = fmt::format("+{}", points);
    text.Show().At(0, 0);
    Tween(text).MoveBy(Vec2{0, kPointsRise}, kClearSeconds);
    Tween(block).Fade(kClearedAlpha, kClearSeconds).And().Scale(kClearedScale, kClearSeconds);
    // The tweens take 0.3 seconds each and the block goes after 0.6, so it is not removed before
    // they are done.
    block.Destroy(2 * kClearSeconds);
}

// Takes the points to add, not a new total; the text shows the total read back from play_.
void BlockController::SetScore(int addScore) {
    kit::PlayEffect("hit");
    play_.AddScore(addScore);
    socreText->text = std::to_string(play_.score());
}

// The game goes on as long as at least one piece of the tray fits somewhere on the board.
void BlockController::CheckGameOver() {
    ShowMarkers({});
    if (std::ranges::any_of(items_, [this](const FiguresItem& item) { return board_.FitsAnywhere(item.figure); }))
        return;
    isGameOver_ = true;
    GameOver();
}

void BlockController::GameOver() {
    bgmAudio->Stop();
    play_.GameOver(kit::Outcome::Ended, "游戏结束");
    // Saved before the text below reads HighLevel(), so a score of 150 over a best of 120 is shown
    // as 150 in both places.
    if (play_.score() > HighLevel()) Preferences::SetInt(kBestKey, play_.score());
    gameContextText->text = Tr("游戏结束 \n\n你的得分：{0}\n最高分：{1}", play_.score(), HighLevel());
}

// Needs no second opening, as the tray's start positions are already known.
void BlockController::OnClickStart() {
    bgmAudio->Play();
    gameOverPanel.Hide();
    StartGame();
}

}  // namespace orvanta::block_placement
