/*
 * Tests physics through its public components and queries, in a world advanced by frames or
 * seconds. The parameterised tests run once in the plane and once in space; their fixture's
 * helpers build the matching colliders and bodies, so one test body serves both. `Diary`, added to
 * an object, records the names of what it meets, and tests compare those lines, or final positions
 * and speeds, with fixed values. Tests that run several rounds clear the world after each, so that
 * nothing carries over.
 */
#include "engine/anim/tween.h"
#include "engine/base/random.h"
#include "engine/physics/collider_picker.h"
#include "engine/physics/internal/space.h"
#include "engine/physics/physics_2d.h"
#include "engine/physics/physics_3d.h"
#include "engine/render/camera.h"
#include "engine/scene/input.h"
#include "engine/ui/pointer_events.h"
#include "tests/support/world_test.h"

namespace orvanta {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Writes down enters as "+name" and exits as "-name".
struct Diary : Component, ContactListener {
    void OnTriggerEnter(const Contact& contact) override { lines.push_back("+" + contact.name); }
    void OnTriggerExit(const Contact& contact) override { lines.push_back("-" + contact.name); }
    void OnTriggerStay(const Contact&) override { ++stays; }
    void OnCollisionEnter(const Contact& contact) override {
        lines.push_back("+" + contact.name);
        // Triggers leave only a line; a collision also keeps its contact, so a test can look at
        // the point, normal and speed of a landing.
        hits.push_back(contact);
    }
    void OnCollisionExit(const Contact& contact) override { lines.push_back("-" + contact.name); }

    std::vector<std::string> lines;
    std::vector<Contact> hits;
    int stays = 0;
};

struct Drift : Component {
    explicit Drift(Vec2 perSecond) : perSecond(perSecond) {}
    // Moves the node directly by frame time, without a body, as game code would.
    void OnFrame() override { node().MoveBy(perSecond * Time::delta()); }
    Vec2 perSecond;
};

/// Runs each test in the plane and in space.
class PhysicsTest : public WorldTest, public testing::WithParamInterface<int> {
protected:
    static bool flat() { return GetParam() == 2; }

