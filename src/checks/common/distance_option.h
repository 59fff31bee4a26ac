#pragma once

namespace orvanta {

class Dropdown;

/// The viewing-distance option that every check screen shows. Both functions return the distance in cm.
struct FusionCheck {
    /// Fills the drop-down and selects its first option, without storing the choice.
    static float BuildDistanceOption(Dropdown& dropdown);
    /// Stores the selected option.
    static float OnDistanceOptionChanged(const Dropdown& dropdown);
};

}  // namespace orvanta
