/*
 * Runs the game: it deals each level, turns clicks into changes on the cells, and ends the level
 * on the last pair or on the time-out. The digits and the selection hold the state, and the cells
 * only mirror it, so each outcome of a click must be passed on to them. Both endings go through
 * EndLevel, whose routine scores after a short wait; the button of the won panel then leads back
 * to InitLevel.
 */
#include "pairing_game.h"

#include <algorithm>

#include "games/kit/feedback.h"

namespace orvanta::make_ten {
namespace {

constexpr const char* kBestKey = "NumberPairing_TopScore";
/// Real time between the last pair or the time-out and the panel.
constexpr float kClosingSeconds = 0.5f;

}  // namespace

void NumberPairingGameManager::OnStarted() {
    levels_ = LoadLevels();
    play_.Begin(node(), canvas);
    InitLevel();
}

void NumberPairingGameManager::InitLevel() {
    const int last = static_cast<int>(levels_.size()) - 1;
    // Past the last record the board keeps that record's size and pairs, while LevelSeconds takes
    // the true level number and shortens the clock.
    const LevelData& record = levels_[std::min(currentLevel_, last)];
    start_ = true;
    play_.RunClock(LevelSeconds(levels_, currentLevel_), [this] { EndLevel(false); });
    play_.SetLevel(currentLevel_ + 1);
    SetPairNum(record.PairNum);

    const Board board = Board::Deal(record, Random());
    digits_ = board.digits;
    selection_.Clear();
    MakeCells(record, board);
}

void NumberPairingGameManager::MakeCells(const LevelData& record, const Board& board) {
    // The nodes and the references to them go together; `cells_` must follow board order, since
    // clicks and digits share its indices.
    plate.DestroyChildren();
    cells_.clear();
    const float depth = -(QZController::checkData ? QZController::checkData->disPix : 0.f);
    const int columns = record.ConstraintCount;
    const Vec2 middle = Vec2{columns - 1, record.RawCount - 1} / 2.f;
    for (int index = 0; index < record.cells(); ++index) {
        // Centres the board on the plate. With 4 columns and 2 rows the middle is (1.5, 0.5), so
        // cell 0 lands at x = -225 and, with the sign of y turned, y = 75.
        const Vec2 at = (Vec2{index % columns, index / columns} - middle) * NumberItem::kPitch;
        auto& cell = Node::Instantiate({"Cell", NumberItem::Build}, plate).At(at.x, -at.y).Get<NumberItem>();
        cell.SetNumber(board.digits[index]);
        cell.node().Get<Button>().onClick.Add([this, index] { OnCellClick(index); });
        cell.SetUpStereo(depth);
        cells_.emplace_back(cell);
    }
}

void NumberPairingGameManager::SetPairNum(int pairs) {
    pairNum_ = pairs;
    pairNumText->text = Tr("剩余对数：{}", pairs);
}

void NumberPairingGameManager::OnCellClick(int cell) {
    if (!start_) return;
    kit::PlayEffect("sfx/select");
    // Read before Click, which overwrites the selection; the frame to be hidden is on the old
    // cell.
    const int before = selection_.selected();
    switch (selection_.Click(cell, digits_)) {
        case Selection::Outcome::Ignored:
        case Selection::Outcome::Kept: return;
        case Selection::Outcome::Selected:
            if (before >= 0) Cell(before).Select(false);
            return Cell(cell).Select(true);
        // The second cell was never framed, so only the first needs its frame taken away.
        case Selection::Outcome::NoPair: return Cell(before).Select(false);
        case Selection::Outcome::Pair:
            Cell(before).Clear();
            Cell(cell).Clear();
            kit::PlayEffect("sfx/bubble");
            SetPairNum(pairNum_ - 1);
            if (pairNum_ == 0) EndLevel(true);
    }
}

void NumberPairingGameManager::EndLevel(bool won) {
    // The first verdict ends the level: the cells take no more clicks, and the clock stops where it stands.
    start_ = false;
    play_.StopClock();
    // After a pair the selection is already empty; on a time-out a cell may still be framed, and
    // its index must be read before Clear.
    if (selected() >= 0) Cell(selected()).Select(false);
    selection_.Clear();
    Start(ShowResultPanel(won));
}

Routine NumberPairingGameManager::ShowResultPanel(bool won) {
    // A routine of this game, so that it ends with the scene if the child leaves meanwhile.
    co_await RealSeconds(kClosingSeconds);
    const int last = static_cast<int>(levels_.size()) - 1;
    const LevelData& record = levels_[std::min(currentLevel_, last)];
    // Thirds are taken from the record's time, not from the shortened clock: with 70 s left on a
    // record of 100 s, 70 / 33 + 1 = 3 points. The score must be added before the best is kept.
    if (won) play_.AddScore(LevelPoints(play_.secondsLeft(), record.Time));
    const int best = kit::Play::KeepBest(kBestKey, play_.score());
    if (!won) co_return play_.GameOver(kit::Outcome::Lost);

    play_.LevelWon([this] { InitLevel(); }, "闯下一关",
                   Tr("第{}关，恭喜闯关成功!\n分数:{} 最高分:{}", currentLevel_ + 1, play_.score(), best));
    // Raised after the message is made, which names the level just won, and before the button can
    // call InitLevel for the next.
    ++currentLevel_;
}

}  // namespace orvanta::make_ten
