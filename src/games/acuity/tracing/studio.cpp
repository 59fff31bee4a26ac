/*
 * Runs a stroke from press to lift. BeginStroke notes the pointer in `last_`, which also marks
 * that a stroke is under way, and starts a line or presses the sheet, depending on the tool.
 * OnFrame then passes each movement to ContinueStroke and, after the lift, has a tracing judged.
 * Picking a picture swaps the visible dots and strokes.
 */
#include "studio.h"

#include "engine/platform/screen.h"
#include "engine/ui/screen_space.h"

namespace orvanta::tracing {
namespace {

/// In world units.
constexpr float kTraceWidth = 0.1f, kTraceStep = 0.1f;
/// How much of an outline's length a tracing must have.
constexpr float kLeastShare = 0.9f;

/// Tells the judge where the outline now lies on the screen.
void Measure(Studio::Picture& picture) {
    std::vector<Vec2> points;
    for (Vec2 point : picture.outline.points) points.push_back(LocalToScreen(picture.dots, point));
    picture.judge.Aim(std::move(points), kLeastShare);
}

}  // namespace

void Studio::OnStarted() {
    kit::BeginTraining(paintCanvas);
    pictureCanvas->SetCamera(SteroController::CurrentCamera);
}

void Studio::OnDestroyed() { Screen::cursorVisible = true; }

void Studio::OnClickPicture(int index) {
    // `picture()` still means the former picture here, so its dots and strokes are hidden before
    // the index changes.
    for (Node node : {chosePictureImg, winImg, loseImg, picture().dots, picture().strokes}) node.Hide();
    index_ = index;
    picture().dots.Show();
    picture().strokes.Show();
    pens.SetActive(model == Model::Easy);
    // Puts the tracing tool back in hand through its button, so that the shelf's mark follows.
    // Otherwise a pen could stay in hand after the difficult mode has hidden the pens.
    traceButton->Click();
}

void Studio::ShowCursor(bool shown) {
    cursor->node().SetActive(shown);
    Screen::cursorVisible = !shown;
}

void Studio::Clear() {
    drawingCanvas->ClearCanvas();
    lineLayer.DestroyChildren();
}

void Studio::BeginStroke() {
    // A press during a stroke is ignored, so the stroke keeps its line and its last point.
    if (last_) return;
    last_ = Input().pointer();
    winImg.Hide();
    loseImg.Hide();
    switch (tool) {
        case Tool::Trace:
            // Done anew for each tracing, since the points are in screen pixels and the judge
            // needs them before the first movement.
            Measure(picture());
            return BeginLine(picture().strokes, colors::kRed, kTraceWidth, kTraceStep);
        case Tool::Line: return BeginLine(lineLayer, paintColor, paintSize, 0);
        case Tool::Paint: return drawingCanvas->Press(*last_);
    }
}

void Studio::BeginLine(Node parent, Color color, float width, float step) {
    auto& renderer = parent.Child("Line").Add<LineRenderer>();
    renderer.SetTint(color);
    renderer.SetWidth(width);
    line_ = renderer.node().Add<kit::DotLine>();
    line_->step = step;
    line_->Begin(*last_);
}

void Studio::OnFrame() {
    cursor->node().SetPosition(Input().pointer());
    if (!last_) return;
    // Comes before the check for the lift, so the last movement still belongs to the stroke and
    // counts in the verdict.
    if (Input().pointer() != last_) ContinueStroke(Input().pointer());
    if (Input().PointerHeld()) return;
    last_.reset();
    if (tool == Tool::Trace) ShowVerdict();
}

void Studio::ContinueStroke(Vec2 to) {
    const Vec2 from = *std::exchange(last_, to);
    if (tool == Tool::Paint) return drawingCanvas->Drag(from, to);
    if (tool == Tool::Trace) picture().judge.Follow(from, to);
    if (line_) line_->To(to);
}

void Studio::ShowVerdict() {
    const bool won = picture().judge.wins();
    (won ? winImg : loseImg).Show();
    kit::PlayEffect(won ? "sfx/win" : "sfx/back");
}

}  // namespace orvanta::tracing
