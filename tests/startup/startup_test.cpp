#include "core/bundles/bundle_unit.h"
#include "core/deployment.h"
#include "core/settings/edata.h"
#include "core/startup/loading.h"
#include "core/startup/startup_error.h"
#include "engine/base/log.h"
#include "engine/platform/application.h"
#include "engine/platform/files.h"
#include "engine/platform/preferences.h"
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
    // The 0 in `Sound_BG` gives way to the 0.4 kept in `Real_Sound_BG`. `Sound_Tips` has no
    // `Real_` partner here, so its 0.2 must be copied into one.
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
    // `Step(1)` gives 0.35, so at that pace the total of 4 steps below would come to 1.4; the
    // exact 1 there shows that the fill is capped.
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

TEST_F(Startup, TheCheckLinkSkipsTheEditionQueryAndNoLinksTokenIsLogged) {
    static std::string log;
    Log::Listen([](Log::Level, std::string_view line) { log += line; });
    UseOfflineEdition();
    options.arguments = {"other", "https://clinic.example/open?jwt=SECRET1&page", "orvanta://check?t=SECRET2&u=admin7"};
    Boot();
    EXPECT_EQ(Loading::softWareType, SoftwareType::CheckOnly);
    EXPECT_EQ(Loading::name_version, "");
    EXPECT_THAT(log, HasSubstr("user_account : admin7"));
    EXPECT_THAT(log, HasSubstr("args : other"));
    // The value after `jwt=` is masked, and `page`, which has no `=`, is masked whole.
    EXPECT_THAT(log, HasSubstr("args : https://clinic.example/open?jwt=***&***"));
    EXPECT_THAT(log, testing::Not(HasSubstr("SECRET")));
}

TEST_F(Startup, OnlyASoundDeepLinkRebuildsTheMainSceneForChecks) {
    Boot();
    // In turn: no `u`, a `t` without a value, and no `//` after the scheme. None may change the
    // software type.
    for (const char* link : {"orvanta://Check?t=1", "orvanta://Check?t&u=a", "orvanta:Check?t=1&u=a"})
        Application::deepLinkActivated(link);
    EXPECT_EQ(Loading::softWareType, SoftwareType::Online);

    // Scheme and host match in any case, `u=x=y` yields `x`, cut at its second `=`, and the extra
    // `more` is tolerated.
    Application::deepLinkActivated("ORVANTA://CHECK?t=1&u=x=y&more=z");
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
    // `UseCopyOfBundles` also turns the asset folder to the copy, so `Boot` meets the damaged
    // bundle and the original stays out of play.
    WriteFileAtomically(UseCopyOfBundles() / "txt_apidef.bundle", "not a bundle");
    EXPECT_THAT([this] { Boot(); }, ThrowsMessage<StartupError>(HasSubstr("txt_apidef.bundle")));
}

