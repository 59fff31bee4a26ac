#include "games/kit/bot.h"

#include "engine/scene/world.h"
#include "engine/ui/screen_space.h"
#include "tiles_game.h"

namespace orvanta::tiles_2048 {
namespace {

/// Keeps the big numbers in the bottom left corner, as children learn to: down, then left, then right, and up only
/// when nothing else moves. It swipes across the middle of the board, and waits while a move is shown.
std::optional<kit::BotMove> NextMove() {
    const auto* game = World::Find<GameController_2048>();
    if (!game || game->core().IsChange || !World::Find<UIManager_2048>() ||
        World::Find<UIManager_2048>()->play().over())
        return std::nullopt;
    if (std::ranges::all_of(game->core().map(), [](const auto& row) {
            return std::ranges::all_of(row, [](int value) { return value == 0; });
        }))
        return std::nullopt;  // the first tiles are on their way
    const Vec2 middle = ScreenRect(game->node()).center();
    const float reach = ScreenRect(game->node()).size.x / 4;
    const struct {
        MoveDirection_2048 dir;
        Vec2 step;
    } tries[] = {{MoveDirection_2048::Down, {0, -1}},
                 {MoveDirection_2048::Left, {-1, 0}},
                 {MoveDirection_2048::Right, {1, 0}},
                 {MoveDirection_2048::Up, {0, 1}}};
    for (const auto& t : tries) {
        GameCore_2048 trial = game->core();
        trial.Move(t.dir);
        if (trial.IsChange) return kit::BotMove::Drag(middle - t.step * reach, middle + t.step * reach);
    }
    return std::nullopt;
}

const kit::RegisterBot kBot("tiles_2048", NextMove);

}  // namespace
}  // namespace orvanta::tiles_2048
