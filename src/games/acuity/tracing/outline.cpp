#include "outline.h"

#include <array>

#include "engine/render/sprite.h"
#include "games/kit/level_file.h"

namespace orvanta::tracing {
namespace {

using Loop = std::vector<Vec2>;

constexpr float kFileUnit = 10, kSpacing = 22;

Loop CutCorners(const Loop& loop) {
    Loop cut;
    for (size_t i = 0; i < loop.size(); ++i)
        for (float share : {0.25f, 0.75f}) cut.push_back(Lerp(loop[i], loop[(i + 1) % loop.size()], share));
    return cut;
}

Loop Sample(const Loop& loop) {
    Loop points;
    float ahead = 0;
    for (size_t i = 0; i < loop.size(); ++i) {
        const Vec2 from = loop[i], to = loop[(i + 1) % loop.size()];
        const float length = glm::distance(from, to);
        for (; ahead < length; ahead += kSpacing) points.push_back(Lerp(from, to, ahead / length));
        ahead -= length;
    }
    return points;
}

}  // namespace

Outline ReadOutline(kit::LevelRow& row) {
    // On the picture of its details, which lies in the middle of the paper; a trace of a few points at least.
    constexpr float kFarthestAcross = kPictureWidth / 2 / kFileUnit, kFarthestUp = kPictureHeight / 2 / kFileUnit;
    constexpr size_t kFewestPoints = 8;
    // Enough for any figure a child traces; the dots that a trace lays out follow from them.
    constexpr size_t kMostCorners = 64;
    static constexpr std::array<std::string_view, 2> kStyles{"sharp", "round"};
    Outline outline{.name = row.Word()};
    const bool round = row.OneOf(kStyles) == 1;
    Loop corners;
    while (!row.AtEnd()) {
        if (corners.size() == kMostCorners) row.Fail(fmt::format("an outline has at most {} corners", kMostCorners));
        const float x = row.Float(-kFarthestAcross, kFarthestAcross);
        corners.push_back(Vec2{x, row.Float(-kFarthestUp, kFarthestUp)} * kFileUnit);
    }
    if (round) corners = CutCorners(CutCorners(CutCorners(corners)));
    outline.points = Sample(corners);
    if (outline.points.size() < kFewestPoints) row.Fail("an outline needs some corners and some length");
    return outline;
}

namespace {

/// As many as the chooser holds: three times the outlines shipped.
constexpr int kMostOutlines = 24;
const kit::LevelFile<Outline> kOutlines("sjjx_tracing", "levels/outlines", ReadOutline, {.most = kMostOutlines});

}  // namespace

std::vector<Outline> LoadOutlines() {
    std::vector<Outline> outlines = kOutlines.Load();
    // The rows read without a bundle; the scene asks once its own is open.
    kit::CheckPictures(kOutlines.asset(), outlines, PicturesOf);
    return outlines;
}

std::string DetailsOf(const Outline& outline) { return "details_" + outline.name; }

std::string PreviewOf(const Outline& outline) { return "preview/" + DetailsOf(outline); }

std::vector<std::string> PicturesOf(const Outline& outline) { return {DetailsOf(outline), PreviewOf(outline)}; }

}  // namespace orvanta::tracing
