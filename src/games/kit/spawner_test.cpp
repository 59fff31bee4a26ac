/*
 * Checks the spawner against game time that the tests run forward by hand. The fixture builds a
 * spawner whose box, scale and pause give results that can be worked out beforehand, and records
 * every copy through `onSpawned`. Each test sets the remaining fields before time runs, then
 * compares that record, the count of copies out and the nodes left in the scene.
 */
#include "games/kit/spawner.h"

#include <stdexcept>

#include "tests/support/world_test.h"

namespace orvanta::kit {
namespace {

class Spawning : public WorldTest {
protected:
    /// Copies of one template, of scale 2, in a box 4 wide and 2 high about (10, 0); a wave each second.
    Spawner& NewSpawner() {
        const Node root = Node::Create("Root");
        auto& spawner = root.Add<Spawner>();
        spawner.templates = {{"Balloon", [](Node node) { node.SetScale(2); }}};
        // Spans x from 8 to 12 and y from -1 to 1.
        spawner.box = root.Child("Box").At(10, 0).SetScale(Vec3{4, 2, 0});
        // Copies land beside the box under the spawner's own node, so `Shown` has to leave out
        // "Box" by name.
        spawner.into = root;
        // Equal ends leave nothing to chance: the waves come at 0, 1, 2 seconds and so on.
        spawner.pauseMin = spawner.pauseMax = 1;
        spawner.onSpawned.Add([this](Node copy) { spawned.push_back(copy); });
        return spawner;
    }
    static std::vector<Node> Shown(const Spawner& spawner) {
        std::vector<Node> shown;
        for (Node child : spawner.node().children())
            if (child.name() != "Box" && child.active()) shown.push_back(child);
        return shown;
    }

    std::vector<Node> spawned;
};

TEST_F(Spawning, SendsWavesInsideItsBoxUntilItsLimitIsOut) {
    Spawner& spawner = NewSpawner();
    spawner.perWave = 2;
    spawner.most = 5;
    spawner.scaleMin = 0.5f;
    RunSeconds(2.5f);
    ASSERT_EQ(spawned.size(), 5u) << "waves at 0, 1 and 2 seconds, the last cut short";
    EXPECT_EQ(spawner.out(), 5);
    for (Node copy : spawned) {
        EXPECT_TRUE(Rect::Around({10, 0}, {4, 2}).Contains(copy.position())) << copy.position().x;
        // The template's scale of 2 times a factor from 0.5 to 1.
        EXPECT_GE(copy.localScale().x, 1);
        EXPECT_LE(copy.localScale().x, 2);
    }
    RunSeconds(2);
    EXPECT_EQ(spawned.size(), 5u) << "a wave waits while all are out";
    spawner.Release(spawned[0]);
    // The pause ran out while the wave waited, so a single frame is enough.
    RunFrames(1);
    EXPECT_EQ(spawned.size(), 6u) << "and goes out as soon as one comes back";
}

TEST_F(Spawning, ReusesTheCopiesThatWentAndTheirTimesStartAnew) {
    Spawner& spawner = NewSpawner();
    spawner.waves = false;
    spawner.reuse = true;
    spawner.lifetime = 1;
    spawner.scaleMin = spawner.scaleMax = 1.5f;
    const Node first = spawner.Spawn();
    RunSeconds(0.6f);
    spawner.Release(first);
    EXPECT_FALSE(first.active());
    RunSeconds(0.2f);
    // At 0.8 s: this spawn is due to end at 1.8 s, though the first one was due at 1 s.
    EXPECT_EQ(spawner.Spawn(), first);
    // 2 x 1.5; multiplying the scale left by the first spawn would give 4.5.
    EXPECT_EQ(first.localScale().x, 3) << "of its own scale, not of the last";
    RunSeconds(0.5f);
    EXPECT_TRUE(first.active()) << "the first spawn's time is no longer its own";
    RunSeconds(0.6f);
    EXPECT_THAT(Shown(spawner), testing::IsEmpty());
    EXPECT_EQ(spawner.out(), 0);
    EXPECT_EQ(spawner.node().childCount(), 2) << "the box and the one copy";
}

TEST_F(Spawning, WithoutReuseCopiesAreDestroyedAndStrangersAreRefused) {
    Spawner& spawner = NewSpawner();
    spawner.waves = false;
    spawner.lifetime = 0.5f;
    const Node copy = spawner.Spawn(/*lowerBy=*/3);
    // The box's -1 to 1, lowered by 3, is -4 to -2.
    EXPECT_LT(copy.position().y, -2);
    RunSeconds(0.6f);
    EXPECT_FALSE(copy);
    EXPECT_EQ(spawner.out(), 0);
    EXPECT_THROW(spawner.Release(Node::Create("Stranger")), std::invalid_argument);

    spawner.templates.clear();
    EXPECT_FALSE(spawner.Spawn()) << "nothing to copy";
}

}  // namespace
}  // namespace orvanta::kit
