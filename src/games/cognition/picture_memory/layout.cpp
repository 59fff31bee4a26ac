/*
 * Builds the scene of the picture memory game and wires its parts into the game component.
 * HintBoard and Controls create the widgets and store them in the component's public members; the
 * component later shows, hides and fills them as its phases change. The grid is left empty here,
 * because its boxes depend on the level.
 */
#include "core/look/filter_safe.h"
#include "games/kit/scenery.h"
#include "mainscene/frame/frame_facades.h"
#include "memory_game.h"
#include "treatment/scene_manager.h"

namespace orvanta::picture_memory {
namespace {

constexpr float kBoardX = -490;
constexpr widgets::TextStyle kOnPicture{.size = 46, .color = palette::kWhite, .outline = palette::kOutline};

/// Returns the fill, which grows from the left.
Node TimeBar(Node parent, std::string name, widgets::Place place) {
    const Node track = widgets::Pill(parent, std::move(name), place, palette::kNight).node();
    // Anchored left at the track's full size; the game sets the width to 0 and lets it grow back
    // to that of the track. Callers reach the track as the fill's parent, so nothing may be put
    // between the two.
    const widgets::Place full{0, 0, place.width, place.height, anchor::kLeft};
    return widgets::Pill(track, "Fill", full, widgets::Pastel(palette::kYellow)).node();
}

void HintBoard(Node canvas, MemoryTrainingGameManager& game) {
    const Node board = widgets::Picture(canvas, "Board", "cell", {kBoardX, 150, 400, 400}).node();
    kit::ForEyes(board, SteroSide::Both, SteroLayer::Far).concentration = 0.9f;
    widgets::Picture(board, "Face", "face", {}).node().Stretch();
    // Shares the board with the memorise sign below. The game shows one of them at a time, and the
    // sprite is set when finding starts.
    game.hintImage = widgets::Picture(board, "Picture", nullptr, {0, 4, 288, 288});
    kit::ForEyes(game.hintImage->node());

    game.memoriseSign = widgets::Group(board, "Memorise");
    widgets::Picture(game.memoriseSign, "Eyes", "emoji/eyes", {0, 75, 170, 170});
    widgets::Label(game.memoriseSign, "Text", "开始记忆", {0, -55, 330, 100}, kOnPicture);
    game.memoryScheduleObj = TimeBar(game.memoriseSign, "Bar", {0, -130, 250, 15});
    kit::InOwnColors(game.memoriseSign);
}

void Controls(Node canvas, MemoryTrainingGameManager& game) {
    const Node controls = widgets::Group(canvas, "Controls");
    // Below the frame's top bar, and over the grid.
    game.hintText2 = widgets::Label(controls, "Instruction", "", {20, 392, 1100, 90}, kOnPicture);
    game.gameScheduleObj = TimeBar(controls, "Bar", {kBoardX, -120, 600, 50});

    // The button's own label stays empty, since the key picture and the count take its place. The
    // handler keeps a reference to the game, which sits on the root above this button.
    game.keyHintBtn =
        widgets::TextButton(controls, "Hint", "", {kBoardX, -260, 340, 130}, [&game] { game.UseHint(); }).node();
    widgets::FilterSafe(game.keyHintBtn, palette::kBlue);
    widgets::Picture(game.keyHintBtn, "Key", "emoji/key", {-95, 8, 84, 84});
    game.keyHintText = widgets::Label(game.keyHintBtn, "Keys", "", {45, 8, 170, 84}, {.size = 60});
    kit::InOwnColors(controls);
}

void Scene(Node root) {
    kit::AddMusic(root, "music/pond");
    const Node canvas = widgets::ScreenCanvas(root);
    kit::AsBackground(widgets::Backdrop(canvas, "forest").node()).eyeBrightness = 0.15f;

    // The component's start reads the canvas, the grid and both bars, so the members must be set
    // before it runs.
    auto& game = root.Add<MemoryTrainingGameManager>();
    game.canvas = canvas.Get<Canvas>();
    HintBoard(canvas, game);
    Controls(canvas, game);
    // The shelf's scale multiplies the one the game gives the grid for its number of cells. A side
    // of 3 has scale 0.72, so about 1.37 in all.
    game.grid = canvas.Child("Shelf").At(350, 0).SetScale(1.9f).Child("Grid");
}

// Its construction at program start makes the scene known under this name.
const RegisterScene kScene("picture_memory", Scene);

}  // namespace
}  // namespace orvanta::picture_memory
