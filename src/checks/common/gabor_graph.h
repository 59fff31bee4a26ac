#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "engine/base/color.h"
#include "engine/scene/component.h"

namespace orvanta {

/// The contrast sensitivity of both eyes against spatial frequency.
class GaborGraph : public Component {
public:
    static constexpr std::array CSFScale{0.f, 50.f, 100.f, 150.f, 200.f, 250.f};
    /// Cycles per degree.
    static constexpr std::array CPDScale{0.f, 1.5f, 3.f, 6.f, 9.f, 12.f, 15.f};
    /// Where the markers stand on the frequency axis, in cycles per degree: the frequencies of the check's pages.
    static constexpr std::array MarkerCPD{1.5f, 3.f, 6.f, 9.f, 12.f, 15.f};
    static constexpr Color LeftColor = colors::kRed, RightColor = colors::kBlue;

    /// Sensitivities from 0 to 250, in the order of the markers.
    std::vector<float> rightEyeEVals, leftEyeEVals;
    /// The frequencies that they were measured at; kept, but not plotted.
    std::vector<float> rightEyeCPDValues, leftEyeCPDValues;

    /// The panel, hidden until something is drawn.
    Node graph;
    Node buttonClose;
    /// One marker for each frequency, and one segment between each two.
    std::vector<Node> PointsLeft, PointsRight, LinesLeft, LinesRight;

    /// Fills the four lists from a record's remark: the right eye's "value|frequency" pairs joined by ",", then ";"
    /// and the left eye's. An eye without any gets six zeros.
    void ReadRemark(std::string_view remark);
    void RanderGraph();
    void btnCloseClick();
};

/// Fills its parent; only the panel inside is hidden.
void GaborGraphTemplate(Node root);

}  // namespace orvanta
