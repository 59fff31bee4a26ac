#include "treatment/scene_manager.h"

#include <set>

#include "core/bundles/bundle_unit.h"
#include "core/dialogs/message_box.h"
#include "core/gamepad/joystick_watcher.h"
#include "core/localisation/tips_controller.h"
#include "core/server/bll.h"
#include "core/settings/setting.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/platform/files.h"
#include "engine/platform/screen.h"
#include "engine/platform/window.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "mainscene/frame/ui_frame.h"
#include "treatment/game_sound_controller.h"
#include "treatment/qz_controller.h"
#include "treatment/treat_manager.h"

namespace orvanta {
namespace {

constexpr char kWide[] = "16_9/", kNarrow[] = "4_3/";
constexpr float kWideAspect = 1.78f, kNarrowAspect = 1.33f;

Template mainscene_proto;
std::shared_ptr<Bundle> gameBundle;
/// Objects with this id or a higher one were made during the game.
uint64_t firstGameObject = 0;

bool HasAspectVariants(std::string_view name) { return name == "sjjx_dazhuankuai" || name == "stardetective"; }

std::string TemplatePath(std::string_view variant, std::string_view name) {
    return fmt::format("Assets/Res/Prefabs/Scenes/{}{}.prefab", variant, name);
}

/// A missing or damaged asset is being dealt with at the end of this frame.
bool assetFailurePending = false;
/// Those that have been shown outside a game, each once.
std::set<std::string> toldOutsideGames;

/// A game that lacks a picture, a sound or a level cannot be trained with: the clock stops, the patient is told and
/// taken back to the game list. A round that was trained until then goes out as it stands, with its score; one that
/// failed as it started sends nothing.
void OnMissingAsset(const std::string& path) {
    // The game gets no further hook in this frame: what it would do with what it could not read is undefined.
    if (SceneManager::game_root) SceneManager::game_root.Hide();
    if (std::exchange(assetFailurePending, true)) return;
    World::AtEndOfFrame([path] {
        assetFailurePending = false;
        const bool inGame = static_cast<bool>(SceneManager::game_root);
        if (!inGame && !toldOutsideGames.insert(path).second) return;
        if (inGame) {
            QZController::StopTime();
            TreatManager::HandInTrainedRound();
            // Taken from the way back, so that the main scene finds no game to hand in again.
            SceneManager::AbandonGame();
            TreatManager::BackToMain();
        }
        MessageBox::ShowMessageBox(Tr("加载资源出错，请重新安装客户端") + " : " + path, {}, {},
                                   MessageBox::Style::OKAndClose);
    });
}

/// A game whose start fails, before it has shown its frame, leaves no way out: it ends as one that lacks an asset.
void OnHookFault() {
    if (SceneManager::game_root && QZController::UI && !QZController::UI->node().activeSelf())
        OnMissingAsset(SceneManager::get_scene_path(SceneManager::currentSceneInfo.prefabName));
}

void MakeCurrent(SceneInfo scene) {
    SceneManager::lastSceneInfo = std::exchange(SceneManager::currentSceneInfo, std::move(scene));
}

/// `instance` is set before the scene's components are created, so that they can read it.
void BuildScene(const Template& scene, Node root, Node& instance) {
    Node::Instantiate(scene, root, [&instance](Node made) { instance = made.SetName("main"); });
}

}  // namespace

RegisterScene::RegisterScene(std::string_view prefabName, const std::function<void(Node)>& build) {
    if (!HasAspectVariants(prefabName)) {
        RegisterTemplate(TemplatePath("", prefabName), build);
        return;
    }
    for (const char* variant : {kWide, kNarrow}) RegisterTemplate(TemplatePath(variant, prefabName), build);
}

void SceneManager::LoadScene(std::string sceneName) {
    TipsController::StopPlay();
    if (sceneName == kMainScene) return load_main();
    if (const auto scene = BLL::GetSceneInfo(sceneName)) load_other(*scene);
}

void SceneManager::BackToMain() { TreatManager::BackToMain(); }

void SceneManager::load_main() {
    MissingAssets::onReport = OnMissingAsset;
    HookFaults::onFault = OnHookFault;
    unload_current_scence();
    MakeCurrent(mainSceneInfo);
    if (mainscene_loaded) {
        mainscene_root.Show();
        return;
    }
    mainscene_proto = BundleUnit::LoadTemplate(Setting::pathMainScene);
    if (mainscene_proto) reload_main();
}

Routine SceneManager::load_main_async() {
    if (!mainscene_loaded) {
        co_await BundleUnit::LoadBundleRequest(Setting::pathMainScene);
        if (!BundleUnit::bundle) co_return;
    }
    load_main();
}

void SceneManager::reload_main() {
    // The root is kept: a new one, made while a game runs, would be swept away with that game.
    if (!mainscene_root) mainscene_root = Node::Create(mainSceneInfo.sceneName);
    mainscene_curr.DestroyNow();
    BuildScene(mainscene_proto, mainscene_root.Show(), mainscene_curr);
    mainscene_loaded = true;
}

void SceneManager::UnloadMainScene() {
    BundleUnit::loadedBundles.clear();
    mainscene_root.DestroyNow();
    mainscene_loaded = false;
    TreatManager::IsLogin = false;
}

void SceneManager::load_other(SceneInfo scene) {
    const bool wasInGame = static_cast<bool>(game_root);
    unload_current_scence();

    // The template comes first, so that a failure leaves the game list as it is and no record of a game never played.
    const std::string path = get_scene_path(scene.prefabName);
    Log::Info("加载场景:" + path);
    const Template game = BundleUnit::LoadTemplate(path);
    if (!game) {
        if (wasInGame) BackToMain();
        return;
    }
    gameBundle = BundleUnit::LoadBundleWithBundleName(BundleUnit::GetBundleNames(path));
    Mount(gameBundle);

    JoystickWatcher::RemovAllAction();
    mainscene_root.Hide();
    MakeCurrent(std::move(scene));
    TreatManager::ForgetCheckResult();
    TreatManager::BeginRound();
    QZController::UI->SetState();

    firstGameObject = World::nextId();
    game_root = Node::Create(currentSceneInfo.prefabName).With<GameSoundController>();
    Time::RestartSceneClock();
    SeedRandomFor(currentSceneInfo.prefabName);
    BuildScene(game, game_root, game_curr);
}

void SceneManager::unload_current_scence() {
    if (!gameBundle) return;
    // Forgotten first, because the game's last hooks may call in here again.
    const auto bundle = std::exchange(gameBundle, nullptr);
    game_root.DestroyNow();
    World::DestroyRootsSince(firstGameObject);
    Unmount(bundle);
    BundleUnit::UnLoadBundleWithBundleName(bundle->file().filename());
    // Once the scene's pictures have gone with the frame.
    World::AtEndOfFrame(Window::GiveBackFreedMemory);
}

void SceneManager::AbandonGame() {
    if (!game_root) return;
    QZController::UI->ResetValue();
    unload_current_scence();
    MakeCurrent(mainSceneInfo);
}

Node SceneManager::LoadSceneAssets(std::string_view assetName) {
    Log::Info(fmt::format("LoadSceneAssets ---- {}", assetName));
    // A piece has no bundle of its own: its pictures lie in its scene's.
    const std::string path =
        fmt::format("Assets/Res/Prefabs/Other/{}/{}.prefab", currentSceneInfo.sceneName, assetName);
    if (const Template piece = FindTemplate(path)) return Node::Instantiate(piece, game_root);
    Log::Fault("LoadAsset Exception : " + path);
    return {};
}

void SceneManager::unload_current_scence_assets() {
    Log::Info("unload_current_scence_assets ---- start ");
    for (const std::string& name : std::exchange(game_ab_list, {})) BundleUnit::UnLoadBundleWithBundleName(name);
    Log::Info("unload_current_scence_assets ---- finish ");
}

std::string SceneManager::get_scene_path(std::string_view name) {
    if (name == "visualchack") name = "visualchack1";
    if (!HasAspectVariants(name)) return TemplatePath("", name);
    const bool wide = std::abs(kWideAspect - Screen::aspect()) < std::abs(kNarrowAspect - Screen::aspect());
    return TemplatePath(wide ? kWide : kNarrow, name);
}

std::string SceneManager::GetPersistentPath() { return DataFolder().string() + "/LumiflexV2/"; }

std::string SceneManager::GetSceneAssetsPath() { return GetPersistentPath() + "Scenes"; }

std::string SceneManager::GetCurrentSceneAssetsPath() {
    return GetSceneAssetsPath() + "/" + currentSceneInfo.sceneName;
}

std::string SceneManager::GetStreamingAssetPath() { return "jar:file://" + ProgramFolder().string() + "!/assets"; }

}  // namespace orvanta
