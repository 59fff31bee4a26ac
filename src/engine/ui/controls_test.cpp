/*
 * Drives the controls with posted input, as a user would, and checks their values, the events that
 * listeners hear and what is shown on screen. Positions are screen pixels with y upwards, and the
 * canvas's middle is at (960, 540). The order of the steps matters within each test, since later
 * ones start from the value, scroll offset or focus that earlier ones left.
 */
#include "engine/platform/window.h"
#include "engine/scene/time.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/input_field.h"
#include "engine/ui/inspection.h"
#include "engine/ui/mask.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/toggle.h"
#include "tests/support/ui_test.h"

namespace orvanta {
namespace {

using namespace input_event;
using testing::ElementsAre;
using ControlTest = UiTest;

TEST_F(ControlTest, AToggleGroupKeepsExactlyOneOn) {
    auto& group = canvas.Add<ToggleGroup>();
    std::vector<std::string> heard;
    for (int i : {0, 1}) {
        auto& toggle = Box(canvas, std::to_string(i), {i * 300, 0}).Add<Toggle>();
        toggle.group = group;
        toggle.checkmark = toggle.node().Child("Mark");
        toggle.onValueChanged.Add([&heard, i](bool on) { heard.push_back(std::to_string(i) + (on ? " on" : " off")); });
    }
    // The second tap on "1" must change nothing, as a member that is on cannot be tapped off. The
    // former choice is told of its end before the new one hears of its start.
    for (const char* name : {"0", "1", "1"}) Tap(canvas.Find(name));
    EXPECT_THAT(heard, ElementsAre("0 on", "0 off", "1 on"));
    EXPECT_EQ(group.selected()->node().name(), "1");
    EXPECT_TRUE(canvas.Find("1/Mark").active() && !canvas.Find("0/Mark").active());
}

TEST_F(ControlTest, ASliderFollowsThePointerInWholeSteps) {
    auto& slider = Box(canvas, "Slider", {}, {400, 40}).Add<Slider>();
    slider.maxValue = 4;
    slider.wholeNumbers = true;
    slider.handle = Box(slider.node(), "Handle", {}, {40, 40});
    std::vector<float> heard;
    slider.onValueChanged.Add([&heard](float value) { heard.push_back(value); });
    // The slider spans 760 to 1160, 100 pixels a step. The press at 970 gives 2.1, rounded to 2;
    // the drag then passes 3 and stops at 4, although the pointer goes on beyond the end and far
    // above.
    Drag(Middle(canvas) + Vec2{10, 0}, Middle(canvas) + Vec2{500, 300});
    EXPECT_THAT(heard, ElementsAre(2, 3, 4));
    EXPECT_THAT(ScreenRect(slider.handle), Covers(1140, 520, 40, 40));
}

TEST_F(ControlTest, AScrollViewMovesByDragWheelAndBarAndComesToRestAtItsEnd) {
    // With game time stopped, the gliding and springing back below must still run.
    Time::scale = 0;
    auto& view = Box(canvas, "View", {}, {400, 400}).With<Mask>().Add<ScrollView>();
    view.content = view.node().Child("Content").Anchor(anchor::kTop).Size(400, 1000);
    view.verticalBar = Box(canvas, "Bar", {300, 0}, {40, 400}).Add<Scrollbar>();
    const auto scrolled = [&view] { return view.content.anchoredPosition().y; };
    const Vec2 middle = Middle(canvas);

    Drag(middle, middle + Vec2{80, 150});
    // The content moves only up and down, whatever the sideways part of the drag.
    EXPECT_EQ(view.content.anchoredPosition().x, 0);
    RunSeconds(3);
    EXPECT_GT(scrolled(), 300) << "it glides on";

    view.ScrollToStart();
    // Pulls the content past its start; it follows below 0 and must then spring back.
    Drag(middle, middle - Vec2{0, 150});
    EXPECT_LT(scrolled(), 0);
    RunSeconds(1);
    EXPECT_NEAR(scrolled(), 0, 0.01);

    Post(Wheel{-2});
    // Two notches of the wheel move the content by 80 units each.
    EXPECT_NEAR(scrolled(), 160, 0.01);
    // The bar's size is the visible share of the content, 400 / 1000.
    EXPECT_NEAR(view.verticalBar->size, 0.4, 0.01);
    // A press near the bar's lower end goes to the end of the content, at 1000 - 400 = 600.
    Tap(Middle(view.verticalBar->node()) - Vec2{0, 190});
    EXPECT_NEAR(scrolled(), 600, 0.01);

    // Content shorter than the view has nothing to scroll, so the offset returns to 0 and the bar
    // hides.
    view.content.Size(400, 100);
    RunSeconds(1);
    EXPECT_NEAR(scrolled(), 0, 0.01);
    EXPECT_FALSE(view.verticalBar->node().active());
}

TEST_F(ControlTest, ADropdownOpensOnScreenAtItsChoiceAndClosesWhenPressedBeside) {
    // The drop-down stands near the screen's lower edge, so its list must open upwards. Neither
    // its own mask nor the later sibling, which overlaps the list, may hide the items.
    auto& dropdown = Box(canvas, "Dropdown", {0, -450}).With<Mask>().Add<Dropdown>();
    for (char letter = 'a'; letter <= 'j'; ++letter) dropdown.options.push_back({letter});
    dropdown.value = 8;
    dropdown.caption = dropdown.node().Child("Caption").Stretch().Add<Text>();
    Box(canvas, "Later sibling", {}, {900, 700});
    std::vector<int> heard;
    dropdown.onValueChanged.Add([&heard](int index) { heard.push_back(index); });

    Tap(dropdown.node());
    const auto texts = VisibleTexts();
    std::string shown;
    for (const VisibleText& text : texts) shown += text.text;
    // The first "i" is the caption. The list shows six of the ten options and is scrolled just far
    // enough for "i" to be the last, so it runs from "d"; `texts[2]` is therefore "e", index 4.
    ASSERT_EQ(shown, "idefghi");
    Tap(texts[2].rect.center());
    EXPECT_EQ(dropdown.caption->text, "e");

    Tap(dropdown.node());
    ASSERT_TRUE(dropdown.isOpen());
    Tap(Vec2{10, 1000});
    EXPECT_FALSE(dropdown.isOpen());
    // Closing by a press beside the list tells the listeners nothing.
    EXPECT_THAT(heard, ElementsAre(4));
}

class InputFieldTest : public UiTest {
protected:
    // Made while the fixture is constructed, so the base's canvas must exist before `SetUp` runs.
    InputField& field = Box(canvas, "Field").Add<InputField>();

