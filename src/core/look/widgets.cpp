/*
 * Builds the application's controls out of nodes, images, texts and behaviours. `Group` places a
 * node, `Sliced` and `Round` give it a stretchable picture, `Label` and `Inscription` add words,
 * and `Pressable` makes it a button; the larger widgets are put together from these. Decoration is
 * taken out of raycasts, and `TakePresses` turns them on again for the one node that should
 * answer. Most builders return the part that a caller goes on to change, which is not always the
 * outermost node.
 */
#include "core/look/widgets.h"

#include "core/localisation/tips_controller.h"
#include "core/look/behaviours.h"
#include "engine/ui/canvas.h"
#include "engine/ui/mask.h"

namespace orvanta::widgets {
namespace {

/// `fullSize` is the smallest side at which the sprite's corners are drawn at their own size.
Image& Sliced(Node node, Asset<Sprite> sprite, Color color, float fullSize) {
    auto& image = node.Add<Image>(std::move(sprite), color);
    image.type = Image::Type::Sliced;
    const float side = std::min(node.sizeDelta().x, node.sizeDelta().y);
    // Small nodes shrink the corners in step: a side of 48 for a `fullSize` of 96 gives 0.5. A
    // side of 0 or less says nothing about the drawn size, so the scale is left alone.
    if (side > 0) image.borderScale = std::min(1.f, side / fullSize);
    return image;
}

Image& Round(Node node, Color color, float thickness) {
    constexpr float kSpriteSide = 104;
    auto& image = Sliced(node, "ui/pill", color, kSpriteSide);
    // Replaces the scale that `Sliced` chose, because a fill that stretches with its track has no
    // size of its own to go by. A bar 28 thick gets 28 / 104, about 0.27.
    image.borderScale = thickness / kSpriteSide;
    image.raycastTarget = false;
    return image;
}

/// How far a text stands out for the eye that sees the least of it through colour-filter glasses, which leave the
/// one eye the red channel and the other the blue.
float ContrastForBothEyes(Color text, Color ground) {
    return std::min(std::abs(text.r - ground.r), std::abs(text.b - ground.b));
}

/// For words on blue, purple and pink, where the other inks lie too close to the crayon for the red glass.
constexpr Color kDeepInk = Color::Hex(0x10163A);

/// Ink on a pale colour, white on any other; but where that would vanish for one eye, as ink does on yellow through
/// the blue glass and white on orange through the red, the colour of the four that both eyes see best.
Color LegibleOn(Color ground) {
    constexpr float kEnough = 0.25f;
    const float brightness = 0.3f * ground.r + 0.59f * ground.g + 0.11f * ground.b;
    // Orange has a brightness of about 0.65 and so would take white, but both have full red, which
    // makes the contrast 0. Of the four, blue ink then wins with about 0.64. Yellow, at 0.79,
    // would take ink, whose blue differs by only 0.2, and ends at blue ink too.
    const Color usual = brightness > 0.75f ? palette::kInk : palette::kWhite;
    if (ContrastForBothEyes(usual, ground) >= kEnough) return usual;
    return std::ranges::max({palette::kInk, palette::kWhite, palette::kBlueInk, kDeepInk}, {},
                            [ground](Color text) { return ContrastForBothEyes(text, ground); });
}

int TextSizeFor(float height, float share = 0.42f) { return RoundToInt(height * share); }

/// A label that fills its parent, less the margins.
Text& Inscription(Node parent, std::string name, std::string_view text, TextStyle style, float left, float right,
                  float bottom = 4) {
    Text& label = Label(parent, std::move(name), text, {}, style);
    // Overrides the empty place given to `Label`: the text now follows the size of its parent.
    label.node().Stretch(left, bottom, right, 4);
    return label;
}

void TakePresses(Node node) {
    // A node needs a graphic to be hit. One that has none gets a clear image, which catches
    // presses without being seen.
    auto* graphic = node.TryGet<Graphic>();
    (graphic ? *graphic : node.Add<Image>(nullptr, colors::kClear)).raycastTarget = true;
}

Node FieldFrame(Node parent, std::string name, Place place) {
    return Sliced(Group(parent, std::move(name), place), "ui/field", palette::kWhite, 72).node();
}

}  // namespace

Node ScreenCanvas(Node parent, std::string name, int sortingOrder) {
    Node node = parent.Child(std::move(name)).SetLayer(layers::kUI);
    AddCanvas(node, {}, sortingOrder);
    return node;
}

Node ShellCanvas(Node parent, std::string name, int sortingOrder) {
    Node node = ScreenCanvas(parent, std::move(name), sortingOrder);
    // `ScreenCanvas` has already added the canvas, which must be there to be marked.
    node.Get<Canvas>().shell = true;
    return node;
}

Node Group(Node parent, std::string name, Place place) {
    return parent.Child(std::move(name)).Anchor(place.anchor).At(place.x, place.y).Size(place.width, place.height);
}

Node Group(Node parent, std::string name) { return parent.Child(std::move(name)).Stretch(); }

Image& Backdrop(Node parent, Asset<Sprite> sprite) {
    // The size is only a start; `CoverParent` fits it to the parent as soon as it is enabled and
    // in each late frame.
    auto& image = Group(parent, "Backdrop", {0, 0, 1920, 1440}).Add<Image>(std::move(sprite));
    image.raycastTarget = false;
    image.node().Add<CoverParent>();
    return image;
}

Node Shade(Node parent, std::string name, Color color) {
    return Group(parent, std::move(name)).With<Image>(nullptr, color);
}

Node Panel(Node parent, std::string name, Place place, Color color) {
    return Sliced(Group(parent, std::move(name), place), "ui/panel", color, 144).node();
}

Image& Card(Node parent, std::string name, Place place, Color color) {
    auto& image = Sliced(Group(parent, std::move(name), place), "ui/card", color, 96);
    image.raycastTarget = false;
    return image;
}

Image& Box(Node parent, std::string name, Place place, Color color) {
    auto& image = Sliced(Group(parent, std::move(name), place), "ui/box", color, 64);
    image.raycastTarget = false;
    return image;
}

Image& Pill(Node parent, std::string name, Place place, Color color) {
    // The shorter side sets the rounding, so the same call serves lying and standing pills.
    return Round(Group(parent, std::move(name), place), color, std::min(place.width, place.height));
}

Node Dialog(Node parent, std::string name, std::string_view title, Vec2 size, Action onClose) {
    // The panel is returned, not the shade around it. To hide or show the whole dialog, a caller
    // must use the panel's parent. Only the panel pops up, so the shade covers the screen from the
    // first frame.
    Node panel = PopsUp(Panel(Shade(parent, std::move(name)), "Panel", {0, -20, size.x, size.y}));
    if (!title.empty()) Title(panel, title);
    // Without an action there is no close button, and the caller has to provide another way out.
    if (onClose) {
        IconButton(panel, "Close", "icons/close", {28, 28, 104, 104, anchor::kTopRight}, std::move(onClose),
                   palette::kRed);
    }
    return panel;
}

Image& Picture(Node parent, std::string name, Asset<Sprite> sprite, Place place, Color color) {
    auto& image = Group(parent, std::move(name), place).Add<Image>(std::move(sprite), color);
    image.preserveAspect = true;
    image.raycastTarget = false;
    return image;
}

Text& Label(Node parent, std::string name, std::string_view text, Place place, TextStyle style) {
    // Made empty, because the words are written by the caption below.
    auto& label = Group(parent, std::move(name), place).Add<Text>("", static_cast<float>(style.size), style.color);
    label.alignment = style.align == Align::Left    ? anchor::kLeft
                      : style.align == Align::Right ? anchor::kRight
                                                    : anchor::kCenter;
    label.bold = style.bold;
    // Long translations shrink to fit the place; callers that need a fixed size turn this off
    // again.
    label.bestFit = true;
    if (style.outline.a > 0) {
        label.outlineColor = style.outline;
        // A size of 48 gets an outline of about 3.4; sizes below 28 stay at 2.
        label.outlineWidth = std::max(2.f, style.size / 14.f);
    }
    // The caption translates at once, and again when the label is shown after a change of
    // language. A label made without words gets no caption, so what its owner writes later is left
    // untranslated.
    if (!text.empty()) label.node().Add<Caption>(std::string(text)).Localise();
    return label;
}

Text& Title(Node panel, std::string_view text, Color color) {
    // A panel 700 wide gets a ribbon of 500; one of 900 is held at 640, and one of 500 at 360.
    const float width = std::clamp(panel.sizeDelta().x - 200, 360.f, 640.f);
    Node ribbon = Group(panel, "Title", {0, 46, width, 112, anchor::kTop});
    Sliced(ribbon, "ui/ribbon", color, 112).raycastTarget = false;
    return Inscription(ribbon, "Text", text, {.size = 48, .color = LegibleOn(color)}, 64, 64, 24);
}

Image& ProgressBar(Node parent, std::string name, Place place, Color color) {
    Node track = Pill(parent, std::move(name), place, palette::kSand).node();
    // The fill is returned, so that callers set its `fillAmount`; `RoundFill` turns that into a
    // width. It stretches with the track, so the thickness has to come from the bar's height.
    Image& fill = Round(Group(track, "Fill"), color, place.height);
    fill.fillAmount = 0;
    fill.node().Add<RoundFill>();
    return fill;
}

Button& Pressable(Node node, Action onClick) {
    // Also turns raycasts back on for a node made by `Picture`, as the round buttons are.
    TakePresses(node);
    auto& button = node.Add<Button>();
    button.tints.pressed = {0.92f, 0.92f, 0.92f};
    if (onClick) button.onClick.Add(std::move(onClick));
    // The feedback looks for the control on its own node and reads whether it is usable, so it
    // belongs beside the button.
    node.Add<PressFeedback>();
    return button;
}

Button& TextButton(Node parent, std::string name, std::string_view text, Place place, Action onClick, Color color) {
    Node node = Group(parent, std::move(name), place);
    // The margins of the words shrink with the drawn corners: a button 56 high has a scale of 0.5,
    // side margins of 11 and a bottom margin of 9.5.
    const float corner = Sliced(node, "ui/button", color, 112).borderScale;
    const TextStyle style{.size = TextSizeFor(place.height), .color = LegibleOn(color)};
    Inscription(node, "Text", text, style, 22 * corner, 22 * corner, 19 * corner);
    return Pressable(node, std::move(onClick));
}

Button& IconButton(Node parent, std::string name, Asset<Sprite> icon, Place place, Action onClick, Color color) {
    Node node = Picture(parent, std::move(name), "ui/round_button", place, color).node();
    // The face lies above the middle, because the button's lip and shadow are below it.
    Picture(node, "Icon", std::move(icon), {}, LegibleOn(color)).node().SetAnchors({0.25f, 0.29f}, {0.75f, 0.79f});
    return Pressable(node, std::move(onClick));
}

Button& Link(Node parent, std::string name, std::string_view text, Place place, Action onClick, TextStyle style) {
    // The words themselves are the button: `Pressable` finds the text as the node's graphic and
    // adds no image.
    Text& label = Label(parent, std::move(name), text, place, style);
    label.wrap = false;
    return Pressable(label.node(), std::move(onClick));
}

Toggle& CheckBox(Node parent, std::string name, std::string_view text, Place place) {
    // The box stops growing at 54: a row 80 high has a box of 54, and its words begin at 68.
    const float side = std::min(place.height, 54.f);
    Node node = Group(parent, std::move(name), place);
    // The whole row takes the presses, so the words and the gap work the box as well.
    TakePresses(node);
    Image& box = Picture(node, "Box", "ui/tick_box", {0, 0, side, side, anchor::kLeft});
    Inscription(node, "Text", text, {.size = 32, .align = Align::Left}, side + 14, 0).wrap = false;

    auto& toggle = node.Add<Toggle>();
    toggle.target = box;
    toggle.checkmark = Picture(box.node(), "Tick", "ui/tick", {0, 0, side, side}).node();
    node.Add<PressFeedback>();
    return toggle;
}

Slider& SliderBar(Node parent, std::string name, Place place, Color color) {
    constexpr float kThickness = 28, kKnob = 68;
    Node node = Group(parent, std::move(name), place);
    TakePresses(node);
    // Shorter than the place by one knob, so that the knob stays inside at both ends: a place 400
    // wide has a track of 332, which leaves 34, half a knob, on each side.
    Node track = Pill(node, "Track", {0, 0, place.width - kKnob, kThickness}, palette::kSand).node();

    auto& slider = node.Add<Slider>();
    slider.fill = Round(Group(track, "Fill"), color, kThickness).node();
    slider.handle = Group(track, "Handle", {});
    // The knob hangs on an empty handle and so keeps its own size wherever the handle goes.
    Image& knob = Picture(slider.handle, "Knob", "ui/knob", {0, 0, kKnob, kKnob});
    Picture(knob.node(), "Dot", "ui/circle", {0, 1, 28, 28}, color);
    slider.target = knob;
    return slider;
}

InputField& Field(Node parent, std::string name, std::string_view placeholder, Place place, Asset<Sprite> icon) {
    constexpr float kMargin = 26, kIcon = 44;
    Node node = FieldFrame(parent, std::move(name), place);
    // With an icon the words begin at 26 + 44 + 18 = 88, otherwise at 26. This must be worked out
    // before the next line moves the icon away.
    const float left = icon ? kMargin + kIcon + 18 : kMargin;
    if (icon) Picture(node, "Icon", std::move(icon), {kMargin, 0, kIcon, kIcon, anchor::kLeft}, palette::kOrange);

    TextStyle style{.size = TextSizeFor(place.height, 0.4f), .align = Align::Left, .bold = false};
    auto& field = node.Add<InputField>();
    field.tints = Selectable::kNoTints;
    field.label = Inscription(node, "Text", "", style, left, kMargin);
    // `Label` turns fitting on; typed text should keep one size however long it grows.
    field.label->bestFit = false;
    // Changed after the typed text has copied its style, so only the placeholder is grey.
    style.color = palette::kGrey;
    field.placeholder = Inscription(node, "Placeholder", placeholder, style, left, kMargin).node();
    return field;
}

Dropdown& Choice(Node parent, std::string name, const std::vector<std::string>& options, Place place) {
    Node node = FieldFrame(parent, std::move(name), place);
    Picture(node, "Arrow", "icons/down", {-22, 0, 32, 32, anchor::kRight}, palette::kOrange);

    auto& dropdown = node.Add<Dropdown>();
    // Translated once, while building. Unlike the words of a label, the options have no `Caption`
    // to follow a later change of language.
    for (const std::string& option : options) dropdown.options.push_back(Tr(option));
    const TextStyle style{.size = TextSizeFor(place.height, 0.38f), .align = Align::Left};
    // The right margin of 62 keeps long options off the arrow, which takes up 22 + 32 = 54.
    dropdown.caption = Inscription(node, "Label", "", style, 26, 62);
    dropdown.list.background = "ui/field";
    dropdown.list.itemBackground = "ui/box";
    dropdown.list.selectedColor = palette::kMist;
    node.Add<PressFeedback>();
    return dropdown;
}

ScrollView& ScrollList(Node parent, std::string name, Place place, Scroll direction) {
    Node node = Group(parent, std::move(name), place);
    Node viewport = Group(node, "Viewport").With<Mask>();
    // The viewport itself can be hit, so a drag may begin in the gaps between the items.
    TakePresses(viewport);

    auto& view = node.Add<ScrollView>();
    // Starts exactly as large as the window; a caller with more to show has to enlarge it along
    // the scrolling direction.
    view.content = Group(viewport, "Content", {0, 0, place.width, place.height, anchor::kTopLeft});
    view.horizontal = direction == Scroll::Horizontal;
    // Exactly one direction is on.
    view.vertical = !view.horizontal;
    return view;
}

Node PopsUp(Node node) { return node.With<PopUp>(); }

Node Floats(Node node, float height, float periodSeconds) { return node.With<Floating>(height, periodSeconds); }

}  // namespace orvanta::widgets
