/*
 * Builds the kit's figures in a test world, runs their clips for set numbers of frames or seconds,
 * and judges the result. The first test takes every mesh point into world space to get a figure's
 * lowest and highest y, and compares each clip with the standing pose measured at the start. The
 * second lines up variants and models for pictures, and asserts only that each model is found.
 * Both share the stage and camera that the fixture sets up.
 */
#include "games/kit/figures.h"

#include "engine/platform/files.h"
#include "engine/render/model.h"
#include "games/kit/stage_3d.h"
#include "tests/support/picture.h"
#include "tests/support/world_test.h"

namespace orvanta::kit {
namespace {

// The fog begins 12 units away and the camera stands about 5.7 from the origin, so figures near
// the origin are drawn clear of it.
class Figures : public WorldTest {
protected:
    /// On a meadow under a blue sky, seen from the front and a little above.
    Figures() {
        picture::Open(1280, 720);
        AddStage3D(Node::Create("Stage"), {.fogStart = 12, .fogEnd = 40}).LookAt({0, 1.6f, -5.5f}, {0, 0.6f, 0});
    }

    static void Save(const std::string& name) {
        // The pictures go to "shots", a folder beside the program's own and not inside it.
        picture::SavePng(picture::Draw(), (ProgramFolder().parent_path() / "shots" / (name + ".png")).string());
    }
    /// The lowest and highest points of what a figure shows, in the world.
    static std::pair<float, float> Heights(Node figure) {
        // Both start values lie far beyond a figure's size, so the first point replaces them. A
        // figure without mesh points gives them back as they are, and the check on the feet then
        // fails.
        float low = 1e9f, high = -1e9f;
        for (const MeshRenderer* part : figure.FindAllInTree<MeshRenderer>())
            for (const Mesh::Point& point : part->mesh->points) {
                const float y = part->node().ToWorld(point.position).y;
                low = std::min(low, y);
                high = std::max(high, y);
            }
        return {low, high};
    }
};

struct Kind {
    const char* name;
    // The kit's functions take a look as well, and a default argument is no part of a function's
    // type, so each entry wraps its call in a lambda without captures.
    Animator& (*make)(Node);
    /// Two legs that a run swings apart.
    const char *leg, *otherLeg;
};

/// Each figure stands on the ground, and its clips move it: legs swing in turn, a jump leaves the ground and lands,
/// and a fall ends lying down. A clip that follows another puts back what it does not move.
TEST_F(Figures, StandRunJumpAndFall) {
    const Kind kKinds[] = {
        {"Runner", [](Node node) -> Animator& { return AddRunner(node); }, "Figure/Hips/LegL", "Figure/Hips/LegR"},
        {"Animal", [](Node node) -> Animator& { return AddAnimal(node); }, "Figure/Fall/Body/LegFL",
         "Figure/Fall/Body/LegBL"},
        {"Bird", [](Node node) -> Animator& { return AddBird(node); }, "Figure/Fall/Body/LegL",
         "Figure/Fall/Body/LegR"}};
    for (const auto& [name, make, legPath, otherLegPath] : kKinds) {
        SCOPED_TRACE(name);
        const Node figure = Node::Create(name);
        Animator& animator = make(figure);
        for (const char* clip : kFigureClips) EXPECT_GT(animator.LengthOf(clip), 0) << clip;
        // A frame of "idle" runs before the measurement. The height found here is the yardstick
        // for the jump, the return to idle and the fall.
        RunFrames(1);
        const auto [feet, top] = Heights(figure);
        EXPECT_NEAR(feet, 0, 0.03f);
        const float height = top - feet;

        animator.Play("run");
        const Node leg = figure.Find(legPath), otherLeg = figure.Find(otherLegPath);
        // A wrong path ends the test here, before the loop reads angles from a node that was not
        // found.
        ASSERT_TRUE(leg && otherLeg);
        float widest = 0;
        for (int frame = 0; frame < 40; ++frame) {
            RunFrames(1);
            // The widest gap over 40 frames counts, since legs that swing in turn also pass each
            // other, where the gap is near 0. Legs at 25 and -25 degrees are 50 apart and pass the
            // check for 40.
            widest = std::max(widest, std::abs(leg.localEuler().x - otherLeg.localEuler().x));
        }
        EXPECT_GT(widest, 40) << "the legs swing apart";

        animator.Play("jump");
        float highest = 0;
        for (int frame = 0; frame < 60; ++frame) {
            RunFrames(1);
            // This follows the lowest point of the whole figure, so one raised foot is not enough.
            // At a height of 1.7 that point must rise above 0.34.
            highest = std::max(highest, Heights(figure).first);
        }
        EXPECT_GT(highest, 0.2f * height) << "the feet leave the ground";
        EXPECT_NEAR(Heights(figure).first, 0, 0.03f) << "and land";

        animator.Play("idle");
        RunFrames(1);
        // Height is compared and not place: at 1.7 the figure may differ by 0.051 from how it
        // first stood.
        EXPECT_NEAR(Heights(figure).second - Heights(figure).first, height, 0.03f * height) << "the run's pose is gone";

        animator.Play("die");
        RunSeconds(1.5f);
        const auto [low, high] = Heights(figure);
        // A fallen figure may sink a little into the ground, to -0.085 at a height of 1.7, and its
        // highest point must stay below 0.8 of the standing top.
        EXPECT_GT(low, -0.05f * height);
        EXPECT_LT(high, 0.8f * top) << "lying down";
        figure.DestroyNow();
    }
}

/// Not a check of pixels: the pictures are for looking at.
TEST_F(Figures, ShowTheirVariantsAndTheModels) {
    const Node cast = Node::Create("Cast");
    // Placing comes after building, through the node that holds the animator. The turn of 20
    // degrees shows some of each figure's side.
    const auto put = [](Animator& animator, Vec3 at) {
        animator.node().SetLocalPosition(at).SetLocalEuler({0, 20, 0});
    };
    put(AddRunner(cast.Child("Runner")), {-2.2f, 0, 0});
    put(AddRunner(cast.Child("Girl"), {.skin = Color::Hex(0xc98e62),
                                       .hair = Color::Hex(0x1e1410),
                                       .shirt = Color::Hex(0xff5d8f),
                                       .shorts = Color::Hex(0x6a4cff),
                                       .height = 1.25f,
                                       .build = 0.85f,
                                       .head = 1.2f}),
        {-1.2f, 0, 0.3f});
    put(AddAnimal(cast.Child("Dog")), {0, 0, 0});
    put(AddAnimal(cast.Child("Fox"), {.coat = Color::Hex(0xf07b2c),
                                      .belly = Color::Hex(0xfff3e6),
                                      .height = 0.7f,
                                      .length = 1.1f,
                                      .legs = 0.8f,
                                      .ears = 1.1f,
                                      .pointedEars = true,
                                      .tail = 1.4f}),
        {1.1f, 0, 0.2f});
    put(AddBird(cast.Child("Chick")), {2, 0, -0.3f});
    put(AddBird(cast.Child("Bluebird"), {.body = Color::Hex(0x4aa3ff),
                                         .wings = Color::Hex(0x2a6fd6),
                                         .beak = Color::Hex(0xffb020),
                                         .height = 0.5f,
                                         .plumpness = 0.9f}),
        {2.7f, 0, 0.2f});
    RunFrames(2);
    Save("figures_idle");
    for (Animator* animator : cast.FindAllInTree<Animator>()) animator->Play("run");
    // The wait after each `Play` decides which moment of the clip the picture catches.
    RunSeconds(0.2f);
    Save("figures_run");
    for (Animator* animator : cast.FindAllInTree<Animator>()) animator->Play("jump");
    RunSeconds(0.42f);
    Save("figures_jump");
    for (Animator* animator : cast.FindAllInTree<Animator>()) animator->Play("die");
    RunSeconds(1.5f);
    Save("figures_die");
    // The cast goes at once, so that the next picture holds the models alone.
    cast.DestroyNow();

    World::Find("Stage").Get<Stage3D>().LookAt({0, 3.2f, -7.5f}, {0, 0.3f, 0.6f});
    const Node shelf = Node::Create("Shelf");
    const char* kModels[] = {"apple",      "orange",      "watermelon",      "bowling_pin", "bottle",
                             "apple_half", "orange_half", "watermelon_half", "fish",        "cup"};
    // Five models make a row, and the camera looks from negative z, so the second row is the
    // nearer one. The order of the names matters: index 7, "watermelon_half", lands at x = 0, z =
    // -0.4, straight before "watermelon" at index 2.
    for (int i = 0; i < std::ssize(kModels); ++i) {
        const Asset<Model> model("models/" + std::string(kModels[i]));
        ASSERT_TRUE(model) << kModels[i];
        // The whole ones behind, turned a little, and the halves before them, showing their cut.
        const bool half = std::string_view(kModels[i]).ends_with("_half");
        const Vec3 at{(i % 5 - 2) * 1.6f, 0, i < 5 ? 1.6f : -0.4f};
        AddModel(shelf.Child(kModels[i]).SetLocalPosition(at).SetLocalEuler({half ? 15.f : 0, half ? 0 : 30.f, 0}),
                 model);
    }
    RunFrames(1);
    Save("models");
}

}  // namespace
}  // namespace orvanta::kit
