#include <map>

#include "engine/scene/world.h"
#include "games/kit/bot.h"
#include "pipes.h"

namespace orvanta::water_pipes {
namespace {

/// Stands up every pipe over a bowl and lays one down over each drain, one turn at a time, then pulls the plug.
std::optional<kit::BotMove> NextMove() {
    const auto* game = World::Find<ConnectingWaterPipeGameManager>();
    const ConnectingWaterPipeLevel* level = game ? game->level() : nullptr;
    if (!level || level->outcome.result()) return std::nullopt;
    std::map<int, std::vector<ConnectingWaterPipeItem*>> shafts;
    for (ConnectingWaterPipeItem* item : level->node().FindAllInTree<ConnectingWaterPipeItem>()) {
        if (item->rotating) return std::nullopt;
        shafts[item->node().parent().siblingIndex()].push_back(item);
    }
    for (auto& [index, items] : shafts) {
        const bool overBowl = items.front()->overBowl;
        bool anyClosed = false;
        for (ConnectingWaterPipeItem* item : items) {
            if (overBowl && !item->open()) return kit::BotMove::Tap(item->node());
            anyClosed |= !item->open();
        }
        if (!overBowl && !anyClosed) return kit::BotMove::Tap(items.front()->node());
    }
    auto* plug = level->node().FindInTree<ConnectingWaterPipePlug>();
    if (plug && !plug->moving) return kit::BotMove::Tap(plug->node());
    return std::nullopt;
}

const kit::RegisterBot kBot("water_pipes", NextMove);

}  // namespace
}  // namespace orvanta::water_pipes
