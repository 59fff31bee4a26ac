#include "games/kit/bot.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "piano_game.h"

namespace orvanta::touch_piano {
namespace {

/// A little tune around middle C, as white keys: C C G G A A G, F F E E D D C.
constexpr int kTune[] = {23, 23, 27, 27, 28, 28, 27, 26, 26, 25, 25, 24, 24, 23};
constexpr float kBeat = 0.4f;

/// Plays the tune over and over, a note a beat, taking the view back to middle C when it has gone elsewhere.
std::optional<kit::BotMove> NextMove() {
    static int next = 0;
    static float lastTime = -1;
    const PianoKeyboard* keyboard = World::Find<PianoKeyboard>();
    if (!keyboard || keyboard->shown() == 0) return std::nullopt;
    const float now = Time::unscaledElapsed();
    if (now >= lastTime && now - lastTime < kBeat) return std::nullopt;
    lastTime = now;
    const int key = kTune[next++ % std::size(kTune)];
    if (!keyboard->InView(key)) return kit::BotMove::Tap(keyboard->map);
    return kit::BotMove::Tap(keyboard->keys[key]);
}

const kit::RegisterBot kBot("touch_piano", NextMove);

}  // namespace
}  // namespace orvanta::touch_piano
