#include "games/kit/bot.h"

#include <cmath>

#include "engine/render/camera.h"
#include "rope_game.h"
#include "stereo/stereo_controller.h"

namespace orvanta::rope_untangling {
namespace {

Vec2 ScreenOf(Vec3 world) { return Vec2(SteroController::CurrentCamera->WorldToScreen(world)); }

/// Plays as a child who has worked the board out: taps a pin of a shortest solution, then the hole where it goes,
/// and waits while pins move and ropes settle.
std::optional<kit::BotMove> NextMove() {
    const RopeGameManager* game = RopeGameManager::Instance;
    if (!game || !game->running() || !SteroController::CurrentCamera || game->pins().empty()) return std::nullopt;
    const Board board = game->Standing();
    for (int pin = 0; pin < static_cast<int>(game->pins().size()); ++pin) {
        const moveup& mover = *game->pins()[pin];
        if (mover.resting()) continue;
        // A pin stands lifted and waits for its hole: the one from which the rest is shortest.
        if (!mover.upp && !mover.up && !mover.keepmoveing && !mover.downn) {
            const int rope = pin / 2, end = pin % 2;
            const std::vector<int> taken = board.Ropes();
            int best = -1;
            size_t fewest = SIZE_MAX;
            for (int hole = 0; hole < board.holes; ++hole) {
                if (taken[hole] >= 0) continue;
                const auto rest = Solve(board.Moved(rope, end, hole));
                if (rest && rest->size() < fewest) fewest = rest->size(), best = hole;
            }
            if (best >= 0) return kit::BotMove::Tap(ScreenOf(game->holes()[best].position() + Vec3{0, 0.1f, -0.3f}));
        }
        return std::nullopt;
    }
    if (board.Untangled()) return std::nullopt;
    const auto moves = Solve(board);
    if (!moves || moves->empty()) return std::nullopt;
    const Move& move = moves->front();
    return kit::BotMove::Tap(ScreenOf(game->pins()[2 * move.rope + move.end]->node().position()));
}

const kit::RegisterBot kBot("rope_untangling", NextMove);

}  // namespace
}  // namespace orvanta::rope_untangling
