#pragma once

#include "stereo/stereo_object.h"

namespace orvanta {

/// A mark for each eye alone, by which the patient can tell that both are seeing. Shown only in fusion.
class RLLable2D : public Component {
public:
    Ref<Stero2D> left, right;
    /// Shows the marks in every stage.
    bool isSpecialShow = false;

private:
    void OnCreated() override;
    void OnFrame() override;
};

/// The same on a canvas, in front of other stereo objects.
class RLLable : public RLLable2D {
    void OnStarted() override { left->steroLayer = right->steroLayer = SteroLayer::Near; }
};

}  // namespace orvanta
