/*
 * Fills the shelves on both sides of the paper and ties each button to the studio or its sheet.
 * Pens, brushes, stickers, erasers and the tracing pencil share one group, so choosing one unmarks
 * the others, while line widths and paint colours have groups of their own. A tool button ends in
 * Take, which changes the studio's tool and the cursor together. Commands such as Clear and Photo
 * belong to no group and leave the tool as it is.
 */
#include "tool_box.h"

#include "games/kit/feedback.h"
#include "games/kit/tool_shelf.h"

namespace orvanta::tracing {
namespace {

using Tool = Studio::Tool;
using widgets::Action;

constexpr float kPitch = 96, kSide = 92;
// The pivot of cursors that point with a tip, a little in from the lower left corner.
const Vec2 kTip{0.08f, 0.08f};

/// Buttons in rows of three, of which one in each group is marked as chosen.
class Shelf : public kit::ToolShelf {
public:
    Shelf(Node parent, std::string name, Vec2 at) : ToolShelf(parent, std::move(name), at, 3, kPitch, kSide) {}
};

Shelf::Group NewGroup() { return kit::ToolShelf::NewGroup(); }

// The studio places the cursor's node at the pointer, so the pivot set here decides which spot of
// the picture marks where the tool acts.
void Take(Studio& studio, Tool tool, Asset<Sprite> cursor, Vec2 hotSpot) {
    studio.tool = tool;
    studio.cursor->sprite = std::move(cursor);
    studio.cursor->node().SetPivot(hotSpot);
}

void AddPens(Node canvas, Studio& studio, Shelf::Group tools) {
    Shelf pens(canvas, "Pens", {-812, 230});
    // The studio hides this whole shelf in the difficult mode, so only what that mode lacks
    // belongs on it.
    studio.pens = pens.node();
    const std::pair<const char*, Color> inks[] = {
        {"Red", colors::kRed}, {"Green", colors::kGreen}, {"Blue", colors::kBlue}};
    for (const auto& ink : inks)
        pens.Add(ink.first, "pen", 68, ink.second, tools, [&studio, ink] {
            studio.paintColor = ink.second;
            Take(studio, Tool::Line, "emoji/crayon", kTip);
        });
    const auto widths = NewGroup();
    for (int tenths : {1, 2, 4})
        pens.Add(fmt::format("Width{}", tenths), "ui/circle", 12.f * tenths, palette::kInk, widths,
                 [&studio, tenths] { studio.paintSize = tenths * 0.1f; });
}

void AddPaints(Node canvas, Studio& studio, Shelf::Group tools) {
    Shelf brushes(canvas, "Brushes", {812, 360});
    for (int size : {5, 14, 32})
        brushes.Add(fmt::format("Brush{}", size), "emoji/paintbrush", 42.f + size, palette::kWhite, tools,
                    [&studio, size] {
                        // Brushes, stickers and erasers are all Tool::Paint to the studio; the
                        // sheet itself remembers which of them is in use.
                        studio.drawingCanvas->TogglePencilWithSize(size);
                        Take(studio, Tool::Paint, "emoji/paintbrush", kTip);
                    });
    const auto colors = NewGroup();
    for (Color color : {palette::kRed, palette::kOrange, palette::kYellow, palette::kGreen, palette::kBlue,
                        palette::kPurple, palette::kPink, palette::kBrown, colors::kBlack}) {
        Button& pot = brushes.Add("Paint", "ui/circle", 72, palette::kWhite, colors,
                                  [&studio, color] { studio.drawingCanvas->drawingColor = color; });
        // The disc of 62 lies on a white one of 72, which leaves a rim of 5 around the colour.
        widgets::Picture(pot.node(), "Paint", "ui/circle", {0, 0, 62, 62}, color);
    }

    Shelf extras(canvas, "Extras", {812, -70});
    for (const char* name : {"glowing-star", "cherry-blossom", "butterfly", "lady-beetle"}) {
        const std::string sticker = fmt::format("emoji/{}", name);
        extras.Add(name, sticker, 68, palette::kWhite, tools, [&studio, sticker] {
            studio.drawingCanvas->ToggleSticker(sticker);
            // A sticker is painted up and to the right of the pointer, so the cursor hangs from
            // its lower left corner to show where it will land.
            Take(studio, Tool::Paint, sticker, anchor::kBottomLeft);
        });
    }
    for (int size : {16, 44})
        extras.Add(fmt::format("Eraser{}", size), "emoji/sponge", 30.f + size, palette::kWhite, tools, [&studio, size] {
            studio.drawingCanvas->ToggleEraserWithSize(size);
            Take(studio, Tool::Paint, "emoji/sponge", anchor::kCenter);
        });
}

}  // namespace

void AddToolBox(Node canvas, Studio& studio, Node saveDialog) {
    const auto tools = NewGroup();
    Shelf tracing(canvas, "Tracing", {-812, 360});
    tracing.Add("Choose", "emoji/framed-picture", 68, palette::kWhite, {},
                [&studio] { studio.chosePictureImg.Show(); });
    // Kept by the studio, which clicks it whenever a picture is chosen.
    studio.traceButton = tracing.Add("Trace", "emoji/pencil", 68, palette::kWhite, tools,
                                     [&studio] { Take(studio, Tool::Trace, "emoji/pencil", kTip); });
    AddPens(canvas, studio, tools);
    AddPaints(canvas, studio, tools);

    Shelf commands(canvas, "Commands", {-812, -166});
    commands.Add("Clear", "emoji/broom", 68, palette::kWhite, {}, [&studio] { studio.Clear(); });
    commands.Add("Keep", "emoji/floppy-disk", 68, palette::kWhite, {}, [&studio, canvas] {
        // Keeps the painting alone, for the next visit; the coloured lines and the tracings are
        // not part of the sheet.
        kit::ShowPoints(canvas, TipsController::Text(studio.drawingCanvas->SaveToFile() ? "作品已保存" : "没能保存"));
    });
    commands.Add("Photo", "emoji/camera", 68, palette::kWhite, {}, [saveDialog] { saveDialog.Show(); });
}

}  // namespace orvanta::tracing
