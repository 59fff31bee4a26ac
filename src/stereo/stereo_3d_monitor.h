#pragma once

#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "stereo/stereo_3d.h"

namespace orvanta {

/// Sliders for tuning the 3D pair by hand.
class Stero3DMonitor : public Component {
public:
    Ref<Slider> SliderDegree, SliderPupillary, SliderObjRotate, SliderViewZ, SliderAnimal;
    Ref<Text> TextDegree, TextPupillary, TextObjRotate, TextViewZ, TextAnimal;
    Ref<Stero3D> objRotate;
    /// Marks the viewing distance.
    Node viewZ;
    std::vector<Node> AnimalArray;

    void OnDegreeChange();
    void OnPupillaryChange();
    void OnObjRotateChange();
    void OnViewZChange();
    void OnAnimalChange();

private:
    void OnFrame() override;
};

}  // namespace orvanta
