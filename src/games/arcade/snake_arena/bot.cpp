#include <functional>

#include "engine/platform/screen.h"
#include "engine/scene/world.h"
#include "games/kit/bot.h"
#include "snake_game.h"
#include "stereo/stereo_controller.h"

namespace orvanta::snake_arena {
namespace {

/// The way a child would go: to the nearest food in sight, round the other snakes' bodies, back from the edge, and
/// towards the middle, where the food lies, when none is in sight. `inSight` says whether a world point is on screen.
std::optional<Vec2> BotAim(const Match& match, const std::function<bool(Vec2)>& inSight) {
    const Snake& me = match.user();
    const Vec2 head = me.head();
    Vec2 way = glm::length(head) > kSpawnHalf / 2 ? Normalized(-head) : me.Travel();
    float nearest = 1e9f;
    for (const Food& food : match.foods) {
        const float d = glm::distance(food.at, head);
        if (!food.eaten && d < nearest && inSight(food.at)) nearest = d, way = Normalized(food.at - head);
    }
    // Push away from every segment and head close by, the more the closer.
    for (size_t other = 1; other < match.roles.size(); ++other)
        for (const Piece& piece : match.roles[other].nodes) {
            const Vec2 off = head - piece.at;
            const float d = glm::length(off);
            if (d < 16 && d > 0) way += Normalized(off) * (16 - d) / 4.f;
        }
    constexpr float kEdge = 280;
    if (std::abs(head.x) > kEdge) way.x = -head.x;
    if (std::abs(head.y) > kEdge) way.y = -head.y;
    if (glm::length(way) < 1e-4f) return std::nullopt;
    return head + Normalized(way) * 20.f;
}

std::optional<kit::BotMove> NextMove() {
    DragonAndSnakeGame* game = DragonAndSnakeGame::Instance;
    if (!game || !SteroController::CurrentCamera) return std::nullopt;
    const Node root = game->node().parent();
    if (const Node lobby = root.Find("Canvas/lobby"); lobby && lobby.active()) {
        const Node help = lobby.Find("HowToPlay");
        return kit::BotMove::Tap(help.active() ? help.Find("Button") : lobby.Find("Single"));
    }
    if (game->gameOverPanel && game->gameOverPanel.active())
        return kit::BotMove::Tap(game->gameOverPanel.Find("Button"));
    if (!game->match.running || game->match.roles.empty()) return std::nullopt;
    const Camera& camera = *SteroController::CurrentCamera;
    const auto to = BotAim(game->match, [&camera](Vec2 at) {
        const Vec3 screen = camera.WorldToScreen(Vec3{at, 0});
        return screen.x >= 0 && screen.y >= 0 && screen.x <= static_cast<float>(Screen::width) &&
               screen.y <= static_cast<float>(Screen::height);
    });
    if (!to) return std::nullopt;
    const Vec2 screen{camera.WorldToScreen(Vec3{*to, 0})};
    return kit::BotMove::Drag(screen, screen);
}

const kit::RegisterBot kBot("snake_arena", NextMove);

}  // namespace
}  // namespace orvanta::snake_arena
