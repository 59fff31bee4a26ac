/*
 * Drives `Ropes` at a fixed step through crossings, random drags, twists and lowerings, and checks
 * the shape of the drawn tube. In the rope tests a `Checked` plays the events into a set of its
 * own, which must equal `contacts()` and agree with the measured gaps. Anchors are moved before a
 * step, and the step then goes through `Checked`, or its set would fall behind; only after `Clear`
 * is the ropes' own `Step` called.
 */
#include "games/kit/rope.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "engine/base/random.h"

namespace orvanta::kit {
namespace {

constexpr float kStep = 0.02f;

/// A rope hanging in the plane z = 0 between two points at height 1, slack by a tenth.
int Hang(Ropes& ropes, float x0, float x1, int segments = 24) {
    // From -1.5 to 1.5 the rope is 3.3 long, and each of its 24 links 0.1375.
    return ropes.Add({x0, 1, 0}, {x1, 1, 0}, std::abs(x1 - x0) * 1.1f, segments);
}

/// Steps, checking that the events pair with one another and with the contacts in force, and that these are the
/// segments that touch.
struct Checked {
    Ropes& ropes;
    // Sorted as `contacts()` is, so that the two compare element by element. It starts empty, so
    // wrap the ropes before their first step.
    std::set<Ropes::Contact> held;
    int events = 0, steps = 0;

