#include "engine/ui/pointer_events.h"
#include "games/kit/scenery.h"
#include "piano_game.h"
#include "treatment/scene_manager.h"

namespace orvanta::piano_tunes {
namespace {

/// The white row along the bottom, the upper row above it, the mode button to the left and the hint above.
constexpr Vec2 kWhiteKey{220, 390}, kUpperKey{210, 200};
constexpr float kWhiteY = -250, kWhitePitch = 236, kUpperY = 115, kUpperPitch = 250;
constexpr widgets::Place kModeButton{-735, 330, 330, 110}, kHint{0, 340, 560, 120};

Node Key(Node parent, const std::string& name, const std::string& sprite, Vec2 size, float x, float y) {
    const Node key = widgets::Group(parent, "Key" + name, {x, y, size.x, size.y});
    key.Add<Image>(Asset<Sprite>(sprite)).raycastTarget = true;
    kit::ForEyes(key);
    return key;
}

void Scene(Node root) {
    auto& game = root.Add<PianoTouchScript>();
    game.Instrument1 = "piano_a";
    const Node canvas = widgets::ScreenCanvas(root);
    game.canvas = canvas.Get<Canvas>();
    // The room, with the body of the piano drawn in it behind the keys.
    kit::AsBackground(widgets::Backdrop(canvas, "music_room").node());
    for (int i = 0; i < std::ssize(keysSortStr); ++i) {
        const std::string& name = keysSortStr[i];
        const Node key = Key(canvas, name, "key_" + name, kWhiteKey, (i - 3) * kWhitePitch, kWhiteY);
        auto& events = key.Add<PointerEvents>();
        events.onDown.Add([&game, name](const PointerEvent&) { game.OnPointWhiteDown(name); });
        events.onUp.Add([&game](const PointerEvent&) { game.OnPointUp(); });
        game.whiteKeys.push_back(key);
    }
    for (int i = 0; i < std::ssize(keysBlockStr); ++i) {
        const std::string& name = keysBlockStr[i];
        const Node key =
            Key(canvas, name, "key_" + name.substr(0, 1) + "_high", kUpperKey, (i - 2) * kUpperPitch, kUpperY);
        auto& events = key.Add<PointerEvents>();
        events.onDown.Add([&game, name](const PointerEvent&) { game.OnPointDownBlack(name); });
        events.onUp.Add([&game](const PointerEvent&) { game.OnPointUp(); });
        game.blackKeys.push_back(key);
    }

    // A light button with dark words reads to each eye through the filters.
    Button& mode = widgets::TextButton(
        canvas, "Mode", "自由模式", kModeButton, [&game] { game.ChangeModelGame(); }, palette::kPaper);
    game.modeButton = kit::InOwnColors(mode.node());
    game.startBtnText = mode.node().Find("Text").Get<Text>();

    game.hintGameObj = kit::InOwnColors(widgets::Panel(canvas, "Hint", kHint, palette::kPaper));
    widgets::Label(game.hintGameObj, "Text", "轮到你了！跟着弹一遍", {0, 0, 520, 90},
                   {.size = 52, .color = palette::kInk});
    game.hintGameObj.Hide();
}

const RegisterScene kScene("piano_tunes", Scene);

}  // namespace
}  // namespace orvanta::piano_tunes
