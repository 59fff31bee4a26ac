/*
 * Plays the game by tapping and checks how its difficulty follows finds and misses. Animals are
 * found nearest first, that is by ascending offset, so the most negative one is due. Both tests
 * compare against changeDisPix as it stands right after Enter, and measure the drawn picture as
 * well as the stored offsets.
 */
#include "near_to_far.h"

#include "core/server/game_param.h"
#include "tests/support/app_test.h"
#include "tests/support/disparity.h"
#include "tests/support/eyes.h"

namespace orvanta::near_to_far {
namespace {

class NearToFar : public AppTest {
protected:
    NearToFar() { options.size = Int2{1024, 768}; }

    static std::vector<Ref<SteroUI>> NearestFirst() {
        auto animals = The<ShaderController>().steroUIs;
        std::ranges::sort(animals, {}, [](const auto& animal) { return animal->offset; });
        return animals;
    }
    void PlaySet() {
        // The order is worked out once, before the first tap, so the loop keeps to it whatever the
        // taps change.
        for (const auto& animal : NearestFirst()) Tap(animal->node());
    }
    float NearestShown() {
        Step(1);
        return picture::MeasuredOffset(Shot(), ScreenPointOf(NearestFirst()[0]->node()), 40);
    }
};

TEST_F(NearToFar, ThreeSetsMakeItHarderAndTwoMissesEasier) {
    Enter("lts_zhaoyuanjin");
    const float start = QZController::changeDisPix;
    for (int set = 0; set < 3; ++set) PlaySet();
    EXPECT_EQ(Score(), 18);
    EXPECT_EQ(NearestShown(), -(start - 0.5f));
    SaveShot("lts_zhaoyuanjin");

    // The fourth in the order is a miss while the nearest is still to be found. The two misses
    // together move the picture by 1, from -(start - 0.5) to -(start + 0.5).
    for (int miss = 0; miss < 2; ++miss) Tap(NearestFirst()[3]->node());
    EXPECT_EQ(NearestShown(), -(start + 0.5f));
    PlaySet();
    EXPECT_EQ(NearestShown(), -start);
    // The misses cost no points: 18 and six more finds make 24.
    EXPECT_EQ(Score(), 24);

    ASSERT_TRUE(StepUntil([] { return Time::scale == 0; }, 180));
    EXPECT_TRUE(ShowsText("游戏结束"));
}

TEST_F(NearToFar, TheEmptyPlaceOfAFoundAnimalIsAMiss) {
    Enter("lts_zhaoyuanjin");
    const float start = QZController::changeDisPix;
    const Node nearest = NearestFirst()[0]->node();
    const Vec2 place = ScreenPointOf(nearest);
    Tap(nearest);
    // Noted after the find and before the misses. Both misses shift all pictures alike, so the
    // sorted order, and with it the index below, still fits.
    std::vector<float> offsets;
    for (const auto& animal : NearestFirst()) offsets.push_back(animal->offset);
    for (int tap = 0; tap < 2; ++tap) Tap(place);
    // Each tap pushes every picture, the found one too, a step further out.
    for (size_t i = 0; const auto& animal : NearestFirst())
        EXPECT_FLOAT_EQ(animal->offset, offsets[i++] - 2 * GameParam::stereopsis);
    EXPECT_EQ(Score(), 1);
    // And shows its cross there, as any miss does.
    Step(1);
    Tap(place);
    StepFrames(10);
    SaveShot("near_to_far_found_place");
    Node cross;
    for (const Node root : World::roots())
        if (root.name() == "Feedback") cross = root.Find("Canvas/Floater");
    ASSERT_TRUE(cross && cross.childCount() > 0) << "no sign";
    EXPECT_LT(glm::distance(ScreenPointOf(cross), place), 200) << "away from the place tapped";
    EXPECT_GT(eyes::SeenIn(*this, {cross}, 0).size.x, 50) << "by the left eye";
    EXPECT_GT(eyes::SeenIn(*this, {cross}, 2).size.x, 50) << "by the right eye";
    // The second miss also makes the next set a step easier.
    for (const auto& animal : NearestFirst())
        if (animal->node().activeSelf()) Tap(animal->node());
    // Three taps missed in this set, yet the next one opens just one step further out than the
    // first did.
    EXPECT_EQ(NearestShown(), -(start + GameParam::stereopsis));
}

}  // namespace
}  // namespace orvanta::near_to_far
