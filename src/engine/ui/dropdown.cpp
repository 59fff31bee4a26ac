/*
 * Keeps a chosen index and shows the options in a popup that is built anew at each opening and
 * destroyed at closing. The popup is a child of the drop-down with a canvas of its own, holding a
 * clear blocker over the whole screen and, in front of it, the scrolling list. A click on an item
 * closes the popup and then goes through `SetValue`, which updates the caption before it tells the
 * listeners.
 */
#include "engine/ui/dropdown.h"

#include "engine/platform/screen.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/mask.h"
#include "engine/ui/screen_space.h"
#include "engine/ui/scroll_view.h"

namespace orvanta {
namespace {

/// How far the list's sorting order lies above that of the drop-down's canvas.
constexpr int kPopupLead = 10;
constexpr float kGap = 4, kTextMargin = 16;

void AddPanel(Node node, const Asset<Sprite>& sprite, Color color) {
    node.Add<Image>(sprite, color).type = Image::Type::Sliced;
}

}  // namespace

void Dropdown::SetValue(int index) {
    // Without options the upper bound is -1, and the outer `max` still yields 0; `std::clamp` must
    // not be given such bounds.
    index = std::max(0, std::min<int>(index, std::ssize(options) - 1));
    if (index == value) return;
    value = index;
    Present();
    onValueChanged(index);
}

std::string Dropdown::selectedText() const {
    // `value` can be assigned directly, so it may lie outside the options and is clamped again
    // here.
    return options.empty() ? std::string() : options[std::clamp<int>(value, 0, std::ssize(options) - 1)];
}

void Dropdown::Open() {
    // `BuildPopup` uses the canvas above without a check, so there must be one.
    if (isOpen() || options.empty() || !usable() || !node().FindInParents<Canvas>()) return;
    popup_ = Node::Instantiate(Template("Options", [this](Node popup) { BuildPopup(popup); }), node());
    popup_.SetName("Options");
}

void Dropdown::Close() {
    // `popup_` is emptied first, so the drop-down already counts as closed while the popup goes.
    if (const Node popup = std::exchange(popup_, {})) popup.Hide().Destroy();
}

void Dropdown::OnDisabled() {
    Selectable::OnDisabled();
    Close();
}

void Dropdown::Present() {
    if (caption) caption->text = selectedText();
    if (isOpen() && !usable()) Close();
}

void Dropdown::BuildPopup(Node popup) {
    // A canvas inside another may not sort by its own order, so the list takes its layer and order
    // from the one that does.
    const Canvas& home = node().FindInParents<Canvas>()->sortingCanvas();
    auto& canvas = popup.Stretch().Add<Canvas>();
    canvas.overrideSorting = true;
    canvas.sortingLayer = home.sortingLayer;
    canvas.sortingOrder = home.sortingOrder + kPopupLead;

    // The whole screen in the popup's space. Presses on it, and on the list's rim, end here.
    const Vec2 corner = ScreenToLocal(popup, {0, 0}), opposite = ScreenToLocal(popup, Screen::size());
    const Rect screen{glm::min(corner, opposite), glm::abs(opposite - corner)};
    popup.Child("Blocker").At(screen.center()).Size(screen.size).Add<Image>().color = colors::kClear;
    auto& beside = popup.Add<PointerEvents>();
    // The popup is below the drop-down in the tree, so without these handlers a click on the
    // blocker would climb to the drop-down and leave the list open.
    for (auto* event : {&beside.onClick, &beside.onBeginDrag})
        event->Add(*this, [this](const PointerEvent&) { Close(); });

    const int count = std::ssize(options);
    const float roomBelow = popup.rect().min.y - screen.min.y, roomAbove = screen.max().y - popup.rect().max().y;
    const float wanted = std::min(count, list.visibleItems) * list.itemHeight + 2 * list.padding;
    // Below is preferred if the list fits there, else the side with more room wins. By default ten
    // options want 6 * 90 + 20 = 560: with 40 below and 940 above the list goes above in full,
    // with 300 below and 200 above it goes below, cut to 296.
    const bool below = roomBelow >= wanted + kGap || roomBelow >= roomAbove;
    const float height = std::min(wanted, (below ? roomBelow : roomAbove) - kGap);

    // The flag serves as a coordinate: below, the list's top edge hangs from the popup's bottom
    // edge, and above, its bottom edge stands on the top edge.
    const Node panel = popup.Child("List").SetAnchors({0, !below}, {1, !below}).SetPivot({0.5f, below});
    AddPanel(panel.Size(0, height).At(0, below ? -kGap : kGap), list.background, list.backgroundColor);
    auto& scroll = panel.Add<ScrollView>();
    scroll.movement = ScrollView::Movement::Clamped;
    scroll.content = panel.Child("Viewport").Stretch(list.padding).With<Mask>().Child("Content");
    scroll.content.SetAnchors(anchor::kTopLeft, anchor::kTopRight).SetPivot(anchor::kTop);
    // The full height is set before the loop, since the chosen item is revealed while the items
    // are still being added.
    scroll.content.Size(0, count * list.itemHeight);
    for (int index = 0; index < count; ++index) {
        const Node item = BuildItem(scroll.content, index);
        if (index == value) scroll.Reveal(item);
    }
}

Node Dropdown::BuildItem(Node content, int index) {
    const Node item = content.Child("Item " + std::to_string(index));
    item.SetAnchors(anchor::kTopLeft, anchor::kTopRight).SetPivot(anchor::kTop);
    // Items go down from the content's top, so at a height of 90 item 2 lies at -180.
    item.Size(0, list.itemHeight).At(0, -index * list.itemHeight);
    AddPanel(item, list.itemBackground, index == value ? list.selectedColor : list.backgroundColor);
    item.Add<Button>().onClick.Add(*this, [this, index] {
        // Closed first, so listeners find the list shut and may open it again.
        Close();
        SetValue(index);
    });

    auto& label = item.Child("Label").Stretch(kTextMargin, 0, kTextMargin, 0).Add<Text>(options[index]);
    label.bestFit = true;
    label.color = caption ? caption->color : colors::kBlack;
    if (caption) {
        label.fontSize = caption->fontSize;
        label.bold = caption->bold;
        label.alignment = caption->alignment;
    }
    return item;
}

}  // namespace orvanta
