/*
 * Loads real and broken scenes through load_other and checks what is left behind: the roots in the
 * world, the loaded bundles, the scene shown, the message boxes and the game records on the
 * server. Small templates registered here stand for games, and a fixture gives them bundles and
 * opens the game list before each loading test. The last test needs no app and checks only how a
 * scene's path is chosen.
 */
#include "treatment/scene_manager.h"

#include "core/bundles/bundle_unit.h"
#include "engine/base/log.h"
#include "engine/platform/application.h"
#include "engine/platform/screen.h"
#include "engine/scene/time.h"
#include "tests/support/app_test.h"
#include "treatment/qz_controller.h"

namespace orvanta {
namespace {

void Litter(Node root) {
    root.Child("Board");
    // It has no parent, so destroying the game root does not reach it; only the sweep of roots
    // made since the game began does.
    Node::Create("Stray");
}

const RegisterScene kLitter("litter", Litter);

/// A game whose start fails before it shows the frame, and one that fails once it has.
struct FailingStart : Component {
    bool framed = false;
    void OnStarted() override {
        // InitUI shows the frame before the throw, which is what OnHookFault looks at when it
        // decides whether to end the game.
        if (framed) QZController::InitUI();
        throw std::runtime_error("the start failed");
    }
};

const RegisterScene kFailing("failing", [](Node root) { root.Add<FailingStart>(); });
const RegisterScene kFramedFailing("framed_failing", [](Node root) { root.Add<FailingStart>().framed = true; });

class SceneLoading : public AppTest {
protected:
    void SetUp() override {
        const auto bundles = UseCopyOfBundles();
        // Each name here gets a bundle that can be opened. "templateless" has no template
        // registered to go with it, and "bundleless" lacks even the bundle, so the two fail at
        // different points.
        for (const char* bundle : {"prefabs_scenes_litter.bundle", "prefabs_scenes_templateless.bundle",
                                   "prefabs_scenes_failing.bundle", "prefabs_scenes_framed_failing.bundle"})
            std::filesystem::copy_file(bundles / "txt_apidef.bundle", bundles / bundle);
        Login();
        OpenGameList(0);
    }

    void Load(const std::string& name) {
        // LoadScene would look the name up in the stage's list and ignore these, so the scene goes
        // straight to load_other.
        SceneManager::load_other({.sceneName = name, .sceneType = SceneType::Train, .prefabName = name});
        Settle();
    }
};

TEST_F(SceneLoading, AGameLeavesNothingBehind) {
    const size_t roots = World::roots().size();
    Load("litter");
    const Node first = World::Find("litter/main/Board");
    ASSERT_TRUE(first);
    EXPECT_FALSE(SceneManager::mainscene_root.active());

    Step(1);
    const float secondLoad = Time::elapsed();
    Load("litter");
    EXPECT_FALSE(first);
    // The two extra roots are the second game's "litter" and its "Stray"; those of the first game
    // are gone.
    EXPECT_EQ(World::roots().size(), roots + 2);
    EXPECT_LE(Time::sinceSceneLoad(), Time::elapsed() - secondLoad + 1e-3f)
        << "the scene clock starts again with each game";

    SceneManager::BackToMain();
    Settle();
    EXPECT_EQ(SceneName(), "mainscene");
    EXPECT_EQ(SceneManager::lastSceneInfo.sceneName, "litter");
    EXPECT_EQ(World::roots().size(), roots);
    EXPECT_FALSE(BundleUnit::loadedBundles.contains("prefabs_scenes_litter.bundle"));
    EXPECT_EQ(server().GameRecords().size(), 1u);
}

TEST_F(SceneLoading, ASceneThatCannotBeLoadedSaysSoAndLeavesTheGameList) {
    for (const char* name : {"bundleless", "templateless"}) {
        Load(name);
        Step(0.5f);
        EXPECT_TRUE(ShowsText("加载资源出错，请重新安装客户端 : ")) << name;
        CloseBoxes();
        EXPECT_TRUE(World::Find("GameList")) << name;
    }
    // The template is loaded before BeginRound, so a failed load starts no round.
    EXPECT_THAT(server().GameRecords(), testing::IsEmpty());

    Load("litter");
    // This time a game was running and has been unloaded, so load_other itself must go back to the
    // main scene.
    Load("bundleless");
    EXPECT_TRUE(World::Find("GameList"));
    EXPECT_EQ(SceneName(), "mainscene");
}

TEST_F(SceneLoading, AGameWhoseStartFailsBeforeItsFrameShowsSaysSoAndLeavesTheGameList) {
    Load("failing");
    Step(0.5f);
    EXPECT_TRUE(ShowsText("加载资源出错，请重新安装客户端 : "));
    EXPECT_THAT(Log::TakeFaults(), testing::ElementsAre(testing::HasSubstr("the start failed")));
    CloseBoxes();
    EXPECT_TRUE(World::Find("GameList"));
    EXPECT_EQ(SceneName(), "mainscene");
    EXPECT_THAT(server().GameRecords(), testing::IsEmpty());

    // Once the frame shows, the frame's own way out is there.
    Load("framed_failing");
    Step(0.5f);
    EXPECT_FALSE(ShowsText("加载资源出错，请重新安装客户端 : "));
    EXPECT_EQ(SceneName(), "framed_failing");
    EXPECT_THAT(Log::TakeFaults(), testing::SizeIs(1));
}

TEST_F(SceneLoading, TheCheckLinkEndsARunningGame) {
    Load("litter");
    Application::deepLinkActivated("orvanta://Check?t=1&u=demo");
    Settle();
    EXPECT_FALSE(World::Find("Stray"));
    EXPECT_TRUE(World::Find("GameList"));
    EXPECT_EQ(SceneName(), "mainscene");
}

TEST(ScenePath, FollowsTheAliasAndTheScreensAspect) {
    EXPECT_EQ(SceneManager::get_scene_path("visualchack"), "Assets/Res/Prefabs/Scenes/visualchack1.prefab");
    // At a height of 1080, 1728 gives an aspect of 1.6, which is 0.18 from 1.78 but 0.27 from
    // 1.33, so the wide variant wins.
    for (const auto& [width, variant] : std::map<int, std::string>{{1920, "16_9"}, {1728, "16_9"}, {1440, "4_3"}}) {
        Screen::width = width;
        EXPECT_EQ(SceneManager::get_scene_path("stardetective"),
                  "Assets/Res/Prefabs/Scenes/" + variant + "/stardetective.prefab");
    }
}

}  // namespace
}  // namespace orvanta
