/*
 * Builds a panel that slides in and out at the left of the screen. BuildPanel must run first,
 * since it makes the buttons that the two handlers need.
 */
#include "treatment/monitors/slide_panel.h"

#include "core/look/widgets.h"
#include "engine/anim/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"

namespace orvanta {

constexpr float kOpenX = 240, kClosedX = -235, kSlideSeconds = 0.5f;

void SlidePanel::BuildPanel() {
    using namespace widgets;
    node().SetAnchors(anchor::kTopLeft, anchor::kTopLeft).At(kClosedX, -540).Size(480, 1080);
    node().Add<Image>(nullptr, palette::kPaper);
    grid = Group(node(), "Grid").Stretch(16);
    grid.Add<ColumnLayout>();

    const Place tab{94, 0, 90, 90, anchor::kRight};
    // Both buttons share one place, and only Open is ever hidden or shown.
    buttonClose = IconButton(node(), "Close", "icons/left", tab, [this] { ButtonClose(); }).node();
    buttonOpen = IconButton(node(), "Open", "icons/right", tab, [this] { ButtonOpen(); }).node();
}

void SlidePanel::ButtonOpen() {
    buttonOpen.Hide();
    // Stops a closing slide together with its final call, which would show Open again.
    Tween::KillAll(node());
    Tween(node()).MoveX(kOpenX, kSlideSeconds).Unscaled();
}

void SlidePanel::ButtonClose() {
    Tween::KillAll(node());
    Tween(node()).MoveX(kClosedX, kSlideSeconds).Call([this] { buttonOpen.Show(); }).Unscaled();
}

}  // namespace orvanta