TEST_F(Startup, BadOptionsAndDeploymentsAreNamed) {
    const std::vector<std::string> commandLines[] = {
        {"--colour"},        {"--data"},         {"--size", "big"},     {"--size", "0x0"},
        {"--dpi", "0"},      {"--dpi", "1e-30"}, {"--dpi", "1e300"},    {"--dpi", "49.9"},
        {"--dpi", "1000.5"}, {"--dpi", "nan"},   {"--server", "clinic"}};
    // The error must name the option, the first word of each case. `nan` compares false with any
    // bound, so a check such as `dpi < 50 || dpi > 1000` would let it pass.
    for (const auto& words : commandLines)
        EXPECT_THAT([&] { Options::Parse(words); }, ThrowsMessage<StartupError>(HasSubstr(words[0])));
    EXPECT_EQ(Options::Parse({"--dpi", "50"}).dpi, 50);
    EXPECT_EQ(Options::Parse({"--dpi", "1000"}).dpi, 1000);

    const auto file = DataFolder() / "clinic.json";
    EXPECT_THAT([&] { Deployment::Load(file); }, ThrowsMessage<StartupError>(HasSubstr("clinic.json")));
    // Maps a file's text to what the error must mention. The second text is well-formed but nested
    // 75,000 deep, which could exhaust the stack of a recursive parser without a depth limit.
    const std::map<std::string, std::string> deployments = {
        {"[", "JSON object"},
        {std::string(75'000, '[') + std::string(75'000, ']'), "JSON object"},
        {R"({"serverURL": ""})", "serverURL"},
        {R"({"dpi": "high"})", "dpi"},
        {R"({"dpi": 0})", "dpi"},
        {R"({"dpi": 1e-30})", "dpi"},
        {R"({"dpi": 1e300})", "dpi"},
        {R"({"dpi": 1001})", "dpi"}};
    for (const auto& [text, named] : deployments) {
        WriteFileAtomically(file, text);
        EXPECT_THAT([&] { Deployment::Load(file); }, ThrowsMessage<StartupError>(HasSubstr(named)));
    }
    WriteFileAtomically(file, R"({"dpi": 224})");
    Deployment::Load(file);
    EXPECT_EQ(Deployment::dpi, 224);

    // A link to a device that never ends.
    std::filesystem::remove(file);
    // `create_symlink` fails on an existing path, hence the removal first. Reading to the end
    // would never finish, so the load has to give up by itself.
    std::filesystem::create_symlink("/dev/zero", file);
    EXPECT_THAT([&] { Deployment::Load(file); }, ThrowsMessage<StartupError>(HasSubstr("clinic.json")));
}

/// What lies in place of the preferences and of the settings.
struct Damage {
    const char* name;
    // A path under `/dev/` is laid as a link; any other word, such as "deep", only selects the
    // nested JSON. The same holds for `settings`.
    const char* preferences;
    const char* settings;
};

void PrintTo(const Damage& damage, std::ostream* out) { *out << damage.name; }

class DamagedFiles : public AppTest, public testing::WithParamInterface<Damage> {
protected:
    static void Lay(const std::filesystem::path& file, std::string_view damage) {
        std::filesystem::create_directories(file.parent_path());
        if (damage.starts_with("/dev/")) return std::filesystem::create_symlink(damage, file);
        constexpr size_t kDepth = 75'000;
        std::string nested;
        // Five characters open a level and one closes it, so with the inner `1` the file holds
        // 450,001 bytes of valid JSON.
        for (size_t level = 0; level < kDepth; ++level) nested += R"({"a":)";
        WriteFileAtomically(file, nested + "1" + std::string(kDepth, '}'));
    }
};

TEST_P(DamagedFiles, AreSetAsideAndTheStartGoesOn) {
    const auto preferences = DataFolder() / "preferences.json";
    Lay(preferences, GetParam().preferences);
    Lay(Edata::File(), GetParam().settings);
    Boot();
    EXPECT_TRUE(FindControl("SignIn"));
    EXPECT_EQ(Preferences::GetInt("best", 3), 3);
    EXPECT_EQ(Edata::GetData("lang", ""), "cn");
    Preferences::SetInt("best", 5);
    Preferences::Save();
    for (const std::filesystem::path& file : {preferences, Edata::File()}) {
        // The link test comes first because `file_size` follows links and has no meaningful answer
        // for a device. The bound tells the 450,001 bytes laid down from a small, freshly written
        // file.
        EXPECT_TRUE(std::filesystem::is_symlink(file.string() + ".damaged") ||
                    std::filesystem::file_size(file.string() + ".damaged") > 75'000)
            << file;
        EXPECT_TRUE(std::filesystem::is_regular_file(file)) << file;
    }
    EXPECT_EQ(Json::Parse(ReadFile(preferences).value_or(""))["best"].Int(), 5);
}

INSTANTIATE_TEST_SUITE_P(DeepOrEndless, DamagedFiles,
                         testing::Values(Damage{"deep_preferences_endless_settings", "deep", "/dev/zero"},
                                         Damage{"endless_preferences_deep_settings", "/dev/urandom", "deep"}),
                         [](const testing::TestParamInfo<Damage>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace orvanta
