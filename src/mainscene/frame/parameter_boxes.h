#pragma once

#include "engine/scene/component.h"
#include "treatment/scene_info.h"

namespace orvanta {

class Text;

/// The frame's bottom left corner: what the stage's trainer is set to, and buttons that change it by hand.
class ParameterBoxes : public Component {
public:
    struct Box {
        Node root, buttons;
        Ref<Text> value;
        /// The fusion box has none.
        Ref<Text> level;

        /// Shows or hides everything but the value.
        void ShowControls(bool shown) const;
    };

    /// Of simultaneous vision, fusion and stereopsis.
    Box contrast, vergence, disparity;

    /// Shows the stage's own box, whole, and no other.
    void ShowFor(TreatmentType stage) const;
};

void ParameterBoxesTemplate(Node root);

}  // namespace orvanta
