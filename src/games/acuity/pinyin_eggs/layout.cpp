/*
 * Builds the egg game's scene and registers it under the name that enters it. Scene adds the
 * camera, the canvas and the components to one root, then fills the Shooter's node and text
 * references, which its methods work on from the first level. Canvas children are made from back
 * to front, so moving a line here can change what covers what.
 */
#include "games/kit/gratings.h"
#include "games/kit/stimulation.h"
#include "shooter.h"
#include "treatment/scene_manager.h"

namespace orvanta::pinyin_eggs {
namespace {

using namespace widgets;

/// A caption with a large text below it, which is returned.
Text& Captioned(Node parent, std::string name, std::string_view caption, float x, TextStyle style) {
    Label(parent, name + "Caption", caption, {x, 58, 190, 44}, {.size = 32, .color = palette::kSoftInk});
    return Label(parent, std::move(name), "", {x, -14, 210, 130}, style);
}

// Returns the dialog's parent, already hidden, instead of the panel, so the caller's Show and Hide
// act on the parent and take the panel with it.
Node Notice(Node canvas, std::string name, std::string_view title, const char* picture, std::string_view button,
            Action onClick) {
    const Node panel = Dialog(canvas, std::move(name), title, {680, 560});
    Floats(Picture(panel, "Picture", picture, {0, 50, 240, 240}).node());
    TextButton(panel, "Go", button, {0, -170, 360, 112}, std::move(onClick));
    return panel.parent().Hide();
}

void Scene(Node root) {
    Camera& camera = kit::AddOwnCamera(root, "music/playground");
    auto& gratings = kit::Gratings::Add(root, camera);
    gratings.repeatFrom = 3;
    gratings.ShaderValue = 1;
    const Node canvas = kit::OwnCanvas(root, camera);
    auto& game = root.Add<Shooter>();
    game.voice = root.Add<AudioSource>();
    // The two components refer to each other: the Shooter calls AddProps when a later level
    // starts, and the spawner gets the Shooter on the next line.
    game.spawner = root.Add<BornPrefabs>();
    game.spawner->shooter = game;

    Picture(canvas, "Yard", "yard", {0, -520, 1920, 400});
    game.bornParent = canvas.Child("bornParent");
    // Over every egg, so that an egg that passes another hides none of its letters.
    game.spawner->letters = canvas.Child("Letters");
    // Starts at the lowered height that shooter.cpp calls kTurretDown; BeginLevel raises it from
    // there.
    game.turret = canvas.Child("Turret").At(0, -600);
    Picture(game.turret, "Picture", "turret", {0, 40, 180, 260});

    game.tipBar = Card(canvas, "Tips", {-480, -400, 480, 200}, palette::kPaper).node();
    game.answerText = Captioned(game.tipBar, "txtLeft", "请打", -110, {.size = 96, .color = palette::kRed});
    game.nextText = Captioned(game.tipBar, "txtRight", "下一个", 115, {.size = 60, .color = palette::kSoftInk});
    const Node magazine = Card(canvas, "Magazine", {300, -400, 240, 200}, palette::kPaper).node();
    game.bulletText = Captioned(magazine, "Count", "子弹数量", 0, {.size = 84});

    // Made after the playfield and the cards, so it covers them, but before the two notices, which
    // stay above it.
    game.blackOut = Shade(canvas, "BlackBG", colors::kBlack).Hide();
    game.levelPanel =
        Notice(canvas, "levelSpeek", "恭喜过关", "emoji/trophy", "下一关", [&game] { game.OnClickBtnNextLevel(); });
    game.startScreen =
        Notice(canvas, "start", "拼音彩蛋", "emoji/hatching-chick", "开始", [&game] { game.OnClickBtnStart(); });
}

const RegisterScene kScene("sjcj_pinyincaidan", Scene);

}  // namespace
}  // namespace orvanta::pinyin_eggs
