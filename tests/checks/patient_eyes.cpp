/*
 * Reads a screenshot as two eyes behind coloured lenses, each eye getting one colour channel.
 * Plain shapes are found by thresholds and a flood fill. The hidden arrow shows only when both
 * channels are compared: the background's shift is measured first, the blocks that do not fit it
 * form the arrow, and the arrow's own shift is measured last.
 */
#include "tests/checks/patient_eyes.h"

#include <set>

namespace orvanta {
namespace {

// The box includes its last pixels: points from 3 to 5 give a size of 3. It needs at least one
// point.
Rect BoxOf(const std::vector<Int2>& points) {
    Int2 low{INT_MAX}, high{INT_MIN};
    for (Int2 point : points) low = glm::min(low, point), high = glm::max(high, point);
    return {low, high - low + 1};
}

/// A broad head on a narrow shaft, pointing along +x, in a box from -0.5 to 0.5.
bool IsOnArrow(Vec2 p) { return std::abs(p.y) < (p.x > -0.05f ? (0.5f - p.x) * 0.9f : 0.13f); }

}  // namespace

// Model 3, for example, gives the left eye green and the right eye red; 0 and 1 pair red with blue
// instead.
int PatientEyes::Light(SteroSide eye, int x, int y) const {
    const bool redLens = (eye == SteroSide::Left) == (glassesModel_ % 2 == 0);
    return shot_.At(x, y).channel(redLens ? 0 : glassesModel_ < 2 ? 2 : 1);
}

PatientEyes::Optotype PatientEyes::MiddleOptotype() const {
    const Int2 middle = shot_.size() / 2;
    std::vector<Int2> ink;
    for (int y = middle.y - 70; y < middle.y + 70; ++y)
        for (int x = middle.x - 70; x < middle.x + 70; ++x)
            if (shot_.At(x, y).g < 128) ink.push_back({x, y});
    const Rect box = BoxOf(ink);

    // The side with the least ink is the open one.
    const auto inkOnSide = [&](kit::Direction side) {
        const Vec2 step = kit::StepOf(side);
        // Ink lies on a side when one step that way leaves the box, so the optotype's gap lowers
        // the count there.
        return std::ranges::count_if(ink, [&](Int2 p) { return !box.Contains(Vec2(p) + step); });
    };
    return {static_cast<int>(box.size.x), std::ranges::min(kit::kDirections, {}, inkOnSide)};
}

float PatientEyes::StripeContrast(const Rect& patch) const {
    const Rect core = Rect::Around(patch.center(), patch.size / 4.f);
    double sum = 0, squares = 0, count = 0;
    for (int y = core.min.y; y < core.max().y; ++y)
        for (int x = core.min.x; x < core.max().x; ++x) {
            const double light = std::pow((shot_.At(x, y).g / 255.0 + 0.055) / 1.055, 2.4);
            sum += light, squares += light * light, ++count;
        }
    // For a sine of contrast c, the mean square over the squared mean is 1 + c² / 2; a ratio of
    // 1.02 thus gives 0.2.
    return std::sqrt(2 * (squares * count / (sum * sum) - 1));
}

std::vector<PatientEyes::Blob> PatientEyes::Blobs(SteroSide eye, bool alone) const {
    constexpr int kStep = 3, kFaintest = 20;
    const SteroSide other = eye == SteroSide::Left ? SteroSide::Right : SteroSide::Left;
    std::set<std::pair<int, int>> dark;
    for (int y = shot_.height() * (alone ? 0.2f : 0.27f); y < shot_.height() * 0.88f; y += kStep)
        for (int x = shot_.width() * 0.12f; x < shot_.width() * 0.82f; x += kStep)
            if (Light(eye, x, y) < 255 - kFaintest && (!alone || Light(other, x, y) == 255)) dark.insert({x, y});

    std::vector<Blob> blobs;
    while (!dark.empty()) {
        std::vector<Int2> points{{dark.begin()->first, dark.begin()->second}};
        dark.erase(dark.begin());
        int darkest = 255;
        // The list grows while it is walked, hence the index; erasing a sample from the set keeps
        // it from being added twice.
        for (size_t i = 0; i < points.size(); ++i) {
            darkest = std::min(darkest, Light(eye, points[i].x, points[i].y));
            for (kit::Direction direction : kit::kDirections)
                if (const Int2 next = points[i] + kit::StepOf(direction) * kStep; dark.erase({next.x, next.y}))
                    points.push_back(next);
        }
        // Sixty samples on a grid of 3 stand for about 540 pixels; a shape no larger than that is
        // dropped.
        if (points.size() > 60) blobs.push_back({BoxOf(points).center(), 1 - darkest / 255.f});
    }
    return blobs;
}

int PatientEyes::Mismatches(Int2 corner, Int2 size, int distance) const {
    int count = 0;
    for (int y = corner.y; y < corner.y + size.y; ++y)
        for (int x = corner.x; x < corner.x + size.x; ++x)
            count += Light(SteroSide::Left, x, y) != Light(SteroSide::Right, x + distance, y);
    return count;
}

int PatientEyes::BestDistance(const std::vector<Int2>& corners, Int2 size) const {
    std::pair best{INT_MAX, 0};
    for (int distance = -100; distance <= 100; ++distance) {
        int count = 0;
        for (Int2 corner : corners) count += Mismatches(corner, size, distance);
        // Pairs compare the count first, so a tie goes to the lowest distance.
        best = std::min(best, {count, distance});
    }
    return best.second;
}

std::optional<PatientEyes::HiddenArrow> PatientEyes::FindArrow() const {
    const Int2 middle = shot_.size() / 2;
    const int reach = shot_.height() * 0.32f;
    // The strip lies above the square searched below, so the arrow does not disturb the
    // measurement. In 720 rows it starts at 118, the square at 130.
    const int background = BestDistance({{middle.x - 50, middle.y - reach - 12}}, {100, 4});

    HiddenArrow arrow{.backgroundOffset = background / 2.f};
    // At the background's shift its own blocks match; more than 8 differing pixels out of 64 make
    // a block part of the arrow.
    for (int y = middle.y - reach; y < middle.y + reach; y += kBlock)
        for (int x = middle.x - reach; x < middle.x + reach; x += kBlock)
            if (Mismatches({x, y}, Int2{kBlock}, background) > kBlock) arrow.blocks.push_back({x, y});
    if (arrow.blocks.empty()) return std::nullopt;

    const Rect box = BoxOf(arrow.blocks);
    arrow.pointing = std::ranges::max(kit::kDirections, {}, [&](kit::Direction direction) {
        const Vec2 along = kit::StepOf(direction);
        return std::ranges::count_if(arrow.blocks, [&](Int2 block) {
            // Block positions are scaled to the box and turned so that the tried direction points
            // along +x, as IsOnArrow expects.
            const Vec2 p = (Vec2(block) - box.center()) / box.size;
            return IsOnArrow({glm::dot(p, along), p.y * along.x - p.x * along.y});
        });
    });
    arrow.arrowOffset = BestDistance({Int2(box.center()) - kBlock}, Int2{2 * kBlock}) / 2.f;
    return arrow;
}

}  // namespace orvanta
