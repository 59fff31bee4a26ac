#pragma once

#include "checks/common/gabor_graph.h"
#include "contrast_pages.h"
#include "games/kit/check_screen.h"

namespace orvanta::acuity {

/// Measures each eye's acuity with tumbling Es, and then its contrast sensitivity with Gabor patches.
class VisualCheckGame : public kit::CheckScreen {
public:
    Node ECheck, ObjGaborCheck;
    /// Only the middle one is judged.
    std::array<Ref<RawImage>, 3> optotypes;
    std::vector<Node> gabors;
    Ref<GaborGraph> graph;

private:
    /// What is shown and said for one eye.
    struct Eye;
    static const Eye kRightEye, kLeftEye;

    Routine Procedure() override;
    /// False when the check ends here.
    Task<bool> AcuityPart();
    Task<std::string> ReadChart(const Eye& eye);
    kit::Direction ShowLine();

    Routine ContrastPart();
    Task<GaborCheck> ReadPages(const Eye& eye);
    void ShowPage(size_t page);
    Routine ShowGraph(std::string remark);

    /// Empty without an acuity part.
    std::string details_;
};

}  // namespace orvanta::acuity
