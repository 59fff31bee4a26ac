/*
 * Lays out the page of cells, its cursor and note, and the buttons, and hands to the game those
 * that it changes later. The page buttons and the arrow pad call the game directly, while it reads
 * the keys itself.
 */
#include "pages_game.h"
#include "treatment/scene_manager.h"

namespace orvanta::direction_pages {
namespace {

using namespace widgets;

constexpr int kColumns = 5, kRows = 3;
constexpr float kPitch = 240;

Node Cell(Node page, int index) {
    // Rows count downwards from the top, and the integer division gives the row. Index 0 is at
    // (-2, 1) × 240 = (-480, 240), and index 7 is in the middle; each cell is then raised by 20.
    const Vec2 at = Vec2{index % kColumns - (kColumns - 1) / 2.f, (kRows - 1) / 2.f - index / kColumns} * kPitch;
    const Node cell = Group(page, "Cell", {at.x, at.y + 20, 200, 200});
    Picture(cell, "Picture", "fish", {0, 0, 200, 200});
    Picture(cell, "Mark", "mark_tick", {0, 0, 120, 120}).node().SetScale(1.5f);
    return cell;
}

void Scene(Node root) {
    kit::AddMusic(root, "music/puzzle");
    auto& game = root.Add<GameController>();
    const Node canvas = ScreenCanvas(root);
    game.gameCanvas = &canvas.Get<Canvas>();
    Backdrop(canvas, "backdrops/meadow");

    const Node page = Panel(canvas, "Page", {-230, -10, 1340, 870});
    game.cursor = Picture(page, "Cursor", "ui/ring", {0, 0, 236, 236}, palette::kOrange).node();
    // The order matters: an index in this list is also the index of the cell's direction.
    for (int index = 0; index < kColumns * kRows; ++index) game.gameObjects.push_back(Cell(page, index));
    const TextStyle note{.size = 32, .color = palette::kSoftInk};
    // Stays hidden until the first answer shows it.
    game.FanYe = Label(page, "FanYe", "答完这一页就会翻页", {0, -365, 900, 50}, note).node().Hide();

    TextButton(
        canvas, "Previous", "上一页", {700, 330, 320, 110}, [&game] { game.LastAddClick(); }, palette::kPurple);
    game.btnNextPage = &TextButton(canvas, "Next", "下一页", {700, 190, 320, 110}, [&game] { game.NextAddClick(); });
    kit::ArrowPad(canvas, [&game](kit::Direction direction) { game.Answer(direction); }, {700, -150, 420, 420});
}

const RegisterScene kScene("sjjx_direction_pages", Scene);

}  // namespace
}  // namespace orvanta::direction_pages
