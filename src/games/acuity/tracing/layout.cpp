/*
 * Builds the tracing scene and wires its nodes to one Studio. Easel lays the sheet and the
 * pictures on canvases below the lines, and Desk covers whatever would show outside the paper. The
 * verdicts, the chooser and the tools lie above, and their buttons call back into the studio. The
 * order in Scene matters: Easel fills the studio's pictures before Chooser makes a card for each,
 * and the save dialog exists before the tool box that opens it.
 */
#include "games/kit/feedback.h"
#include "games/kit/level_picker.h"
#include "games/kit/press.h"
#include "screenshot.h"
#include "tool_box.h"
#include "treatment/scene_manager.h"

namespace orvanta::tracing {
namespace {

/// Lines lie at order 0, between the picture and the tools.
constexpr int kPaintOrder = -2, kPictureOrder = -1, kToolsOrder = 1;

// Serves both the easel and the cards of the chooser: dots and details share one set of canvas
// units, so scaling the returned node keeps them aligned.
Node Dots(Node parent, const Outline& outline, float dotSize, const std::string& details) {
    const Node dots = parent.Child(outline.name);
    widgets::Picture(dots, "Details", details, {0, 0, kPictureWidth, kPictureHeight});
    for (Vec2 at : outline.points)
        widgets::Picture(dots, "Dot", "ui/circle", {at.x, at.y, dotSize, dotSize}, palette::kInk);
    return dots;
}

void Easel(Node root, Studio& studio) {
    const Node paint = widgets::ScreenCanvas(root, "PaintCanvas", kPaintOrder);
    studio.paintCanvas = paint.Get<Canvas>();
    widgets::Group(paint, "Margin").Add<Image>();
    studio.drawingCanvas = paint.Child("Sheet").With<RawImage>().Add<DrawingCanvas>();

    const Node canvas = widgets::ScreenCanvas(root, "PictureCanvas", kPictureOrder);
    studio.pictureCanvas = canvas.Get<Canvas>();
    for (Outline& outline : LoadOutlines()) {
        // Hidden until the chooser picks it. The dots are built here, before the next line moves
        // the outline away.
        const Node dots = Dots(canvas, outline, 10, DetailsOf(outline)).Hide();
        studio.pictures.push_back({std::move(outline), dots, root.Child("Strokes"), {}});
    }
    studio.lineLayer = root.Child("Lines");
}

/// Lies over the lines and the paint, so that nothing shows outside the paper.
void Desk(Node canvas, Studio& studio) {
    constexpr Color kDesk = Color::Hex(0x8FD6D0);
    widgets::Picture(canvas, "Desk", "desk", {0, 0, 1920, 1440});
    // Each edge is 1000 wide around x = 1400 or -1400, so it covers from 900 to 1900 on its side
    // and overlaps the desk, which ends at 960.
    for (float side : {-1.f, 1.f}) widgets::Box(canvas, "Edge", {side * 1400, 0, 1000, 1600}, kDesk);
    // The clear box shows nothing and is there to take the presses; a stroke can only begin on it,
    // though it may go on outside.
    auto& paper = kit::OnPress(widgets::Box(canvas, "Paper", {0, -10, 1300, 860}, colors::kClear),
                               [&studio] { studio.BeginStroke(); });
    paper.onEnter.Add([&studio](const PointerEvent&) { studio.ShowCursor(true); });
    paper.onExit.Add([&studio](const PointerEvent&) { studio.ShowCursor(false); });
}

Node Verdict(Node canvas, const char* name, const char* emoji, const char* text) {
    const Node card = widgets::Card(canvas, name, {0, -465, 620, 120}, palette::kPaper).node();
    widgets::Picture(card, "Emoji", emoji, {-245, 4, 90, 90});
    widgets::Label(card, "Text", text, {50, 4, 460, 90}, {.size = 50});
    return widgets::PopsUp(card).Hide();
}

Node Chooser(Node canvas, Studio& studio) {
    const Node panel = widgets::Dialog(canvas, "Chooser", "选一幅图", {1440, 800});
    // Above the buttons of the modes, as many as the file of outlines may hold.
    const kit::CardGrid cards = kit::LayCards(std::ssize(studio.pictures), {0, 50, 1340, 530}, {315, 245}, {20, 15}, 4);
    for (int i = 0; i < std::ssize(studio.pictures); ++i) {
        const Node card = widgets::Card(panel, fmt::format("Picture{}", i), cards.places[i]).node();
        // At a card scale of 1 the 1080 by 800 picture shrinks to 270 by 200, which fits the 315
        // by 245 card. Dots of 26 come out at 6.5, where the easel's 10 would leave only 2.5.
        Dots(card, studio.pictures[i].outline, 26, PreviewOf(studio.pictures[i].outline))
            .At(0, 4 * cards.scale)
            .SetScale(0.25f * cards.scale);
        widgets::Pressable(card, [&studio, i] { studio.OnClickPicture(i); });
    }
    // Wider and higher than the buttons, so a yellow rim shows around the chosen one. It starts at
    // the easy mode, which is also the studio's default.
    const Node mark = widgets::Pill(panel, "Chosen", {-190, -285, 360, 136}, palette::kYellow).node();
    const auto addMode = [&](const char* name, const char* text, float x, Color color, Studio::Model model) {
        const auto choose = [&studio, mark, x, model] {
            // Only noted here; the studio applies the mode when a picture is clicked.
            studio.model = model;
            mark.At(x, -285);
        };
        widgets::TextButton(panel, name, text, {x, -287, 310, 104}, choose, color);
    };
    addMode("Easy", "简单模式", -190, palette::kGreen, Studio::Model::Easy);
    addMode("Difficult", "困难模式", 190, palette::kPurple, Studio::Model::Difficulty);
    return panel.parent();
}

Node SaveDialog(Node canvas) {
    const Node panel =
        widgets::Dialog(canvas, "SaveUI", "保存作品", {860, 460}, [canvas] { canvas.Find("SaveUI").Hide(); });
    auto& name = widgets::Field(panel, "ImageName", "给作品起个名字", {0, 60, 680, 100});
    const Node refusal = widgets::Label(panel, "Refusal", "没能保存，请换个名字再试", {0, -30, 680, 60},
                                        {.size = 34, .color = palette::kRed})
                             .node()
                             .Hide();
    widgets::TextButton(panel, "Save", "保存", {0, -125, 320, 110}, [&name, refusal, panel] {
        // On failure the dialog stays open with the refusal shown, so that another name can be
        // tried. A later success hides the refusal again before the dialog closes.
        const bool saved = SaveScreenshot(*SteroController::CurrentCamera, name.text);
        refusal.SetActive(!saved);
        if (!saved) return;
        kit::ShowPoints(panel, TipsController::Text("作品已保存"));
        panel.parent().Hide();
    });
    return panel.parent().Hide();
}

void Scene(Node root) {
    kit::AddMusic(root, "music/rainbow");
    auto& studio = root.Add<Studio>();
    Easel(root, studio);

    const Node canvas = widgets::ScreenCanvas(root, "Tools", kToolsOrder);
    Desk(canvas, studio);
    // Created ahead of the verdicts and the dialogs but filled after them, because its buttons
    // need the save dialog.
    const Node tools = widgets::Group(canvas, "ToolBox");
    studio.winImg = Verdict(canvas, "Win", "emoji/trophy", "描得真棒！");
    studio.loseImg = Verdict(canvas, "Lose", "emoji/thinking-face", "沿着小点再描一次");
    studio.chosePictureImg = Chooser(canvas, studio);
    AddToolBox(tools, studio, SaveDialog(canvas));
    studio.cursor = widgets::Picture(canvas, "Cursor", "emoji/pencil", {0, 0, 96, 96});
    studio.cursor->node().Hide();
}

const RegisterScene kScene("sjjx_tracing", Scene);

}  // namespace
}  // namespace orvanta::tracing
