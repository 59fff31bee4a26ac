/*
 * Shows short texts on pills that slide up and vanish, and a modal loading panel. `Run` works on a
 * fresh copy of the template, so toasts started close together move independently, and each copy
 * is destroyed when its own tween ends.
 */
#include "core/dialogs/toast.h"

#include "core/dialogs/spinner.h"
#include "core/look/widgets.h"
#include "engine/anim/tween.h"
#include "engine/scene/input.h"

namespace orvanta {
namespace {

constexpr float kHeight = 96, kPadding = 56, kMaxWidth = 1700, kStartY = -160;

void ToastLayout(Node toast) {
    toast.At(0, kStartY).Size(kMaxWidth, kHeight);
    auto& ground = toast.Add<Image>("ui/pill", palette::kNight.WithAlpha(0.88f));
    ground.type = Image::Type::Sliced;
    ground.borderScale = 0.92f;
    // Lets touches through to whatever lies under the pill.
    ground.raycastTarget = false;
    // Must stay the first child, since `Run` reaches the text by index 0.
    widgets::Label(toast, "Text", "", {}, {.color = palette::kWhite}).node().Stretch(kPadding / 2, 4, kPadding / 2, 4);
}

}  // namespace

void Toast::Build(Node root) {
    auto& layer = root.Add<Toast>();
    layer.global = {"Toast", ToastLayout};
    layer.canvas_ = widgets::ShellCanvas(root, "Canvas", widgets::order::kToasts);
    layer.loadingPanel = widgets::Shade(layer.canvas_, "loadingPanel").Hide().With<Modal>();
    LoadingCard(layer.loadingPanel, "Loading");
}

void Toast::OnCreated() { toast = this; }

void Toast::Run(const std::string& text, float seconds) {
    Node copy = Node::Instantiate(global, canvas_);
    auto& label = copy.ChildAt(0).Get<Text>();
    label.text = text;
    // A text 300 wide gets a pill of 412; above 1588 the width stays at 1700.
    copy.Size(std::min(label.preferredWidth() + 2 * kPadding, kMaxWidth), kHeight);
    // Unscaled, because the rank panel shows its toasts while the game is paused.
    Tween(copy).MoveY(0, seconds).Unscaled().OnComplete([copy] { copy.Destroy(); });
}

void Toast::ShowLoadingWin() { loadingPanel.Show(); }

// Calls are not counted: one close hides the panel however often it was shown.
void Toast::CloseLoadingWin() { loadingPanel.Hide(); }

}  // namespace orvanta
