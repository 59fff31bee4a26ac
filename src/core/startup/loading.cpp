#include "core/startup/loading.h"

#include "core/bundles/bundle_unit.h"
#include "core/deployment.h"
#include "core/dialogs/message_box.h"
#include "core/localisation/tips_controller.h"
#include "core/server/account_info.h"
#include "core/server/bll.h"
#include "core/settings/edata.h"
#include "core/settings/setting.h"
#include "core/startup/api_default_json.h"
#include "core/startup/check_link.h"
#include "engine/base/log.h"
#include "engine/platform/application.h"
#include "engine/scene/time.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "treatment/scene_manager.h"
#include "treatment/treat_manager.h"

namespace orvanta {
namespace {

/// The bar shows time, not progress: this much of it fills each second.
constexpr float kLoadingSpeed = 0.35f;
constexpr int kMaxMemoryCleanings = 200;

bool checkLinkTaken = false;

bool TakeCheckLink(std::string_view link) {
    const auto parsed = ParseCheckLink(link);
    if (!parsed) {
        Log::Error("The check-mode link needs two parameters, a token and an account");
        return false;
    }
    Log::Info("user_account : " + parsed->account);
    TreatManager::admin_acc = parsed->account;
    // Only in memory: the check-only mode's requests carry it, and nothing writes it anywhere.
    AccountInfo::AdminToken = parsed->token;
    Loading::softWareType = SoftwareType::CheckOnly;
    checkLinkTaken = true;
    return true;
}

const std::string& OrDefaultServer(const std::string& url) { return url.empty() ? Deployment::serverUrl : url; }

/// An asset is freed when its last user lets go, so only the bundles' indices are left to drop.
void ReleaseBundles() {
    BundleUnit::loadedBundles.clear();
    BundleUnit::bundle = nullptr;
}

}  // namespace

void Loading::OnCreated() {
    _Instance = this;
    Application::deepLinkActivated.Add(*this, [this](const std::string& url) { OnDeepLinkActivated(url); });
    Application::lowMemory.Add(*this, [this] { OnLowMemory(); });
    ResolveArgs(Application::arguments);
    Settings();
    ApiDefaultJson::Load();
    if (std::error_code ignored; !std::filesystem::exists(Edata::File(), ignored)) Edata::InitConfig();
}

void Loading::OnStarted() {
    if (IsGlobalVersion && Edata::GetData("init", "no") == "no") return InitConfig();
    InitScenec();
}

void Loading::OnFrame() {
    if (isLoading) slider->fillAmount = Clamp01(slider->fillAmount + Time::delta() * kLoadingSpeed);
}

void Loading::ResolveArgs(std::span<const std::string> args) {
    Log::Info(fmt::format("args length :{}", args.size()));
    for (const std::string& argument : args) {
        if (!IsCheckLink(argument)) {
            Log::Info("args : " + Loggable(argument));
        } else if (!TakeCheckLink(argument)) {
            return;
        }
    }
}

void Loading::Settings() {
    IsAgreeLicense = true;
    IsAndroid = true;
    IsGlobalVersion = Deployment::globalEdition;
    IsVKDVersion = Deployment::vkdEdition;
    IsNoLogoVersion = Deployment::noLogoEdition;
    IsV2GameSet = Deployment::v2GameSet;

    Setting::URLServerChina = Deployment::serverUrl;
    Setting::URLServerChinaIP = OrDefaultServer(Deployment::serverIpUrl);
    Setting::URLServerAfrica = OrDefaultServer(Deployment::africaServerUrl);
    if (IsNoLogoVersion) {
        Setting::URLServerChina = OrDefaultServer(Deployment::noLogoServerUrl);
        name_plateform = "nologo";
    } else if (IsVKDVersion) {
        Setting::URLServerChina = OrDefaultServer(Deployment::vkdServerUrl);
        name_plateform = "vkd";
    }
}

void Loading::InitConfig() { canvasInit.Show(); }

void Loading::InitScenec() {
    Setting::CurrentServerURL =
        IsGlobalVersion ? Edata::GetData("CurrentServerURL", Setting::URLServerChina) : Setting::URLServerChina;
    canvasInit.Hide();
    Setting::CurrentLang = Edata::GetData("lang", Setting::LangCN);
    Start(InitSceneAsync());
}

Routine Loading::InitSceneAsync() {
    BeginLoading();
    SceneManager::mainSceneInfo = {
        .sceneName = SceneManager::kMainScene, .sceneType = SceneType::Main, .treatmentType = TreatmentType::Main};
    TipsController::Load();

    if (softWareType != SoftwareType::CheckOnly) {
        text->text = Tr("正在加载版本信息...");
        co_await BLL::CheckVersion();
        // A link that came during the query holds over its answer.
        if (checkLinkTaken) softWareType = SoftwareType::CheckOnly;
        co_await Announce("正在加载图集...");
        co_await BundleUnit::LoadAtlasAnsync();
    }
    co_await Announce("正在加载主场景...");
    co_await SceneManager::load_main_async();
    EndLoading();
}

Routine Loading::Announce(const char* step) {
    text->text = Tr(step);
    co_await NextFrame();
}

void Loading::BeginLoading() {
    loading.Show();
    slider->fillAmount = 0;
    isLoading = true;
}

void Loading::EndLoading() {
    loading.Hide();
    slider->fillAmount = 0;
    isLoading = false;
}

void Loading::OnDeepLinkActivated(const std::string& url) {
    Log::Info("OnDeepLinkActivated!!");
    if (!IsCheckLink(url) || !TakeCheckLink(url) || !SceneManager::mainscene_loaded) return;
    SceneManager::AbandonGame();
    SceneManager::reload_main();
}

void Loading::OnLowMemory() {
    if (clear_memory_count >= kMaxMemoryCleanings) return;
    ReleaseBundles();
    ++clear_memory_count;
}

void Loading::CleanMemory() {
    ReleaseBundles();
    MessageBox::ShowMessageBox("已清理");
}

}  // namespace orvanta
