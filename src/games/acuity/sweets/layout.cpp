/*
 * Builds the scene of the sweets game: the scenery, a rimmed tray with a chequered floor, and the
 * rules card. Presses and releases on the tray go to SweetsGame, which later puts the pieces into
 * the same tray.
 */
#include "engine/ui/mask.h"
#include "games/kit/press.h"
#include "games/kit/rules_card.h"
#include "sweets_game.h"
#include "treatment/scene_manager.h"

namespace orvanta::sweets {
namespace {

constexpr float kWidth = Board::kColumns * kCellSize, kHeight = Board::kRows * kCellSize;
constexpr Color kIcing = Color::Hex(0xC4E4FA);

void Scene(Node root) {
    auto& game = root.Add<SweetsGame>();
    const Node canvas = game.AddScenery("candy_land", "music/island");
    widgets::Card(canvas, "Rim", {0, -10, kWidth + 56, kHeight + 62});
    Image& tray = widgets::Box(canvas, "Tray", {0, -6, kWidth + 12, kHeight + 12}, kIcing);
    // The mask hides a new piece while it is still in the row above the board.
    game.tray = tray.node().With<Mask>();
    // Even rows start at column 0 and odd ones at column 1, which gives a chequerboard.
    for (int y = 0; y < Board::kRows; ++y)
        for (int x = y % 2; x < Board::kColumns; x += 2) {
            const Vec2 at = SweetsGame::PositionOf({x, y});
            widgets::Box(game.tray, "Tile", {at.x, at.y, kCellSize, kCellSize}, palette::Lighter(kIcing, 0.5f));
        }
    auto& pointer = kit::OnPress(tray, [&game] { game.PressSweet(); });
    pointer.onUp.Add([&game](const PointerEvent&) { game.ReleaseSweet(); });
    kit::AddRulesCard(canvas);
}

const RegisterScene kScene("sjjx_sweets", Scene);

}  // namespace
}  // namespace orvanta::sweets
