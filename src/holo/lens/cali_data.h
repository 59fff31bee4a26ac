#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"

namespace orvanta::holo {

/// What is known of one tablet's lens sheet. docs/glasses-free-3d.md describes the text.
struct CaliData {
    /// A value that changes evenly with the viewing distance.
    struct Line {
        float slope = 0, intercept = 0;

        float At(float distance) const { return slope * distance + intercept; }
    };

    /// The viewing distance is d1 / (the eyes' distance in the picture) + d2.
    float d1 = 0, d2 = 0;
    /// The phase moves by a x + b y of the eyes' midpoint, less w1 distance² + w2 distance + w3.
    float a = 0, b = 0, w1 = 0, w2 = 0, w3 = 0;
    /// The bounds of the distance bands; each band has one line for either pitch and one for the phase.
    std::vector<int> distRealList;
    std::vector<Line> lineHP, lineVP, lineOff;

    int isOled = 0;
    /// Where red, green and blue lie in a pixel, as x and y; then the same for an OLED screen's odd rows.
    std::array<float, 12> pgdArray{0, 0.333f, 0, 0, 0, -0.3333f, 0, 0.3333f, 0, 0, 0, -0.3333f};
    std::array<float, 3> gainArray{1, 1, 1};
    /// blk_lv, white_lv, gamma_comp, r/g/b_comp_p, r/g/b_comp_n, nokoCoef, nokoBias, nokoPow.
    std::array<float, 12> wanaValues{};
    bool haveWana = false;

    Int2 camTexSize{960, 720};
    std::string camName;
    std::string DeviceModel;

    /// What the text does not give keeps its value. A text with an unreadable number, or without exactly one line of
    /// each kind for each band, is logged, changes nothing and gives false.
    bool LoadFile(std::string_view text);
};

}  // namespace orvanta::holo
