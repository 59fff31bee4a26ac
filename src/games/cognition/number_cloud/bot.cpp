#include "games/kit/bot.h"
#include "cloud_game.h"
#include "engine/scene/world.h"

namespace orvanta::number_cloud {
namespace {

/// Steers toward the lane of the next number's cloud: one tap beside the avatar for each lane to go.
std::optional<kit::BotMove> NextMove() {
    const NumberCloudGameManager* game = World::Find<NumberCloudGameManager>();
    if (!game || !game->started() || !game->avatar || game->avatar->moveing() || !SteroController::CurrentCamera)
        return std::nullopt;
    const auto& lines = game->cloudList();
    const auto next = static_cast<size_t>(game->currentScore());
    if (next >= lines.size() || !lines[next]) return std::nullopt;
    const int lane = LaneOf(game->avatar->holder.localPosition().x);
    const int target = lines[next]->rightLane();
    if (lane == target) return std::nullopt;
    constexpr float kBeside = 1.5f;
    const Vec3 avatar = game->avatar->node().position();
    const Vec3 point = avatar + Vec3{target < lane ? -kBeside : kBeside, 0, 0};
    return kit::BotMove::Tap(Vec2{SteroController::CurrentCamera->WorldToScreen(point)});
}

const kit::RegisterBot kBot("number_cloud", NextMove);

}  // namespace
}  // namespace orvanta::number_cloud
