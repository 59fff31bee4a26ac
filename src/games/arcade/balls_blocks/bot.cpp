#include "games/kit/bot.h"
#include "engine/scene/world.h"
#include "game.h"
#include "stereo/stereo_controller.h"

namespace orvanta::balls_blocks {
namespace {

/// Seconds after which a volley that still bounces about is called back.
constexpr float kPatience = 8;

/// Aims at the lowest block, the one that is nearest to the bottom, and lets go; calls the balls back when a volley
/// takes too long. It looks at the board as a child does. Its press lies a little above the launch point, low on the
/// screen and clear of the frame's bars.
std::optional<kit::BotMove> NextMove() {
    Player* player = Player::instance;
    CtrGame* game = CtrGame::instance;
    if (!player || !game || !CtrBlock::instance || !SteroController::CurrentCamera || game->isGameOver)
        return std::nullopt;
    const Camera& camera = *SteroController::CurrentCamera;
    if (player->volleySeconds > kPatience && !player->isReturnBall &&
        CtrUI::instance->btnReturnBall.localScale().x > 0.9f)
        return kit::BotMove::Tap(Vec2{camera.WorldToScreen(CtrUI::instance->btnReturnBall.position())});
    if (game->IsLock()) return std::nullopt;
    const Vec3 from = player->guideLine->node().position();
    Vec3 target = from + Vec3{0, 5, 0};
    float lowest = 1e9f;
    for (const Ref<BlockGroup>& row : CtrBlock::instance->blockGroups)
        for (const Ref<BlockBase>& item : row->blockBases)
            if (item && !item->isBall && item->node().position().y < lowest) {
                lowest = item->node().position().y;
                target = item->node().position();
            }
    const Vec3 press = from + glm::normalize(target - from) * 1.5f;
    const Vec2 screen{camera.WorldToScreen(press)};
    return kit::BotMove::Drag(screen, screen);
}

const kit::RegisterBot kBot("balls_blocks", NextMove);

}  // namespace
}  // namespace orvanta::balls_blocks
