#pragma once

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/scene/input.h"
#include "engine/scene/node.h"

namespace orvanta::kit {

/// A move of a game's bot, made through the same input as a child's: a tap, a drag or a key, at screen points.
struct BotMove {
    enum class Kind { Tap, Drag, Key };

    Kind kind = Kind::Tap;
    Vec2 from{}, to{};
    Key key{};
    /// How long a drag takes from its press to its release.
    float seconds = kDragSeconds;
    /// For a drag that turns: the points that it passes through on its way, a frame each.
    std::vector<Vec2> via;

    static constexpr float kDragSeconds = 0.2f;

    static BotMove Tap(Vec2 point) { return {Kind::Tap, point, point}; }
    static BotMove Tap(Node node);
    static BotMove Drag(Vec2 from, Vec2 to) { return {Kind::Drag, from, to}; }
    /// A drag along a way of at least two points, as through a maze.
    static BotMove DragThrough(std::vector<Vec2> points) {
        BotMove move{Kind::Drag, points.front(), points.back()};
        move.via.assign(points.begin() + 1, points.end() - 1);
        return move;
    }
    /// A press held still for that long, then released.
    static BotMove Hold(Vec2 point, float seconds) { return {Kind::Drag, point, point, {}, seconds}; }
    static BotMove Press(Key key) { return {Kind::Key, {}, {}, key}; }
};

/// Plays a game well: looks at the scene as it stands and says what to do next, or nothing while it waits. Tests play
/// a game to its end with it, and the every-scene test's random player mixes its moves into its own.
using Bot = std::function<std::optional<BotMove>()>;

/// Made as a static of the game's folder: `const kit::RegisterBot kBot("gabor_pairs", NextMove);`
struct RegisterBot {
    RegisterBot(std::string_view scene, Bot bot);
};
/// The bot of a scene, or null. Until the scene that was loaded last has run its first frame, in which its components
/// start, it waits: a bot need not ask whether the game has started.
const Bot* BotOf(std::string_view scene);

}  // namespace orvanta::kit
