/*
 * Keeps the bots by scene name and holds each back until its scene has run a frame.
 */
#include "games/kit/bot.h"

#include <map>
#include <string>

#include "engine/scene/time.h"
#include "engine/ui/screen_space.h"

namespace orvanta::kit {
namespace {

std::map<std::string, Bot, std::less<>>& Bots() {
    // Made on first use, because bots register from statics of other files, whose order of
    // construction is not fixed.
    static std::map<std::string, Bot, std::less<>> bots;
    return bots;
}

}  // namespace

BotMove BotMove::Tap(Node node) { return Tap(ScreenRect(node).center()); }

RegisterBot::RegisterBot(std::string_view scene, Bot bot) {
    // `emplace` keeps the first bot if a scene registers twice.
    Bots().emplace(scene, [bot = std::move(bot)]() -> std::optional<BotMove> {
        if (Time::framesSinceSceneLoad() == 0) return std::nullopt;
        return bot();
    });
}

const Bot* BotOf(std::string_view scene) {
    const auto found = Bots().find(scene);
    return found == Bots().end() ? nullptr : &found->second;
}

}  // namespace orvanta::kit
