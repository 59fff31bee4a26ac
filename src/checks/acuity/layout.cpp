/*
 * Builds the scene in which VisualCheckGame runs and registers it by name. Chart and Patches make
 * the two exercises hidden and store their nodes in the component, which shows each one only while
 * an eye is reading it. The curves get a canvas of their own.
 */
#include "acuity_check.h"
#include "engine/platform/screen.h"
#include "stereo/shaders.h"
#include "treatment/scene_manager.h"

namespace orvanta::acuity {
namespace {

using namespace widgets;

/// The optotypes are measured in pixels, on a card that is measured in units.
void Chart(Node root, VisualCheckGame& check) {
    check.ECheck = root.Child("ECheck").Hide();
    Card(ScreenCanvas(check.ECheck, "Sheet", 1), "Card", {0, 0, 960, 640});
    const Node canvas = check.ECheck.Child("Optotypes");
    AddCanvas(canvas, {}, 2).UseConstantPixels();
    for (int i = 0; i < std::ssize(check.optotypes); ++i) {
        // ShowLine returns the opening of index 1, which this offset puts in the middle.
        check.optotypes[i] = canvas.Child("E").At((i - 1) * (Screen::width / 7), 0).Add<RawImage>();
        check.optotypes[i]->raycastTarget = false;
    }
}

void Patches(Node root, VisualCheckGame& check) {
    constexpr float kPatch = 290;
    check.ObjGaborCheck = ScreenCanvas(root, "Patches", 1).Hide();
    Shade(check.ObjGaborCheck, "Ground", shaders::kGaborGround);
    for (int i = 0; i < std::ssize(GaborCheck::EList); ++i) {
        // Three columns from the left, three rows from the top: patch 0 is at -406, 260 and patch
        // 8 at 406, -360. The index also picks the contrast from EList.
        const Place place{(i % 3 - 1) * 406.f, (1 - i / 3) * 310.f - 50, 300, 300};
        const Node cell = check.gabors.emplace_back(Group(check.ObjGaborCheck, "Gabor" + ToText(i + 1), place));
        Pressable(cell);
        auto& patch = Group(cell, "Patch", {0, 0, kPatch, kPatch}).Add<Image>();
        // A clone for each patch, because ShowPage sets a contrast of its own on each material.
        patch.material = SteroController::GetMaterial("Gabor")->Clone();
        patch.raycastTarget = false;
        Label(cell, "Number", ToText(i + 1), {-30, 0, 60, 60, anchor::kTopLeft}, {.color = palette::kSoftInk});
    }
}

void Scene(Node root) {
    kit::AddMusic(root, "music/breeze");
    auto& check = root.Add<VisualCheckGame>();
    Backdrop(ScreenCanvas(root, "Scenery"), "backdrops/sky");
    Chart(root, check);
    Patches(root, check);
    check.BuildControls();
    check.graph = ScreenCanvas(root, "Curves", 20).Child("Graph", GaborGraphTemplate).Get<GaborGraph>();
}

const RegisterScene kScene("visualchack1", Scene);

}  // namespace
}  // namespace orvanta::acuity
