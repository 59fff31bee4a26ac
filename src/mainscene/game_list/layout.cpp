/*
 * Builds the nodes of the game list and wires their events to Lobby2. The component is added first
 * because the arrows and drop-downs capture it by reference, and it must live as long as they do.
 * Tile is not run for the screen itself: it is handed over as a template, which Lobby2
 * instantiates for each scene.
 */
#include "core/look/widgets.h"
#include "engine/base/strings.h"
#include "engine/ui/canvas_group.h"
#include "mainscene/game_list/game_list.h"
#include "mainscene/game_list/game_tile.h"

namespace orvanta {
namespace {

using namespace widgets;

// The lowest tile box fits within this: a lower-row tile at -600 with pivot 0.65 reaches down to
// -795.
constexpr float kListHeight = 900;

void Tile(Node tile) {
    // The picture and the plate stand in the middle of the gamepad's focus box, which lies 24 to the right.
    constexpr float kMiddle = 24, kPlateY = -108;
    tile.SetAnchors(anchor::kTopLeft, anchor::kTopLeft).At(210, 0).Size(240, 300);
    auto& unit = tile.Add<GameUnit>();
    tile.Add<CanvasGroup>();
    const auto enter = [&unit] { unit.btnEnterGameClick(); };

    // Lobby2 and GameUnit find "btnStar", "Disc", "Image", "btnBlue" and "SupportJoySticks" by
    // these names, so a renamed node must be renamed there too.
    Node bubble = Picture(tile, "btnStar", "lobby/bubble", {kMiddle, 28, 250, 250}).node();
    Picture(bubble, "Disc", "ui/circle", {0, 5, 212, 212});
    // The star stays as the picture of a scene that names no icon.
    Picture(bubble, "Image", "ui/gold_star", {0, 8, 156, 156});
    Pressable(bubble, enter);

    Node plate = TextButton(tile, "btnBlue", "", {kMiddle, kPlateY, 210, 75}, enter).node();
    // The label must stay on one line, as GameUnit fits the plate's width to its length and leaves
    // the height fixed.
    plate.Find("Text").Stretch(10, 12, 10, 2).Get<Text>().wrap = false;
    Picture(tile, "SupportJoySticks", "lobby/gamepad_badge", {kMiddle, kPlateY - 70, 70, 70}).node().Hide();
}

Node Arrow(Node parent, const char* name, const char* icon, float x, Action down, Action up) {
    // The click action is left empty: Lobby2 needs the press and the release separately to tell a
    // hold from a short press.
    Node button = IconButton(parent, name, icon, {x, 0, 116, 116}, {}, palette::kOrange).node();
    auto& events = button.Add<PointerEvents>();
    events.onDown.Add([down](const PointerEvent&) { down(); });
    events.onUp.Add([up](const PointerEvent&) { up(); });
    return button;
}

Dropdown& ChoiceCard(Node root, const char* name, const char* caption, const std::vector<std::string>& options) {
    // Hidden until ShowChoicesOfStage shows it. That method reaches the card as the drop-down's
    // parent, so no node may be put between them.
    Node card = Card(root, name, {24, 16, 640, 124, anchor::kBottomLeft}, palette::kPaper).node().Hide();
    Label(card, "Caption", caption, {20, 4, 270, 96, anchor::kLeft}, {.size = 32});
    return Choice(card, "Choice", options, {-16, 4, 320, 92, anchor::kRight});
}

void Choices(Node root, Lobby2& list) {
    list.dropdownEyeValue = ChoiceCard(root, "EyeValue", "训练眼别", {"双眼", "右眼", "左眼"});
    list.dropdownEyeValue->onValueChanged.Add([&list](int) { list.OnEyeValueChange(); });

    std::vector<std::string> ratios;
    for (const auto& ratio : kVergenceRatios)
        ratios.push_back(fmt::format("{} : {}", ratio.divergence, ratio.convergence));
    list.dropdownBLValue = ChoiceCard(root, "BLValue", "散开 : 集合", ratios);
    // Entry 1 is the ratio 1 : 1. The handler is added after this assignment, so setting the
    // default does not call OnBLValueChange.
    list.dropdownBLValue->value = 1;
    list.dropdownBLValue->list.visibleItems = std::ssize(ratios);
    list.dropdownBLValue->onValueChanged.Add([&list](int) { list.OnBLValueChange(); });
}

}  // namespace

Lobby2& BuildGameList(Node root) {
    auto& list = root.Add<Lobby2>();
    list.unitProto = {"Tile", Tile};
    Backdrop(root, "backdrops/sky");
    // The heading is the ribbon around the title text, because ShowHeading tints its image and
    // looks for "Text" beneath it.
    list.heading = Title(root, "").node().parent().Size(520, 112).At(-40, -22);

    list.ScrollRect = ScrollList(root, "游戏列表", {0, -40, 0, kListHeight}, Scroll::Horizontal);
    list.ScrollRect->node().SetAnchors(anchor::kLeft, anchor::kRight);
    list.ScrollRect->content.Size(0, 0);

    list.arrows = Group(root, "Arrows", {0, 76, 0, 0, anchor::kBottom});
    list.btnLeft = Arrow(
        list.arrows, "Left", "icons/left", -80, [&list] { list.BtnLeftDown(); }, [&list] { list.BtnLeftUp(); });
    list.btnRight = Arrow(
        list.arrows, "Right", "icons/right", 80, [&list] { list.BtnRightDown(); }, [&list] { list.BtnRightUp(); });
    Choices(root, list);
    return list;
}

}  // namespace orvanta
