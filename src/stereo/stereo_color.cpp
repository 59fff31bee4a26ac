/*
 * Chooses the tint of each eye's picture and the colour behind them from the stereo type, the
 * glasses model and the device. The results are static fields, which `Stero2D` reads when it sets
 * up its copies, so `Change` has to run before that.
 */
#include "stereo/stereo_color.h"

#include "stereo/stereo_controller.h"

namespace orvanta {
namespace {

using namespace colors;

struct ColorPair {
    Color left, right;
};

/// By glasses model: "右蓝左红", "右红左蓝", "右绿左红", "右红左绿".
using Row = std::array<ColorPair, 4>;

constexpr Row kAdding{{{kRed, kCyan}, {kCyan, kRed}, {kRed, kGreen}, {kGreen, kRed}}};
constexpr Row kTaking{{{kRed, kBlue}, {kBlue, kRed}, {kRed, kGreen}, {kGreen, kRed}}};
constexpr Row kSwapped{{{kBlue, kRed}, {kRed, kBlue}, {kGreen, kRed}, {kRed, kGreen}}};
constexpr std::array kPairs{Row{}, kAdding, kTaking, kAdding};
// Each ground is the sum of the model's two colours in `kTaking`: red with blue makes magenta, red
// with green makes yellow.
constexpr std::array kGrounds{kMagenta, kMagenta, kYellow, kYellow};

void Take(const ColorPair& pair) {
    SteroColor::ColorLeft = pair.left;
    SteroColor::ColorRight = pair.right;
}

}  // namespace

void SteroColor::Change(int steroType, int modelType) {
    using namespace stereo_type;
    // The band types show one picture, so the eye colours stay as they were.
    if (steroType == kUnderBands || steroType == kOverBands) {
        ColorBG = kClear;
        return;
    }
    if (steroType == kSwappedTints) return Take(kSwapped.at(modelType));

    const int device = SteroController::deviceType;
    const int setting = SteroController::steroType;
    if (device == 1 && (setting == kOnBlack || setting == kRandomDots))
        Take({kWhite, kWhite});
    else if (device == 0 || device == 1)
        Take(kPairs.at(steroType).at(modelType));
    ColorBG = steroType >= kOnGround ? kGrounds.at(modelType) : kBlack;
}

void SteroColor::ChangeAlpha() {
    ColorLeft.a = UserAlpha ? LeftAlpha : 1;
    ColorRight.a = UserAlpha ? RightAlpha : 1;
}

}  // namespace orvanta
