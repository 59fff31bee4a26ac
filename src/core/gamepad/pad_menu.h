#pragma once

#include <functional>
#include <vector>

#include "engine/scene/component.h"

namespace orvanta {

/// Lets the gamepad work a modal panel over a game without touching the game's own action slots: left and right
/// choose among a row of buttons, A presses the chosen one, B dismisses the panel.
class PadMenu : public Component {
public:
    /// From left to right. Hidden ones are skipped.
    std::vector<Node> buttons;
    /// The index of the button that is chosen when the panel shows.
    int first = 0;
    /// Empty for a panel that cannot be dismissed.
    std::function<void()> dismiss;

    /// The menu shown last, or null.
    static PadMenu* Top();

    void Move(int step);
    void Press();

private:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnFrame() override;

    int chosen_ = 0;
};

}  // namespace orvanta
