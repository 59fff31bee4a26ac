#include "sliding_game.h"

#include "engine/platform/preferences.h"
#include "engine/ui/layout.h"
#include "games/kit/feedback.h"
#include "games/kit/stage_look.h"
#include "treatment/treat_manager.h"

namespace orvanta::sliding_puzzle {
namespace {

constexpr int kFirstSide = 3, kLastSide = 5;
constexpr std::string_view kClockCall = "clock";
/// Around the pieces; and where two digits stand apart from the middle of their piece.
constexpr float kTableRim = 22, kDigitSpread = 30;

/// The side of a grid cell for a board of `side` places a side.
float CellSide(int side) { return side == 9 ? 100 : side < 6 ? 156 : 120; }

std::string DigitSprite(int digit) { return fmt::format("digit_{}", digit); }

}  // namespace

void HRDGameManager::OnStarted() {
    level_ = kFirstSide;
    play_.Begin(node(), canvas);
    CreateTable();
    GameStart();
}

void HRDGameManager::CreateTable() {
    auto& grid = table.Get<GridLayout>();
    grid.columns = level_;
    grid.cellSize = Vec2{CellSide(level_)};
    table.Size(Vec2{CellSide(level_) * level_ + 2 * kTableRim});
    for (const Node old : pieces_) old.DestroyNow();
    pieces_.clear();
    for (int p = 1; p <= level_ * level_; ++p) {
        const Node made = Node::Instantiate(piece, table).SetName(fmt::format("piece{}", p));
        const Node tens = made.ChildAt(0), units = made.ChildAt(1);
        // A row's pieces share a colour, so that a child sees where a piece belongs before reading it.
        const Color crayon = palette::kCrayons[(p - 1) / level_ % std::size(palette::kCrayons)];
        made.Get<Image>().color = palette::Lighter(crayon, 0.45f);
        if (p > 9) {
            tens.Get<Image>().sprite = DigitSprite(p / 10);
            units.Get<Image>().sprite = DigitSprite(p % 10);
            tens.At(-kDigitSpread, tens.anchoredPosition().y);
            units.At(kDigitSpread, units.anchoredPosition().y);
        } else {
            tens.Get<Image>().sprite = DigitSprite(p);
        }
        units.SetActive(p > 9);
        pieces_.push_back(made);
    }
    GiveDigitsTheirEyes();
}

void HRDGameManager::GiveDigitsTheirEyes() {
    // Depths are drawn only where they show, since they read the stereopsis check.
    const bool stereopsis = TreatmentType{TreatManager::currentStage} == TreatmentType::Stereopsis;
    for (const Node made : pieces_) {
        // The tile's face is seen by both eyes, so that either eye finds the board and the gap.
        kit::ForStage(made, SteroSide::Both, 0, SteroLayer::Far);
        for (const Node digit : {made.ChildAt(0), made.ChildAt(1)})
            kit::ForStage(digit, QZController::GenerateSteroSide(),
                          stereopsis ? QZController::GenerateSteroOffset() : 0);
    }
}

void HRDGameManager::GameStart() {
    const int gap = level_ * level_;
    for (int p = 1; p <= gap; ++p) {
        const Node made = pieces_[p - 1].Show();
        // The gap keeps its place in the grid, and takes presses, unseen.
        Image& face = made.Get<Image>();
        face.color = face.color.WithAlpha(p == gap ? 0 : 1);
        made.ChildAt(0).SetActive(p != gap);
        made.ChildAt(1).SetActive(p != gap && p > 9);
        auto& button = made.Get<Button>();
        button.onClick.Clear();
        button.onClick.Add([this, p] { Getsiblingindex(p); });
    }
    board_ = Board::Shuffled(level_, Random());
    P_sequence();
    bgmSound->Play();
    gameTime_ = 0;
    CancelCalls(kClockCall);
    SetGameTime();
    Every(
        1, 1, [this] { SetGameTime(); }, std::string(kClockCall));
}

void HRDGameManager::ReStartGame() {
    // The replay loads the game afresh once the record is up; until then this board goes on, shuffled anew.
    play_.Replay();
    GameStart();
}

void HRDGameManager::P_sequence() {
    for (const int number : board_.numbers) pieces_[number - 1].MoveToLast();
}

void HRDGameManager::SetGameTime() {
    play_.Show(kit::Slot::Time, std::to_string(gameTime_));
    ++gameTime_;
}

void HRDGameManager::Getsiblingindex(int num) {
    if (board_.Move(board_.PlaceOf(num))) {
        P_sequence();
        kit::Pulse(PieceOf(num));
    }
    kit::PlayEffect("slide");
    if (board_.Solved()) GameOver();
}

void HRDGameManager::GameOver() {
    bgmSound->Stop();
    const int best = Preferences::GetInt(kBestTimeKey);
    if (best == 0 || gameTime_ < best) Preferences::SetInt(kBestTimeKey, gameTime_);
    const bool lastSize = level_ == kLastSide;
    level_ = lastSize ? kFirstSide : level_ + 1;
    kit::PlayEffect("sfx/win");
    // The clock goes on counting while the panel shows, and starts again from 0 with the next board.
    play_.LevelWon([this] { GameStart(); }, "下一关", lastSize ? "恭喜通关 ！" : "恭喜过关 ！");
    CreateTable();
}

}  // namespace orvanta::sliding_puzzle
