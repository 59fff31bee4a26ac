#include "games/kit/bot.h"
#include "engine/ui/screen_space.h"
#include "fish_game.h"

namespace orvanta::leaping_fish {
namespace {

/// The stretch of the sea in which the bot takes a fish: clear of the bar below and of the screen's sides.
constexpr float kLowestTaken = -3.6f, kSideMargin = 0.8f;

/// Takes a fish that is in the air and drags it to the middle bucket, as a child who grabs the nearest fish.
std::optional<kit::BotMove> NextMove() {
    const LevelManager* game = LevelManager::Instance;
    if (!game || !game->catching() || game->shuitongs.empty()) return std::nullopt;
    const Node bucket = game->shuitongs[game->shuitongs.size() / 2]->node();
    const Camera* camera = CameraOf(bucket);
    const float halfWidth = camera ? camera->ViewSize(0).x / 2 - kSideMargin : 5;
    for (const Ref<YuTarget>& fish : game->parabolas) {
        if (!fish || !fish->IsRun || fish->held() || !fish->node().active()) continue;
        const Vec3 at = fish->node().position();
        if (fish->node().localScale().x < 1 || at.y < kLowestTaken || std::abs(at.x) > halfWidth) continue;
        return kit::BotMove::Drag(LocalToScreen(fish->node()), LocalToScreen(bucket));
    }
    return std::nullopt;
}

const kit::RegisterBot kBot("leaping_fish", NextMove);

}  // namespace
}  // namespace orvanta::leaping_fish
