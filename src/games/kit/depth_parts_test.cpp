/*
 * Checks small parts of the kit in a booted app: which layer of a RandomPoint a tap reports, and
 * what a few show-and-hide components leave visible. The first test sends real taps through a
 * canvas of its own, while the second calls the components directly and looks at the nodes.
 */
#include "games/kit/fusion_components.h"
#include "games/kit/random_items.h"
#include "games/kit/random_point.h"
#include "tests/support/app_test.h"

namespace orvanta::kit {
namespace {

using DepthParts = AppTest;

TEST_F(DepthParts, APressReportsTheLastShownLayerWidenedByItsOffset) {
    Boot();
    auto& set = widgets::ScreenCanvas(Node::Create("Test")).Child("Set").Add<RandomPoint>();
    set.Add({.size = {600, 600}});
    set.Add({.size = {100, 100}, .offset = -8});
    set.Init(RandomPoint::FirstLayer::Normal);
    set.Add({.size = {600, 600}, .activeSelf = false});
    std::vector<int> hits;
    set.onLayerClick.Add([&hits](int layer) { hits.push_back(layer); });
    // Hides the roots that do not hold the set, so that nothing else takes the taps.
    for (Node root : World::roots()) root.SetActive(set.node().IsInside(root));

    // Offsets from the screen's centre. The small layer reaches 50 + 8 = 58 sideways but 50
    // upwards, so 56 across hits it, while 60 across and 56 up fall to the large one. 400 is
    // outside both.
    for (Vec2 point : {Vec2{56, 0}, Vec2{60, 0}, Vec2{0, 56}, Vec2{400, 0}}) Tap(point + Vec2{960, 540});
    EXPECT_THAT(hits, testing::ElementsAre(1, 0, 0));
}

TEST_F(DepthParts, SmallComponentsShowWhatTheyShould) {
    Boot();
    const Node root = Node::Create("Test");
    auto& few = root.Add<RandomItemShow>();
    few.list_gos = {root.Child("A"), root.Child("B").Hide()};
    few.RePlayShowItem(1);
    EXPECT_TRUE(root.Find("B").activeSelf());

    auto& help = root.Add<rhs_HelpCtrl>();
    help.go = [](Node) {};
    help.BtnHelpClick();
    const Node panel = help.currentGo.Hide();
    // The second click must bring back the panel made by the first.
    help.BtnHelpClick();
    EXPECT_TRUE(panel.activeSelf());

    const Node host = root.Child("Host").With<Button>().With<RegulationCon>();
    const Node old = host.Child("Old");
    host.Add<NewReplayeGame>().m = help.go;
    // Gives the replacement time to happen: the old child must be gone and one new child stand in
    // its place.
    Step(0.4f);
    EXPECT_TRUE(!old && host.childCount() == 1);
    for (const bool shown : {true, false}) {
        host.Get<Button>().Click();
        EXPECT_EQ(host.ChildAt(0).activeSelf(), shown);
    }
}

}  // namespace
}  // namespace orvanta::kit