    static Collider& Box(std::string name, Vec2 at, Vec2 size) {
        const Node node = Node::Create(std::move(name)).At(at);
        if (flat()) return AddBoxCollider(node, size);
        // In space the depth equals the width, so a wall 0.1 wide is also only 0.1 deep. That is
        // enough while everything moves at z 0.
        return AddBoxCollider3D(node, {size, size.x});
    }
    static Node Trigger(std::string name, Vec2 at, Vec2 size) {
        Collider& box = Box(std::move(name), at, size);
        // The collider is made solid and switched before any step runs; the space reads the flag
        // later, so no solid contact comes of it.
        box.isTrigger = true;
        return box.node();
    }
    static Body& Dynamic(Node node, float gravityScale = 1, Vec2 velocity = {}) {
        if (flat())
            AddBody2D(node, gravityScale).velocity = velocity;
        else
            AddBody3D(node, gravityScale).velocity = {velocity, 0};
        // Both kinds of body are found through their common base, which lets a test use the result
        // without knowing the dimension.
        return node.Get<Body>();
    }
    static Node Ball(Vec2 at, float radius, Vec2 velocity) {
        // The layer ignores itself, so balls pass through one another and meet only walls.
        constexpr int kBalls = 8;
        const Node ball = Node::Create("Ball").At(at).SetLayer(kBalls);
        if (flat())
            AddCircleCollider(ball, radius).Elastic().Ignore(kBalls);
        else
            AddSphereCollider(ball, radius).Elastic().Ignore(kBalls);
        return Dynamic(ball, 0, velocity).node();
    }
    static void Walls(float half) {
        for (float side : {-half, half}) {
            // Each wall is three times `half` long and so runs past the corners: for 3 it spans
            // -4.5 to 4.5, while the walls it crosses stand at -3 and 3.
            Box("Wall", {side, 0}, {0.1f, 3 * half});
            Box("Wall", {0, side}, {3 * half, 0.1f});
        }
    }
    static float Speed(Node node) { return flat() ? node.Get<Body2D>().speed() : node.Get<Body3D>().speed(); }
};
INSTANTIATE_TEST_SUITE_P(Dimensions, PhysicsTest, testing::Values(2, 3), testing::PrintToStringParamName());

// The triggers drift slowly so that they are moving throughout, yet stay over the frog's column:
// 0.5 per second for 12 frames is only 0.1. "Between" fills y 1.25 to 1.75 and would be touched if
// the jump from 0 to 3 were treated as a path.
TEST_P(PhysicsTest, AHopGetsTheExitBeforeTheEnterAndSetsOffNothingOnTheWay) {
    Trigger("Second", {0, 3}, {1, 1}).With<Drift>(Vec2{-0.5f, 0});
    Trigger("First", {0, 0}, {1, 1}).With<Drift>(Vec2{0.5f, 0});
    Trigger("Between", {0, 1.5f}, {9, 0.5f});
    const Node frog = Box("Frog", {}, {0.5f, 0.5f}).node();
    auto& diary = frog.Add<Diary>();
    RunFrames(12);
    // Twelve frames are 0.2 s, or ten steps of 0.02 s: one gives the enter and the other nine a
    // stay.
    EXPECT_EQ(diary.stays, 9);
    frog.At(0, 3);
    RunFrames(2);
    EXPECT_THAT(diary.lines, ElementsAre("+First", "-First", "+Second"));
    // No object here has a body, so the contacts must come about without a solver in either space.
    EXPECT_FALSE(physics::Space2D().hasSolver() || physics::Space3D().hasSolver());
}

// Egg and bullet close at 1070 per second, 21.4 in a step of 0.02 s, but overlap for only 4 units
// of that way, the sum of their half heights on both sides. Looking only at where they stand at
// each step would miss many meetings. The 14 starting heights shift the moment of meeting against
// the steps; the centres meet after about 0.28 to 0.32 s, well within the half second.
TEST_P(PhysicsTest, FastTriggersMovedByHandMeetWhereverTheStepsFall) {
    for (float start = 300; start < 340; start += 3) {
        Trigger("Egg", {0, start}, {60, 2}).With<Drift>(Vec2{0, -70});
        auto& diary = Trigger("Bullet", {}, {2, 2}).With<Drift>(Vec2{0, 1000}).Add<Diary>();
        RunSeconds(0.5f);
        EXPECT_THAT(diary.lines, ElementsAre("+Egg", "-Egg")) << start;
        World::Clear();
    }
}

// At 30 per second a ball covers 0.6 in a step of 0.02 s, six times the thickness of a wall, so it
// could jump through one if only end positions counted. The loop runs until the first ball has
// 1000 hits, with 20000 frames as the limit.
TEST_P(PhysicsTest, ElasticBallsKeepTheirSpeedAndStayInTheirBox) {
    Walls(3);
    RandomSource random;
    std::vector<Node> balls;
    for (int i = 0; i < (flat() ? 100 : 3); ++i)
        balls.push_back(Ball({}, 0.25f, Heading(random.Range(0.f, 360.f)) * 30.f));
    const auto& diary = balls.front().Add<Diary>();
    for (int frame = 0; frame < 20000 && diary.hits.size() < 1000; ++frame) {
        RunFrames(1);
        // The walls' inner faces are at 2.95, so a centre belongs within 2.7; reaching 3 means
        // that the ball is in or through a wall.
        for (Node ball : balls) ASSERT_LT(std::max(std::abs(ball.position().x), std::abs(ball.position().y)), 3);
    }
    EXPECT_GE(diary.hits.size(), 1000u);
    for (Node ball : balls) EXPECT_NEAR(Speed(ball), 30, 0.3);
}

// The two cases cover a crawl of 0.2 per second and pixel-sized worlds at 2000. The wall's near
// face lies half a second's travel, less an eighth of the radius, ahead of the ball's surface.
TEST_P(PhysicsTest, BouncesLoseNothingAtACrawlOrAmongCanvasPixels) {
    for (auto [radius, speed] : {std::pair(0.25f, 0.2f), std::pair(20.f, 2000.f)}) {
        Box("Wall", {radius + speed / 2, 0}, {radius / 4, 10 * radius});
        const Node ball = Ball({}, radius, {speed, 0});
        RunSeconds(2);
        EXPECT_NEAR(Speed(ball), speed, speed / 100);
        // The ball turns just before 0.5 s and travels back for the rest: at speed 0.2 it turns at
        // x 0.069 and ends near -0.26, past the limit of -0.18.
        EXPECT_LT(ball.position().x, -speed * 0.9f);
        World::Clear();
    }
}

TEST_P(PhysicsTest, ABoxLandsWithOneUpwardContactRestsAndFallsWhenTheFloorGoes) {
    const Node floor = Box("Floor", {0, -0.5f}, {10, 1}).node();
    const Node box = Dynamic(Box("Box", {1, 2}, {1, 1}).node()).node();
    const auto& diary = box.Add<Diary>();
    RunSeconds(2);
    ASSERT_THAT(diary.lines, ElementsAre("+Floor"));
    const Contact& landing = diary.hits.front();
    EXPECT_EQ(landing.faceCount, 1);
    // The normal points from the floor to the box, whose diary this is.
    EXPECT_EQ(landing.normal, (Vec3{0, 1, 0}));
    EXPECT_LT(glm::distance(landing.point, Vec3{1, 0, 0}), 0.1f);
    // The box's underside starts at 1.5 above the floor's top, and a fall of 1.5 under standard
    // gravity ends at about 5.4. It is positive because the floor comes up as seen from the box.
    EXPECT_NEAR(landing.relativeVelocity.y, 5.4f, 0.3f);
    EXPECT_EQ(Speed(box), 0);

    for (int frame = 0; frame < 60; ++frame) {  // It is squashed under the box.
        floor.SetScale(Vec2{1, floor.localScale().y - 0.005f});
        RunFrames(1);
    }
    RunSeconds(1);
    // The resting contact must outlast the change of shape: a floor rebuilt as a new collider
    // would add an exit and a second enter.
    EXPECT_THAT(diary.lines, ElementsAre("+Floor"));
    // Sixty cuts of 0.005 leave the floor 0.7 high around -0.5, so its top is at -0.15 and the
    // centre of the box 0.5 above that.
    EXPECT_NEAR(box.position().y, 0.35f, 0.03f);

    floor.Destroy();
    RunSeconds(1);
    // The exit still carries the name of a floor that is gone.
    EXPECT_THAT(diary.lines, ElementsAre("+Floor", "-Floor"));
    EXPECT_LT(box.position().y, -3);
}

// Each change runs inside the box's own enter handler, once on the floor and once on the box. The
// diary sits on the other side, which outlives the change and must get an exit for each enter.
TEST_P(PhysicsTest, AHandlerMayDestroyHideOrChangeEitherSide) {
    const std::vector<void (*)(Collider&)> changes{[](Collider& collider) { collider.node().DestroyNow(); },
                                                   [](Collider& collider) { collider.node().Destroy(); },
                                                   [](Collider& collider) { collider.node().Hide(); },
                                                   [](Collider& collider) { collider.SetEnabled(false); },
                                                   [](Collider& collider) { collider.isTrigger = true; },
                                                   [](Collider& collider) { collider.Remove(); }};
    for (auto change : changes) {
        for (bool ofTheBox : {false, true}) {
            Collider& floor = Box("Floor", {0, -0.5f}, {10, 1});
            Collider& box = Box("Box", {0, 1}, {1, 1});
            Dynamic(box.node()).onCollisionEnter.Add([&](const Contact&) { change(ofTheBox ? box : floor); });
            const auto& diary = (ofTheBox ? floor : box).node().Add<Diary>();
            RunSeconds(2);
            ASSERT_THAT(diary.lines, testing::Not(IsEmpty()));
            // The count is left open because a change may lead to a second meeting: a floor that
            // becomes a trigger can be left as a solid and entered again as a trigger. What must
            // hold is that enters and exits alternate and end with an exit.
            ASSERT_EQ(diary.lines.size() % 2, 0u);
            for (size_t i = 0; i < diary.lines.size(); ++i)
                EXPECT_EQ(diary.lines[i], std::string(i % 2 ? "-" : "+") + (ofTheBox ? "Box" : "Floor"));
            World::Clear();
        }
    }
}

TEST_P(PhysicsTest, BodiesSwitchTypeAndStandStillInAPause) {
    Body& body = Dynamic(Box("Box", {}, {1, 1}).node(), 1, {1, 0});
    body.type = BodyType::Kinematic;
    RunSeconds(1);
    body.type = BodyType::Dynamic;
    Time::scale = 0;
    RunSeconds(1);
    Time::scale = 1;
    body.simulated = false;
    RunSeconds(1);
    // Only the first second moved the body, at 1 per second and without gravity; neither the pause
    // nor the unsimulated second may add anything.
    EXPECT_LT(glm::distance(body.node().position(), Vec3{1, 0, 0}), 1e-4f);
    body.simulated = true;
    RunSeconds(1);
    // The velocity has outlasted the stops, so x gains another 1. Speed grows in steps of 0.02 s,
    // which can put the fall off by about a hundredth of `kGravity`, hence the tolerance.
    EXPECT_LT(glm::distance(body.node().position(), Vec3{2, -kGravity / 2, 0}), 0.11f);
}

TEST_P(PhysicsTest, TheSameSeedGivesTheSameRun) {
    const auto run = [] {
        Walls(4);
        RandomSource random(7);
        std::vector<Node> boxes;
        for (int i = 0; i < 20; ++i) {
            const Node box = Box("Box", {random.Range(-3.f, 3.f), random.Range(-3.f, 3.f)}, {0.6f, 0.4f}).node();
            boxes.push_back(Dynamic(box, 1, Heading(random.Range(0.f, 360.f)) * 5.f).node());
        }
        RunSeconds(3);
        std::vector<Mat4> places;
        // Whole matrices are compared, and exactly, so the slightest difference in place or
        // rotation fails.
        for (Node box : boxes) places.push_back(box.localToWorld());
        World::Clear();
        // Six frames are five whole steps of 0.02 s, and the three seconds before are 150, so the
        // second run starts at the same point between steps as the first.
        RunFrames(6);
        return places;
    };
    EXPECT_EQ(run(), run());
}

TEST_P(PhysicsTest, CollidersTakePressesThroughTheChosenCameraUnlessAPanelIsOpen) {
    // This camera looks at x 50; a picker that used it instead of the one it was given would miss
    // the mole.
    Node::Create("Main").At(50, 0, -10).Add<Camera>();
    auto& camera = Node::Create("Game").At(0, 0, -10).Add<Camera>();
    camera.node().Add<ColliderPicker>(camera);
    int presses = 0;
    Box("Mole", {2, 1}, {1, 1}).node().Add<PointerEvents>().onDown.Add([&](const PointerEvent&) { ++presses; });
    // The water covers the mole and comes before it in a query, being newer in the plane and
    // nearer in space, but has no `PointerEvents`. The press must go on to the mole.
    Trigger("Water", {}, {9, 9});
    // Press and release take a frame each. The result is the total so far, so an unchanged 1 after
    // the panel opens means that no new press arrived.
    const auto tap = [&](Vec2 at) {
        for (bool down : {true, false}) {
            PostInput(input_event::MouseButton{0, down, camera.WorldToScreen({at, 0})});
            RunFrames(1);
        }
        return presses;
    };
    EXPECT_EQ(tap({0, 0}), 0);
    EXPECT_EQ(tap({2.3f, 1}), 1);
    Node::Create("Panel").Add<Modal>();
    EXPECT_EQ(tap({2.3f, 1}), 1);
}

TEST_P(PhysicsTest, ABodyUnderAGrowingParentLandsOnTheGrownFloorAndRests) {
    const Node board = Node::Create("Board");
    Box("Floor", {0, -1}, {10, 0.2f}).node().SetParent(board);
    const Node ball = Dynamic(Box("Ball", {0.5f, 1}, {0.5f, 0.5f}).node()).node();
    ball.SetParent(board);
    Tween(board).Scale(2, 1);
    RunSeconds(3);
    EXPECT_EQ(ball.parent(), board);
    // At scale 2 the floor's centre is at -2 and its half height 0.2, so its top is at -1.8. The
    // ball has grown to a side of 1 and rests 0.5 above that; its x has doubled from 0.5 to 1.
    EXPECT_LT(glm::distance(ball.position(), Vec3{1, -1.3f, 0}), 0.05f);
    EXPECT_EQ(Speed(ball), 0);
}

TEST_P(PhysicsTest, ABodyPlacedByHandFallsOnFromThereAtItsSpeed) {
    const Node stone = Dynamic(Box("Stone", {}, {0.5f, 0.5f}).node()).node();
    RunSeconds(1);
    EXPECT_NEAR(Speed(stone), kGravity, 0.1f);
    stone.At(3, 10);
    RunSeconds(0.5f);
    // The speed from the first second, `kGravity`, carries on for half a second, and the new fall
    // adds half of `kGravity` times 0.25. After `Stop` only that second part is left.
    const float fallen = kGravity * 0.5f + kGravity / 8;
    EXPECT_NEAR(stone.position().y, 10 - fallen, 0.1f);
    EXPECT_NEAR(stone.position().x, 3, 1e-4f);

    flat() ? stone.Get<Body2D>().Stop() : stone.Get<Body3D>().Stop();
    stone.At(-3, 10);
    RunSeconds(0.5f);
    EXPECT_NEAR(stone.position().y, 10 - kGravity / 8, 0.1f);
}

using Physics2DTest = WorldTest;

TEST_F(Physics2DTest, QueriesSeeWhatWasMadeOrMovedInTheSameCall) {
    const Node canvas = Node::Create("Canvas").SetScale(0.01f);
    const Node card = canvas.Child("Card").Size(200, 100).At(500, 0).SetLayer(9);
    AddBoxTrigger(card);
    // The canvas scales the card to 2 by 1 around (5, 0), so the point is just inside its corner
    // at (6, 0.5).
    EXPECT_EQ(Physics2D::NodeAt({5.9f, 0.4f}), card);
    EXPECT_FALSE(Physics2D::NodeAt({5.9f, 0.4f}, MaskOf(8)));
    card.SetAngle(90);
    EXPECT_FALSE(Physics2D::NodeAt({5.9f, 0.4f}));
    // Turned, the card ends at x 5.5, which is 0.4 from the point: a miss for the point, a touch
    // for a circle of 0.45.
    EXPECT_EQ(Physics2D::OverlapCircle({5.9f, 0.4f}, 0.45f).size(), 1u);

    const Node cup = Node::Create("Cup").SetScale(Vec2{-1, 1});
    AddPolygonCollider(cup, {{-2, 2}, {0, 0}, {1, 1}, {1, -1}, {-2, -1}});
    EXPECT_EQ(Physics2D::NodeAt({1.8f, 1.5f}), cup);
    // The mirrored cup has a notch whose bottom is at (0, 0). This point lies in the notch, so it
    // would be found only if the outline were filled out to a convex one.
    EXPECT_FALSE(Physics2D::NodeAt({0, 0.5f}));
    AddEdgeCollider(Node::Create("Rail"), {{3, -1}, {3, 1}});
    AddCapsuleCollider(Node::Create("Pill").At(9, 0), {2, 1});

    // The ray starts just under the notch, inside the cup, which must therefore not be among the
    // hits. The rail is at 3, the turned card begins at 4.5 and the pill at 8. The direction's
    // length of 2 must not affect the distances.
    const auto hits = Physics2D::RaycastAll({0, -0.0001f}, {2, 0});
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_NEAR(hits[0].distance, 3, 1e-3);
    EXPECT_NEAR(hits[1].point.x, 4.5f, 1e-3);
    EXPECT_NEAR(hits[1].normal.x, -1, 1e-3);
    EXPECT_NEAR(hits[2].distance, 8, 1e-3);
    EXPECT_FALSE(Physics2D::Linecast({2.5f, 0}, {2.9f, 0}));
}

TEST_F(Physics2DTest, ALineCastFromInsideAColliderHitsItWhereItStarts) {
    AddCircleCollider(Node::Create("Fruit").At(0, 0), 1);
    AddBoxCollider(Node::Create("Crate").At(4, 0), {1, 1});
    const auto inside = Physics2D::LinecastFromInside({0.5f, 0}, {6, 0});
    ASSERT_TRUE(inside);
    EXPECT_EQ(inside->node.name(), "Fruit");
    EXPECT_EQ(inside->collider->node(), inside->node);
    EXPECT_EQ(inside->distance, 0);
    EXPECT_EQ(inside->point, (Vec3{0.5f, 0, 0}));
    EXPECT_EQ(inside->normal, (Vec3{-1, 0, 0}));
    // A plain cast passes through the fruit it starts in; the next line starts outside, at 1.5,
    // where both kinds of cast agree.
    EXPECT_EQ(Physics2D::Linecast({0.5f, 0}, {6, 0})->node.name(), "Crate");
    EXPECT_EQ(Physics2D::LinecastFromInside({1.5f, 0}, {6, 0})->node.name(), "Crate");
    EXPECT_FALSE(Physics2D::LinecastFromInside({0.5f, 0}, {6, 0}, MaskOf(3)));
}

TEST_F(Physics2DTest, AForceActsForOneStepAndAnImpulseAtOnce) {
    auto& body = AddBody2D(Node::Create("Puck"), 0);
    body.mass = 2;
    body.AddImpulse({0, 6});
    EXPECT_EQ(body.velocity.y, 3);
    body.AddForce({100, 0});
    body.AddAngularImpulse(1);
    RunSeconds(1);
    // The force gives 100 / 2 for a single step of 0.02 s, which is 1. If it stayed on, the speed
    // would keep growing for the whole second.
    EXPECT_FLOAT_EQ(body.velocity.x, 1);
    EXPECT_NEAR(body.node().angle(), 56, 2);
}

using Physics3DTest = WorldTest;

TEST_F(Physics3DTest, QueriesSeeWhatWasMadeInTheSameCall) {
    AddBoxCollider3D(Node::Create("Box").At(0, 0, 5).SetScale(2));
    AddSphereTrigger(Node::Create("Ball").At(0, 0.3f, 9));
    AddCapsuleCollider3D(Node::Create("Pill").At(0.5f, 0, 12).SetAngle(90));
    const Ray ahead{{}, {0, 0, 1}};
    const auto hits = Physics3D::RaycastAll(ahead);
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits[0].normal, (Vec3{0, 0, -1}));
    EXPECT_NEAR(hits[0].distance, 4, 1e-3);
    // The ray passes 0.3 below the centre of a ball of radius 0.5, so it enters 0.4 before the
    // centre at 9.
    EXPECT_NEAR(hits[1].distance, 8.6f, 1e-3);
    EXPECT_NEAR(hits[2].distance, 11.5f, 1e-3);
    EXPECT_FALSE(Physics3D::Raycast(ahead, 3.9f));
    EXPECT_NEAR(Physics3D::SphereCast(ahead, 0.5f).value().distance, 3.5f, 1e-3);
    // The box's edge at (1, 1) is about 0.57 from the centre of the sphere. Their bounds overlap,
    // so only the exact test can tell them apart.
    EXPECT_THAT(Physics3D::OverlapSphere({1.4f, 1.4f, 5}, 0.5f), IsEmpty());
    EXPECT_EQ(Physics3D::OverlapBox({1.8f, 0, 12}, Vec3{1}).size(), 1u);
    EXPECT_THAT(Physics3D::OverlapBox({1.9f, 0.9f, 12}, Vec3{1}), IsEmpty());
}

