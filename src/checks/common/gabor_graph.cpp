/*
 * Draws one line chart of contrast sensitivity per eye inside a hidden dialog. GaborGraphTemplate
 * builds the markers and segments once; ReadRemark then turns a record's text into lists of
 * values, and RanderGraph moves the existing nodes to match and shows the dialog. Values and
 * markers are paired by their position in the lists, not by frequency. Call ReadRemark before
 * RanderGraph, since a marker without a value is hidden.
 */
#include "checks/common/gabor_graph.h"

#include "core/look/widgets.h"
#include "engine/base/strings.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace orvanta {
namespace {

using namespace widgets;

const std::vector<float> kFrequencies(GaborGraph::MarkerCPD.begin(), GaborGraph::MarkerCPD.end());

constexpr float kPlotTop = 25, kPlotHeight = 225, kMaxSensitivity = 250;
constexpr float kPlotLeft = -150, kPlotWidth = 340;
constexpr float kMarkerSize = 14, kLineWidth = 2;
/// The plots are laid out small and shown magnified.
constexpr float kZoom = 1.6f;

// Sensitivity 250 lies at 25, 100 at 25 - 0.6 * 225 = -110, and 0 at -200. Nothing is clamped, so
// a value above 250 lands above the plot.
float HeightOf(float sensitivity) { return kPlotTop - (1 - sensitivity / kMaxSensitivity) * kPlotHeight; }
/// The axis runs from its first label to its last.
float PlaceOf(float frequency) { return kPlotLeft + frequency / GaborGraph::CPDScale.back() * kPlotWidth; }

void ReadEye(std::string_view detail, std::vector<float>& values, std::vector<float>& frequencies) {
    // An eye without data still gets a value for each marker, which draws a flat line at zero.
    if (Trim(detail).empty()) {
        values.assign(kFrequencies.size(), 0);
        frequencies = kFrequencies;
        return;
    }
    values.clear();
    frequencies.clear();
    for (const std::string& pair : Split(detail, ",")) {
        const auto numbers = Split(pair, "|");
        // "120|3" gives value 120 and frequency 3. A pair without both parts adds no entry, so the
        // values after it move to earlier markers; an unreadable number counts as 0.
        if (numbers.size() < 2) continue;
        values.push_back(ParseFloat(numbers[0]).value_or(0));
        frequencies.push_back(ParseFloat(numbers[1]).value_or(0));
    }
}

void Plot(const std::vector<float>& values, const std::vector<Node>& points, const std::vector<Node>& lines) {
    for (size_t i = 0; i < points.size(); ++i) {
        const bool plotted = i < values.size();
        points[i].SetActive(plotted);
        if (plotted) points[i].At(points[i].anchoredPosition().x, HeightOf(values[i]));
        if (i == 0) continue;

        // The previous marker already has its new height, because the loop places the markers in
        // order.
        const Vec2 from = points[i - 1].anchoredPosition(), to = points[i].anchoredPosition();
        // Half a marker is taken off at either end, so two level markers 34 apart get a segment of
        // 20. The bar's long side is its height, hence the extra quarter turn below.
        const float length = std::max(glm::distance(from, to) - kMarkerSize, 0.f);
        lines[i - 1]
            .SetActive(plotted)
            .At((from + to) / 2.f)
            .SetAngle(AngleOf(to - from) + 90)
            .Size(kLineWidth, length);
    }
}

Node Rule(Node plot, std::string name, Place place, Color color) {
    return Group(plot, std::move(name), place).With<Image>(nullptr, color);
}

void Axes(Node plot) {
    const TextStyle figures{.size = 15, .bold = false};
    for (const float sensitivity : GaborGraph::CSFScale) {
        const float y = HeightOf(sensitivity);
        Rule(plot, "Grid", {kPlotLeft + kPlotWidth / 2, y, kPlotWidth, 1.5f},
             sensitivity == 0 ? palette::kInk : palette::kSand);
        Label(plot, "CSFScale", ToText(sensitivity), {kPlotLeft - 24, y, 40, 24}, figures);
    }
    Rule(plot, "Axis", {kPlotLeft, kPlotTop - kPlotHeight / 2, 1.5f, kPlotHeight}, palette::kInk);
    for (const float frequency : GaborGraph::CPDScale)
        Label(plot, "CPDScale", ToText(frequency), {PlaceOf(frequency), HeightOf(0) - 20, 30, 24}, figures);
    Label(plot, "Unit", "空间频率（周/度）", {20, HeightOf(0) - 48, kPlotWidth, 28}, {.size = 17});
}

void EyePlot(Node panel, const char* eye, float x, Color color, std::vector<Node>& points, std::vector<Node>& lines) {
    Node plot = Group(panel, eye, {x, 125, 0, 0}).SetScale(kZoom);
    Label(plot, "Eye", eye, {20, kPlotTop + 38, kPlotWidth, 40}, {.size = 26});
    Axes(plot);
    for (const float frequency : kFrequencies) {
        // The first marker has no predecessor, so six markers get five segments. Both lists must
        // come in empty.
        if (!points.empty()) lines.push_back(Rule(plot, "Line", {}, color));
        points.push_back(
            Picture(plot, "Point", "ui/circle", {PlaceOf(frequency), 0, kMarkerSize, kMarkerSize}, color).node());
    }
}

}  // namespace

void GaborGraph::ReadRemark(std::string_view remark) {
    auto eyes = Split(remark, ";");
    // A remark without ";" leaves the left eye's piece empty, which ReadEye turns into zeros;
    // pieces after the second are dropped.
    eyes.resize(2);
    ReadEye(eyes[0], rightEyeEVals, rightEyeCPDValues);
    ReadEye(eyes[1], leftEyeEVals, leftEyeCPDValues);
}

void GaborGraph::RanderGraph() {
    Plot(rightEyeEVals, PointsRight, LinesRight);
    Plot(leftEyeEVals, PointsLeft, LinesLeft);
    graph.Show();
}

void GaborGraph::btnCloseClick() { graph.Hide(); }

void GaborGraphTemplate(Node root) {
    auto& graph = root.Stretch().Add<GaborGraph>();
    Node panel = Dialog(root, "Graph", "对比敏感度", {1500, 740}, [&graph] { graph.btnCloseClick(); });
    graph.graph = panel.parent().Hide();
    graph.buttonClose = panel.Find("Close");
    EyePlot(panel, "左眼", -360, GaborGraph::LeftColor, graph.PointsLeft, graph.LinesLeft);
    EyePlot(panel, "右眼", 340, GaborGraph::RightColor, graph.PointsRight, graph.LinesRight);
}

}  // namespace orvanta
