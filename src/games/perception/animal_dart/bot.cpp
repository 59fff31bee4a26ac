#include <cmath>

#include "dart_game.h"
#include "engine/physics/collider_3d.h"
#include "engine/platform/screen.h"
#include "games/kit/bot.h"

namespace orvanta::animal_dart {
namespace {

/// How far ahead of the dart's tip an animal may be, or behind it, and still be struck: a share of its half length.
constexpr float kAimShare = 0.4f;

/// Waits until an animal will be over the dart as the dart reaches its height, then taps the grass: as a child who
/// watches the runners and times the throw.
std::optional<kit::BotMove> NextMove() {
    const BiShouSuManager* game = BiShouSuManager::Ins;
    if (!game || game->isGameOver || !game->arrowObj) return std::nullopt;
    // A tap in the open grass, clear of the frame's bars and of the count of darts.
    const Vec2 grass{static_cast<float>(Screen::width) * 0.3f, static_cast<float>(Screen::height) * 0.55f};
    // The first release of a game only makes the next press throw.
    if (game->trigger.isOnClickUI) return kit::BotMove::Tap(grass);
    if (game->arrowObj->isMoving()) return std::nullopt;
    const Node dart = game->arrowObj->node();
    const float tip = dart.position().y + 0.6f;
    for (const Node& animal : game->aniParent.children()) {
        const auto* runner = animal.TryGet<BiShouSuAni>();
        if (!runner || runner->isDie || !animal.active()) continue;
        const float half = animal.Get<Collider3D>().size.z / 2;
        const float seconds = (animal.position().y - tip) / Flight::kLaunch;
        // A frame passes between the tap and the throw.
        const float there = animal.position().x + runner->speed * (seconds + 1 / 60.f);
        if (seconds > 0 && std::abs(there - dart.position().x) < kAimShare * half) return kit::BotMove::Tap(grass);
    }
    return std::nullopt;
}

const kit::RegisterBot kBot("animal_dart", NextMove);

}  // namespace
}  // namespace orvanta::animal_dart
