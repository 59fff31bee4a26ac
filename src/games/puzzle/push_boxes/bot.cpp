#include "games/kit/bot.h"

#include "engine/scene/world.h"
#include "push_game.h"

namespace orvanta::push_boxes {
namespace {

Key KeyOf(EDir dir) {
    switch (dir) {
        case EDir::UP: return Key::Up;
        case EDir::DOWN: return Key::Down;
        case EDir::LEFT: return Key::Left;
        default: return Key::Right;
    }
}

bool operator==(const Placing& a, const Placing& b) { return a.figure == b.figure && a.boxes == b.boxes; }

/// Once the figure stands and a press would be taken, presses the arrow key of the next step of a shortest solution
/// from where things stand; a step that went as planned keeps the plan.
std::optional<kit::BotMove> NextMove() {
    const auto* game = World::Find<PushBoxGame>();
    const auto* screen = World::Find<SokobanUIManager>();
    if (!game || !screen || screen->levelWon || !game->isCanMove || game->anyMoving()) return std::nullopt;
    static std::vector<EDir> plan;
    static std::vector<Placing> expected;
    static int level = 0;
    const Placing now = game->placing();
    if (level != DataConfig::Ins().CurLevel || expected.empty() || !(expected.front() == now)) {
        level = DataConfig::Ins().CurLevel;
        plan = Solve(game->_lv, now).value_or(std::vector<EDir>{});
        expected.clear();
        Placing step = now;
        for (EDir dir : plan) {
            expected.push_back(step);
            const Int2 to = step.figure + StepOf(dir);
            for (Int2& box : step.boxes)
                if (box == to) box += StepOf(dir);
            step.figure = to;
        }
    }
    if (plan.empty()) return std::nullopt;
    const EDir next = plan.front();
    plan.erase(plan.begin());
    expected.erase(expected.begin());
    return kit::BotMove::Press(KeyOf(next));
}

const kit::RegisterBot kBot("push_boxes", NextMove);

}  // namespace
}  // namespace orvanta::push_boxes
