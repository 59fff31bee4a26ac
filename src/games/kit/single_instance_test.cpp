/*
 * Checks that the shared instance is found, made or replaced as nodes come and go, and that the
 * music player starts a clip once at most. The instance reference is static, so the first test
 * destroys each node it used before the next lookup or the test's end.
 */
#include "games/kit/single_instance.h"

#include "tests/support/world_test.h"

namespace orvanta::kit {
namespace {

class Keeper : public SingletonBase<Keeper> {};

using SingleInstance = WorldTest;

TEST_F(SingleInstance, IsTheShownOneElseOneMadeForItAndOneThatWentCountsAsNone) {
    Keeper& shown = Node::Create("Scene").Add<Keeper>();
    EXPECT_EQ(&Keeper::Instance(), &shown);
    shown.node().DestroyNow();

    Keeper& made = Keeper::Instance();
    EXPECT_EQ(made.node().name(), "(MiniKit_)orvanta::kit::(anonymous namespace)::Keeper(_Singleton)");
    EXPECT_EQ(&Keeper::Instance(), &made) << "made once";
    made.node().DestroyNow();
}

TEST_F(SingleInstance, TheMusicPlayerStartsItsClipOnceAndLeavesASourceThatHasOne) {
    const Node player = Node::Create("Music").With<AudioSource>();
    MainAudio& music = player.Add<MainAudio>();
    music.PlayMusic("sfx/ding");
    AudioSource& source = player.Get<AudioSource>();
    EXPECT_TRUE(source.playing());
    EXPECT_TRUE(source.loop);
    source.Stop();
    // The first call kept the source, so this one returns at once, though the source is silent by
    // now.
    music.PlayMusic("sfx/ding");
    EXPECT_FALSE(source.playing()) << "once for each player";
    player.DestroyNow();

    const Node own = Node::Create("Own").With<AudioSource>();
    own.Get<AudioSource>().clip = "sfx/ding";
    MainAudio& template_ = own.Add<MainAudio>();
    // The source's own clip makes the call return before `PlayLoop`, so nothing starts.
    template_.PlayMusic("sfx/other");
    EXPECT_FALSE(own.Get<AudioSource>().playing()) << "the clip plays as the template set it";
    own.DestroyNow();

    Node::Create("Silent").Add<MainAudio>().PlayMusic("sfx/ding");  // no source: nothing happens
}

}  // namespace
}  // namespace orvanta::kit
