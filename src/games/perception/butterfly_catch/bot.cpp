#include "games/kit/bot.h"
#include "butterfly_game.h"
#include "engine/platform/screen.h"
#include "engine/scene/world.h"
#include "engine/ui/screen_space.h"

namespace orvanta::butterfly_catch {
namespace {

/// Whether a point lies clear of the frame's bars and of the game's own, where a tap reaches the butterfly. The
/// game's bar is measured, as its height on the screen follows the screen's shape.
bool InTheOpen(const LevelManager& game, Vec2 point) {
    constexpr float kBars = 0.16f, kSides = 0.04f, kWing = 40;
    const Vec2 size = Screen::size();
    const Rect bar = ScreenRect(game.node().Find("Canvas/Bar"));
    const Rect nearBar{bar.min - Vec2{kWing}, bar.size + Vec2{2 * kWing}};
    return point.x > size.x * kSides && point.x < size.x * (1 - kSides) && point.y > size.y * kBars &&
           point.y < size.y * (1 - kBars) && !nearBar.Contains(point);
}

/// Taps the first butterfly in the open, as a child who catches them one after another and waits for those that
/// flutter behind a bar.
std::optional<kit::BotMove> NextMove() {
    const auto* game = World::Find<LevelManager>();
    if (!game || !game->m_IsStartLevelMove || game->GameIsPause || game->isOver) return std::nullopt;
    for (const Ref<HdTarget>& butterfly : game->shown())
        if (const Vec2 point = ScreenRect(butterfly->node()).center(); InTheOpen(*game, point))
            return kit::BotMove::Tap(point);
    return std::nullopt;
}

const kit::RegisterBot kBot("butterfly_catch", NextMove);

}  // namespace
}  // namespace orvanta::butterfly_catch
