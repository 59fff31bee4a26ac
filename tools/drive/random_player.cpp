/*
 * Makes one move at a time on a scene through a `Driver`: an open panel is answered first, else
 * the game's own bot may be asked, else an input is picked at random. All chance comes from one
 * `RandomSource`, so the order of the draws is part of what a seed plays. A move ends with a short
 * random step of the driver, in which the game can react.
 */
#include "tools/drive/random_player.h"

#include "core/dialogs/message_box.h"
#include "engine/platform/screen.h"
#include "engine/ui/event_system.h"
#include "engine/ui/inspection.h"

namespace orvanta {
namespace {

constexpr Key kKeys[] = {Key::Left, Key::Right, Key::Up, Key::Down, Key::Space, Key::W, Key::A, Key::S, Key::D};
constexpr PadAxis kAxes[] = {PadAxis::X, PadAxis::Y, PadAxis::Fifth, PadAxis::Sixth};

/// What answers an open end panel, a level's card, the rank list and the help, in this order.
constexpr std::string_view kPanelAnswers[] = {"RetryBtn", "Panel/Button", "RankPanel/Panel/Close",
                                              "TipsPanel/Panel/OK"};

// Only the first hit counts: a shell control beneath something else does not make the point the
// shell's. A point that hits nothing is not on the shell.
bool IsOnShell(Vec2 point) {
    const auto hits = EventSystem::Raycast(point);
    return !hits.empty() && hits.front().shell;
}

}  // namespace

Vec2 RandomPlayer::Point() {
    if (random_.Chance(0.5f)) {
        // With no control left to pick, this falls through to the random point below.
        std::vector<ReachableControl> controls = ReachableControls();
        std::erase_if(controls, &ReachableControl::shell);
        if (!controls.empty()) return random_.Pick(controls).rect.center();
    }
    const Vec2 point = Screen::size() * Vec2{random_.Value(), random_.Value()};
    return IsOnShell(point) ? Screen::size() / 2.f : point;
}

bool RandomPlayer::AnswerPanels() {
    if (!Modal::AnyShown()) return false;
    driver_.Step(0.4f);
    driver_.CloseBoxes();
    // Each in turn, where a press reaches it: one look at the screen finds the next, and a press may change it.
    for (std::span<const std::string_view> left = kPanelAnswers; !left.empty();) {
        const auto found = Driver::FindFirstControl(left);
        if (!found) break;
        driver_.Tap(*found);
        const auto pressed = std::ranges::find_if(
            left, [&found](std::string_view control) { return Driver::PathEndsWith(found->node, control); });
        // Drops the pressed answer and those before it: after a press on the third only the fourth
        // is looked for, so the loop makes four taps at most.
        left = left.subspan(pressed - left.begin() + 1);
    }
    return true;
}

// `seconds` counts only for a drag without `via`. With `via` the pointer stays down through its
// points and is moved to `to` before it is let go.
void RandomPlayer::Follow(const kit::BotMove& move) {
    switch (move.kind) {
        case kit::BotMove::Kind::Tap: driver_.Tap(move.from); break;
        case kit::BotMove::Kind::Drag:
            if (move.via.empty()) {
                driver_.Drag(move.from, move.to, move.seconds);
                break;
            }
            driver_.PointerDown(move.from);
            for (const Vec2& point : move.via) driver_.PointerMove(point);
            driver_.PointerMove(move.to);
            driver_.PointerUp(move.to);
            break;
        case kit::BotMove::Kind::Key: driver_.PressKey(move.key); break;
    }
}

bool RandomPlayer::Act() {
    if (AnswerPanels()) return false;
    // Mostly the game's own bot, where it has one, so that play reaches later levels and the end.
    const kit::Bot* bot = kit::BotOf(Driver::SceneName());
    // The draw is made only where there is a bot. A bot that gives no move still gets the pause,
    // so that time runs on before it is asked again.
    if (bot && random_.Chance(botShare_)) {
        const auto move = (*bot)();
        if (move) Follow(*move);
        driver_.Step(random_.Range(0.f, 0.25f));
        return move.has_value();
    }
    switch (random_.Range(0, 8)) {
        case 0: driver_.PressKey(random_.Pick(kKeys), random_.Range(0.f, 0.2f)); break;
        case 1: driver_.Pad(0); break;
        case 2: {
            const PadAxis axis = random_.Pick(kAxes);
            driver_.PadAxisTo(axis, random_.Chance(0.5f) ? 1 : -1);
            driver_.Step(0.15f);
            // Without this the axis would stay pushed through the moves that follow.
            driver_.PadAxisTo(axis, 0);
            break;
        }
        case 3: {
            // Drawn on a line of its own: C++ leaves open which argument is evaluated first, so
            // one seed could give different drags under different compilers.
            const Vec2 from = Point();
            driver_.Drag(from, Point());
            break;
        }
        default: driver_.Tap(Point());
    }
    driver_.Step(random_.Range(0.f, 0.25f));
    return true;
}

}  // namespace orvanta
