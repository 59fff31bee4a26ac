#include "games/kit/bot.h"
#include "engine/scene/world.h"
#include "fish_game.h"
#include "games/kit/chase.h"
#include "stereo/stereo_controller.h"

namespace orvanta::big_fish {
namespace {

/// A fish at scale 1 touches in a box 1.25 long and 0.6 high: half its height, and how much less its length counts.
constexpr float kRadius = 0.3f;
constexpr float kLengthCounts = 0.6f / 1.25f;

/// Steers towards the nearest fish that it can eat, and away from where a bigger one swims: it looks at the sizes of
/// the fish, as a child does.
std::optional<kit::BotMove> NextMove() {
    MainAction* game = MainAction::Instance;
    if (!game || game->isOver || !game->player || !SteroController::CurrentCamera) return std::nullopt;
    std::vector<kit::Prey> fish;
    for (const Enemy* other : World::FindAll<Enemy>())
        fish.push_back({Vec2{other->node().position()}, kRadius * other->size, game->growth.CanEat(other->size),
                        Vec2{other->speed, 0}});
    const kit::Chase chase{.stride = 0.5f,
                           .shyness = 0.5f,
                           .lead = 0.5f,
                           .squash = {kLengthCounts, 1},
                           .boxes = true,
                           .low = {-8, -3.5f},
                           .high = {8, 5.5f}};
    const Vec2 best = chase.Next(Vec2{game->player->node().position()}, kRadius * game->growth.currentSize, fish);
    // The fish swims above the finger.
    const Vec2 screen{game->stage->camera().WorldToScreen(Vec3{best.x, best.y - 0.8f, 0})};
    return kit::BotMove::Drag(screen, screen);
}

const kit::RegisterBot kBot("big_fish", NextMove);

}  // namespace
}  // namespace orvanta::big_fish