    void SetUp() override {
        field.label = field.node().Child("Label").Stretch().Add<Text>("", 50);
        field.label->alignment = anchor::kLeft;
        field.placeholder = field.node().Child("Hint");
        // Gives the field the focus, which both tests rely on from their first key.
        Tap(field.node());
    }
    static void Shortcut(Key key) {
        Post(KeyChange{Key::Control, true});
        Strike(key);
        Post(KeyChange{Key::Control, false});
    }
};

TEST_F(InputFieldTest, EditsByCharacterAndKeepsTheCaretInSight) {
    // Unfinished input shows in the label and hides the hint.
    Post(Composing{"yi"});
    EXPECT_EQ(field.label->text, "yi");
    EXPECT_FALSE(field.placeholder.active());
    Post(Typed{"一二三四五六"});
    // With the caret at the end, only the last four of the six characters fit.
    EXPECT_EQ(field.label->text, "三四五六");
    Strike(Key::Left);
    Strike(Key::Backspace);
    Strike(Key::Home);
    Strike(Key::Delete);
    // The keys leave "二三四六". At 50 pixels a character, a press at 55 puts the caret behind the
    // first one.
    Tap(ScreenRect(field.node()).min + Vec2{55, 50});
    Post(Typed{"x"});
    EXPECT_EQ(field.text, "二x三四六");

    std::string ended;
    field.onEndEdit.Add([&ended](const std::string& text) { ended = text; });
    field.text = "set";
    Tap(Vec2{10, 10});
    // The press elsewhere took the focus away, so this must not reach the field.
    Post(Typed{"lost"});
    EXPECT_EQ(ended, "set");
    EXPECT_EQ(field.text, "set");
}

TEST_F(InputFieldTest, FiltersAPasteAndNeverGivesAPasswordAway) {
    field.content = InputField::Content::Decimal;
    field.characterLimit = 4;
    field.password = true;
    Window::SetClipboard("-1a.\n.-234");
    Shortcut(Key::V);
    // The filter drops the letter, the line break, the second point and the inner minus; the limit
    // of four then cuts off "34".
    EXPECT_EQ(field.text, "-1.2");
    EXPECT_EQ(field.label->text, "••••");

    Shortcut(Key::A);
    Shortcut(Key::C);
    // Copying from a password field leaves the clipboard as it was.
    EXPECT_EQ(Window::clipboard(), "-1a.\n.-234");

    std::string submitted;
    field.onSubmit.Add([&submitted](const std::string& text) { submitted = text; });
    // Everything is still selected, so the typed character replaces the whole text and the limit
    // does not stop it.
    Post(Typed{"7"});
    Strike(Key::Return);
    EXPECT_EQ(submitted, "7");
    EXPECT_FALSE(field.focused());
}

}  // namespace
}  // namespace orvanta
