/*
 * Keeps the acuity table and the line being read, and derives optotypes, physical sizes and
 * gratings from them. Init must run first: it fills the table through RefreshList, sets the range
 * that Next and Prev respect, and selects the first line. Select copies a line into eyeValue, and
 * BandWidth and OutPutStringE1 read that copy, not the table. After a change of distance,
 * RefreshList recomputes the table, but eyeValue keeps its old sizes until a line is selected
 * again.
 */
#include "checks/common/visual_check.h"

#include <array>
#include <map>

#include "core/localisation/tips_controller.h"
#include "engine/base/strings.h"
#include "engine/platform/screen.h"
#include "engine/render/material.h"
#include "engine/render/texture.h"
#include "stereo/stereo_controller.h"

namespace orvanta {
namespace {

/// The optotype's side in pixels, for the lines 3.0 to 5.1.
constexpr std::array kSides{105, 100, 95, 85, 80, 75, 70, 65, 60, 55, 50, 45, 40, 35, 30, 25, 15, 10, 5, 3, 3, 3};
constexpr int kFirstLineTenths = 30, kNormalLineTenths = 50;

struct Grating {
    float fromAcuity;
    /// The two acuities that have this grating's label.
    std::array<float, 2> labelled;
    int barsAcross, barsDown;
};
constexpr Grating kGratings[] = {
    {0, {}, 26, 16},
    {0.1f, {0.1f, 0.2f}, 32, 20},
    {0.3f, {0.3f, 0.4f}, 42, 26},
    {0.5f, {0.5f, 0.6f}, 64, 40},
    {0.7f, {0.7f, 0.8f}, 118, 74},
    {0.9f, {}, 192, 120},
};

// Takes the last row whose threshold the acuity reaches, so the rows must stay in ascending order:
// 0.316 gives the row of 42 by 26.
const Grating& GratingFor(float acuity) {
    const Grating* found = kGratings;
    for (const Grating& grating : kGratings)
        if (acuity >= grating.fromAcuity) found = &grating;
    return *found;
}

std::string DecimalText(float acuity) {
    const int hundredths = RoundToInt(acuity * 100);
    return hundredths % 100 == 0 ? ToText(hundredths / 100.f, 1) : ToText(hundredths / 100.f);
}

Asset<Texture> OptotypeTexture(int side) {
    // Kept for the whole run, so lines of equal side share a texture and a rebuilt table reuses
    // it.
    static std::map<int, Asset<Texture>> cache;
    Asset<Texture>& texture = cache[side];
    if (texture) return texture;
    texture = std::make_shared<Texture>(side, side);
    texture->filter = TextureFilter::Point;
    for (int row = 0; row < side; ++row)
        for (int column = 0; column < side; ++column)
            texture->SetPixel(column, row, IsOptotypeStroke(side, column, row) ? colors::kBlack : colors::kWhite);
    return texture;
}

}  // namespace

bool IsOptotypeStroke(int side, int column, int row) {
    if (side < 5) {
        // Too small for five bands, so the middle arm is left out: with side 3, rows 0 and 2 and
        // column 0 are black.
        const int stroke = side / 3 + (side % 3 == 2), gap = side / 3 + (side % 3 == 1);
        return column < stroke || row < stroke || row >= stroke + gap;
    }
    // By the remainder of five: what makes three strokes and two gaps fill the side exactly.
    constexpr int kStrokeExtra[] = {0, -1, 0, 1, 0}, kGapExtra[] = {0, 2, 1, 0, 2};
    // Side 105 gets strokes and gaps of 21, which blackens rows 0 to 20, 42 to 62 and 84 to 104.
    // Side 13 splits into 3 + 2 + 3 + 2 + 3.
    const int stroke = side / 5 + kStrokeExtra[side % 5], gap = side / 5 + kGapExtra[side % 5];
    return column < stroke || row % (stroke + gap) < stroke;
}

void VisualCheck::OnCreated() { Instance = this; }

void VisualCheck::Init() {
    RefreshList();
    minValueIndex = 0;
    maxValueIndex = static_cast<int>(eyeValues.size()) - 1;
    Zero();
}

void VisualCheck::RefreshList() {
    eyeValues.clear();
    // At 0.4 m and acuity 1, w_mm comes to 4000 * tan(0.5 arc minutes), about 0.58 mm. Its factor
    // of 10 is five strokes of two half angles each.
    for (int tenths = kFirstLineTenths; const int side : kSides) {
        EyeValue& line = eyeValues.emplace_back();
        line.value1 = ToText(tenths / 10.f, 1);
        line.val = static_cast<float>(std::pow(10.0, (tenths++ - kNormalLineTenths) / 10.0));
        line.value2 = DecimalText(line.val);
        line.meter = distance;
        line.w_pixel = static_cast<float>(side);
        // Five strokes, each of 1 / val minutes of arc.
        line.w_mm = distance * 10 * 1000 * std::tan(kDegToRad / (line.val * 60) * 0.5f);
        line.material = SteroController::GetMaterial("E")->Clone();
        line.material->mainTexture = OptotypeTexture(side);
    }
}

void VisualCheck::Select(int index) {
    // An index outside the table throws before anything changes. The minimum and maximum index are
    // not checked here, so Zero and the SetCurrent functions can leave that range.
    eyeValue = eyeValues.at(index);
    eyeValueIndex = index;
}

void VisualCheck::SelectLast(std::string EyeValue::*field, std::string_view text) {
    for (int index = 0; index < std::ssize(eyeValues); ++index)
        if (eyeValues[index].*field == text) Select(index);
}

void VisualCheck::Next() {
    if (eyeValueIndex < maxValueIndex) Select(eyeValueIndex + 1);
}

void VisualCheck::Prev() {
    if (eyeValueIndex > minValueIndex) Select(eyeValueIndex - 1);
}

void VisualCheck::Zero() { Select(0); }
void VisualCheck::SetCurrentByVal1(std::string_view value1) { SelectLast(&EyeValue::value1, value1); }
void VisualCheck::SetCurrentByVal2(std::string_view value2) { SelectLast(&EyeValue::value2, value2); }

const VisualCheck::EyeValue& VisualCheck::LineOf(std::string_view acuity) const {
    const auto wanted = ParseFloat(acuity);
    // Compared as numbers, so "1" finds "1.0"; unreadable text equals no line. The returned
    // reference lasts until RefreshList clears the table.
    for (const EyeValue& line : eyeValues)
        if (ParseFloat(line.value2) == wanted) return line;
    return eyeValues.at(0);
}

float VisualCheck::BandWidth() const { return static_cast<float>(Screen::height / GratingFor(eyeValue.val).barsDown); }

std::string VisualCheck::OutPutStringE1() const {
    const Grating& grating = GratingFor(eyeValue.val);
    // The last grating always shows its own label, the others on exact equality with a listed
    // acuity; otherwise the first grating's label is used.
    const bool labelled = &grating == std::end(kGratings) - 1 || std::ranges::count(grating.labelled, eyeValue.val);
    const Grating& named = labelled ? grating : kGratings[0];
    return fmt::format("{}{} * {}", TrLabel("空间频率"), named.barsAcross, named.barsDown);
}

void VisualCheck::SetRectTransformByEye(int eye, Node rect, Node rightMark) {
    constexpr float kSideways = 200;
    const float x = eye == 0 ? -kSideways : eye == 1 ? kSideways : 0;
    rect.At(x, 0);
    if (rightMark) rightMark.At(x, 0);
}

}  // namespace orvanta
