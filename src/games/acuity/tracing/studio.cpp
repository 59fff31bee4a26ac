#include "studio.h"

#include "engine/platform/screen.h"
#include "engine/ui/screen_space.h"

namespace orvanta::tracing {
namespace {

/// In world units.
constexpr float kTraceWidth = 0.1f, kTraceStep = 0.1f;
/// How much of an outline's length a tracing must have.
constexpr float kLeastShare = 0.9f;

Vec3 SurfacePoint(Vec2 screenPoint) { return {SteroController::CurrentCamera->ScreenToPlane(screenPoint), 0}; }

/// Tells the judge where the outline now lies on the screen.
void Measure(Studio::Picture& picture) {
    std::vector<Vec2> points;
    for (Vec2 point : picture.outline.points) points.push_back(LocalToScreen(picture.dots, point));
    float length = 0;
    for (size_t i = 1; i < points.size(); ++i) length += glm::distance(points[i - 1], points[i]);
    picture.judge.pointList = std::move(points);
    picture.judge.minDistance = kLeastShare * length;
}

}  // namespace

void Studio::OnStarted() {
    kit::BeginTraining(paintCanvas);
    pictureCanvas->SetCamera(SteroController::CurrentCamera);
}

void Studio::OnDestroyed() { Screen::cursorVisible = true; }

void Studio::OnClickPicture(int index) {
    for (Node node : {chosePictureImg, winImg, loseImg, picture().dots, picture().strokes}) node.Hide();
    index_ = index;
    picture().dots.Show();
    picture().strokes.Show();
    pens.SetActive(model == Model::Easy);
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
    if (last_) return;
    last_ = Input().pointer();
    winImg.Hide();
    loseImg.Hide();
    switch (tool) {
        case Tool::Trace: Measure(picture()); return BeginLine(picture().strokes, colors::kRed, kTraceWidth);
        case Tool::Line: return BeginLine(lineLayer, paintColor, paintSize);
        case Tool::Paint: return drawingCanvas->Press(*last_);
    }
}

void Studio::BeginLine(Node parent, Color color, float width) {
    line_ = parent.Child("Line").Add<LineRenderer>();
    line_->SetTint(color);
    line_->SetWidth(width);
    line_->points = {SurfacePoint(*last_)};
}

void Studio::OnFrame() {
    cursor->node().SetPosition(Input().pointer());
    if (!last_) return;
    if (Input().pointer() != last_) ContinueStroke(Input().pointer());
    if (Input().PointerHeld()) return;
    last_.reset();
    if (tool == Tool::Trace) ShowVerdict();
}

void Studio::ContinueStroke(Vec2 to) {
    const Vec2 from = *std::exchange(last_, to);
    if (tool == Tool::Paint) return drawingCanvas->Drag(from, to);
    if (tool == Tool::Trace) picture().judge.Follow(from, to);
    const Vec3 point = SurfacePoint(to);
    if (line_ && (tool == Tool::Line || glm::distance(point, line_->points.back()) > kTraceStep))
        line_->points.push_back(point);
}

void Studio::ShowVerdict() {
    const bool won = picture().judge.wins();
    (won ? winImg : loseImg).Show();
    kit::PlayEffect(won ? "sfx/win" : "sfx/back");
}

}  // namespace orvanta::tracing
