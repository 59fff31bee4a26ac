/*
 * Turns reported gaze points into shared state and draws the dwell ring from it. `Build` puts the
 * tracer and the gaze pointer on one root and hides the ring and the settings panel, `Report`
 * stores each point, and the late frame places and colours the ring.
 */
#include "core/gaze/eye_tracer.h"

#include "core/gaze/gaze_input.h"
#include "core/look/widgets.h"
#include "engine/scene/input.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace orvanta {

void QZEyeTracer::Build(Node root) {
    using namespace widgets;
    auto& tracer = root.With<QzInputModule>().Add<QZEyeTracer>();
    const Node canvas = ShellCanvas(root, "EyeTracerPanel", order::kToasts);
    const Node panel = Dialog(canvas, "SettingPanel", "", {900, 400}, [&tracer] { tracer.settingPanel_.Hide(); });
    Picture(panel, "Eye", "icons/eye", {0, 0, 220, 220}, palette::kBlue);
    // `Dialog` returns the inner panel; its parent is the shade, so hiding that takes the dimming
    // away too.
    tracer.settingPanel_ = panel.parent().Hide().With<Modal>();
    tracer.ring_ = Picture(canvas, "Ring", "ui/ring", {0, 0, 80, 80}).node().Hide();
}

void QZEyeTracer::Report(Vec2 point) {
    // Only the first report turns the ring on, so later ones do not undo a game's clearing of it.
    if (!std::exchange(IsUseEyeTracering, true)) IsShowRing = true;
    ctx.isTrace = true;
    tracerX = point.x;
    tracerY = point.y;
}

Color QZEyeTracer::SetRingColorDefault() {
    return Lerp(colors::kWhite, colors::kGreen, QzInputModule::clickRingProcess);
}

void QZEyeTracer::OpenSettingPanel() { _instance->settingPanel_.Show(); }

void QZEyeTracer::OnLateFrame() {
    if (!ring_.SetActive(ctx.isTrace && IsShowRing).activeSelf()) return;
    ring_.SetPosition(Vec2{tracerX, tracerY}).Get<Image>().color =
        SetRingColor ? SetRingColor() : SetRingColorDefault();
}

}  // namespace orvanta
