/*
 * Remembers which colliders touch from step to step and announces what has begun, goes on or has
 * ended. `Update` gathers the pairs of this step from the touch points and from trigger overlaps,
 * then walks them alongside `pairs_`, the result of the step before. Both lists must be sorted by
 * key, with the lower serial as `a`, or the same pair would not be recognised. Handlers run once
 * the lists are complete.
 */
#include "engine/physics/internal/pairs.h"

#include "engine/physics/internal/announce.h"

namespace orvanta::physics {
namespace {

/// Solid colliders that have met go on touching up to this distance, a little more than the solvers leave between
/// them. So a contact outlasts sleep, and a platform that sinks or is rebuilt under a figure.
constexpr float kContactGap = 0.025f;

/// All points at which two colliders have touched, with those of one face as one.
Pair Merged(std::span<const TouchPoint> touches) {
    // Needs at least one touch.
    const TouchPoint& first = touches.front();
    Pair pair{.a = first.a, .b = first.b, .normal = Squared(first.normal), .relativeVelocity = first.relativeVelocity};
    float onFirstFace = 0;
    for (auto touch = touches.begin(); touch != touches.end(); ++touch) {
        const auto sameFace = [touch](const TouchPoint& other) {
            return glm::dot(touch->normal, other.normal) > 0.99f;
        };
        // A touch adds a face only if no earlier one has nearly the same normal: up, up, right
        // makes 2.
        pair.faceCount += std::none_of(touches.begin(), touch, sameFace);
        if (!sameFace(first)) continue;
        pair.point += touch->point;
        ++onFirstFace;
    }
    // A zero normal doesn't even match itself, which would leave nothing to divide by.
    pair.point /= std::max(onFirstFace, 1.f);
    return pair;
}

/// Whether the two have passed through each other on their way, tried at intervals that neither can slip through.
bool Crossed(const Proxy& a, const Proxy& b) {
    constexpr float kMostTries = 256;
    const Vec3 way = a.sweep - b.sweep;
    // Relative movement of 3 with both hulls 0.5 thick gives an interval of 0.5 and 6 tries, so
    // places 1 to 5 are tested. The caller has already tested place 0, where they are now.
    const float interval = std::max((a.hull->thickness() + b.hull->thickness()) / 2, 1e-6f);
    const float tries = std::min(std::ceil(glm::length(way) / interval), kMostTries);
    for (float i = 1; i < tries; ++i)
        if (a.hull->Touches(*b.hull, -way * (i / tries))) return true;
    return false;
}

/// Whether a pair of the last step goes on.
bool Lasts(Pair& pair) {
    const Proxy &a = *pair.a, &b = *pair.b;
    // Resting pairs get by without a geometry test. A pair that only crossed is not proven, so it
    // is tested in the next step regardless.
    if (pair.proven && a.live && b.live && !a.changed && !b.changed) return true;
    if (!a.Meets(b) || pair.trigger != (a.surface.isTrigger || b.surface.isTrigger)) return false;
    if (!pair.trigger && !a.dynamic && !b.dynamic) return false;
    // There was no new impact, so the old speed must not be reported again.
    pair.relativeVelocity = {};
    return pair.proven = a.hull->Touches(*b.hull, {}, pair.trigger ? 0 : kContactGap);
}

}  // namespace

void Pairs::Update(std::span<const std::unique_ptr<Proxy>> proxies, std::vector<TouchPoint>& touches) {
    std::vector<Pair> found;
    AddCollisions(touches, found);
    AddNewOverlaps(proxies, found);
    std::ranges::sort(found, {}, &Pair::key);

    std::vector<Pair> ended, begun, lasting;
    lasting.reserve(pairs_.size() + found.size());
    auto next = found.begin();
    // Old pairs 1-2 and 2-3 against found 2-3 and 3-4: `Lasts` decides on 1-2, 2-3 goes on, and
    // 3-4 begins.
    for (Pair& old : pairs_) {
        while (next != found.end() && next->key() < old.key()) begun.push_back(*next++);
        if (next != found.end() && next->key() == old.key()) {
            // The found pair is newly made, so what each side has been told must be carried over.
            next->toldA = old.toldA;
            next->toldB = old.toldB;
            lasting.push_back(*next++);
        } else {
            (Lasts(old) ? lasting : ended).push_back(old);
        }
    }
    begun.insert(begun.end(), next, found.end());
    // From here on handlers run, and what they change belongs to the next step.
    for (const auto& proxy : proxies) proxy->changed = false;

    for (Pair& pair : ended) Announce(pair, Moment::Exit);
    for (Pair& pair : begun) Announce(pair, Moment::Enter);
    for (Pair& pair : lasting) Announce(pair, Moment::Stay);

    // Joined only after the announcements, so that anything `Announce` notes in a pair is kept.
    // Merging two sorted runs keeps the order that the next step and the binary search need.
    const auto middle = lasting.insert(lasting.end(), begun.begin(), begun.end());
    std::ranges::inplace_merge(lasting, middle, {}, &Pair::key);
    pairs_ = std::move(lasting);
}

void Pairs::AddCollisions(std::vector<TouchPoint>& touches, std::vector<Pair>& found) const {
    // Swapping the sides also flips normal and velocity, so touches reported either way round end
    // up in one group.
    for (TouchPoint& touch : touches)
        if (touch.a->serial > touch.b->serial)
            touch = {touch.b, touch.a, touch.point, -touch.normal, -touch.relativeVelocity};
    const auto key = [](const TouchPoint& touch) { return std::pair(touch.a->serial, touch.b->serial); };
    // Stable, so the first touch reported for a pair stays the one whose normal and speed `Merged`
    // takes.
    std::ranges::stable_sort(touches, {}, key);
    for (auto first = touches.begin(); first != touches.end();) {
        const auto last =
            std::find_if(first, touches.end(), [&](const auto& touch) { return key(touch) != key(*first); });
        found.push_back(Merged({first, last}));
        first = last;
    }
}

void Pairs::AddNewOverlaps(std::span<const std::unique_ptr<Proxy>> proxies, std::vector<Pair>& found) const {
    const auto any = [&](auto test) { return std::ranges::any_of(proxies, test); };
    // A new overlap needs a changed collider and a trigger, so without either the search is
    // skipped.
    if (!any([](auto& proxy) { return proxy->changed; }) || !any([](auto& proxy) { return proxy->surface.isTrigger; }))
        return;

    struct Extent {
        Bounds swept;
        bool changed, trigger;
        Proxy* proxy;
    };
    std::vector<Extent> extents;
    extents.reserve(proxies.size());
    for (const auto& proxy : proxies) {
        if (!proxy->takesPart) continue;
        const auto& [min, max] = proxy->hull->bounds();
        // The hull stands at the end of its movement, so the bounds are stretched back to the
        // start: 4 to 5 after a sweep of 3 becomes 1 to 5.
        const Vec3 back = -proxy->sweep;
        const Bounds swept{min + glm::min(back, Vec3{}), max + glm::max(back, Vec3{})};
        extents.push_back({swept, proxy->changed, proxy->surface.isTrigger, proxy.get()});
    }
    std::ranges::sort(extents, {}, [](const Extent& extent) { return extent.swept.min.x; });

    for (auto one = extents.begin(); one != extents.end(); ++one) {
        // Sorted by left edge, the first one that starts beyond this right edge ends the search.
        for (auto other = one + 1; other != extents.end() && other->swept.min.x <= one->swept.max.x; ++other) {
            if (!(one->changed || other->changed) || !(one->trigger || other->trigger)) continue;
            if (!one->swept.Overlaps(other->swept) || !one->proxy->Meets(*other->proxy)) continue;
            Pair pair{.a = one->proxy, .b = other->proxy, .trigger = true};
            if (pair.a->serial > pair.b->serial) std::swap(pair.a, pair.b);
            // Pairs known from the last step are left to `Lasts`.
            if (std::ranges::binary_search(pairs_, pair.key(), {}, &Pair::key)) continue;
            pair.proven = pair.a->hull->Touches(*pair.b->hull);
            // A trigger that was passed through within one step still counts as entered, though
            // not as proven.
            if (pair.proven || Crossed(*pair.a, *pair.b)) found.push_back(pair);
        }
    }
}

}  // namespace orvanta::physics
