/*
 * Runs small scenes frame by frame and compares what they leave behind: lines written by hooks and
 * routines, counters, places and logged faults. The expected values can be worked out by hand at
 * 60 frames a second.
 */
#include "tests/support/world_test.h"

#include "engine/anim/tween.h"
#include "engine/scene/event.h"
#include "engine/scene/time.h"

namespace orvanta {
namespace {

using testing::ElementsAre;
using Lines = std::vector<std::string>;

// Writes its node's name and the hook into the list of the test, so the order of hooks across
// several nodes shows in one list. The list is held by reference and must outlive the component.
struct Probe : Component {
    explicit Probe(Lines& lines) : lines(lines) {}
    void Say(const char* hook) { lines.push_back(node().name() + " " + hook); }
    void OnCreated() override { Say("created"); }
    void OnEnabled() override { Say("enabled"); }
    void OnStarted() override { Say("started"); }
    void OnFrame() override {
        Say("frame");
        if (onFrame) onFrame();
    }
    void OnDisabled() override { Say("disabled"); }
    void OnDestroyed() override { Say("destroyed"); }

    Lines& lines;
    std::function<void()> onFrame;
};

class Scene : public WorldTest {
protected:
    // Leaves the list empty, so the next check sees just the new lines.
    Lines Take() { return std::exchange(lines, {}); }
    Lines lines;
};

TEST_F(Scene, HooksRunInTreeOrderOnceTheWholeTemplateStands) {
    const Node root = Node::Instantiate({"a", [this](Node a) {
                                             a.Child("hidden").Hide().Add<Probe>(lines);
                                             a.Child("b").Add<Probe>(lines);
                                             // Added after the child's probe, yet its hooks come
                                             // first: the order follows the tree.
                                             a.Add<Probe>(lines);
                                             EXPECT_TRUE(lines.empty());
                                         }});
    EXPECT_THAT(Take(), ElementsAre("a(Clone) created", "a(Clone) enabled", "b created", "b enabled"));
    root.SetName("a");
    RunFrames(1);
    EXPECT_THAT(Take(), ElementsAre("a started", "b started", "a frame", "b frame"));
    EXPECT_FALSE(World::Find("hidden"));
    EXPECT_EQ(World::Find("a/b"), root.Find("b"));

    // Destruction waits for the end of the frame, so the children are still there and the frame
    // hooks run once more. The second request changes nothing.
    root.Destroy();
    root.Destroy();
    EXPECT_EQ(root.childCount(), 2);
    RunFrames(1);
    EXPECT_THAT(Take(), ElementsAre("a frame", "b frame", "a disabled", "b disabled", "a destroyed", "b destroyed"));
    EXPECT_EQ(World::objectCount(), 0);
    EXPECT_THROW(root.name(), std::logic_error);
}

TEST_F(Scene, AHandlerMayDestroyItsOwnSceneAndAnExceptionDoesNotEndTheFrame) {
    const Node root = Node::Create("root");
    root.Child("thrower").Add<Probe>(lines).onFrame = [] { Node().Show(); };
    const Ref<Probe> killer = root.Child("killer").Add<Probe>(lines);
    // The closure belongs to the component that it destroys. A string of 40 characters is too long
    // for the usual in-place buffer, so reading it after DestroyNow needs heap memory that the
    // closure still holds.
    killer->onFrame = [&, mark = std::string(40, 'x')] {
        root.DestroyNow();
        lines.push_back(mark.substr(39));
    };
    root.Child("late").Add<Probe>(lines);
    RunFrames(1);

    EXPECT_FALSE(killer);
    EXPECT_EQ(lines.back(), "x");
    EXPECT_THAT(lines, testing::Not(testing::Contains("late frame")));
    EXPECT_THAT(Log::TakeFaults(), ElementsAre("root/thrower: use of an empty handle"));
}

Task<int> Answer(float seconds) {
    co_await Seconds(seconds);
    co_return 42;
}

Routine Story(Lines& lines) {
    lines.push_back("begin");
    lines.push_back(std::to_string(co_await Answer(1)));
    co_await RealSeconds(1);
    lines.push_back("end");
}

TEST_F(Scene, RoutinesAndCallsFollowTheTimeScale) {
    auto& owner = Node::Create("owner").Add<Component>();
    int ticks = 0;
    owner.Every(
        0.5f, 0.5f, [&] { ++ticks; }, "tick");
    const RoutineHandle story = owner.Start(Story(lines));
    // 59 frames make 0.983 s: the tick at 0.5 s has come, but the one at 1 s and the end of the
    // story's first wait have not. The single frame at scale 1 brings both.
    RunFrames(59);
    Time::scale = 0;
    RunSeconds(5);
    EXPECT_THAT(lines, ElementsAre("begin"));
    EXPECT_EQ(ticks, 1);

    Time::scale = 1;
    RunFrames(1);
    EXPECT_EQ(lines.back(), "42");
    // RealSeconds counts frames, so the story ends although game time stands still.
    Time::scale = 0;
    RunSeconds(1);
    EXPECT_EQ(lines.back(), "end");
    EXPECT_FALSE(story.running());

    Time::scale = 1;
    owner.CancelCalls("tick");
    RunSeconds(1);
    EXPECT_EQ(ticks, 2);
}

TEST_F(Scene, HidingEndsRoutinesAndDestroyingEndsListeners) {
    const Node node = Node::Create("owner");
    auto& owner = node.Add<Component>();
    Event<> event;
    event.Add(owner, [this] { lines.push_back("heard"); });
    owner.Start(Story(lines));
    // Hiding ends the routine for good: the node is shown again, but the next 3 seconds add no
    // line of the story.
    node.Hide().Show();
    RunSeconds(3);
    event();
    node.DestroyNow();
    event();
    EXPECT_THAT(lines, ElementsAre("begin", "heard"));
}

TEST_F(Scene, ASecondHasFiftyFixedSteps) {
    struct Counter : Component {
        // Counts a step just when delta gives the fixed length, so 500 confirms both the number of
        // steps and their length.
        void OnFixedStep() override { steps += Time::delta() == Time::kFixedStep; }
        int steps = 0;
    };
    const auto& counter = Node::Create("counter").Add<Counter>();
    RunSeconds(10);
    EXPECT_EQ(counter.steps, 500);
}

TEST_F(Scene, TheSceneClockCountsGameTimeAndFramesFromTheLastLoad) {
    RunSeconds(1);
    Time::RestartSceneClock();
    EXPECT_EQ(Time::sinceSceneLoad(), 0);
    EXPECT_EQ(Time::framesSinceSceneLoad(), 0);
    RunSeconds(0.5f);
    Time::scale = 0;
    RunSeconds(1);
    Time::scale = 1;
    EXPECT_NEAR(Time::sinceSceneLoad(), 0.5f, 1e-4);
    EXPECT_NEAR(Time::elapsed(), 1.5f, 1e-4);
    // 30 frames at scale 1 and 60 at scale 0.
    EXPECT_EQ(Time::framesSinceSceneLoad(), 90) << "frames count while time stands still";
}

TEST_F(Scene, RectanglesFollowTheirParentAndReparentingKeepsThePlace) {
    const Node panel = Node::Create("panel").Size(400, 200);
    const Node corner = panel.Child("corner").Anchor(anchor::kTopRight).Size(50, 50).At(-10, -10);
    const Node fill = panel.Child("fill").Stretch(10, 20, 30, 40);
    panel.Size(600, 200);
    // After the resize the panel's top right corner is at (300, 100), and the offset takes 10 off
    // each. The fill loses 10 + 30 in width and 20 + 40 in height.
    EXPECT_EQ(corner.position(), Vec3(290, 90, 0));
    EXPECT_EQ(fill.size(), Vec2(560, 140));
    EXPECT_EQ(fill.ToWorld({fill.rect().min, 0}), Vec3(-290, -80, 0));

    const Node turned = Node::Create("turned").At(5, 5).SetScale(2).SetAngle(-90);
    corner.SetParent(turned);
    EXPECT_EQ(corner.position(), Vec3(290, 90, 0));
    EXPECT_EQ(corner.worldScale(), Vec3(1));
    // The local angle makes up for the parent's -90, which the parent itself reports as 270.
    EXPECT_EQ(corner.angle(), 90);
    EXPECT_EQ(turned.angle(), 270);
    EXPECT_EQ(turned.SetLocalEuler({30, 200, 45}).euler(), Vec3(30, 200, 45));
}

TEST_F(Scene, TweenStepsFollowEachOtherAndLoop) {
    const Node node = Node::Create("node");
    int calls = 0;
    const Tween tween = Tween(node).MoveX(10, 1).With(Ease::Linear).And().Scale(2, 0.5f).Call([&] { ++calls; });
    // One pass takes 2 s, from 0 to 10 and on to 4. The second runs backwards, so x is 4 after 2 s
    // and 0 after 4 s, and the call is made once in each pass.
    tween.MoveX(4, 1).Loops(2, Tween::Loop::Yoyo);
    RunSeconds(0.5f);
    EXPECT_NEAR(node.position().x, 5, 1e-3);
    EXPECT_EQ(node.localScale().x, 2);
    RunSeconds(1.5f);
    EXPECT_EQ(node.position().x, 4);
    EXPECT_EQ(calls, 1);
    RunSeconds(2);
    EXPECT_EQ(node.position().x, 0);
    EXPECT_FALSE(tween.running());
    EXPECT_NEAR(Eased(Ease::OutBounce, 0.999f), 1, 0.01);

    Tween(node).Delay(1).Call([&] { calls = -1; });
    // The node is gone after 0.5 s, before the delay of 1 s is over, so calls keeps the 2 from the
    // loops.
    node.Destroy(0.5f);
    RunSeconds(2);
    EXPECT_EQ(calls, 2);
}

}  // namespace
}  // namespace orvanta
