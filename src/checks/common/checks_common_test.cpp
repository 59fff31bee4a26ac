/*
 * Checks the shared parts of the eye checks: the stroke pattern of the E, the lines of the acuity
 * chart and the contrast graph. The first test calls a plain function; the others boot the
 * application first, then use the chart instance or build a graph under a test canvas. The graph
 * tests feed a remark to ReadRemark, draw, and compare marker positions.
 */
#include <map>
#include <ranges>

#include "checks/common/gabor_graph.h"
#include "checks/common/visual_check.h"
#include "core/look/widgets.h"
#include "engine/base/strings.h"
#include "engine/ui/text.h"
#include "tests/support/app_test.h"

namespace orvanta {
namespace {

using ChecksCommon = AppTest;

TEST(Optotype, HasThreeEqualArmsOnItsSpineAtEverySize) {
    for (const int side : {3, 5, 10, 11, 12, 13, 14, 105}) {
        std::vector<int> runs{0};
        bool black = true;
        for (int row = 0; row < side; ++row) {
            // Column 0 is the spine, black on each row; the last column crosses the arms and so
            // alternates between stroke and gap.
            EXPECT_TRUE(IsOptotypeStroke(side, 0, row));
            if (std::exchange(black, IsOptotypeStroke(side, side - 1, row)) != black) runs.push_back(0);
            ++runs.back();
        }
        ASSERT_EQ(runs.size(), side < 5 ? 3u : 5u) << side;
        // The runs must read the same from both ends: for a side of 11, 2, 2, 3, 2, 2 passes and
        // 3, 2, 2, 2, 2 does not.
        EXPECT_TRUE(std::ranges::equal(runs, runs | std::views::reverse)) << side;
    }
}

TEST_F(ChecksCommon, TheAcuityChartHasTheStoredTexts) {
    Boot();
    VisualCheck& chart = *VisualCheck::Instance;
    std::string texts;
    for (const auto& line : chart.eyeValues) texts += line.value2 + " ";
    EXPECT_EQ(
        texts,
        "0.01 0.01 0.02 0.02 0.03 0.03 0.04 0.05 0.06 0.08 0.1 0.13 0.16 0.2 0.25 0.32 0.4 0.5 0.63 0.79 1.0 1.26 ");
    // Neither name is spelled like a stored text, yet 0.10 finds a line, while an unknown name
    // gets the 105 pixels expected next.
    EXPECT_EQ(chart.LineOf("0.10").w_pixel, 50);
    EXPECT_EQ(chart.LineOf("none").w_pixel, 105);

    // Two lines share the text 0.01, and value1 tells which of them was picked.
    chart.SetCurrentByVal2("0.01");
    EXPECT_EQ(chart.eyeValue.value1, "3.1");
    const std::tuple<const char*, float, const char*> gratings[] = {
        {"4.0", 54, "32 * 20"}, {"4.7", 27, "26 * 16"}, {"5.0", 9, "192 * 120"}};
    for (const auto& [line, width, label] : gratings) {
        chart.SetCurrentByVal1(line);
        EXPECT_EQ(chart.BandWidth(), width);
        EXPECT_THAT(chart.OutPutStringE1(), testing::EndsWith(label));
    }
    EXPECT_NEAR(chart.eyeValue.w_mm, 0.5818f, 0.0001f);
}

TEST_F(ChecksCommon, TheGraphReusesItsSegmentsAndPlotsNoMoreThanItsMarkers) {
    Boot();
    Node canvas = widgets::ShellCanvas(Node::Create("Test"), "Canvas", widgets::order::kPanels);
    auto& graph = canvas.Child("Graph", GaborGraphTemplate).Get<GaborGraph>();
    const int objects = World::objectCount();
    // Seven readings for the right eye, one more than there are marker frequencies, and none for
    // the left.
    graph.ReadRemark("50|0.5,120|1,200|2,250|4,90|8,20|16,7|32;");
    graph.RanderGraph();
    graph.RanderGraph();
    EXPECT_EQ(World::objectCount(), objects);
    EXPECT_FLOAT_EQ(graph.PointsRight[2].anchoredPosition().y, -20);
    EXPECT_FLOAT_EQ(graph.PointsLeft[5].anchoredPosition().y, -200);

    Step(0.5f);
    SaveShot("contrast_graph");
    Tap(graph.buttonClose);
    EXPECT_FALSE(graph.graph.active());
}

TEST_F(ChecksCommon, TheGraphPlotsEachPageAtItsFrequencyOnTheAxis) {
    Boot();
    Node canvas = widgets::ShellCanvas(Node::Create("Test"), "Canvas", widgets::order::kPanels);
    auto& graph = canvas.Child("Graph", GaborGraphTemplate).Get<GaborGraph>();
    graph.ReadRemark("2|1.5,5|3,20|6,50|9,100|12,200|15;2|1.5,5|3,20|6,50|9,100|12,200|15");
    graph.RanderGraph();
    for (const auto* points : {&graph.PointsLeft, &graph.PointsRight}) {
        std::map<std::string, float> labels;
        for (const Text* label : points->front().parent().FindAllInTree<Text>())
            if (label->node().name() == "CPDScale") labels[label->text] = label->node().anchoredPosition().x;
        // Equal texts merge in the map, so a label repeated in place of another would show here as
        // a smaller size.
        ASSERT_EQ(labels.size(), GaborGraph::CPDScale.size());
        for (size_t i = 0; i < graph.rightEyeCPDValues.size(); ++i) {
            const std::string frequency = ToText(graph.rightEyeCPDValues[i]);
            ASSERT_TRUE(labels.contains(frequency)) << frequency;
            EXPECT_FLOAT_EQ((*points)[i].anchoredPosition().x, labels[frequency]) << frequency;
        }
    }
    Step(0.5f);
    SaveShot("contrast_graph_axis");
}

}  // namespace
}  // namespace orvanta
