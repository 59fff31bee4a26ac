#include "games/kit/bot.h"

#include "child_player.h"
#include "engine/scene/world.h"
#include "gomoku_game.h"

namespace orvanta::gomoku {
namespace {

/// Goes first, and then plays black as a child who knows the game would; it waits while the computer thinks.
std::optional<kit::BotMove> NextMove() {
    const auto* game = World::Find<Wuziqi_Control>();
    if (!game || game->isEnd()) return std::nullopt;
    if (game->state() == Wuziqi_Control::State::Ready) return kit::BotMove::Tap(game->StartButton);
    if (game->state() != Wuziqi_Control::State::Black) return std::nullopt;
    const std::optional<Int2> cell = ChildMove(game->map());
    if (!cell) return std::nullopt;
    return kit::BotMove::Tap(game->ScreenPointOf(*cell));
}

const kit::RegisterBot kBot("gomoku", NextMove);

}  // namespace
}  // namespace orvanta::gomoku
