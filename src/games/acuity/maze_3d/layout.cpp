/*
 * Builds the maze scene: the stage with the piece and the goal, and over it the buttons, the
 * result banner and the level picker. It fills the controller's references, and the widgets call
 * back into the controller. The buttons, tokens and banner start hidden, while the picker is left
 * open, so that play begins with a choice.
 */
#include "engine/render/mesh_renderer.h"
#include "games/kit/level_picker.h"
#include "level_controller.h"
#include "treatment/scene_manager.h"

namespace orvanta::maze_3d {
namespace {

using namespace widgets;

/// Makes its object's mesh fade in and out.
class Blink : public Component {
    void OnFrame() override {
        constexpr float kRadiansPerSecond = 8;
        // Wrapping at a full circle keeps the phase small, and so precise, however long the scene
        // runs. One fade out and in takes 2π / 8, about 0.79 seconds.
        phase_ = Wrap(phase_ + Time::delta() * kRadiansPerSecond, 2 * kPi);
        node().Get<MeshRenderer>().color.a = 0.5f + 0.5f * std::sin(phase_);
    }

    float phase_ = 0;
};

/// A disc with a picture lying flat above it, clear of the walls.
Node Token(Node root, std::string name, Asset<Sprite> picture, Color color) {
    const Node token = root.Child(std::move(name)).Hide();
    AddMesh(token.Child("Disc").At(0, 3, 0).SetScale(Vec3{13, 6, 13}), primitives::Cylinder(), color);
    // The walls are 7 high, so a picture at 8 lies above them.
    AddSprite(token.Child("Mark").At(0, 8, 0).SetLocalEuler({90, 0, 0}).SetScale(10), std::move(picture), 1);
    return token;
}

/// Looks steeply down on the maze's paper, in a meadow.
kit::Stage3D& AddStage(Node root) {
    auto& stage = kit::AddStage3D(root, {.sky = Color::Hex(0x9BDB7C),
                                         .ground = palette::kPaper,
                                         .view = {68, 0, 0},
                                         .fieldOfView = 28,
                                         .nearPlane = 50,
                                         .farPlane = 3000});
    stage.camera().lensShift = {0.08f, 0};
    return stage;
}

void Scene(Node root) {
    kit::AddMusic(root, "music/adventure");
    auto& game = root.Add<LevelController>();
    game.countdown = &root.Add<kit::Countdown>();
    game.stage = AddStage(root);
    game.piece = Token(root, "Piece", "emoji/panda", palette::kRed);
    game.endPoint = Token(root, "Goal", "emoji/wrapped-gift", palette::kGreen);
    // Blink looks for the mesh on its own node, so it belongs on the disc and not on the token.
    game.endPoint.Find("Disc").Add<Blink>();

    const Node canvas = ScreenCanvas(root);
    const Node buttons = game.directionButtons = Group(canvas, "Buttons").Hide();
    // `game` names the component itself, so the callbacks stay valid after Scene returns, for as
    // long as that component lives.
    kit::ArrowPad(buttons, [&game](kit::Direction way) { game.Move(way); }, {-20, -160, 340, 340, anchor::kRight});
    TextButton(buttons, "Choose", "选择关卡", {-50, 300, 280, 100, anchor::kRight}, [&game] { game.OpenChosePanel(); });
    TextButton(
        buttons, "Again", "重新开始", {-50, 170, 280, 100, anchor::kRight}, [&game] { game.GoBack(); },
        palette::kOrange);
    const Node banner = Card(canvas, "Result", {0, 90, 760, 110, anchor::kBottom}).node().Hide();
    // Finish shows the banner as the parent of this text's node, so the label must stay directly
    // under it.
    game.result = &Label(banner, "Text", "", {0, 0, 700, 90}, {.size = 52});

    constexpr int kCount = std::size(kLevels);
    // LevelChose uses the number as an index into kLevels, so it must run from 0 to kCount - 1.
    game.ChoseImg = kit::LevelPicker(canvas, kCount, kCount, [&game](int level) { game.LevelChose(level); });
    IconButton(game.ChoseImg, "Close", "icons/home", {0, -300, 120, 120}, FrameActions::BackMainGame, palette::kRed);
}

const RegisterScene kScene("sjjx_maze_3d", Scene);

}  // namespace
}  // namespace orvanta::maze_3d
