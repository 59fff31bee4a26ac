#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/look/palette.h"
#include "engine/assets/asset.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"

/// The building blocks of every screen, in the one look. Each makes a child of `parent` and returns it, or the
/// component that its maker will want. Texts are given in Chinese, are localised here, and shrink to fit their box.
///
///     Node canvas = widgets::ScreenCanvas(root);
///     widgets::Backdrop(canvas, "backdrops/meadow");
///     Node panel = widgets::Panel(canvas, "Result", {0, 0, 800, 500});
///     widgets::Title(panel, "太棒了");
///     widgets::TextButton(panel, "Again", "再玩一次", {0, -140, 320, 110}, [] { ... });
namespace orvanta::widgets {

using Action = std::function<void()>;

/// A rectangle in canvas units. `anchor` is the point, of both the parent and the widget, between which x and y are
/// measured: `{-20, 20, 100, 100, anchor::kBottomRight}` sits in that corner.
struct Place {
    float x = 0, y = 0, width = 0, height = 0;
    Vec2 anchor = anchor::kCenter;
};

enum class Align { Left, Center, Right };

struct TextStyle {
    int size = 40;  ///< the largest; a text that does not fit gets smaller
    Color color = palette::kInk;
    Align align = Align::Center;
    bool bold = true;
    Color outline = colors::kClear;  ///< for texts that stand on a picture
};

/// Drawing order of the application's own canvases, which lie over every game.
namespace order {
inline constexpr int kFrame = 1000, kPanels = 2000, kBoxes = 3000, kToasts = 4000;
}

// Surfaces

/// An overlay canvas that is at least 1920 x 1080 units on every screen.
Node ScreenCanvas(Node parent, std::string name = "Canvas", int sortingOrder = 0);
/// The same for the application's own interface: presses on it never reach a game.
Node ShellCanvas(Node parent, std::string name, int sortingOrder);
/// An empty rectangle that holds other widgets; without a place it fills its parent.
Node Group(Node parent, std::string name, Place place);
Node Group(Node parent, std::string name);
/// Covers its parent at any aspect, cropped rather than stretched. Draw it 1920 x 1440, with the middle 1080 rows
/// holding what matters.
Image& Backdrop(Node parent, Asset<Sprite> sprite);
/// Fills its parent, dims what lies behind and takes the presses that would reach it.
Node Shade(Node parent, std::string name = "Shade", Color color = palette::kShade);
/// A raised card with a rim and a shadow. It takes presses.
Node Panel(Node parent, std::string name, Place place, Color color = palette::kPaper);
/// A small card with a shadow, a flat box with rounded corners, and one with round ends. They let presses through.
Image& Card(Node parent, std::string name, Place place, Color color = palette::kWhite);
Image& Box(Node parent, std::string name, Place place, Color color);
Image& Pill(Node parent, std::string name, Place place, Color color);
/// A shade with a titled panel on it that pops up whenever it is shown. Returns the panel; show and hide its parent,
/// which is called `name`. With `onClose` the panel has a button "Close" on its corner.
Node Dialog(Node parent, std::string name, std::string_view title, Vec2 size, Action onClose = {});

// Pictures and texts. They let presses through.

/// Keeps the sprite's proportions. The sprites "icons/..." are white and take any colour.
Image& Picture(Node parent, std::string name, Asset<Sprite> sprite, Place place, Color color = palette::kWhite);
Text& Label(Node parent, std::string name, std::string_view text, Place place, TextStyle style = {});
/// A ribbon "Title" across a panel's top edge; returns its text.
Text& Title(Node panel, std::string_view text, Color color = palette::kOrange);
/// Returns the image whose `fillAmount` shows the progress.
Image& ProgressBar(Node parent, std::string name, Place place, Color color = palette::kGreen);

// Controls

/// A chunky button with the child "Text".
Button& TextButton(Node parent, std::string name, std::string_view text, Place place, Action onClick = {},
                   Color color = palette::kGreen);
/// A round button with the child "Icon".
Button& IconButton(Node parent, std::string name, Asset<Sprite> icon, Place place, Action onClick = {},
                   Color color = palette::kBlue);
/// A coloured text that can be pressed.
Button& Link(Node parent, std::string name, std::string_view text, Place place, Action onClick = {},
             TextStyle style = {.size = 30, .color = palette::kBlue});
/// Makes a button of any object: its whole rectangle answers with movement and a click.
Button& Pressable(Node node, Action onClick = {});
/// A tick box with its text to the right.
Toggle& CheckBox(Node parent, std::string name, std::string_view text, Place place);
Slider& SliderBar(Node parent, std::string name, Place place, Color color = palette::kOrange);
InputField& Field(Node parent, std::string name, std::string_view placeholder, Place place, Asset<Sprite> icon = {});
Dropdown& Choice(Node parent, std::string name, const std::vector<std::string>& options, Place place);

enum class Scroll { Vertical, Horizontal };
/// Fill "Viewport/Content", and set its size. It hangs from the view's top-left corner.
ScrollView& ScrollList(Node parent, std::string name, Place place, Scroll direction = Scroll::Vertical);

// Movement, which goes on at time scale 0

/// The object springs up whenever it is shown.
Node PopsUp(Node node);
/// The object floats gently up and down around the place that it has when it is first shown.
Node Floats(Node node, float height = 10, float periodSeconds = 3);

}  // namespace orvanta::widgets
