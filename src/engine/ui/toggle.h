#pragma once

#include <vector>

#include "engine/ui/selectable.h"

namespace orvanta {

class ToggleGroup;

class Toggle : public Selectable {
public:
    /// Assigning tells neither the listeners nor the group; `SetOn` does.
    bool isOn = false;
    /// Shown while the toggle is on.
    Node checkmark;
    Ref<ToggleGroup> group;
    Event<bool> onValueChanged;

    void SetOn(bool on);
    /// Flips it from code, as for the gamepad. Does nothing while it is not usable.
    void Click();

private:
    void OnClicked(const PointerEvent&) override { Click(); }
    void Present() override;
};

/// Of the toggles that name this group, at most one is on.
class ToggleGroup : public Component {
public:
    /// Whether a press may switch off the one that is on.
    bool allowSwitchOff = false;

    /// Hidden ones too, in tree order.
    std::vector<Ref<Toggle>> toggles() const;
    /// Empty when none is on.
    Ref<Toggle> selected() const;
};

}  // namespace orvanta
