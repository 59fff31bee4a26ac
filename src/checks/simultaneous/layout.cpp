/*
 * Builds the nodes for the simultaneous vision check and registers the scene under its name. Scene
 * creates two canvases, one for the stereo picture and one for the controls, and the helpers fill
 * them and hand the nodes to the check component. The step groups start hidden, and the buttons
 * and the cross report back by setting flags on the check.
 */
#include "core/look/filter_safe.h"
#include "engine/ui/pointer_events.h"
#include "games/kit/scenery.h"
#include "simultaneous_check.h"
#include "treatment/scene_manager.h"

namespace orvanta::simultaneous {
namespace {

using namespace widgets;

/// A shape in the strongest ink that the ground allows.
Node Mark(Node parent, const char* name, Asset<Sprite> sprite, Place place, SteroSide side = SteroSide::Both) {
    const Node node = Picture(parent, name, std::move(sprite), place).node();
    kit::ForEyes(node, side).concentration = 1;
    return node;
}

void Balls(Node picture, Node controls, Simutaneousvisioncheck& check) {
    check.step4Circle = Group(picture, "Balls").At(0, 170).Hide();
    // A diamond around (0, -100) within the group; the group's own height of 170 brings its middle
    // to 70.
    for (Vec2 at : {Vec2{0, 100}, {200, -100}, {0, -300}, {-200, -100}})
        Mark(check.step4Circle, "Ball", "ui/circle", {at.x, at.y, 150, 150});

    check.step4CircleUI = Group(controls, "Answers").Hide();
    for (int count = 2; count <= 5; ++count) {
        // Centred on 3.5, the middle of 2 to 5, which puts the buttons at -345, -115, 115 and 345.
        const Place place{(count - 3.5f) * 230, 110, 190, 150, anchor::kBottom};
        const Node button = TextButton(check.step4CircleUI, "Balls" + ToText(count), ToText(count), place).node();
        // The position in answers is the count less 2, so the order of creation matters.
        check.answers.push_back(FilterSafe(button, palette::kCrayons[count - 2]));
    }
}

void Moles(Node picture, Simutaneousvisioncheck& check) {
    const Node field = Group(picture, "Moles").Hide();
    check.moles = field.Add<MoleGame>();
    for (int i = 0; i < 6; ++i) {
        // Three columns at -560, 0 and 560 in two rows: holes 0 to 2 above, 3 to 5 below. MoleGame
        // hangs its moles under these nodes.
        const Node hole = Group(field, "Hole", {(i % 3 - 1) * 560.f, i < 3 ? 110.f : -350.f, 0, 0});
        kit::ForEyes(Picture(hole, "Mound", "mound", {0, -10, 340, 130}).node(), SteroSide::Both, SteroLayer::Near);
        check.moles->holes.push_back(hole);
    }
    // The pivot is the point of the hammer that MoveHammer puts on the aimed position.
    check.moles->hammer = Picture(field, "Hammer", "emoji/hammer", {0, 0, 190, 190}).node().SetPivot({0.3f, 0.7f});
    // Shown to neither eye until MoleGame::Play assigns the suppressed one.
    kit::ForEyes(check.moles->hammer, SteroSide::None, SteroLayer::Near).concentration = 0.8f;
}

void EyePosition(Node picture, Node controls, Simutaneousvisioncheck& check) {
    check.stepEyePosition = Group(picture, "EyePosition").Hide();
    Mark(check.stepEyePosition, "Circle", "circle", {0, 0, 170, 170}, SteroSide::Left);
    check.cross = Mark(check.stepEyePosition, "Cross", "cross", {0, 0, 130, 130}, SteroSide::Right);
    // Makes the cross a target for the pointer, so that the handlers below receive its events.
    check.cross.Get<Image>().raycastTarget = true;
    auto& events = check.cross.Add<PointerEvents>();
    events.onDown.Add([&check](const PointerEvent&) { check.dragging = true; });
    events.onUp.Add([&check](const PointerEvent&) { check.dragging = false; });

    const auto confirm = [&check] { check.confirmed = true; };
    const Node sure = TextButton(controls, "Sure", "确定", {-50, 230, 280, 130, anchor::kBottomRight}, confirm).node();
    // The button lies on the other canvas, so showing the EyePosition group does not show it.
    check.stepEyePositionUI = FilterSafe(sure, palette::kGreen).Hide();
}

void Scene(Node root) {
    kit::AddMusic(root, "music/farm");
    auto& check = root.Add<Simutaneousvisioncheck>();
    const Node picture = ScreenCanvas(root, "Canvas2D");
    const Node controls = ScreenCanvas(root, "CanvasUI", 5);
    check.Canvas2D = picture.Get<Canvas>();
    Balls(picture, controls, check);
    Moles(picture, check);
    EyePosition(picture, controls, check);
    check.BuildControls();
}

const RegisterScene kScene("simultaneousvisioncheck", Scene);

}  // namespace
}  // namespace orvanta::simultaneous
