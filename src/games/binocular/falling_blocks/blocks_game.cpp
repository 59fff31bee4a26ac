/*
 * Drives the falling piece frame by frame: spawn it if there is none, step it down when its time
 * is up, then steer it. A piece that can't step down lands, its full rows go, and listeners hear
 * how many. The well holds the taken cells and landed_ the nodes drawn for them, so both must
 * change together. Nothing moves while isPause is set, which it is until the menu starts play.
 */
#include "blocks_game.h"

#include "core/gamepad/joystick_watcher.h"
#include "games/kit/feedback.h"

namespace orvanta::falling_blocks {
namespace {

using kit::Direction;
using Pad = JoystickWatcher;

constexpr int kStartColumn = 4, kPointsPerRow = 100;
constexpr float kStepSeconds = 0.8f, kDropDivisor = 15, kStickSeconds = 0.1f;

}  // namespace

void BlocksGame::ShownPiece::Place() const {
    for (int i = 0; i < std::ssize(blocks); ++i) blocks[i].At(piece.cell(i));
}

void BlocksGame::Sound(const Asset<AudioClip>& clip) const {
    if (!isMute) kit::PlayEffect(clip);
}

void BlocksGame::DrawPreview() {
    next_.piece = Piece::OfShape(Random().Range(0, Piece::kShapes));
    for (Node& block : next_.blocks) AddSprite(block = previewHolder.Child("Block"), "block_plain", 1);
    dress(next_.blocks);
    next_.Place();
}

void BlocksGame::SpawnShape() {
    // The previewed blocks themselves become the falling piece. They have to be taken over before
    // DrawPreview puts new ones into next_.
    falling_ = next_;
    falling_->piece.pivot = {kStartColumn, variant.topRow};
    for (Node block : falling_->blocks) block.SetParent(blockHolder);
    falling_->Place();
    // Undoes the speed-up that a drop gave the piece before.
    stepTime_ = kStepSeconds;
    sinceStep_ = sinceStick_ = 0;
    DrawPreview();
}

// Moves the falling piece only if the new position fits, so a refused move or turn changes
// nothing. There must be a falling piece.
bool BlocksGame::TryPlace(const Piece& piece) {
    if (!well_.Fits(piece)) return false;
    falling_->piece = piece;
    falling_->Place();
    return true;
}

void BlocksGame::OnFrame() {
    if (isPause) return;
    if (!falling_) SpawnShape();
    if ((sinceStep_ += Time::delta()) > stepTime_) {
        sinceStep_ = 0;
        // Landing leaves no falling piece, so the frame ends here before Steer would use it.
        if (!TryPlace(falling_->piece.Moved({0, -1}))) return Land();
        Sound("fall");
    }
    Steer();
}

bool BlocksGame::TakeRequest(Direction direction, Key key) {
    // Reading a request clears it, so one tap on an arrow acts once.
    return std::exchange(requested_[static_cast<int>(direction)], false) || Input().KeyDown(key);
}

void BlocksGame::Steer() {
    // When left is requested, right isn't read and its request waits for the next frame.
    int sideways = TakeRequest(Direction::Left, Key::Left) ? -1 : TakeRequest(Direction::Right, Key::Right);
    // A held stick moves the piece at most once in 0.1 seconds. A centred stick leaves sideways
    // alone, so a key pressed in the same frame still counts.
    if ((sinceStick_ += Time::delta()) >= kStickSeconds) {
        sinceStick_ = 0;
        if (Pad::XValue > 0 || Pad::HValue > 0) sideways = 1;
        if (Pad::XValue < 0 || Pad::HValue < 0) sideways = -1;
    }
    if (sideways != 0 && TryPlace(falling_->piece.Moved({sideways, 0}))) Sound("sfx/tick");

    const bool padTurn = Input().PadDown(0) && !QZController::UI->IsActiveJoyStick;
    if ((TakeRequest(Direction::Up, Key::Up) || padTurn) && TryPlace(falling_->piece.Turned())) Sound("sfx/flip");
    // One press shortens the step from 0.8 to about 0.053 seconds. A second makes it about 0.004,
    // which comes to a row per frame.
    if (TakeRequest(Direction::Down, Key::Down) || Pad::YValue < 0 || Pad::VValue < 0) stepTime_ /= kDropDivisor;
}

void BlocksGame::Land() {
    const ShownPiece piece = *std::exchange(falling_, std::nullopt);
    landed_.insert(landed_.end(), piece.blocks.begin(), piece.blocks.end());
    const std::vector<int> rows = well_.Land(piece.piece);
    const int count = static_cast<int>(rows.size());
    Sound(rows.empty() ? "sfx/drop" : "sfx/sparkle");
    if (count > 0) kit::ShowPoints(piece.blocks[1], "+" + ToText(kPointsPerRow * count));
    // The indices allow for the rows already removed: the two lowest rows come as 0 and 0. They
    // must therefore be handled in the order given.
    for (int row : rows) RemoveRow(row);

    if (count > 0) {
        score += kPointsPerRow * count;
        highScore = std::max(highScore, score);
        isDataUpdate = true;
    }
    if (isDataUpdate) FrameActions::SetScoreText(score);
    onLanded(count);
    if (well_.height() <= variant.topRow) return;

    isPause = true;
    ++numbersGame;
    onGameOver();
    // The well is full.
    FrameActions::OpenGameoverPanel(Outcome::Lost);
}

void BlocksGame::RemoveRow(int row) {
    // The position is read before the block moves. When row 3 goes, a block from row 4 moves to 3
    // but is still judged as 4 and stays. Removed blocks leave the list at once, so later rows
    // don't shift them while they shrink.
    std::erase_if(landed_, [row](Node block) {
        const Vec2 cell = block.anchoredPosition();
        if (cell.y > row) block.At(cell.x, cell.y - 1);
        if (cell.y == row) Tween(block).Scale(0, 0.2f).With(Ease::InBack).OnComplete([block] { block.Destroy(); });
        return cell.y == row;
    });
}

// The preview survives, as its blocks hang under another holder, and becomes the next falling
// piece. The pause isn't lifted here.
void BlocksGame::Restart() {
    blockHolder.DestroyChildren();
    landed_.clear();
    falling_.reset();
    well_ = Well(variant.columns);
    FrameActions::SetScoreText(score = 0);
}

}  // namespace orvanta::falling_blocks
