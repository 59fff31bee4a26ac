#pragma once

#include "engine/ui/dropdown.h"

namespace orvanta {

/// Drop-downs that switch the stereo presentation by hand, for trying a screen or a pair of glasses.
class SteroPanel : public Component {
public:
    Ref<Dropdown> dropdownSide, dropdownSteroType, dropdownModelType;

    void OnDropdownChange();
    void OnDropdownChangeEye();
    void OnDropdownChangeTreat();
};

}  // namespace orvanta
