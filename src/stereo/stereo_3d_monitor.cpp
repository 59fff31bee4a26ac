/*
 * Passes slider moves on to the stereo rig and shows the resulting settings as text. Each handler
 * serves one slider, while the labels are rebuilt every frame from the sliders and from the rig's
 * fusion, delta and focus values.
 */
#include "stereo/stereo_3d_monitor.h"

#include "engine/base/strings.h"
#include "stereo/stereo_controller.h"

namespace orvanta {

using Rig = SteroController;

void Stero3DMonitor::OnFrame() {
    // The slider holds prism dioptres: 1.74538 gives 1 degree, which at a focus distance of 500 mm
    // is a shift of about 8.73 mm.
    const float radians = SliderDegree->value / Stero3DController::kDioptresPerDegree * kDegToRad;
    const float shiftMm = 2 * std::tan(radians / 2) * Rig::focus_z_mm;
    TextDegree->text = fmt::format("{}度 | {}△ | {}毫米", ToText(Rig::degree_fusion, 2), ToText(Rig::degree_delta, 2),
                                   ToText(shiftMm, 2));
    TextPupillary->text = "瞳距(相机距离): " + ToText(SliderPupillary->value) + "毫米";
    TextObjRotate->text = "动物视角: " + ToText(CeilToInt(SliderObjRotate->value)) + "度";
    TextViewZ->text = "视野距离: " + ToText(SliderViewZ->value) + "毫米";
}

void Stero3DMonitor::OnDegreeChange() { Rig::SetDegree(SliderDegree->value); }
void Stero3DMonitor::OnPupillaryChange() { Rig::SetPupillary(SliderPupillary->value); }

void Stero3DMonitor::OnObjRotateChange() {
    if (objRotate) objRotate->SetRotate(SliderObjRotate->value);
}

void Stero3DMonitor::OnViewZChange() {
    if (!viewZ) return;
    Rig::SetViewZ(SliderViewZ->value);
    viewZ.SetPosition(Vec3{0, 0, Rig::focus_z_world});
}

void Stero3DMonitor::OnAnimalChange() {
    if (AnimalArray.empty()) return;
    constexpr std::array kNames{"牛", "马", "雄鹿", "狐狸"};
    std::string name = kNames[0];
    // A non-empty `AnimalArray` needs at least four nodes, because `at` throws past the end. The
    // rotation slider is retargeted at the chosen animal.
    for (size_t i = 0; i < kNames.size(); ++i) {
        const bool chosen = SliderAnimal->value == static_cast<float>(i);
        AnimalArray.at(i).SetActive(chosen);
        if (!chosen) continue;
        objRotate = AnimalArray[i].TryGet<Stero3D>();
        name = kNames[i];
    }
    TextAnimal->text = "动物模型 : " + name;
}

}  // namespace orvanta
