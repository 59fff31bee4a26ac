/*
 * Builds a cell of the board and drives its looks: the tile, its digit, the frame of the selection
 * and the burst when it is cleared. Build makes the frame and the burst hidden; Select and Clear
 * show them later. SetNumber draws a colour by chance, and DigitColor darkens it until
 * ContrastRatio finds it readable on the tile.
 */
#include "cell.h"

#include <algorithm>
#include <cmath>

#include "games/kit/stage_look.h"

namespace orvanta::make_ten {
namespace {

/// The colours that a digit may take, before they are shaded to read on the tile.
constexpr Color kDigitHues[NumberItem::kDigitColors] = {
    Color::Bytes(46, 147, 233),  Color::Bytes(217, 62, 107),  Color::Bytes(147, 77, 63),   Color::Bytes(66, 80, 95),
    Color::Bytes(190, 207, 224), Color::Bytes(104, 206, 22),  Color::Bytes(242, 113, 159), Color::Bytes(209, 104, 236),
    Color::Bytes(0, 193, 211),   Color::Bytes(151, 117, 250),
};

// Tiles of 144 on a pitch of 150 leave a gap of 6 between them.
constexpr float kTileSide = NumberItem::kPitch - 6;
constexpr float kTileBrightness = 0.3f;

Node DigitImage(const kit::DigitNumber& digit) { return digit.node().ChildAt(0); }

/// The share of light that a colour gives off, as the eye weighs its channels.
float Luminance(Color color) {
    // The sRGB curve: channels must be made linear before they are weighted and summed.
    const auto linear = [](float channel) {
        return channel <= 0.04045f ? channel / 12.92f : std::pow((channel + 0.055f) / 1.055f, 2.4f);
    };
    return 0.2126f * linear(color.r) + 0.7152f * linear(color.g) + 0.0722f * linear(color.b);
}

}  // namespace

float ContrastRatio(Color a, Color b) {
    const float first = Luminance(a), second = Luminance(b);
    // White has a luminance of 1 and black 0, which gives 1.05 / 0.05 = 21. Taking the larger over
    // the smaller makes the order of the colours irrelevant.
    return (std::max(first, second) + 0.05f) / (std::min(first, second) + 0.05f);
}

Color NumberItem::DigitColor(int index) {
    constexpr float kStep = 0.02f;
    const Color hue = kDigitHues[index];
    Color shown = hue;
    // Each step scales the original hue, not the last result, so the channels keep their
    // proportions. The first pass multiplies by 1; darkening starts at 0.98. The test on `light`
    // ends the loop even if no shade were to read.
    for (float light = 1; ContrastRatio(shown, kTileFace) < kReadable && light > 0; light -= kStep)
        shown = Color{hue.r * light, hue.g * light, hue.b * light, hue.a};
    return shown;
}

void NumberItem::Build(Node cell) {
    cell.Size(Vec2{kTileSide}).Add<Image>("tile");
    auto& item = cell.Add<NumberItem>();
    item.digit_ = kit::DigitNumber::Add(cell, "Digit", {0, 4, 120, 120}, {104});
    item.frame_ = widgets::Picture(cell, "Frame", "ring", {0, 0, kTileSide + 14, kTileSide + 14}).node().Hide();
    item.pop_ = widgets::Picture(cell, "Pop", "pop", {0, 0, kTileSide, kTileSide}).node().Hide();
    widgets::Pressable(cell);
}

void NumberItem::SetNumber(int number) {
    number_ = number;
    digit_->SetNum(number);
    DigitImage(*digit_).Get<Image>().color = DigitColor(Random().Range(0, kDigitColors));
}

void NumberItem::Select(bool selected) { frame_.SetActive(selected); }

// The node stays in place, with its tile faded, so the indices of the other cells do not shift.
void NumberItem::Clear() {
    constexpr float kPopSeconds = 0.35f, kClearedAlpha = 0.35f;
    number_ = 0;
    Select(false);
    digit_->node().Hide();
    Tween(node()).Fade(kClearedAlpha, kPopSeconds);
    const Node pop = pop_.SetScale(0.4f).Show();
    // The burst grows and fades at once. The closure copies the node, because the local is gone by
    // the time the tween ends.
    Tween(pop).Scale(1.2f, kPopSeconds).With(Ease::OutCubic).And().Fade(0, kPopSeconds).Call([pop] { pop.Hide(); });
}

void NumberItem::SetUpStereo(float offset) {
    // Dimmed for the eyes, so that the digits on it stand out.
    kit::ForStage(node(), SteroSide::None, offset, SteroLayer::Far).eyeBrightness = kTileBrightness;
    // The eye is drawn anew at each call, so the digits of one board may go to different eyes.
    kit::ForStage(DigitImage(*digit_), QZController::GenerateSteroSide(), offset);
    kit::ForStage(frame_, SteroSide::Both, offset, SteroLayer::Near);
    kit::ForStage(pop_, SteroSide::Both, offset, SteroLayer::Near);
}

}  // namespace orvanta::make_ten
