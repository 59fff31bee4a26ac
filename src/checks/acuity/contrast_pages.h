#pragma once

#include <array>
#include <string>
#include <vector>

#include "checks/common/gabor_graph.h"

namespace orvanta::acuity {

/// The pages of the contrast-sensitivity check, and one eye's answers.
struct GaborCheck {
    /// The contrasts of a page's patches.
    static constexpr std::array EList{0.5f, 0.283f, 0.16f, 0.091f, 0.051f, 0.029f, 0.016f, 0.009f, 0.005f};
    /// The pages' cycles per degree, and their wavelengths in millimetres at 60 cm.
    static constexpr std::array CPDValues{1.5f, 3.f, 6.f, 9.f, 12.f, 15.f};
    static constexpr std::array LambdaCMList{6.98f, 3.5f, 1.74f, 1.16f, 0.88f, 0.7f};
    static_assert(CPDValues == GaborGraph::MarkerCPD, "the graph shows each page's answer at its frequency");

    /// One for each answered page.
    std::vector<float> sensitivities;

    /// The last patch that the eye could see on the next page.
    void SelectValue(int patch) { sensitivities.push_back(1 / EList[patch]); }
    /// "2|1.5,6.25|3"
    std::string Remark() const;
};

}  // namespace orvanta::acuity
