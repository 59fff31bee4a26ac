/*
 * Lays out both versions of the vergence game. Controls builds the buttons, pause switch and
 * pickers that they share and binds them to whichever PictureTrainer it is given; RigScene and
 * MaterialScene add the picture and the trainer itself. The trainer is created first in both,
 * since its constructor loads the sprites that the layout shows. Button handlers reach the trainer
 * by reference and ask for move() at each press, so the trainer has to live as long as its
 * controls.
 */
#include "engine/ui/pointer_events.h"
#include "games/kit/scenery.h"
#include "material_trainer.h"
#include "treatment/scene_manager.h"

namespace orvanta::moving_picture {
namespace {

using widgets::Action;

/// In a column at one side of the screen; row 0 is the middle.
Node SideButton(Node canvas, std::string name, std::string_view text, Vec2 side, float row, Action onClick = {}) {
    // Rows go down the screen 120 apart: row -2.5 lies 300 above the middle and row 3 lies 360
    // below it.
    const widgets::Place place{side == anchor::kLeft ? 30.f : -30.f, -row * 120, 240, 100, side};
    return widgets::TextButton(canvas, std::move(name), text, place, std::move(onClick), palette::kInk).node();
}

// Reports true on press and false on release. Each listener keeps its own copy of the callback, so
// the caller's may be a temporary.
void WhileHeld(Node button, std::function<void(bool)> onHeld) {
    auto& events = button.Add<PointerEvents>();
    events.onDown.Add([onHeld](const PointerEvent&) { onHeld(true); });
    events.onUp.Add([onHeld](const PointerEvent&) { onHeld(false); });
}

/// Two rows of pictures to choose from.
Node Picker(Node canvas, std::string name, const std::vector<Asset<Sprite>>& sprites, Vec2 cell,
            std::function<void(int)> onPick) {
    // Needs an even number of at least two sprites, otherwise the cells would not fit in two rows.
    // Ten pictures give five columns, six backgrounds give three.
    const int columns = std::ssize(sprites) / 2;
    const Node panel = widgets::Panel(canvas, std::move(name), {0, 0, columns * cell.x + 80, 2 * cell.y + 80});
    for (int i = 0; i < std::ssize(sprites); ++i) {
        // The division i / columns is between integers and gives the row. With five columns of
        // 220, picture 0 sits at (-440, 110) and picture 5 right below it at (-440, -110).
        const Vec2 at = Vec2{i % columns - (columns - 1) / 2.f, 0.5f - i / columns} * cell;
        const Image& choice =
            widgets::Picture(panel, std::to_string(i), sprites[i], {at.x, at.y, cell.x - 24, cell.y - 24});
        widgets::Pressable(choice.node(), [onPick, i] { onPick(i); });
    }
    return widgets::PopsUp(panel).Hide();
}

Toggle& PauseSwitch(Node canvas, PictureTrainer& trainer) {
    Image& disc =
        widgets::Picture(canvas, "Switch", "ui/round_button", {-90, 250, 120, 120, anchor::kRight}, palette::kInk);
    disc.raycastTarget = true;
    Image& icon = widgets::Picture(disc.node(), "Icon", "icons/pause", {0, 4, 64, 64});
    auto& toggle = disc.node().Add<Toggle>();
    // Set before the listener is added, so building the switch neither clicks nor touches the
    // clock.
    toggle.isOn = true;
    toggle.onValueChanged.Add([&trainer, &icon](bool on) {
        // The icon shows what a press will do: pause while running, play while paused.
        icon.sprite = on ? "icons/pause" : "icons/play";
        trainer.ToogleStartValueChanged(on);
    });
    return toggle;
}

Node Controls(Node root, PictureTrainer& trainer) {
    using anchor::kLeft, anchor::kRight;
    const Node canvas = widgets::ScreenCanvas(root, "Controls", 1);
    SideButton(canvas, "Picture", "选图画", kLeft, -2.5f, [&trainer] { trainer.QgBtn(); });
    SideButton(canvas, "Background", "选背景", kLeft, -1.5f, [&trainer] { trainer.BgBtn(); });
    // The size buttons just raise a flag; the trainer's OnFrame does the resizing for as long as
    // it is up.
    WhileHeld(SideButton(canvas, "Bigger", "放大", kLeft, -0.25f),
              [&trainer](bool held) { trainer.isDoingBigger = held; });
    WhileHeld(SideButton(canvas, "Smaller", "缩小", kLeft, 0.75f),
              [&trainer](bool held) { trainer.isDoingSmaller = held; });

    trainer.toggleStart = PauseSwitch(canvas, trainer);
    SideButton(canvas, "Restart", "重新开始", kRight, -1, [&trainer] { trainer.BtnSanKaiJiHeClick(); });
    WhileHeld(SideButton(canvas, "Diverge", "散开", kRight, 0), [&trainer](bool held) {
        // The switch goes on before the motion is commanded, so that holding this button also ends
        // a pause.
        trainer.toggleStart->SetOn(true);
        held ? trainer.move().BtnSanKaiDown() : trainer.move().BtnSanKaiUp();
    });
    WhileHeld(SideButton(canvas, "Converge", "集合", kRight, 1), [&trainer](bool held) {
        trainer.toggleStart->SetOn(true);
        held ? trainer.move().BtnJiHeDown() : trainer.move().BtnJiHeUp();
    });
    widgets::Pressable(widgets::Picture(canvas, "Smiley", "emoji/grinning-face", {-55, -290, 190, 190, kRight}).node(),
                       [&trainer] { trainer.SmalieClick(); });

    // Both pickers start hidden. The index passed on is the sprite's place in the trainer's list,
    // which GetSprite and GetBg expect.
    trainer.qgImg = Picker(canvas, "Pictures", trainer.fronts, {220, 220}, [&trainer](int i) { trainer.GetSprite(i); });
    trainer.bgImg = Picker(canvas, "Backgrounds", trainer.bgs, {360, 276}, [&trainer](int i) { trainer.GetBg(i); });
    return canvas;
}

void RigScene(Node root) {
    kit::AddMusic(root, "music/pond");
    const Node canvas = widgets::ScreenCanvas(root);
    auto& trainer = canvas.Add<TuXiang3DYDManager>();
    trainer.bg = widgets::Backdrop(canvas, trainer.bgs[0]);
    kit::AsBackground(trainer.bg->node().SetScale(1.1f)).followSource = true;
    // The trainer scales this every frame, so at its starting size of 0.8 the picture is 512
    // across.
    trainer.icon = widgets::Picture(canvas, "Icon", trainer.fronts[0], {0, 0, 640, 640});
    kit::ForEyes(trainer.icon->node());
    Controls(root, trainer);
}

const RegisterScene kScene("rhs_tuxiang3dyundong", RigScene);

}  // namespace

// Has no scene name here, so a caller instantiates it directly. Raw image, MoveManager and trainer
// share one object, because the trainer looks up the other two on its own node.
void MaterialScene(Node root) {
    kit::AddMusic(root, "music/pond");
    root.Child("Camera").Add<Camera>();
    const Node pair = widgets::Group(widgets::ScreenCanvas(root), "Pair").With<RawImage>().With<MoveManager>();
    auto& trainer = pair.Add<HuDieController_3dyd_001>();
    const Node controls = Controls(root, trainer);
    // Rows 2 and 3 continue the left column below the shared buttons, whose lowest is at row 0.75.
    SideButton(controls, "Faster", "加速", anchor::kLeft, 2, [&trainer] { trainer.SpeedAdd(true); });
    SideButton(controls, "Slower", "减速", anchor::kLeft, 3, [&trainer] { trainer.SpeedAdd(false); });
    trainer.OutString02 =
        widgets::Label(controls, "Status", "", {0, 20, 800, 70, anchor::kBottom}, {.color = palette::kWhite});
}

}  // namespace orvanta::moving_picture
