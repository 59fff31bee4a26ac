/*
 * Shows the board and turns drags into swaps. The board's events keep shown_ in step with it by
 * piece id: Show adds an entry, Move slides its node and Clear takes it out, so the handlers are
 * attached before the first piece is made. A drag runs from PressSweet through OnFrame to
 * ReleaseSweet, and an accepted swap starts AllFill, which lets the pieces fall and clears lines
 * until the board is at rest.
 */
#include "sweets_game.h"

#include "games/kit/cell_layout.h"
#include "treatment/treat_manager.h"

namespace orvanta::sweets {
namespace {

constexpr int kSeconds = 180;
constexpr float kCountSeconds = 0.05f;
// The vertical pitch is negative because rows count downwards while y grows upwards.
const auto kCells = kit::CellLayout::Centred({Board::kColumns, Board::kRows}, {kCellSize, -kCellSize});

std::string SpriteOf(Sweet sweet) {
    if (sweet.type == SweetsType::Normal) return fmt::format("sweet_{}", sweet.color);
    return sweet.type == SweetsType::Rainbow ? "rainbow" : "barrier";
}

}  // namespace

Vec2 SweetsGame::PositionOf(Int2 cell) { return kCells.PositionOf(cell); }

Int2 SweetsGame::PointedCell() const { return kit::CellUnder(tray, kCells, Input().pointer()); }

void SweetsGame::OnStarted() {
    Begin(kSeconds);
    board_.onAppeared.Add([this](Sweet sweet, Int2 cell) { Show(sweet, cell); });
    board_.onMoved.Add([this](Sweet sweet, Int2 cell) { Move(sweet, cell); });
    board_.onCleared.Add([this](Sweet sweet) { Clear(sweet); });
    board_.PlaceBarriers();
    Start(AllFill());
}

Routine SweetsGame::AllFill() {
    do {
        // The wait lasts as long as the slide in Move, so each step is seen to its end before the
        // next. Coming before the first Fill, it also gives a swap time to show.
        do co_await Seconds(fillTime);
        while (board_.Fill(Random()));
    } while (board_.ClearAllMatchedSweet(Random()));
}

void SweetsGame::PressSweet() {
    if (pressedSweet_ || !board_.At(PointedCell()).isCandy()) return;
    pressedCell_ = PointedCell();
    pressedSweet_ = board_.At(pressedCell_).id;
    enteredSweet_ = 0;
    // A slide still running would pull the piece away from the pointer.
    shown_.at(pressedSweet_).move.Kill();
    grip_ = kit::Grip::Take(shown_.at(pressedSweet_).node, Input().pointer());
    kit::PlayEffect("sfx/select");
}

void SweetsGame::OnFrame() {
    CountUp();
    // Covers both no drag, as ids start at 1, and a piece cleared while it was held.
    if (!shown_.contains(pressedSweet_)) return;
    grip_->Follow(Input().pointer());
    const Int2 cell = PointedCell();
    // Remembers the last other piece the pointer crossed; empty cells and the held piece itself do
    // not replace it.
    if (const int id = board_.At(cell).id; id != 0 && id != pressedSweet_) {
        enteredSweet_ = id;
        enteredCell_ = cell;
    }
}

void SweetsGame::ReleaseSweet() {
    // Reset before the call to Move, which ignores the pressed piece and would not send it home.
    // If no other piece was entered, enteredSweet_ is 0, CellOf finds nothing, and no swap is
    // tried.
    const int pressed = std::exchange(pressedSweet_, 0);
    const auto home = board_.CellOf(pressed);
    if (!home) return;
    Move(board_.At(*home), *home);
    // Either piece may have fallen or been cleared during the drag.
    if (isOver() || home != pressedCell_ || board_.CellOf(enteredSweet_) != enteredCell_) return;
    if (!Board::IsFriend(pressedCell_, enteredCell_)) return;
    // Set before the swap, since ExchangeSweets clears pieces while it runs and these must score
    // too.
    scoring_ = true;
    if (board_.ExchangeSweets(pressedCell_, enteredCell_, Random())) Start(AllFill());
}

void SweetsGame::Show(Sweet sweet, Int2 cell) {
    const Vec2 position = PositionOf(cell);
    shown_[sweet.id].node = widgets::Picture(tray, "Sweet", SpriteOf(sweet), {position.x, position.y, 92, 92}).node();
}

void SweetsGame::Move(Sweet sweet, Int2 cell) {
    // A held piece may fall on the board meanwhile; its picture stays with the pointer until the
    // release.
    if (sweet.id == pressedSweet_) return;
    Shown& shown = shown_.at(sweet.id);
    shown.move.Kill();
    shown.move = Tween(shown.node).MoveTo(PositionOf(cell), fillTime).With(Ease::Linear);
}

void SweetsGame::Clear(Sweet sweet) {
    // The entry goes at once, while the node lives on until its tween has ended.
    const Node node = shown_.extract(sweet.id).mapped().node;
    widgets::Picture(node, "Sparkle", "ui/sparkle", {20, 20, 70, 70});
    Tween(node).Scale(1.3f, 0.1f).Scale(0, 0.2f).And().RotateBy({0, 0, 120}, 0.2f).Call([node] { node.Destroy(); });
    // Many pieces can be cleared in one frame, but the sound plays only for the first.
    if (std::exchange(lastPopFrame_, Time::frameCount()) != Time::frameCount()) kit::PlayEffect("sfx/pop");
    if (scoring_) TreatManager::LastGameScore = ++playerScore_;
}

void SweetsGame::CountUp() {
    // The score shown trails playerScore_ by single points, more than 0.05 seconds apart, so 20
    // points take at least about a second.
    if ((sinceCount_ += Time::delta()) <= kCountSeconds || score() >= playerScore_) return;
    sinceCount_ = 0;
    AddScore(1);
    TreatManager::LastGameScore = playerScore_;
}

void SweetsGame::OnTimeUp() {
    // Adds the points not yet counted up before the base class ends the game.
    AddScore(playerScore_ - score());
    TimedGame::OnTimeUp();
}

}  // namespace orvanta::sweets
