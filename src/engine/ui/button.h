#pragma once

#include "engine/ui/selectable.h"

namespace orvanta {

class Button : public Selectable {
public:
    Event<> onClick;

    /// Clicks it from code, as for the gamepad. Does nothing while it is not usable.
    void Click() {
        if (usable()) onClick();
    }

private:
    void OnClicked(const PointerEvent&) override { onClick(); }
};

}  // namespace orvanta
