#pragma once

#include <optional>
#include <vector>

#include "engine/render/bitmap.h"
#include "games/kit/arrows.h"
#include "stereo/stereo_types.h"

namespace orvanta {

/// What a patient makes of one screenshot, through a pair of glasses. It knows nothing else of the program.
class PatientEyes {
public:
    struct Optotype {
        int pixels;
        kit::Direction opening;
    };
    struct Blob {
        Vec2 middle;
        /// The share of the ground's light that its darkest pixel takes.
        float strength;
    };
    struct HiddenArrow {
        kit::Direction pointing;
        /// Half the distance between the two eyes' dots, in pixels.
        float backgroundOffset, arrowOffset;
        /// Where the left eye has the arrow.
        std::vector<Int2> blocks;
    };
    static constexpr int kBlock = 8;

    PatientEyes(Bitmap shot, int glassesModel) : shot_(std::move(shot)), glassesModel_(glassesModel) {}

    int Light(SteroSide eye, int x, int y) const;
    Optotype MiddleOptotype() const;
    /// The contrast, in linear light, of the stripes in a square.
    float StripeContrast(const Rect& patch) const;
    /// The dark shapes that one eye sees on the coloured ground; with `alone`, only those that the other does not.
    std::vector<Blob> Blobs(SteroSide eye, bool alone) const;
    std::optional<HiddenArrow> FindArrow() const;

private:
    int Mismatches(Int2 corner, Int2 size, int distance) const;
    int BestDistance(const std::vector<Int2>& corners, Int2 size) const;

    Bitmap shot_;
    int glassesModel_;
};

}  // namespace orvanta
