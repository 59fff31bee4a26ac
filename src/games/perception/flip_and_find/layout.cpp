#include "copies_game.h"
#include "games/kit/scenery.h"
#include "treatment/scene_manager.h"

namespace orvanta::flip_and_find {
namespace {

/// Enough cells for the largest board, 9 by 9.
constexpr int kCells = 81;
/// The pictures to find, each its own shape: an eye through a filter sees their light, not their colour.
const std::vector<std::string> kPictures{"red-apple", "banana",    "frog",     "butterfly", "snail",  "turtle",
                                         "penguin",   "sunflower", "mushroom", "octopus",   "rocket", "umbrella"};

/// Left of the middle, clear of the frame's slots above it; the drop area stands on the right.
constexpr widgets::Place kBoard{-270, -56, 942, 942};
constexpr widgets::Place kDrop{600, -150, 460, 600};

/// The target and its count, shaped as the frame's slots are: the game hands it to the frame's top left.
void TargetCard(Node canvas, ZhaoLvYuan& game) {
    constexpr widgets::Place kSlot{0, 0, 256, 76};
    const Node card = widgets::Pill(canvas, "Target", kSlot, palette::kPaper).node();
    game.targetImage = widgets::Picture(card, "Picture", "emoji/red-apple", {6, 0, 66, 66, anchor::kLeft});
    widgets::Label(card, "Find", "找出", {80, 21, 156, 28, anchor::kLeft},
                   {.size = 20, .color = palette::kInk, .align = widgets::Align::Left});
    game.targetText = widgets::Label(card, "Count", "x3", {80, -11, 156, 50, anchor::kLeft},
                                     {.size = 36, .color = palette::kInk, .align = widgets::Align::Left});
    game.targetText->bestFit = false;
    kit::InOwnColors(card);
}

void DropArea(Node canvas, ZhaoLvYuan& game) {
    Image& area = widgets::Card(canvas, "Droppable", kDrop, Color::Hex(0xFFF1CC));
    area.raycastTarget = true;
    game.dropArea = area.node();
    game.dropArea.Add<Droppable>();
    widgets::Label(game.dropArea, "Hint", "放到这里", {0, 252, 400, 64}, {.size = 38, .color = palette::kInk});
    widgets::Picture(game.dropArea, "Basket", "emoji/basket", {0, -236, 120, 120}).raycastTarget = false;
    game.placedRow = widgets::Group(game.dropArea, "Placed", {0, 150, 0, 0});
}

void Scene(Node root) {
    const Node canvas = widgets::ScreenCanvas(root);
    kit::AsBackground(widgets::Backdrop(canvas, "hedge_garden").node()).eyeBrightness = 0.3f;

    auto& game = root.Add<ZhaoLvYuan>();
    game.canvas = canvas.Get<Canvas>();
    game.sprites = kPictures;
    game.bgmAudioSource = kit::AddMusic(root, "music/flip_garden");
    game.tableTrans = widgets::Box(canvas, "Table", kBoard, Color::Hex(0x4E7A3C)).node();
    // The cards are drawn by their eye copies, not as the board is.
    for (int i = 0; i < kCells; ++i)
        Node::Instantiate({"Cell", ZLYDragAndDrop::Build}, game.tableTrans).SetLayerOfTree(layers::kUI);
    TargetCard(canvas, game);
    DropArea(canvas, game);
}

const RegisterScene kScene("flip_and_find", Scene);

}  // namespace
}  // namespace orvanta::flip_and_find