    void Run(float seconds) {
        for (int i = 0; i < std::lround(seconds / kStep); ++i) Step();
    }
    void Step() {
        bool begun = false;
        for (const Ropes::Event& e : ropes.Step(kStep)) {
            ++events;
            if (e.begins) {
                begun = true;
                EXPECT_TRUE(held.insert(e.contact).second) << "began twice";
            } else {
                EXPECT_FALSE(begun) << "an end after a beginning";
                EXPECT_EQ(held.erase(e.contact), 1u) << "ended without beginning";
            }
        }
        ASSERT_EQ(std::vector(held.begin(), held.end()), ropes.contacts());
        // The contacts in force are the segments that touch: checked against every pair now and then.
        if (++steps % 4 != 0) return;
        for (int a = 0; a < ropes.count(); ++a)
            for (int b = a; b < ropes.count(); ++b)
                for (int i = 0; i + 1 < static_cast<int>(ropes.points(a).size()); ++i)
                    for (int j = a == b ? i + 1 : 0; j + 1 < static_cast<int>(ropes.points(b).size()); ++j) {
                        const Ropes::Contact pair{{a, i}, {b, j}};
                        const float link = ropes.length(a) / static_cast<float>(ropes.points(a).size() - 1);
                        // Between segments 0 and 3 of a rope with links of 0.1375 lie two, 0.275
                        // of rope, more than 2 * 0.06 + 0.03 = 0.15, so the pair is checked; 0 and
                        // 2 have one between them and are skipped.
                        if (a == b && !(j - i - 1 >= Ropes::kNearAlongRope &&
                                        (j - i - 1) * link > 2 * ropes.settings().radius + Ropes::kPartGap))
                            continue;
                        const float gap = ropes.Gap(pair.a, pair.b);
                        // Between the two limits either answer is right, since it depends on the
                        // past: a pair at a gap of 0.01 is held if it touched and has not yet
                        // parted.
                        if (gap < Ropes::kTouchGap) {
                            ASSERT_TRUE(held.contains(pair)) << gap;
                        }
                        if (gap > Ropes::kPartGap) {
                            ASSERT_FALSE(held.contains(pair)) << gap;
                        }
                    }
    }
    bool Touch(int a, int b) const {
        return std::ranges::any_of(held, [&](const Ropes::Contact& c) {
            return (c.a.rope == a && c.b.rope == b) || (c.a.rope == b && c.b.rope == a);
        });
    }
};

float Fastest(const Ropes& ropes, const std::vector<std::vector<Vec3>>& before) {
    float fastest = 0;
    for (int r = 0; r < ropes.count(); ++r)
        for (size_t i = 0; i < before[r].size(); ++i)
            fastest = std::max(fastest, glm::distance(ropes.points(r)[i], before[r][i]) / kStep);
    return fastest;
}

std::vector<std::vector<Vec3>> Points(const Ropes& ropes) {
    std::vector<std::vector<Vec3>> points;
    for (int r = 0; r < ropes.count(); ++r) points.push_back(ropes.points(r));
    return points;
}

TEST(Ropes, RopesThatCrossInOnePlaneTouchAndStayTouchingWhileNestedOrApartOnesNeverDo) {
    struct Case {
        float a0, a1, b0, b1;
        bool touch;
    };
    // All anchors are at height 1 in one plane, so the spans decide: a touch is expected where
    // each rope has just one end inside the other's span, as -0.8 lies in -2 to 0.5 and 0.5 in
    // -0.8 to 2.
    const Case cases[] = {
        {-2, 0.5f, -0.8f, 2, true},                                   // crossing
        {-1, 1, -0.2f, 2.4f, true},                                   // crossing, one end inside
        {-2.5f, 2.5f, -1, 1, false},                                  // nested: the inner one hangs above
        {-2, 1.2f, -1.4f, 0.6f, false}, {-2, -0.5f, 0.5f, 2, false},  // apart
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.a0);
        Ropes ropes;
        Hang(ropes, c.a0, c.a1);
        Hang(ropes, c.b0, c.b1);
        Checked checked{ropes};
        checked.Run(4);
        EXPECT_EQ(checked.Touch(0, 1), c.touch);
        // At rest a touch is one steady set of contacts, not a flicker.
        const int events = checked.events;
        // After 200 steps to settle, 300 more must add no event at all; comparing the contacts
        // alone would miss one that ended and began again.
        checked.Run(6);
        EXPECT_EQ(checked.events, events);
    }
}

TEST(Ropes, EventsPairExactlyWhileAnchorsAreDraggedAboutAndNoneFollowAClear) {
    for (uint64_t seed = 1; seed <= 4; ++seed) {
        SCOPED_TRACE(seed);
        RandomSource random(seed);
        Ropes ropes({.floor = 0});
        for (int r = 0; r < 4; ++r) {
            const float x0 = random.Range(-2.5f, 2.5f), x1 = random.Range(-2.5f, 2.5f);
            ropes.Add({x0, 1.5f, 0}, {x1, 1.5f, 0}, std::abs(x1 - x0) * 1.1f + 0.3f, 20);
        }
        Checked checked{ropes};
        for (int move = 0; move < 12; ++move) {
            // One anchor at a time is lifted, carried at up to five units a second and set down again.
            const int rope = random.Range(0, 4);
            const Vec3 from = ropes.points(rope).front(), to = ropes.points(rope).back();
            const Vec3 target{random.Range(-2.5f, 2.5f), 1.5f, 0};
            const int frames = random.Range(5, 40);
            for (int f = 1; f <= frames; ++f) {
                const float along = static_cast<float>(f) / frames;
                // Half way the sine adds 0.9, for a height of 2.4, and at the end about nothing,
                // so the anchor lands at 1.5 again.
                const Vec3 at = glm::mix(to, target, along) + Vec3{0, 0.9f * std::sin(along * 3.14159f), 0};
                ropes.MoveAnchors(rope, from, at);
                // The length follows the distance by the rule used at the start, 2.5 for ends 2
                // apart, so a carried rope keeps its slack.
                ropes.SetLength(rope, glm::distance(from, at) * 1.1f + 0.3f);
                checked.Step();
            }
            checked.Run(random.Range(0.f, 1.f));
        }
        EXPECT_GT(checked.events, 0);
        ropes.Clear();
        // Called on the ropes themselves, because `checked` may still hold contacts that `Clear`
        // drops without reporting their end.
        EXPECT_TRUE(ropes.Step(kStep).empty());
        EXPECT_TRUE(ropes.contacts().empty());
    }
}

TEST(Ropes, RopesStayWholeAndComeToRestWhenTwistedJerkedOrPulledAcrossEachOther) {
    struct Case {
        const char* what;
        /// Where the second rope's far anchor is at a time from 0 to 1.
        Vec3 (*path)(float);
        float seconds;
    };
    const Case cases[] = {
        {"twisted three times round the other rope",
         [](float t) {
             const float angle = t * 3 * glm::two_pi<float>();
             return Vec3{1.5f * std::cos(angle), 1 + 0.6f * std::sin(angle), 0.6f * std::sin(angle)};
         },
         3},
        {"jerked across at fifty units a second",
         [](float t) {
             return Vec3{t < 0.5f ? -2 : 2, 1, 0};
         },
         0.2f},
        {"swept to and fro at five units a second",
         [](float t) {
             return Vec3{2.5f * std::sin(t * 12), 1.2f, 0};
         },
         4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Ropes ropes;
        Hang(ropes, -1.5f, 1.5f);
        ropes.Add({0, 1.4f, 0}, c.path(0), 3.3f, 24);
        Checked checked{ropes};
        const int frames = std::max(1, static_cast<int>(std::lround(c.seconds / kStep)));
        for (int f = 1; f <= frames; ++f) {
            ropes.MoveAnchors(1, {0, 1.4f, 0}, c.path(static_cast<float>(f) / frames));
            checked.Step();
            // One infinite or NaN coordinate makes the sum so too, and infinities of opposite sign
            // add to NaN, so one test covers all three.
            for (int r = 0; r < 2; ++r)
                for (const Vec3& p : ropes.points(r)) ASSERT_TRUE(std::isfinite(p.x + p.y + p.z));
        }
        checked.Run(8);
        const auto before = Points(ropes);
        checked.Step();
        EXPECT_LT(Fastest(ropes, before), 0.02f);
        for (int r = 0; r < 2; ++r) {
            const auto& points = ropes.points(r);
            // A stretched rope could come to rest as well, so each link must keep its length
            // within 5%: 0.1375 here, give or take 0.0069.
            const float link = ropes.length(r) / static_cast<float>(points.size() - 1);
            for (size_t i = 0; i + 1 < points.size(); ++i)
                EXPECT_NEAR(glm::distance(points[i], points[i + 1]), link, link * 0.05f) << r << " " << i;
        }
    }
}

TEST(Ropes, ARopeLoweredOntoAnotherDrapesOverItAndDoesNotSlipThrough) {
    for (const float speed : {1.f, 5.f, 20.f}) {
        SCOPED_TRACE(speed);
        Ropes ropes;
        ropes.Add({-1.5f, 1, 0}, {1.5f, 1, 0}, 3.05f, 24);  // nearly taut along x
        ropes.Add({0, 2, -1}, {0, 2, 1}, 3, 24);            // across it, above
        Checked checked{ropes};
        // At 20 units a second the anchors drop 0.4 in a step, more than three times the rope's
        // thickness of 0.12, yet 0.04 in each of the 10 small steps, less than its radius.
        for (float y = 2; y > 0; y -= speed * kStep) {
            ropes.MoveAnchors(1, {0, y, -1}, {0, y, 1});
            checked.Step();
        }
        checked.Run(3);
        EXPECT_TRUE(checked.Touch(0, 1));
        // Point 12 of 25 is the middle, where the ropes cross; had the rope slipped through, its
        // middle would hang below the other.
        const Vec3 middle = ropes.points(1)[12];
        const float under = ropes.points(0)[12].y;
        EXPECT_GT(middle.y, under);
    }
}

TEST(Ropes, ARopeThatIsNotSolidPassesThroughAnotherAndItsTouchesAreStillReported) {
    Ropes ropes;
    ropes.Add({-1.5f, 1, 0}, {1.5f, 1, 0}, 3.05f, 24);
    ropes.Add({0, 2, -1}, {0, 2, 1}, 3, 24);
    ropes.SetSolid(1, false);
    Checked checked{ropes};
    bool touched = false;
    for (float y = 2; y > 0; y -= 2 * kStep) {
        ropes.MoveAnchors(1, {0, y, -1}, {0, y, 1});
        checked.Step();
        // Remembered, because the touch ends once the rope has passed below, and by the last check
        // none is left.
        touched = touched || checked.Touch(0, 1);
    }
    checked.Run(3);
    EXPECT_TRUE(touched);
    EXPECT_FALSE(checked.Touch(0, 1));
    EXPECT_LT(ropes.points(1)[12].y, ropes.points(0)[12].y);
}

TEST(Ropes, TheTubeIsClosedAndFacesOutward) {
    const std::vector<Vec3> line{{0, 0, 0}, {1, 0, 0}, {2, 0.5f, 0}, {2, 1.5f, 0.5f}};
    const Mesh tube = Tube(line, 0.1f, 6);
    // Each of the 4 points gets a ring of 7, one more than the sides, and the ends add 2. The 3
    // spans take 36 triangles and the ends 12, so 144 indices.
    EXPECT_EQ(tube.points.size(), 4u * 7 + 2);
    EXPECT_EQ(tube.indices.size(), 3u * (3 * 6 * 2 + 2 * 6));
    for (size_t r = 0; r < line.size(); ++r)
        for (int k = 0; k < 7; ++k) {
            const Mesh::Point& p = tube.points[r * 7 + k];
            EXPECT_NEAR(glm::distance(p.position, line[r]), 0.1f, 1e-5f);
            EXPECT_GT(glm::dot(p.normal, p.position - line[r]), 0);
        }
    // Clockwise from outside: the first face's winding turns against its outward normal.
    const Vec3 a = tube.points[tube.indices[0]].position, b = tube.points[tube.indices[1]].position,
               c = tube.points[tube.indices[2]].position;
    EXPECT_LT(glm::dot(glm::cross(b - a, c - a), tube.points[tube.indices[0]].normal), 0);
}

}  // namespace
}  // namespace orvanta::kit