// By volume the foot weighs 1 at x 0 and the arm 3 at x 2, so the centre of mass is at 1.5, well
// past the pillar's edge at 0.5, and the beam tips. A centre set to the origin, or frozen
// rotation, keeps it up.
TEST_F(Physics3DTest, ACompoundTipsByItsCentreOfMassUnlessFrozen) {
    struct Case {
        std::optional<Vec3> centerOfMass;
        Axes frozen;
        bool falls;
    };
    for (const Case& test : {Case{{}, {}, true}, Case{Vec3{}, {}, false}, Case{{}, kAllAxes, false}}) {
        AddBoxCollider3D(Node::Create("Pillar").At(0, -1));
        const Node beam = Node::Create("Beam");
        AddBoxCollider3D(beam.Child("Foot"));
        AddBoxCollider3D(beam.Child("Arm").At(2, 0), {3, 1, 1});
        auto& body = AddBody3D(beam);
        body.centerOfMass = test.centerOfMass;
        body.freezeRotation = test.frozen;
        const auto& diary = beam.Add<Diary>();
        RunSeconds(3);
        EXPECT_EQ(beam.position().y < -1, test.falls);
        EXPECT_THAT(diary.lines, testing::Contains("+Pillar"));
        World::Clear();
    }
}

TEST_F(Physics3DTest, ABallBouncesOffTheRightPartOfACompound) {
    const Node table = Node::Create("Table");
    AddBody3D(table).type = BodyType::Kinematic;
    AddBoxCollider3D(table.Child("Bed").At(0, -1), {20, 1, 20});
    AddBoxCollider3D(table.Child("Cushion").At(4, 0), {1, 1, 20}).Elastic();
    const Node ball = Node::Create("Ball");
    AddSphereCollider(ball).friction = 0;
    AddBody3D(ball).velocity = {6, 0, 0};
    const auto& diary = ball.Add<Diary>();
    RunSeconds(1);
    // The cushion's face is at 3.5, so the ball of radius 0.5 meets it at x 3 after half a second.
    // The bed is never left, and each part is reported under its own name though one body holds
    // both.
    EXPECT_THAT(diary.lines, ElementsAre("+Bed", "+Cushion", "-Cushion"));
    EXPECT_LT(glm::distance(ball.Get<Body3D>().velocity, Vec3{-6, 0, 0}), 0.01f);
}

