/*
 * Builds the node tree of the colouring scene and hands the game the nodes it works on. `Scene`
 * adds the game component first, and the builders then fill its fields through one shared
 * reference. The button handlers keep that reference and read fields such as `trashDialog` when
 * they run, so they may name nodes that are made later. The level panel reads the list of pictures
 * while it is built, so the pictures must be loaded before it.
 */
#include "colouring_game.h"
#include "games/kit/frame_button.h"
#include "games/kit/level_picker.h"
#include "games/kit/press.h"
#include "games/kit/scenery.h"
#include "games/kit/tool_shelf.h"
#include "treatment/scene_manager.h"

namespace orvanta::colouring {
namespace {

using Tool = ColouringGame::Tool;

/// The pictures, then the brush layer over them, then the tools.
constexpr int kPictureOrder = -2, kDrawingOrder = -1, kToolsOrder = 1;
/// The picture's side on the screen, and the columns of tools on either side of it.
constexpr float kShown = 700, kColumn = 560, kPitch = 100, kSide = 90;

// The first entry is also the brush's starting colour, so a new order changes what the child
// starts with.
constexpr Color kPalette[] = {Color::Hex(0xF2545B), Color::Hex(0xFF9F43), Color::Hex(0xFFD93D), Color::Hex(0x7BD148),
                              Color::Hex(0x2EB872), Color::Hex(0x4FC3F7), Color::Hex(0x3D7BE0), Color::Hex(0x9B6BE8),
                              Color::Hex(0xF78FC6), Color::Hex(0xA0673A), Color::Hex(0x9AA3B5), Color::Hex(0x33406B)};
// Each name serves as the button's name and, after "emoji/", as the sprite of both button and
// sticker.
constexpr const char* kStamps[] = {"glowing-star", "butterfly", "cherry-blossom", "lady-beetle"};

// The parts keep picture units and only the group is scaled, so the same code serves the stage and
// the small thumbnails. Children are made in the list's order, back to front.
Node PartsOf(Node parent, const Picture& picture, float scale, bool coloured) {
    const Node node = widgets::Group(parent, picture.name);
    node.SetScale(scale);
    for (int i = 0; i < std::ssize(picture.parts); ++i) {
        const Part& part = picture.parts[i];
        // Parts 0, 1, 2 and 3 take entries 1, 6, 11 and 4. As 5 and 12 share no factor, twelve
        // parts in a row all differ.
        const Color color = coloured ? kPalette[(i * 5 + 1) % std::size(kPalette)] : colors::kWhite;
        Image& image = widgets::Picture(node, fmt::format("Part{}", i), fmt::format("part_{}", ShapeName(part.shape)),
                                        {part.at.x, part.at.y, part.size.x, part.size.y}, color);
        // A part's width and height may differ, and `Covers` stretches its outline by both; the
        // sprite must stretch alike, or touches would miss what is drawn.
        image.preserveAspect = false;
        image.node().SetLocalEuler({0, 0, part.angle});
    }
    return node;
}

/// A column of two buttons a row.
kit::ToolShelf Column(Node parent, std::string name, Vec2 at) {
    return kit::ToolShelf(parent, std::move(name), at, 2, kPitch, kSide);
}

// Tools share one group and paint pots another; the commands pass an empty group, so they belong
// to neither choice.
void Tools(Node canvas, ColouringGame& game) {
    const auto tools = kit::ToolShelf::NewGroup();
    kit::ToolShelf left = Column(canvas, "Tools", {-kColumn, 380});
    Button& fill = left.Add("Fill", "emoji/droplet", 70, colors::kWhite, tools, [&game] { game.tool = Tool::Fill; });
    // This passes the group and an image, not the button's action, so the mark agrees with the
    // game only if `game.tool` starts as `Fill`.
    kit::ToolShelf::Choose(tools, fill.node().Get<Image>());
    // The icon grows with the brush: size 6 gives 56 and size 16 gives 76.
    for (int size : {6, 16})
        left.Add(fmt::format("Brush{}", size), "emoji/paintbrush", 44.f + 2 * size, colors::kWhite, tools,
                 [&game, size] {
                     game.tool = Tool::Brush;
                     game.drawing->TogglePencilWithSize(size);
                 });
    for (const char* name : kStamps) {
        // Captured by value below, since this string ends with its turn of the loop while the
        // handler lives on.
        const std::string sticker = fmt::format("emoji/{}", name);
        left.Add(name, sticker, 70, colors::kWhite, tools, [&game, sticker] {
            game.tool = Tool::Stamp;
            game.drawing->ToggleSticker(sticker);
        });
    }
    left.Add("Pictures", "icons/grid", 60, palette::kInk, {}, [&game] { game.ShowLevelPanel(); });

    kit::ToolShelf commands = Column(canvas, "Commands", {-kColumn, -150});
    commands.Add("Undo", "icons/previous", 60, palette::kInk, {}, [&game] { game.Undo(); });
    commands.Add("Redo", "icons/next", 60, palette::kInk, {}, [&game] { game.Redo(); });
    commands.Add("ZoomIn", "icons/plus", 60, palette::kInk, {}, [&game] { game.Zoom(0.25f); });
    commands.Add("ZoomOut", "icons/minus", 60, palette::kInk, {}, [&game] { game.Zoom(-0.25f); });
    commands.Add("ZoomReset", "icons/search", 60, palette::kInk, {}, [&game] { game.ResetZoom(); });
    // Only asks; the picture is cleared from the dialog's yes button.
    commands.Add("Trash", "icons/trash", 60, palette::kRed, {}, [&game] { game.trashDialog.Show(); });
    // This game's quit goes by way of the game-over panel.
    commands.Add("Quit", "icons/home", 60, palette::kRed, {}, {})
        .node()
        .Add<kit::GameGlobalBtn>(kit::GameGlobalBtn::Btn_Type::GameOver);

    const auto colours = kit::ToolShelf::NewGroup();
    kit::ToolShelf right = Column(canvas, "Palette", {kColumn, 380});
    for (Color color : kPalette) {
        // Sets the fill and the brush together, so that the colour stays the same when the tool
        // changes.
        Button& pot = right.Add("Colour", "ui/circle", 76, palette::kInk, colours, [&game, color] {
            game.fillColor = color;
            game.drawing->drawingColor = color;
        });
        widgets::Picture(pot.node(), "Paint", "ui/circle", {0, 0, 66, 66}, color);
        // The group is empty only before the first pot is chosen, so the mark falls on
        // `kPalette[0]`, which `Scene` also gives the brush.
        if (!*colours) kit::ToolShelf::Choose(colours, pot.node().Get<Image>());
    }
    widgets::TextButton(
        canvas, "Check", "画好了", {kColumn, -290, 210, 100}, [&game] { game.NextButtonClickEvent(); },
        palette::kGreen);
    const Node labels = widgets::Pill(canvas, "Labels", {kColumn, -400, 230, 80}, palette::kPaper).node();
    widgets::Picture(labels, "Clock", "icons/clock", {-85, 0, 40, 40}, palette::kInk);
    // The "60" matches `kPictureSeconds` in rules.h; change both together.
    game.timeText = &widgets::Label(labels, "Time", "60", {-30, 0, 60, 56}, {.size = 36});
    widgets::Picture(labels, "Star", "icons/star", {30, 0, 40, 40}, palette::kOrange);
    game.scoreText = &widgets::Label(labels, "Score", "0", {80, 0, 60, 56}, {.size = 36});
}

// Both signs are laid in the same place and start hidden; shown together they would overlap.
Node Sign(Node canvas, const char* name, const char* emoji, const char* text, Color color) {
    const Node card = widgets::Card(canvas, name, {0, -380, 680, 130}, color).node();
    widgets::Picture(card, "Emoji", emoji, {-260, 4, 100, 100});
    widgets::Label(card, "Text", text, {60, 4, 500, 100}, {.size = 48});
    return widgets::PopsUp(card).Hide();
}

Node TrashDialog(Node canvas, ColouringGame& game) {
    const Node panel =
        widgets::Dialog(canvas, "TrashConfirmDialog", "擦掉重画", {820, 440}, [&game] { game.trashDialog.Hide(); });
    widgets::Label(panel, "Question", "把这幅画的颜色全部擦掉吗？", {0, 40, 700, 80}, {.size = 40});
    widgets::TextButton(
        panel, "YesButton", "擦掉", {-160, -110, 260, 100}, [&game] { game.ClearPicture(); }, palette::kRed);
    widgets::TextButton(
        panel, "NoButton", "不擦", {160, -110, 260, 100}, [&game] { game.trashDialog.Hide(); }, palette::kGreen);
    // The dialog's builder returns the inner panel, so its parent is what gets hidden here and
    // kept as `trashDialog`.
    return panel.parent().Hide();
}

// The index ties everything together: card i shows picture i, is `levelButtons[i]` and calls
// `OnClickLevel(i)`, all counted from 0, while the levels in rules.h count from 1.
Node LevelPanel(Node canvas, ColouringGame& game) {
    const Node panel = widgets::Dialog(canvas, "LevelImg", "选一幅画来涂色", {1240, 900});
    // Below the title, as many as the file of pictures may hold.
    const kit::CardGrid cards = kit::LayCards(std::ssize(game.pictures), {0, -25, 1160, 740}, {260, 230}, {30, 20}, 4);
    for (int i = 0; i < std::ssize(game.pictures); ++i) {
        const float scale = cards.scale;
        const Node button = widgets::Card(panel, std::to_string(i), cards.places[i], palette::kPaper).node();
        Image& thumb = widgets::Box(button, "Picture", {0, 0, 236 * scale, 206 * scale}, colors::kWhite);
        thumb.raycastTarget = false;
        // At full scale a picture 800 across comes to 208, about the height of its 206 box.
        PartsOf(thumb.node(), game.pictures[i].picture, 0.26f * scale, true);
        widgets::Picture(button, "lockImg", "icons/lock", {90 * scale, -80 * scale, 56 * scale, 56 * scale},
                         palette::kInk);
        widgets::Pressable(button, [&game, i] { game.OnClickLevel(i); });
        game.levelButtons.push_back(button);
    }
    return panel.parent();
}

void Scene(Node root) {
    kit::AddMusic(root, "music/crayon_box");
    auto& game = root.Add<ColouringGame>();

    const Node pictures = widgets::ScreenCanvas(root, "PictureCanvas", kPictureOrder);
    game.canvas = pictures.Get<Canvas>();
    kit::AsBackground(widgets::Backdrop(pictures, "studio").node());
    widgets::Card(pictures, "Paper", {0, 0, kShown + 40, kShown + 40}, colors::kWhite);
    game.stage = widgets::Group(pictures, "ShapesC");
    // The scale is 700 / 800 = 0.875, so a part's edge at 400 lands at 350, the edge of the shown
    // square. Each picture starts hidden.
    for (const Picture& picture : LoadPictures())
        game.pictures.push_back({picture, PartsOf(game.stage, picture, kShown / kPictureSide, false).Hide()});

    const Node drawing = widgets::ScreenCanvas(root, "DrawingCanvas", kDrawingOrder);
    game.drawingCanvas = drawing.Get<Canvas>();
    auto& sheet = drawing.Child("Sheet").With<RawImage>().Add<kit::PaintSheet>();
    // Clear, so that rubbed-out places let the picture below show through.
    sheet.eraseColor = colors::kClear;
    sheet.drawingColor = kPalette[0];
    sheet.node().Get<RawImage>().raycastTarget = false;
    game.drawing = sheet;

    const Node canvas = widgets::ScreenCanvas(root, "UICanvas", kToolsOrder);
    // This unseen box on the top canvas takes the presses over the picture, as the sheet below has
    // its raycasts off. It is made before the tools and dialogs, which are therefore later
    // children of the canvas.
    kit::OnPress(widgets::Box(canvas, "Paper", {0, 0, kShown, kShown}, colors::kClear),
                 [&game] { game.BeginStroke(); });
    Tools(canvas, game);
    game.currentNext = Sign(canvas, "Next", "emoji/party-popper", "画好了，真漂亮！", palette::kPaper);
    game.noNextImg = Sign(canvas, "NoNext", "emoji/thinking-face", "还有白色的地方没涂呢", palette::kPaper);
    game.trashDialog = TrashDialog(canvas, game);
    game.levelImg = LevelPanel(canvas, game);
}

// Constructing this object registers `Scene` under its name; nothing here calls it directly.
const RegisterScene kScene("colouring", Scene);

}  // namespace
}  // namespace orvanta::colouring
