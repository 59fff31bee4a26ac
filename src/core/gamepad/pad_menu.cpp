/*
 * Enabled menus stand in one shared list in the order they were shown, and only the last of them
 * marks its chosen button, while the gamepad is in use and the game owns the slots.
 */
#include "core/gamepad/pad_menu.h"

#include "core/gamepad/joystick_map_action.h"
#include "core/gamepad/joystick_watcher.h"
#include "engine/ui/button.h"

namespace orvanta {
namespace {

/// Oldest first.
std::vector<PadMenu*> shownMenus;

}  // namespace

PadMenu* PadMenu::Top() { return shownMenus.empty() ? nullptr : shownMenus.back(); }

void PadMenu::Move(int step) {
    if (step == 0) return;
    // The walk stops at the ends and does not wrap: with button 1 hidden and 0 chosen, a step of 1
    // lands on 2, and a further one changes nothing.
    for (int index = chosen_ + step; index >= 0 && index < std::ssize(buttons); index += step) {
        if (!buttons[index].active()) continue;
        chosen_ = index;
        return;
    }
}

void PadMenu::Press() {
    if (chosen_ < std::ssize(buttons)) buttons[chosen_].Get<Button>().Click();
}

void PadMenu::OnEnabled() {
    chosen_ = first;
    shownMenus.push_back(this);
}

// Erased by value, because a menu may be hidden while another lies above it.
void PadMenu::OnDisabled() { std::erase(shownMenus, this); }

void PadMenu::OnFrame() {
    const bool steered =
        Top() == this && JoystickWatcher::IsUseJoySticks && JoystickWatcher::owner == JoystickWatcher::Owner::Game;
    for (int index = 0; index < std::ssize(buttons); ++index)
        SelectBoxOf(buttons[index]).SetActive(steered && index == chosen_);
}

}  // namespace orvanta
