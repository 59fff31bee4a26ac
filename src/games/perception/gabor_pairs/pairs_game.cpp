/*
 * Runs the pairs game over a list of boards loaded once at the start. StartGame sets the clock,
 * lays out the cards for the current board, then deals a pair, an angle and a contrast to each
 * shown card. Taps then go through OnClickItem, which remembers one selected card and compares it
 * with the next. The last pair found leads to WinLevel, whose panel button calls StartGame again
 * for the next board.
 */
#include "pairs_game.h"

#include "deal.h"
#include "games/kit/feedback.h"
#include "games/kit/level_file.h"

namespace orvanta::gabor_pairs {
namespace {

/// Cards along a side of the board, which keep a size that tells their stripes apart.
constexpr int kMostCells = 10;

/// The boards come round again; four times those shipped.
const kit::LevelFile<Board> kLevels("gabor_pairs", "levels/boards", ReadBoard, {.most = 36});
constexpr int kFirstSeconds = 60, kMoreSecondsPerLevel = 30;
constexpr float kCardShare = 0.93f;

}  // namespace

Board ReadBoard(kit::LevelRow& row) {
    // Braces evaluate from left to right, so the numbers are read in the order they have in the
    // row.
    Board level{row.Int(1, kMostCells), row.Int(1, kMostCells), row.Float(0, 1)};
    if (const auto problem = Unplayable(level)) row.Fail(*problem);
    return level;
}

void GaborZXTManager::OnStarted() {
    levels_ = kLevels.Load();
    play_.Begin(node(), canvas);
    play_.onOver.Add([this] { bgmAudioSource->Stop(); });
    StartGame();
}

void GaborZXTManager::StartGame() {
    play_.TrainingClock(true);
    bgmAudioSource->Play();
    // The 0 shows for its whole second.
    play_.RunClock(kFirstSeconds + curGameLevel_ * kMoreSecondsPerLevel, kit::Countdown::Steps::Frames,
                   kit::Play::ClockEnd::SecondAfterZero, kit::Outcome::Lost);
    LayOutCards();
    DealPairs();
}

void GaborZXTManager::LayOutCards() {
    // Cards are made once and kept, so a click handler is added once per card and its index stays
    // right on later boards.
    const Board& level = levels_[curGameLevel_];
    for (int index = std::ssize(cards_); index < level.cards(); ++index) {
        const Node card = Node::Instantiate({"Card", GaborImageGenerator::Build}, tableTrans);
        card.Get<Button>().onClick.Add([this, index] { OnClickItem(index); });
        cards_.emplace_back(card.Get<GaborImageGenerator>());
    }
    const Vec2 grid{level.columns, level.rows};
    const float pitch = kGridHeight / grid.y;
    tableTrans.Size(grid * pitch + kTableRim);
    for (int index = 0; index < std::ssize(cards_); ++index) {
        // Centres the grid on the table. With 3 columns and 2 rows, card 0 lands at (-1, -0.5)
        // pitches, and the minus on y below makes row 0 the top one.
        const Vec2 at = (Vec2{index % level.columns, index / level.columns} - (grid - 1.f) / 2.f) * pitch;
        cards_[index]->node().At(at.x, -at.y).Size(Vec2{pitch * kCardShare}).SetActive(index < level.cards());
        cards_[index]->ResetState();
    }
}

void GaborZXTManager::DealPairs() {
    const Board& level = levels_[curGameLevel_];
    pairsLeft_ = level.cards() / 2;
    const Deal deal = Deal::Of(level.cards(), Random());
    for (int i = 0; i < level.cards(); ++i) {
        GaborImageGenerator& card = *cards_[i];
        card.Index = deal.pairOfCard[i];
        card.Angle = deal.AngleOfCard(i);
        card.E = level.contrast;
    }
}

void GaborZXTManager::OnClickItem(int index) {
    GaborImageGenerator& card = *cards_[index];
    if (!selected_) {
        // Nothing is selected yet, so this card waits for its partner.
        selected_ = index;
        return card.SetSelect(true);
    }
    // The exchange clears the selection whatever the outcome, so the next tap starts a new pair
    // and a new level starts with none.
    GaborImageGenerator& first = *cards_[*std::exchange(selected_, std::nullopt)];
    first.SetSelect(false);
    // A second tap on the same card just takes the selection back. This must come before the
    // comparison, as a card would match itself and count as a pair.
    if (&first == &card) return;
    if (first.Index != card.Index) return play_.Verdict(card.node(), false);

    first.SetDuiHao();
    card.SetDuiHao();
    kit::PlayEffect("sfx/correct");
    play_.AddScore(1);
    if (--pairsLeft_ == 0) WinLevel();
}

void GaborZXTManager::WinLevel() {
    bgmAudioSource->Stop();
    // Moves on before the panel shows, so its button starts the next board. After the last one the
    // index wraps to 0, which is what marks the whole set as finished.
    curGameLevel_ = (curGameLevel_ + 1) % std::ssize(levels_);
    const bool finished = curGameLevel_ == 0;
    play_.LevelWon([this] { StartGame(); }, finished ? "再玩一次" : "下一关",
                   finished ? "恭喜通关" : "恭喜你，进入下一关！");
}

}  // namespace orvanta::gabor_pairs
