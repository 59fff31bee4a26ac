/*
 * Plays fingers and mouse presses into a test canvas and checks which handlers hear them, and in
 * which order. Listeners on recorded objects append a line to one shared log; a test posts input,
 * then takes the log and compares it whole, so an extra, absent or misplaced event fails it. Other
 * tests ask `Raycast`, `selected` or `ReachableControls` directly about the same scene. Boxes made
 * later lie over earlier siblings, so the order of creation matters.
 */
#include "engine/ui/event_system.h"

#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/inspection.h"
#include "engine/ui/mask.h"
#include "tests/support/ui_test.h"

namespace orvanta {
namespace {

using input_event::Finger;
using testing::ElementsAre;
using testing::IsEmpty;

class PointerTest : public UiTest {
protected:
    // The listener copies `line` but holds the fixture by pointer, so the events must not fire
    // after the fixture is gone.
    void Record(Event<const PointerEvent&>& event, std::string line) {
        event.Add([this, line](const PointerEvent&) { log_.push_back(line); });
    }
    Node RecordPresses(Node node) {
        auto& events = node.GetOrAdd<PointerEvents>();
        Record(events.onDown, node.name() + " down");
        Record(events.onUp, node.name() + " up");
        Record(events.onClick, node.name() + " click");
        return node;
    }
    Node RecordDrags(Node node) {
        auto& events = node.GetOrAdd<PointerEvents>();
        Record(events.onBeginDrag, node.name() + " begin");
        Record(events.onEndDrag, node.name() + " end");
        return node;
    }
    // Empties the log as it hands it over, so that the next expectation sees just what came after
    // this call.
    std::vector<std::string> TakeLog() { return std::exchange(log_, {}); }

private:
    std::vector<std::string> log_;
};

TEST_F(PointerTest, AFingerEntersPressesAndLeavesTheNearestHandler) {
    const Node card = RecordPresses(Box(canvas, "card"));
    Record(card.Get<PointerEvents>().onEnter, "enter");
    Record(card.Get<PointerEvents>().onExit, "exit");
    // The face has the component but no listeners, so it does not count as a handler, and the
    // press goes up to the card.
    const Node face = Box(card, "face").With<PointerEvents>();

    Post(Finger{Finger::Down, 3, Middle(face)});
    Post(Finger{Finger::Up, 3, Middle(face)});
    // The finger is gone after it lifts; these frames give the exit time to arrive.
    RunFrames(3);
    EXPECT_THAT(TakeLog(), ElementsAre("enter", "card down", "card up", "card click", "exit"));
}

TEST_F(PointerTest, EachFingerKeepsItsOwnPressWhereverItLifts) {
    const Node a = RecordPresses(Box(canvas, "a", {-300, 0})), b = RecordPresses(Box(canvas, "b", {300, 0}));
    Post(Finger{Finger::Down, 0, Middle(a)});
    Post(Finger{Finger::Down, 1, Middle(b)});
    // Finger 0 lifts over b: a still hears the up of its own press, but gets no click, and b hears
    // nothing of it.
    Post(Finger{Finger::Up, 0, Middle(b)});
    Post(Finger{Finger::Up, 1, Middle(b)});
    EXPECT_THAT(TakeLog(), ElementsAre("a down", "b down", "a up", "b up", "b click"));
}

TEST_F(PointerTest, ADragTakesThePressFromAChildAndDropsBeforeItEnds) {
    const Node item = RecordPresses(Box(RecordDrags(Box(canvas, "list")), "item"));
    const Node bin = Box(canvas, "bin", {500, 0});
    Record(bin.Add<PointerEvents>().onDrop, "drop");

    // 5 pixels stay below the `dragThreshold` of 10, so this is still a click on the item, and the
    // list hears nothing.
    Drag(Middle(item), Middle(item) + Vec2{5, 0});
    EXPECT_THAT(TakeLog(), ElementsAre("item down", "item up", "item click"));
    // Past the threshold the list, which handles the drag, takes over: the item gets its up at
    // once and no click. The bin hears the drop before the list hears the end, so a list can still
    // learn in `onEndDrag` what the drop did.
    Drag(Middle(item), Middle(bin));
    EXPECT_THAT(TakeLog(), ElementsAre("item down", "item up", "list begin", "drop", "list end"));
}

TEST_F(PointerTest, AHandlerMayDestroyItsOwnTree) {
    const Node box = RecordPresses(RecordDrags(Box(canvas, "box")));
    // `Add` puts a second component on the box, whose listener destroys the whole canvas while the
    // up is being delivered. Neither a click nor an end of the drag may follow, and the later
    // frames must cope with the dead handles.
    box.Add<PointerEvents>().onUp.Add([this](const PointerEvent&) { canvas.DestroyNow(); });
    Drag(Middle(box), Middle(box) + Vec2{50, 0});
    RunFrames(2);
    EXPECT_THAT(TakeLog(), ElementsAre("box down", "box begin", "box up"));
}

TEST_F(PointerTest, WhatTheEndOfAFrameMadeHasStartedBeforeAPressReachesIt) {
    struct Starts : Component {
        void OnStarted() override { started = true; }
        bool started = false;
    };
    const Vec2 place = Middle(Box(canvas, "place"));
    // Stays empty when the press never arrives, which tells that failure from a press that came
    // before the start.
    std::optional<bool> startedAtPress;
    World::AtEndOfFrame([&] {
        const Node late = Box(canvas, "late");
        // The listener looks `Starts` up when the press comes, so it may be added before that
        // component is.
        late.Add<PointerEvents>().onDown.Add(
            [&startedAtPress, late](const PointerEvent&) { startedAtPress = late.Get<Starts>().started; });
        late.Add<Starts>();
    });
    RunFrames(1);
    Tap(place);
    EXPECT_EQ(startedAtPress, true);
}

TEST_F(PointerTest, TheGuardKeepsShellPressesAndModalsFromTheGame) {
    const Node game = RecordPresses(Box(canvas, "game").Stretch());
    Canvas& shell = AddCanvas(Node::Create("Shell"), {}, 100);
    shell.shell = true;
    const Node quit = RecordPresses(Box(shell.node(), "quit", {800, 400}));

    Down(Middle(quit));
    // The press lands on the shell canvas, so the game's `Input()` does not report it, although
    // the button gets its events.
    EXPECT_FALSE(Input().PointerDown());
    Up(Middle(quit));
    EXPECT_THAT(TakeLog(), ElementsAre("quit down", "quit up", "quit click"));

    Down(Middle(game));
    EXPECT_TRUE(Input().PointerDown());
    // The modal appears while the finger is down on the game. The game still hears the up, so that
    // its press ends, but no click; the tap that follows does not reach it at all.
    shell.node().Child("Box").Add<Modal>();
    Up(Middle(game));
    Tap(game);
    EXPECT_THAT(TakeLog(), ElementsAre("game down", "game up"));
    ASSERT_EQ(ReachableControls().size(), 1u);
    EXPECT_EQ(ReachableControls()[0].node, quit);
}

TEST_F(PointerTest, RaycastsGoBySortingAndHeedMasksAndGroups) {
    const Node collider = Node::Create("collider");
    // Reports the collider at whatever point is asked, so its place in the list shows that
    // raycaster hits come after all graphics.
    EventSystem::AddRaycaster([collider](Vec2, std::vector<PointerHit>& hits) { hits.push_back({collider}); });
    // Sorted at 50, yet it comes below the overlay canvas, because it is drawn by a camera.
    Box(AddCanvas(Node::Create("Far"), Node::Create("Camera").Add<Camera>(), 50).node(), "in the world");
    auto& raised = Box(canvas, "raised").Add<Canvas>();
    Box(canvas, "plain");
    Box(canvas, "ghost").Add<CanvasGroup>().blocksRaycasts = false;
    // The mask is 20 units wide and stands 80 to the side, so it does not reach the middle of the
    // canvas, and what it holds is not hit there.
    Box(canvas.Child("window").At(80, 0).Size(20, 20).With<Mask>(), "masked");
    const auto names = [this] {
        std::vector<std::string> found;
        for (const PointerHit& hit : EventSystem::Raycast(Middle(canvas))) found.push_back(hit.node.name());
        return found;
    };

    EXPECT_THAT(names(), ElementsAre("plain", "raised", "in the world", "collider"));
    // Until now the nested canvas kept its place in the tree, below its later sibling "plain".
    // With its own sorting order of 1 it rises above it.
    raised.overrideSorting = true;
    raised.sortingOrder = 1;
    EXPECT_THAT(names(), ElementsAre("raised", "plain", "in the world", "collider"));
}

TEST_F(PointerTest, AButtonThatIsSwitchedOffSwallowsPresses) {
    auto& button = Box(RecordPresses(Box(canvas, "behind")), "button").Add<Button>();
    int clicks = 0;
    button.onClick.Add([&clicks] { ++clicks; });
    Tap(button.node());
    // The button stays a raycast target when its group is switched off. It swallows the second tap
    // rather than letting it through to "behind", and `Click` is refused too, so the count stays
    // at the 1 of the first tap.
    canvas.Add<CanvasGroup>().interactable = false;
    Tap(button.node());
    button.Click();
    EXPECT_EQ(clicks, 1);
    EXPECT_THAT(TakeLog(), IsEmpty());
    EXPECT_THAT(ReachableControls(), IsEmpty());
}

TEST_F(PointerTest, AControlCoveredInTheMiddleIsReportedByAFreePart) {
    RecordPresses(Box(canvas, "board", {}, {800, 800}));
    // Hides the middle of the board, where the search tries first. It then cuts the place into 4
    // by 4 parts, and the middle of the first lies an eighth of the width in from the corner,
    // clear of the cover.
    Box(canvas, "cover");
    ASSERT_EQ(ReachableControls().size(), 1u);
    Tap(ReachableControls()[0].rect.center());
    EXPECT_THAT(TakeLog(), testing::Contains("board click"));
}

}  // namespace
}  // namespace orvanta

