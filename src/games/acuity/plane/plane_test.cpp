/*
 * Flies the helicopter by a simple rule, tapping when it sinks below the next gap, until 30 doors
 * are passed, then lets it fall to check the end of the game.
 */
#include "plane.h"

#include "engine/physics/body_2d.h"
#include "tests/support/app_test.h"

namespace orvanta::plane {
namespace {

class Helicopter : public AppTest {
protected:
    static Node Aircraft() { return The<Flight>().node(); }

    // A gate counts until it is 1.3 behind: half a wall, 0.75, plus the aircraft's radius, 0.45,
    // is 1.2, so the aim does not change before the walls are cleared. Clouds drift too, but have
    // no door.
    static float NextDoorHeight() {
        for (const Drifting* thing : World::FindAll<Drifting>())
            if (thing->node().Find("Door") && thing->node().position().x > Aircraft().position().x - 1.3f)
                return thing->node().position().y;
        return 0;
    }
};

TEST_F(Helicopter, DoorsScoreAndTheGroundEndsTheFlight) {
    options.size = Int2{1280, 720};
    const Vec2 sky{640, 360};
    Enter("sjcj_zhishengjifeiya");
    const Vec3 start = Aircraft().position();
    Tap(sky);
    Tap(sky);
    // Still inside the five-second countdown, when taps must not move the aircraft.
    Step(4);
    EXPECT_EQ(Aircraft().position(), start);

    while (Score() < 30 * 50) {
        ASSERT_EQ(Time::scale, 1) << "crashed with " << Score();
        const bool low = Aircraft().position().y < NextDoorHeight() - 0.9f;
        low&& Aircraft().Get<Body2D>().velocity.y < 3 ? Tap(sky) : StepFrames();
    }
    // Would fail if passed gates and clouds piled up.
    EXPECT_LT(World::FindAll<Drifting>().size(), 8u);
    SaveShot("plane");
    ASSERT_TRUE(StepUntil([] { return Time::scale == 0; }, 3));
    EXPECT_EQ(Score(), 30 * 50);
    EXPECT_TRUE(ShowsText("差一点点，下次一定行！")) << "the plane hit the ground";
    EXPECT_FALSE(ClockRuns());
}

}  // namespace
}  // namespace orvanta::plane
