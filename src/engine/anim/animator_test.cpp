#include "engine/anim/animator.h"

#include "engine/render/sprite_renderer.h"
#include "engine/scene/time.h"
#include "tests/support/world_test.h"

namespace orvanta {
namespace {

class AnimatorTest : public WorldTest {
protected:
    std::function<void()> Note(char letter) {
        return [this, letter] { notes += letter; };
    }

    Node node = Node::Create("Mole");
    Animator& animator = node.Add<Animator>();
    std::string notes;
};

TEST_F(AnimatorTest, EventsFireOncePerPassHoweverLongTheFramesAre) {
    animator.State("Spin").At(0.25f, Note('b')).At(0, Note('a')).At(0.5f, Note('c')).Loop();
    for (float speed : {1.f, 12.f, 72.f}) {
        notes.clear();
        animator.speed = speed;
        animator.Play("Spin");
        RunSeconds(1.2f / speed);
        EXPECT_EQ(notes, "abcabca") << speed;
    }
}

TEST_F(AnimatorTest, CurvesAndFramesFollowGameTimeAndHoldTheirEnd) {
    const std::vector<Asset<Sprite>> sprites{std::make_shared<Sprite>(), std::make_shared<Sprite>()};
    auto& renderer = node.Add<SpriteRenderer>();
    animator.State("Rise").Curve(Animated::Y, {{0, 0}, {1, 4}}, Ease::Linear).Frames(sprites, 2).At(1, Note('e'));
    RunSeconds(0.25f);
    Time::scale = 0;
    RunSeconds(2);
    EXPECT_NEAR(node.position().y, 1, 1e-4);
    EXPECT_EQ(renderer.sprite, sprites[0]);

    animator.unscaled = true;
    RunSeconds(3);
    EXPECT_EQ(node.position().y, 4);
    EXPECT_EQ(renderer.sprite, sprites[1]);
    EXPECT_EQ(notes, "e");
}

TEST_F(AnimatorTest, RulesChangeTheStateAndUseTriggersUp) {
    animator.State("Hidden");
    animator.State("Bad").Lasts(1).SpeedFrom("Haste").Then("Hidden").OnExit(Note('x'));
    animator.State("Good").Lasts(1);
    animator.Go("Hidden", "Bad").On("Open").If("IsBad");
    animator.Go("Hidden", "Good").On("Open").Unless("IsBad");
    animator.Go(Animator::kAny, "Hidden").Above("Fear", 2).AtEnd();

    animator.SetFlag("IsBad", true);
    animator.SetNumber("Haste", 2);
    animator.SetTrigger("Open");
    RunSeconds(0.4f);
    EXPECT_EQ(animator.state(), "Bad");
    RunSeconds(0.2f);
    EXPECT_EQ(animator.state(), "Hidden");
    EXPECT_EQ(notes, "x");

    animator.SetFlag("IsBad", false);
    animator.SetTrigger("Open");
    animator.SetNumber("Fear", 3);
    RunSeconds(0.9f);
    EXPECT_EQ(animator.state(), "Good");
    RunSeconds(0.2f);
    EXPECT_EQ(animator.state(), "Hidden");
    EXPECT_THROW(animator.Play("Unknown"), std::out_of_range);
}

TEST_F(AnimatorTest, AnEventMayPlayAnotherStateOrHideOrDestroyTheObject) {
    animator.State("First").At(0, Note('1')).At(0, [&] { animator.Play("Second"); }).At(0, Note('!'));
    animator.State("Second").At(0, [&] { node.Hide(); }).At(0, Note('!'));
    animator.State("Last").At(0, [&] { node.DestroyNow(); }).At(0, Note('!')).Then("First");
    RunFrames(3);
    node.Show();
    RunFrames(1);
    animator.Play("Last");
    RunFrames(3);
    EXPECT_EQ(notes, "11");
    EXPECT_FALSE(node);
}

}  // namespace
}  // namespace orvanta