namespace orvanta {
namespace {

TEST_F(PointerTest, AStillHoldIsALongPressAndMakesNoClick) {
    const Node cell = RecordPresses(Box(canvas, "cell"));
    Record(cell.Get<PointerEvents>().onLongPress, "cell long");
    const Node sheet = RecordPresses(RecordDrags(Box(canvas, "sheet", {500, 0})));
    Record(sheet.Get<PointerEvents>().onLongPress, "sheet long");
    // Holds a finger down for the given number of posts, moved by `wobble` from the start, and
    // returns just the events of that hold.
    const auto hold = [&](Node node, int frames, Vec2 wobble = {}) {
        Post(Finger{Finger::Down, 0, Middle(node)});
        for (int frame = 0; frame < frames; ++frame) Post(Finger{Finger::Move, 0, Middle(node) + wobble});
        Post(Finger{Finger::Up, 0, Middle(node) + wobble});
        return TakeLog();
    };
    // Thirty posts stand for the 0.5 seconds of `longPressSeconds`, a sixtieth of a second each.
    const int kHalfSecond = 30;
    EXPECT_THAT(hold(cell, kHalfSecond - 2), ElementsAre("cell down", "cell up", "cell click"));
    // A wobble of {6, 6} is about 8.5 pixels, under the threshold of 10, so the hold counts as
    // still. The long press takes the place of the click.
    EXPECT_THAT(hold(cell, kHalfSecond + 30, {6, 6}), ElementsAre("cell down", "cell long", "cell up"));
    // {8, 8} is about 11.3 pixels, too far for a long press. Nothing here handles drags, so the
    // press is not taken away and ends as a click.
    EXPECT_THAT(hold(cell, kHalfSecond, {8, 8}), ElementsAre("cell down", "cell up", "cell click"));
    // The sheet handles both press and drag, so the drag does not take its press away: up and
    // click still come, before the end.
    EXPECT_THAT(hold(sheet, kHalfSecond, {20, 0}),
                ElementsAre("sheet down", "sheet begin", "sheet up", "sheet click", "sheet end"));

    Post(Finger{Finger::Down, 0, Middle(cell)});
    // A modal shown during the hold cancels the long press as well as the click, but the up still
    // comes.
    Node::Create("Panel").Add<Modal>();
    RunSeconds(1);
    Post(Finger{Finger::Up, 0, Middle(cell)});
    EXPECT_THAT(TakeLog(), ElementsAre("cell down", "cell up"));
}

TEST_F(PointerTest, TheLastPressedControlStaysSelectedUntilAPressElsewhere) {
    const Node button = Box(canvas, "Pause").With<Button>();
    const Node field = Box(canvas, "Field", {0, 300});
    EXPECT_FALSE(EventSystem::selected());
    Tap(Middle(button) + Vec2{90, 0});
    EXPECT_EQ(EventSystem::selected(), button);
    // The field is a plain graphic with no control at or above it, so pressing it clears the
    // selection.
    Tap(field);
    EXPECT_FALSE(EventSystem::selected());
    Tap(button);
    // Hiding the selected control is enough to clear it; no further press is needed.
    button.Hide();
    EXPECT_FALSE(EventSystem::selected());
}

}  // namespace
}  // namespace orvanta
