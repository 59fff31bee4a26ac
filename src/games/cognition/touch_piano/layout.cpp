/*
 * Builds the piano's scene: the sound component goes on the root, the keyboard component on a node
 * as wide as the screen, and each key's press and release reach both. The arrows and the map work
 * on the keyboard alone. Both components have to exist before the keys and controls, whose
 * handlers hold references to them. The strip, map and map window set here are what the keyboard
 * moves when its view changes.
 */
#include <fmt/format.h>

#include "engine/ui/screen_space.h"
#include "games/kit/press.h"
#include "games/kit/scenery.h"
#include "piano_game.h"
#include "treatment/scene_manager.h"

namespace orvanta::touch_piano {
namespace {

/// The keyboard's top, and the row of the arrows and the map below it, from the canvas's middle.
constexpr float kKeysTop = 250, kControlsY = -375;
constexpr float kBody = 40, kArrowX = 620, kArrow = 110;
constexpr Vec2 kMap{1040, 90};

Image& KeyImage(Node strip, int key) {
    const bool white = key < kit::kWhitePianoKeys;
    const float width = white ? kWhiteWidth : kBlackWidth;
    // The centre counts in white keys and is scaled to units first: black key 52 has centre 1 and
    // width 80, so its left edge is 128 - 40 = 88.
    const float left = KeyCentre(key) * kWhiteWidth - width / 2;
    auto& image = widgets::Group(strip, fmt::format("Key{}", key),
                                 {left, 0, width, white ? kWhiteHeight : kBlackHeight, anchor::kTopLeft})
                      .Add<Image>(white ? "key_white" : "key_black");
    image.type = Image::Type::Sliced;
    return image;
}

void Keys(PianoTouchScript1& piano, PianoKeyboard& keyboard) {
    keyboard.strip = widgets::Group(keyboard.node(), "Strip", {0, 0, 0, 0, anchor::kTopLeft});
    // White keys first, so that the black ones lie over them.
    for (int key = 0; key < kit::kPianoKeys; ++key) {
        Image& image = KeyImage(keyboard.strip, key);
        keyboard.keys[key] = image.node();
        kit::OnPress(image, [&piano, &keyboard, key] {
            piano.OnPointDown(key);
            keyboard.Light(key, true);
        }).onUp.Add([&piano, &keyboard, key](const PointerEvent&) {
            // Letting go names no key to the sound, whereas the light goes out on this key alone.
            piano.OnPointUp();
            keyboard.Light(key, false);
        });
        // White keys run A to G, so remainder 2 is a C: key 23 gives 23 % 7 = 2 and is labelled
        // C4.
        if (key < kit::kWhitePianoKeys && key % 7 == 2)
            widgets::Label(image.node(), "Name", WhiteKeyName(key), {0, 40, 110, 50, anchor::kBottom},
                           {.size = 34, .color = key == kMiddleC ? palette::kRed : palette::kNight});
    }
}

void Controls(Node canvas, PianoKeyboard& keyboard) {
    widgets::IconButton(
        canvas, "Lower", "icons/arrow_left", {-kArrowX, kControlsY, kArrow, kArrow},
        [&keyboard] { keyboard.Scroll(-1); }, palette::kOrange);
    widgets::IconButton(
        canvas, "Higher", "icons/arrow_right", {kArrowX, kControlsY, kArrow, kArrow},
        [&keyboard] { keyboard.Scroll(1); }, palette::kOrange);
    Image& map = widgets::Picture(canvas, "Map", "mini_keys", {0, kControlsY, kMap.x, kMap.y});
    // The picture has to fill its 1040 units, since the view's place is reckoned as 1040 / 52 = 20
    // units to a white key.
    map.preserveAspect = false;
    keyboard.map = map.node();
    kit::OnPress(map, [] {}).onDown.Add([&keyboard, node = map.node()](const PointerEvent& event) {
        const Rect screen = ScreenRect(node);
        keyboard.ShowAround((event.position.x - screen.min.x) / screen.size.x);
    });
    // The width of 100 holds only until the first ShowFrom, which sets it from the keys in view
    // and keeps the height.
    auto& window =
        widgets::Group(map.node(), "Window", {0, 0, 100, kMap.y + 16, anchor::kLeft}).Add<Image>("map_window");
    window.type = Image::Type::Sliced;
    keyboard.mapWindow = window.node();
}

void Scene(Node root) {
    const Node canvas = widgets::ScreenCanvas(root);
    kit::AsBackground(widgets::Backdrop(canvas, "music_room").node());

    auto& piano = root.Add<PianoTouchScript1>();
    piano.canvas = canvas.Get<Canvas>();
    piano.Instrument1 = "piano_g4";

    // The piano's body spans the screen, whatever its width; the keys lie in it.
    auto& body = widgets::Group(canvas, "Body", {0, kKeysTop - kWhiteHeight / 2, 0, kWhiteHeight + 2 * kBody})
                     .Add<Image>("piano_body");
    body.type = Image::Type::Sliced;
    body.node().SetAnchors({0, 0.5f}, {1, 0.5f});
    const Node keys = widgets::Group(canvas, "Keyboard", {0, kKeysTop, 0, kWhiteHeight, anchor::kTop});
    // Stretched anchors make this node as wide as its parent, and the keyboard works out from that
    // width how many keys fit.
    keys.SetAnchors({0, 0.5f}, {1, 0.5f}).SetPivot({0.5f, 1}).At(0, kKeysTop);
    auto& keyboard = keys.Add<PianoKeyboard>();
    Keys(piano, keyboard);
    Controls(canvas, keyboard);
}

const RegisterScene kScene("touch_piano", Scene);

}  // namespace
}  // namespace orvanta::touch_piano
