#include "core/bundles/bundle_unit.h"
#include "core/deployment.h"
#include "core/settings/edata.h"
#include "core/startup/loading.h"
#include "core/startup/startup_error.h"
#include "engine/base/log.h"
#include "engine/platform/application.h"
#include "engine/platform/files.h"
#include "engine/ui/image.h"
#include "mainscene/main_scene.h"
#include "tests/support/app_test.h"
#include "treatment/treat_manager.h"

namespace orvanta {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

using Startup = AppTest;

TEST_F(Startup, ReachesTheLoginAndRestoresTheChosenVolumes) {
    WriteFileAtomically(Edata::File(), R"({"Real_Sound_BG": "0.4", "Sound_BG": "0", "Sound_Tips": "0.2"})");
    Boot();
    EXPECT_EQ(Loading::softWareType, SoftwareType::Online);
    EXPECT_TRUE(FindControl("SignIn"));
    EXPECT_EQ(Edata::GetData("Sound_BG", ""), "0.4");
    EXPECT_EQ(Edata::GetData("Real_Sound_Tips", ""), "0.2");
}

TEST_F(Startup, TheBarFillsWithTimeAndStaysFull) {
    UseEnglish();
    Boot();
    Loading& boot = *Loading::_Instance;
    boot.BeginLoading();
    Step(1);
    EXPECT_NEAR(boot.slider->fillAmount, 0.35, 0.001);
    EXPECT_TRUE(ShowsText("Almost ready"));
    SaveShot("loading");
    Step(3);
    EXPECT_EQ(boot.slider->fillAmount, 1);
}

TEST_F(Startup, TheOfflineEditionOpensTheLobbyWithFiveTypes) {
    UseOfflineEdition();
    Boot();
    EXPECT_EQ(Loading::softWareType, SoftwareType::Offline);
    for (int stage = 0; stage < kStageCount; ++stage) EXPECT_TRUE(FindControl("Stage" + std::to_string(stage)));
}

TEST_F(Startup, AnEditionHasItsOwnServerAndPlatform) {
    Deployment::Parse(R"({"vkdEdition": true, "noLogoEdition": true, "noLogoServerUrl": ")" + server().url() + "\"}");
    options.server = "http://127.0.0.1:1/api/";
    Boot();
    EXPECT_EQ(server().requests().at(0).query.at("plateform"), "nologo");
}

TEST_F(Startup, TheCheckLinkSkipsTheEditionQueryAndIsNeverLogged) {
    static std::string log;
    Log::Listen([](Log::Level, std::string_view line) { log += line; });
    UseOfflineEdition();
    options.arguments = {"other", "orvanta://Check?t=SECRET&u=admin7"};
    Boot();
    EXPECT_EQ(Loading::softWareType, SoftwareType::CheckOnly);
    EXPECT_EQ(Loading::name_version, "");
    EXPECT_THAT(log, HasSubstr("user_account : admin7"));
    EXPECT_THAT(log, testing::Not(HasSubstr("SECRET")));
}

TEST_F(Startup, OnlyASoundDeepLinkRebuildsTheMainSceneForChecks) {
    Boot();
    for (const char* link : {"ORVANTA://Check?t=1&u=a", "orvanta://Check?t=1", "orvanta://Check?t&u=a"})
        Application::deepLinkActivated(link);
    EXPECT_EQ(Loading::softWareType, SoftwareType::Online);

    Application::deepLinkActivated("orvanta://Check?t=1&u=x=y&more=z");
    Settle();
    EXPECT_EQ(TreatManager::admin_acc, "x");
    EXPECT_EQ(MainScene::toState, MainScene::kGameList);
    EXPECT_EQ(World::FindAll<MainScene>().size(), 1u);
}

TEST_F(Startup, LowMemoryDropsTheBundlesAndTheApplicationGoesOn) {
    Boot();
    Application::lowMemory();
    EXPECT_THAT(BundleUnit::loadedBundles, testing::IsEmpty());
    Login();
    OpenGameList(0);
}

TEST_F(Startup, ADamagedBundleIsNamed) {
    WriteFileAtomically(UseCopyOfBundles() / "txt_apidef.bundle", "not a bundle");
    EXPECT_THAT([this] { Boot(); }, ThrowsMessage<StartupError>(HasSubstr("txt_apidef.bundle")));
}

TEST_F(Startup, BadOptionsAndDeploymentsAreNamed) {
    const std::vector<std::string> commandLines[] = {{"--colour"},      {"--data"},     {"--size", "big"},
                                                     {"--size", "0x0"}, {"--dpi", "0"}, {"--server", "clinic"}};
    for (const auto& words : commandLines)
        EXPECT_THAT([&] { Options::Parse(words); }, ThrowsMessage<StartupError>(HasSubstr(words[0])));

    const auto file = DataFolder() / "clinic.json";
    EXPECT_THAT([&] { Deployment::Load(file); }, ThrowsMessage<StartupError>(HasSubstr("clinic.json")));
    const std::map<std::string, std::string> deployments = {
        {"[", "JSON object"}, {R"({"serverURL": ""})", "serverURL"}, {R"({"dpi": "high"})", "dpi"}};
    for (const auto& [text, named] : deployments) {
        WriteFileAtomically(file, text);
        EXPECT_THAT([&] { Deployment::Load(file); }, ThrowsMessage<StartupError>(HasSubstr(named)));
    }
}

}  // namespace
}  // namespace orvanta