TEST_F(Physics3DTest, AChainHangsByItsJointsUntilALinkGoes) {
    const Node upper = Node::Create("Upper").At(1, 0), lower = Node::Create("Lower").At(2, 0);
    for (Node link : {upper, lower}) {
        AddSphereCollider(link, 0.3f);
        AddBody3D(link).drag = 3;
    }
    // An empty body ties the link to the world, here at the origin. The lower link hangs from the
    // upper one's centre, so both come to rest straight below, at -1 and -2.
    AddJoint(upper, Joint3D::Kind::Hinge, {}, {-1, 0, 0});
    AddJoint(lower, Joint3D::Kind::Ball, upper.Get<Body3D>(), {-1, 0, 0});
    RunSeconds(1);
    // The mass changes in mid-swing, and the joints must hold through it.
    upper.Get<Body3D>().mass = 2;
    RunSeconds(6);
    EXPECT_LT(glm::distance(lower.position(), Vec3{0, -2, 0}), 0.1f);
    upper.Destroy();
    RunSeconds(2);
    EXPECT_LT(lower.position().y, -5);
}

TEST_F(Physics3DTest, ARopeOfTwentyLinksHoldsTogetherWhileItsPinsMove) {
    constexpr int kLinks = 20;
    constexpr float kSpacing = 0.5f;
    const auto pin = [](std::string name, float x) {
        const Node node = Node::Create(std::move(name)).At(x, 0);
        AddBody3D(node).type = BodyType::Kinematic;
        return node;
    };
    const Node first = pin("First", 0), last = pin("Last", (kLinks + 1) * kSpacing);
    std::vector<Node> rope{first};
    for (int i = 1; i <= kLinks; ++i) {
        const Node link = Node::Create("Link").At(i * kSpacing, 0).SetTag("otherrope");
        AddCapsuleCollider3D(link, 0.1f, kSpacing).node().SetAngle(90);
        AddBody3D(link).drag = 1;
        // The link is turned by 90 degrees, so its own y points back along the rope, and the
        // anchor lies halfway to the link before it. The last pin is not turned and uses x
        // instead.
        AddJoint(link, Joint3D::Kind::Ball, rope.back().Get<Body3D>(), {0, kSpacing / 2, 0});
        rope.push_back(link);
    }
    AddJoint(last, Joint3D::Kind::Ball, rope.back().Get<Body3D>(), {-kSpacing / 2, 0, 0});
    rope.push_back(last);

    const auto held = [&] {
        for (size_t i = 1; i < rope.size(); ++i) {
            const float gap = glm::distance(rope[i - 1].position(), rope[i].position());
            // Written as a negated comparison so that a gap that is not a number fails too.
            if (!(gap < kSpacing * 1.1f))
                return testing::AssertionFailure() << "link " << i << " is " << gap << " away";
        }
        return testing::AssertionSuccess();
    };
    // The pins come closer, as a player moves them about, and then stand.
    const auto move = [&](Vec3 firstPerSecond, Vec3 lastPerSecond, float seconds) {
        for (int frame = 0; frame < RoundToInt(seconds * 60); ++frame) {
            first.MoveBy(firstPerSecond / 60.f);
            last.MoveBy(lastPerSecond / 60.f);
            RunFrames(1);
            // A failed assertion leaves only this lambda, so the moves after it still run.
            ASSERT_TRUE(held()) << "frame " << frame;
        }
    };
    // The last pin goes from 10.5 to 7.5, which leaves the rope 3 of slack.
    move({}, {-5, 0, 0}, 0.6f);
    move({}, {}, 2);
    EXPECT_LT(rope[kLinks / 2].position().y, -1) << "it sags";
    move({0, 0.5f, 0}, {-1, 0, 1}, 2);
    move({}, {}, 1);
    RunSeconds(3);
    EXPECT_TRUE(held());
}

}  // namespace
}  // namespace orvanta
