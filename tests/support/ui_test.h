#pragma once

#include "engine/scene/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/screen_space.h"
#include "tests/support/world_test.h"

namespace orvanta {

/// For tests of the UI toolkit: an overlay canvas of 1920 x 1080, and a mouse and keyboard to work it with.
class UiTest : public WorldTest {
protected:
    const Node canvas = AddCanvas(Node::Create("Canvas")).node();

    /// A plain rectangle that takes presses.
    static Node Box(Node parent, std::string name, Vec2 position = {}, Vec2 size = {200, 100}) {
        return parent.Child(std::move(name)).At(position).Size(size).With<Image>();
    }
    static Vec2 Middle(Node node) { return ScreenRect(node).center(); }

    static void Post(InputEvent event) {
        PostInput(std::move(event));
        RunFrames(1);
    }
    static void Down(Vec2 point) { Post(input_event::MouseButton{0, true, point}); }
    static void Move(Vec2 point) { Post(input_event::MouseMove{point}); }
    static void Up(Vec2 point) { Post(input_event::MouseButton{0, false, point}); }
    static void Tap(Vec2 point) {
        Down(point);
        Up(point);
    }
    static void Tap(Node node) { Tap(Middle(node)); }
    static void Drag(Vec2 from, Vec2 to) {
        constexpr int kSteps = 10;
        Down(from);
        for (int step = 1; step <= kSteps; ++step) Move(Lerp(from, to, static_cast<float>(step) / kSteps));
        Up(to);
    }
    static void Strike(Key key) {
        Post(input_event::KeyChange{key, true});
        Post(input_event::KeyChange{key, false});
    }
};

/// For rectangles, within a hundredth of a unit.
MATCHER_P4(Covers, x, y, width, height, "") {
    *result_listener << "at " << arg.min.x << ", " << arg.min.y << ", " << arg.size.x << " x " << arg.size.y;
    return glm::distance(Vec4{arg.min, arg.size}, Vec4{x, y, width, height}) < 0.01f;
}

}  // namespace orvanta
