#include "sweeper_game.h"

#include "engine/ui/pointer_events.h"

namespace orvanta::minesweeper {
namespace {

/// The pulse: the cell shrinks to this share of its size and springs back, in two steps of this length.
constexpr float kPulseScale = 0.11f / 0.123f, kPulseStep = 0.2f;
constexpr int kSecondaryButton = 1;
/// The board's size at 16:9, 16:10 and 4:3, where the screen has room for more.
constexpr float kBoardScales[] = {1, 1.1f, 1.15f};

}  // namespace

std::string SpriteOf(const Cell& cell) {
    switch (cell.look) {
        case Look::Covered: return "cell_def";
        case Look::Flag: return "cell_flag";
        case Look::Mine: return "cell_bomb";
        case Look::Open: return cell.count == 0 ? "cell_b" : fmt::format("cell_{}", cell.count);
    }
    return {};
}

void Saolei_GameManager::OnStarted() {
    field_ = Minefield::Dealt(Random());
    play_.Begin(node(), canvas);
    kit::MainAudio::Instance().PlayMusic("music/mine_garden");
    board.parent().SetScale(kBoardScales[QZController::ScreenEx()]);
    startPlay.Find("Start").Get<Button>().onClick.Add([this] {
        kit::PlayEffect("click");
        startPlay.Hide();
    });
    // The cells, column by column from the left, each from the bottom up.
    for (int x = 0; x < Minefield::kColumns; ++x)
        for (int y = 0; y < Minefield::kRows; ++y) {
            const Int2 at{x, y};
            const Node cell = board.Child(fmt::format("Cell{}_{}", x, y)).Size(Vec2{std::abs(layout.pitch.x)});
            cell.At(layout.PositionOf(at)).Add<Image>();
            auto& events = cell.Add<PointerEvents>();
            // A tap opens when it is let go, so that a finger held still can set a flag instead.
            events.onClick.Add([this, at](const PointerEvent& event) {
                if (event.button != kSecondaryButton) PressPrimary(at);
            });
            events.onDown.Add([this, at](const PointerEvent& event) {
                if (event.button == kSecondaryButton) PressSecondary(at);
            });
            events.onLongPress.Add([this, at](const PointerEvent& event) {
                if (event.button != kSecondaryButton) PressSecondary(at);
            });
            cells_.push_back(cell);
        }
    ShowCells();
}

void Saolei_GameManager::PressPrimary(Int2 cell) { Press(cell, true); }

void Saolei_GameManager::PressSecondary(Int2 cell) { Press(cell, false); }

void Saolei_GameManager::Press(Int2 cell, bool primary) {
    // Nothing reaches the board while the game stands still, under the frame's panels or its own windows.
    if (isGameOver() || Time::scale == 0 || startPlay.activeSelf()) return;
    kit::PlayEffect("click");
    const int before = field_.opened();
    const auto pulsed = primary ? field_.Open(cell) : field_.Flag(cell);
    for (const Int2& near : pulsed) PlaySingleScaleAnimation(CellNode(near));
    ShowCells();
    if (field_.opened() != before) play_.SetScore(field_.opened());
    if (isGameOver()) GameOver(field_.state() == Minefield::State::Won);
}

void Saolei_GameManager::ShowCells() {
    for (int x = 0; x < Minefield::kColumns; ++x)
        for (int y = 0; y < Minefield::kRows; ++y) {
            const std::string sprite = SpriteOf(field_[{x, y}]);
            Image& image = CellNode({x, y}).Get<Image>();
            if (!image.sprite || image.sprite->name != sprite) image.sprite = sprite;
        }
}

void Saolei_GameManager::PlaySingleScaleAnimation(Node cell) {
    Tween(cell).Scale(kPulseScale, kPulseStep).With(Ease::OutBack).Scale(1, kPulseStep).With(Ease::OutBack);
}

void Saolei_GameManager::GameOver(bool isWin) {
    audioBg->Stop();
    kit::PlayEffect(isWin ? "sfx/win" : "sfx/explode");
    const auto end = [this, isWin] {
        floatWin->node().Show();
        floatWin->SetState(isWin);
    };
    // The cards of the end cover most of the board: after a loss the child first sees the mines that it missed.
    if (isWin) return end();
    After(kMinesShownSeconds, end);
}

}  // namespace orvanta::minesweeper
