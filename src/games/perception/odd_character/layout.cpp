#include "games/kit/frame_button.h"
#include "games/kit/scenery.h"
#include "odd_game.h"
#include "treatment/scene_manager.h"

namespace orvanta::odd_character {
namespace {

/// Under the frame's top bar, between its slots and its buttons; the field of buttons ends below it.
constexpr widgets::Place kTask{150, 492, 560, 84};
/// Below the field, between the frame's corners.
constexpr float kBarY = -488;

/// A paper lantern that can be pressed, with its character as its first child. Under 100 units, so that neighbours
/// that the scatter keeps apart never touch.
Template Lantern(std::string colour) {
    return {"Lantern", [colour](Node lantern) {
                constexpr float kSide = 96;
                lantern.Size(Vec2{kSide}).Add<Image>("lantern_" + colour);
                Text& text =
                    widgets::Label(lantern, "Text", "", {UIManager::kTextPlace.x, UIManager::kTextPlace.y, 64, 58},
                                   {.size = 52, .color = palette::kNight});
                text.bestFit = false;
                widgets::Pressable(lantern);
            }};
}

void TaskAndBar(Node canvas, UIManager& game) {
    const Node task = widgets::Pill(canvas, "Task", kTask, palette::kPaper).node();
    game.upleftTitle = widgets::Label(task, "Text", "", {0, 0, kTask.width - 60, 70}, {.size = 46});
    kit::InOwnColors(task);

    const Node info = kit::GameBar(canvas, kBarY);
    const widgets::TextStyle small{.size = 32, .color = palette::kInk};
    game.levelDesign = widgets::Label(info, "Level", "", {-185, 0, 170, 60}, small);
    game.countDownText = widgets::Label(info, "CountDown", "", {0, 0, 190, 60}, small);
    game.scoreText = widgets::Label(info, "Score", "", {185, 0, 170, 60}, small);
    game.levelDesign->text = Tr("关卡:{}", 1);
    game.scoreText->text = Tr("得分：{}", 0);
    // Labels made after the bar took its colours take them too.
    kit::InOwnColors(info);
}

void Popup(Node canvas, UIManager& game) {
    const Node panel = widgets::Dialog(canvas, "Popup", "", {640, 420});
    game.popup = panel.parent();
    // It still takes the presses that would reach the lanterns, but dims nothing: a pass over the whole screen for
    // each eye is what a binocular frame can least afford.
    game.popup.Get<Image>().color = colors::kClear;
    game.hint = widgets::Title(panel, "", palette::kRed);
    widgets::Picture(panel, "Face", "emoji/thinking-face", {0, 50, 130, 130});
    widgets::Label(panel, "Text", "不是这个，再仔细找一找吧！", {0, -50, 540, 70}, {.size = 38});
    game.confirm = widgets::TextButton(panel, "Confirm", "确定", {0, -145, 280, 100});
    kit::InOwnColors(game.popup);
    game.popup.Hide();
}

void Scene(Node root) {
    const Node canvas = widgets::ScreenCanvas(root);
    kit::AsBackground(widgets::Backdrop(canvas, "night_fair").node()).eyeBrightness = 0.25f;

    auto& game = root.Add<UIManager>();
    game.canvas = canvas.Get<Canvas>();
    game.bgAudio = kit::AddMusic(root, "music/lantern_fair");
    game.btnParent = widgets::Group(canvas, "Lanterns");
    for (const char* colour : {"red", "orange", "green", "purple"}) game.enemyTow.push_back(Lantern(colour));
    TaskAndBar(canvas, game);
    Popup(canvas, game);
}

const RegisterScene kScene("odd_character", Scene);

}  // namespace
}  // namespace orvanta::odd_character
