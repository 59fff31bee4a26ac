/*
 * Changes a toggle's state, shows it in the checkmark, and keeps a group to one chosen toggle.
 * Groups hold no list: members are found by searching the scene on each call.
 */
#include "engine/ui/toggle.h"

#include "engine/scene/world.h"

namespace orvanta {

void Toggle::SetOn(bool on) {
    if (on == isOn) return;
    isOn = on;
    Present();
    // The others go off before this toggle's listeners run. Their `SetOn(false)` skips this loop,
    // so it does not recurse.
    if (on && group)
        for (const Ref<Toggle>& other : group->toggles())
            if (other && other.get() != this) other->SetOn(false);
    onValueChanged(on);
}

void Toggle::Click() {
    const bool mustStayOn = isOn && group && !group->allowSwitchOff;
    if (usable() && !mustStayOn) SetOn(!isOn);
}

void Toggle::Present() {
    if (checkmark && checkmark.activeSelf() != isOn) checkmark.SetActive(isOn);
}

std::vector<Ref<Toggle>> ToggleGroup::toggles() const {
    std::vector<Ref<Toggle>> members;
    for (Node root : World::roots())
        for (Toggle* toggle : root.FindAllInTree<Toggle>(true))
            if (toggle->group.get() == this) members.emplace_back(toggle);
    return members;
}

Ref<Toggle> ToggleGroup::selected() const {
    for (const Ref<Toggle>& toggle : toggles())
        if (toggle->isOn) return toggle;
    return {};
}

}  // namespace orvanta
