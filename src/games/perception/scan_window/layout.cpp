/*
 * Builds the scan_window scene and hands its nodes to the game component, which does all the
 * moving, showing and naming afterwards. The pictures, their covers and the masked window share
 * one centre, and the answer buttons stand in a row below. The order in which children and list
 * entries are added matters, because the component addresses them by index.
 */
#include "engine/ui/mask.h"
#include "games/kit/game.h"
#include "games/kit/scenery.h"
#include "scan_game.h"
#include "treatment/scene_manager.h"

namespace orvanta::scan_window {
namespace {

using Game = JuBuGanZhiManager;

/// The answers, which are the pictures' sprite names.
constexpr const char* kPictures[] = {"苹果",   "香蕉", "蝴蝶",   "青蛙", "大象",
                                     "自行车", "雨伞", "向日葵", "蜗牛", "兔子"};
// Their order becomes the order of `maskBgList`, which a question's cover number indexes. The game
// draws from the list's size, so a new entry here joins in by itself.
constexpr const char* kCovers[] = {"cover_dots", "cover_stripes", "cover_stars"};
constexpr Vec2 kTableAt{0, 90};
constexpr float kTableWidth = 720, kTableHeight = 540, kPictureSize = 480, kWindowSize = 240;
constexpr float kButtonY = -400, kButtonSpacing = 430;
// Sized by the number of buttons, one colour for each.
constexpr Color kButtonColors[Game::kButtons] = {palette::kOrange, palette::kBlue, palette::kGreen, palette::kPurple};

void Table(Node canvas, Game& game) {
    using namespace widgets;
    Label(canvas, "Ask", "图片上是什么？", {0, 430, 900, 70},
          {.size = 50, .color = palette::kWhite, .outline = palette::kInk});
    Card(canvas, "Frame", {kTableAt.x, kTableAt.y, kTableWidth + 40, kTableHeight + 40}, palette::kWhite);
    // This group may hold nothing but pictures: the game counts its children, reads an Image from
    // each and uses the child index as the picture number. The covers therefore have a group of
    // their own.
    game.tableTransform = Group(canvas, "Pictures", {kTableAt.x, kTableAt.y, kTableWidth, kTableHeight});
    for (const char* name : kPictures) Picture(game.tableTransform, name, name, {0, 0, kPictureSize, kPictureSize});
    const Node covers = Group(canvas, "Covers", {kTableAt.x, kTableAt.y, kTableWidth, kTableHeight});
    for (const char* cover : kCovers)
        game.maskBgList.push_back(Picture(covers, cover, cover, {0, 0, kTableWidth, kTableHeight}).node());

    // The window: a mask that shows a copy of the picture, kept over the picture as the window moves.
    game.saoMioaRect = Group(canvas, "Window", {kTableAt.x, kTableAt.y, kWindowSize, kWindowSize});
    game.saoMioaRect.Add<Mask>();
    // As large as the table and centred on the window. The game shifts it against the window's
    // movement, so the copy stays over the real picture.
    game.peek = Group(game.saoMioaRect, "Peek", {0, 0, kTableWidth, kTableHeight});
    // The window goes wherever the pointer goes, so the paper takes no raycasts; otherwise it
    // could catch taps meant for what lies beneath.
    Box(game.peek, "Paper", {0, 0, kTableWidth, kTableHeight}, palette::kWhite).raycastTarget = false;
    // The first picture is just a starting value; each question puts its own sprite here.
    game.peekPicture = Picture(game.peek, "Picture", kPictures[0], {0, 0, kPictureSize, kPictureSize});
    game.ring = Picture(game.saoMioaRect, "Ring", "scan_ring", {0, 0, kWindowSize, kWindowSize}).node();

    const Node hint = Pill(canvas, "Hint", {kTableAt.x + 640, kTableAt.y - 200, 420, 100}, palette::kYellow).node();
    Label(hint, "Text", "再看看小窗", {0, 0, 380, 80}, {.size = 40});
    game.hintGamePanel = PopsUp(hint);
}

void Buttons(Node canvas, Game& game) {
    using namespace widgets;
    for (int button = 0; button < Game::kButtons; ++button) {
        // Centres four buttons at -645, -215, 215 and 645. The 1.5 is half of one less than the
        // number of buttons and has to change with it.
        const float x = (static_cast<float>(button) - 1.5f) * kButtonSpacing;
        Button& pressable =
            TextButton(canvas, fmt::format("Answer{}", button), "", {x, kButtonY, 380, 130}, {}, kButtonColors[button]);
        // Both lists are filled in button order, so one index finds the button, its label and its
        // name in the question. Labels stay empty until the first question is drawn.
        game.selectBtns.push_back(pressable);
        game.selectTexts.push_back(pressable.node().Find("Text").Get<Text>());
    }
    const Node badge = Pill(canvas, "Score", {kTableAt.x - 640, kTableAt.y + 200, 260, 104}, palette::kWhite).node();
    Picture(badge, "Star", "ui/gold_star", {-70, 0, 80, 80});
    game.gameScoreText = Label(badge, "Value", "0", {40, 0, 140, 90}, {.size = 60});
}

void Scene(Node root) {
    auto& game = root.Add<Game>();
    game.bgmAudioSource = kit::AddMusic(root, "music/peek_a_boo");
    const Node canvas = widgets::ScreenCanvas(root);
    game.canvas = canvas.Get<Canvas>();
    kit::AsBackground(widgets::Backdrop(canvas, "peek_room").node());
    Table(canvas, game);
    Buttons(canvas, game);
}

// The bot is registered under the same name, and the tests open the scene by it.
const RegisterScene kScene("scan_window", Scene);

}  // namespace
}  // namespace orvanta::scan_window
