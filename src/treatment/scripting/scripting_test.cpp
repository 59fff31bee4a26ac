/*
 * Runs scripts in a booted application and judges them from outside: by the lines they log, the
 * text on screen, the state of components and single pixels. A test attaches a script to a node or
 * calls a treatment class, lets time pass with `Step`, then compares. The log listener and the
 * tests share one static list, `lines`. Steps last longer than the delays written in the scripts,
 * so a shorter one would miss what a script does late.
 */
#include "engine/base/log.h"
#include "engine/platform/application.h"
#include "engine/platform/files.h"
#include "engine/render/camera.h"
#include "engine/ui/image.h"
#include "tests/support/app_test.h"
#include "treatment/scene_manager.h"
#include "treatment/scripting/lua_components.h"
#include "treatment/treat_manager.h"

namespace orvanta {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Scripts : public AppTest {
protected:
    void SetUp() override {
        options.size = Int2{640, 360};
        Boot();
        // Errors and lines that begin with '>' are kept and the rest dropped, so a test can
        // compare the complete list. The listener captures nothing, which is why `lines` is
        // static.
        Log::Listen([](Log::Level level, std::string_view line) {
            if (level == Log::Level::Error || line.starts_with('>')) lines.emplace_back(line);
        });
    }

    static Asset<TextAsset> Code(std::string text) {
        return std::make_shared<TextAsset>(TextAsset{"test", std::move(text)});
    }
    static Node Run(std::string code) {
        return Node::Instantiate([&](Node node) { node.Add<LuaBehaviour>().scriptFile = Code(code); });
    }

    static inline std::vector<std::string> lines;
};

TEST_F(Scripts, AFileOfTheSceneGetsItsHooksItsSetsAndTheApplication) {
    // Written before the node below names it, by a path relative to the scene's assets.
    WriteFileAtomically(SceneManager::GetCurrentSceneAssetsPath() + "/lua/main.lua", R"(
        print("> chunk " .. tostring(colour))
        function Awake() print("> awake " .. colour) end
        function Start()
            TreatManager.LastGameScore = 7
            self.node:Child("dot"):AddComponent("Image").sprite = Resources.LoadSprite("ui/circle")
            Tween.New(self.node):Move(Vec3.New(3, 4, 0), 0.5)
            StartRoutine(self, function() WaitForSeconds(1); print("> waited " .. self.node.position.length) end)
        end
        function OnDestroy() print("> gone") end)");
    // The sets arrive between the chunk and `Awake`: the same global reads nil in the first and
    // red in the second.
    const Node node = Node::Instantiate([](Node root) {
        auto& host = root.Add<LuaBehaviour>();
        host.scriptPath = "lua/main.lua";
        host.behaviourSets = {{"colour", "red"}};
    });
    // Covers the tween of 0.5 seconds and the wait of 1. The node then stands at (3, 4, 0), whose
    // length is 5.
    Step(2.2f);
    EXPECT_EQ(Score(), 7);
    EXPECT_EQ(node.Find("dot").Get<Image>().sprite->name, "ui/circle");
    node.DestroyNow();
    EXPECT_THAT(lines, ElementsAre("> chunk nil", "> awake red", "> waited 5.0", "> gone"));
}

TEST_F(Scripts, AScriptThatErrsIsLoggedAndHarmsNothing) {
    const std::pair<const char*, const char*> kCases[] = {
        {"this is not Lua", "syntax error"},
        {"io.open('/etc/passwd')", "'io'"},
        {"dofile('/etc/passwd')", "'dofile'"},
        {"self.node.position = 'here'", "expected an object"},
        {"self.node:Find()", "too few arguments"},
        {"TreatManager.nothing = 1", "has no \"nothing\""},
        {"local n = Node.Create('n'); n:Destroy(); self:After(0.05, function() n.name = 'x' end)", "empty handle"},
        {"local t = self.node:Child('c'):AddComponent('Text'); t.node:Destroy(); self:After(0.05, function() t.text = "
         "'' end)",
         "is gone"},
    };
    for (const auto& [code, message] : kCases) {
        Run(code);
        Step(0.2f);
        // `exchange` empties the list for the next case, and a single matcher demands exactly one
        // logged line. The last two cases err only after 0.05 seconds, within the step.
        EXPECT_THAT(std::exchange(lines, {}), ElementsAre(HasSubstr(message))) << code;
    }
}

TEST_F(Scripts, TheDialogIsKeptButNotTheMeaningOfItsButtons) {
    TreatManager::BoxMsgQuite("提示：one 警告：two");
    Step(0.4f);
    // Held across both messages: the second must open this same dialog again, without the first
    // one's icon and Cancel button.
    const Node dialog = ComponentManager::compontents.at("debugger")->node();
    EXPECT_THAT(Texts(), testing::Contains("two"));
    EXPECT_EQ(dialog.Find("Image/Image/Icon").Get<Image>().sprite->name, "icons/warning");
    SaveShot("script_dialog");
    Tap("Cancel");
    EXPECT_FALSE(dialog.active());

    TreatManager::Box_Msg("plain");
    Step(0.4f);
    EXPECT_TRUE(dialog.active());
    EXPECT_FALSE(FindControl("Cancel") || dialog.Find("Image/Image/Icon").active());
    Tap("Sure");
    EXPECT_FALSE(dialog.active() || Application::quitRequested);
}

TEST_F(Scripts, TheTimerCountsAndEveryRankIsNew) {
    // 125 seconds are 2 * 60 + 5, hence 02:05 below.
    TreatManager::UseTime = 125;
    ComponentManager::LoadComponent("timer");
    const ScriptSets sets{{"names", script::List{std::string("Ann")}}, {"scores", script::List{int64_t{90}}}};
    EXPECT_NE(&ComponentManager::LoadComponent("rank", sets), &ComponentManager::LoadComponent("rank", sets));
    Step(0.4f);
    EXPECT_THAT(Texts(), testing::IsSupersetOf({"02:05", "1.  Ann  90"}));
    ComponentManager::HideTimer();
    EXPECT_FALSE(ShowsText("02:05"));
}

TEST_F(Scripts, TheImageHookChangesItsCamerasPicture) {
    SceneManager::mainscene_root.Hide();
    const Node node = Node::Create("lens");
    // White shows again once the hook is gone, so one pixel tells the two states apart.
    node.Add<Camera>().clearColor = colors::kWhite;
    auto& host = node.Add<LuaCompontent>();
    host.scriptFile = Code(R"(
        local red = Material.New()
        red:SetColor("_Color", Color.New(1, 0, 0, 1))
        function OnRenderImage(source, destination) RenderTexture.Blit(source, destination, red) end)");
    host.Init({});
    Step(0.1f, true);
    EXPECT_EQ(Shot().At(300, 200), (Pixel{255, 0, 0}));
    host.UnInit();
    Step(0.1f, true);
    EXPECT_EQ(Shot().At(300, 200), (Pixel{255, 255, 255}));
}

}  // namespace
}  // namespace orvanta
