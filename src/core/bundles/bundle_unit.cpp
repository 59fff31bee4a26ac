/*
 * Turns asset paths into bundle file names, opens each bundle after those it depends on, and keeps
 * the open ones in `loadedBundles` by name. The blocking and the coroutine loaders follow the same
 * steps: look in the cache, take the dependencies from the manifest, open the file, store it. The
 * manifest is read on first need and shared by both. A failed open is logged and shown to the
 * user, and comes back as null; only `Init` turns it into an exception.
 */
#include "core/bundles/bundle_unit.h"

#include "core/dialogs/message_box.h"
#include "core/localisation/tips_controller.h"
#include "core/startup/startup_error.h"
#include "engine/base/json.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"

namespace orvanta {
namespace {

// Ends in a slash, so that cutting it off leaves a relative path whose bundle name does not start
// with an underscore.
constexpr std::string_view kAssetRoot = "Assets/Res/";
constexpr char kManifestBundle[] = "bundles";
constexpr const char* kStartAtlases[] = {"commons0", "commons2", "scenes_mainscene_0", "scenes_mainscene_2"};

/// From each bundle to all that it depends on; null until it has been read.
Json manifest;

std::filesystem::path FileOf(const std::string& name) { return AssetFolder() / "bundles" / name; }

// Reads the manifest if that has not happened yet, so the loaders work without a prior `Init`.
std::vector<std::string> DependenciesOf(const std::string& name) {
    BundleUnit::LoadManifest();
    std::vector<std::string> names;
    for (const Json& dependency : manifest[name].items()) names.push_back(dependency.Text());
    return names;
}

std::shared_ptr<Bundle> Cached(const std::string& name) {
    const auto found = BundleUnit::loadedBundles.find(name);
    return found == BundleUnit::loadedBundles.end() ? nullptr : found->second;
}

void TellUser(const std::string& path) {
    // Without a message box instance the failure is only in the log.
    if (!MessageBox::_instance) return;
    MessageBox::ShowMessageBox(Tr("加载资源出错，请重新安装客户端") + " : " + path, {}, {},
                               MessageBox::Style::OKAndClose);
}

std::shared_ptr<Bundle> OpenIntoCache(const std::string& name, std::string_view logPrefix) {
    const std::string file = FileOf(name);
    Log::Info(fmt::format("{}加载资源 : {}", logPrefix, file));
    try {
        // Opened before the map is touched: when this throws, no null entry is left behind, and a
        // later request tries the file again.
        const auto opened = Bundle::Open(file);
        Log::Info(fmt::format("{}加载资源完成 : {}", logPrefix, file));
        return BundleUnit::loadedBundles[name] = opened;
    } catch (const BundleError& error) {
        Log::Error(fmt::format("AssetBundle {} null: {}", name, error.what()));
        TellUser(file);
        return nullptr;
    }
}

}  // namespace

// Tries to open each bundle in the manifest except the prefabs and drops the result, so nothing
// enters `loadedBundles` here. The first failure ends the check.
void BundleUnit::Init() {
    LoadManifest();
    try {
        // Thrown inside the `try` so that a missing manifest also leaves as a `StartupError`.
        if (!manifest) throw BundleError(FileOf(kManifestBundle), "is missing or damaged");
        for (const auto& [name, dependencies] : manifest.members())
            if (!name.starts_with("prefabs_")) Bundle::Open(FileOf(name));
    } catch (const BundleError& error) {
        throw StartupError(error.what());
    }
}

// Does nothing once the manifest is held. A failure is logged and not thrown, and leaves
// `manifest` null, so the next call reads the file again.
void BundleUnit::LoadManifest() {
    if (manifest) return;
    Log::Info("LoadManifest !!! ");
    try {
        const Asset<TextAsset> list = Bundle::Open(FileOf(kManifestBundle))->Load<TextAsset>("AssetBundleManifest");
        manifest = Json::Parse(list->text);
    } catch (const std::exception&) {
        Log::Error("LoadManifest NULL AT --- " + FileOf(kManifestBundle).string());
    }
}

// Cuts off the root and the extension, then joins the folders with underscores in lower case:
// "Assets/Res/Prefabs/Other/my game/Hint Box.prefab" becomes "prefabs_other_my_game_hint_box" plus
// the bundle extension. A path outside the root gives an empty name too. The comparisons respect
// case, so they must come before `ToLower`.
std::string BundleUnit::GetBundleNames(std::string_view assetPath) {
    if (!assetPath.starts_with(kAssetRoot)) return {};
    std::filesystem::path path = assetPath.substr(kAssetRoot.size());
    if (path.string().starts_with("Images/")) return {};
    // Every file has a bundle of its own, but shaders share their folder's.
    path = path.string().starts_with("Shaders/") ? path.parent_path() : path.replace_extension();
    return ToLower(Replace(Replace(path.string(), "/", "_"), " ", "_")).append(Bundle::kExtension);
}

std::string BundleUnit::AtlasPath(std::string_view tag) {
    return fmt::format("{}Atlas/High/{}.spriteatlas", kAssetRoot, tag);
}

Template BundleUnit::LoadTemplate(std::string_view assetPath) {
    const auto holder = LoadBundleWithBundleName(GetBundleNames(assetPath));
    // `OpenIntoCache` has already reported a bundle that would not open; a second message would
    // repeat it.
    if (!holder) return {};
    Template found = holder->LoadTemplate(assetPath);
    if (!found) {
        LogMissingAsset(assetPath);
        TellUser(std::string(assetPath));
    }
    return found;
}

// Recurses through the dependencies before opening the bundle itself. A bundle enters the cache
// only after its dependencies, so the manifest must not contain a cycle. The result for a
// dependency is not looked at: if one fails, that is reported and the bundle is still opened.
std::shared_ptr<Bundle> BundleUnit::LoadBundleWithBundleName(const std::string& name) {
    if (auto cached = Cached(name)) return cached;
    for (const std::string& dependency : DependenciesOf(name)) LoadBundleWithBundleName(dependency);
    return OpenIntoCache(name, "");
}

// The coroutine counterpart of `LoadBundleWithBundleName`. It takes the name by value, because a
// reference could dangle once the routine is suspended. It returns no bundle; callers look it up
// in the cache afterwards.
Routine BundleUnit::LoadBundleWithBundleNameAsync(std::string name) {
    if (Cached(name)) co_return;
    const std::vector<std::string> dependencies = DependenciesOf(name);
    for (const std::string& dependency : dependencies) co_await LoadBundleWithBundleNameAsync(dependency);
    // Opening reads only an index, which is over sooner than a wait for the next frame.
    OpenIntoCache(name, "异步");
}

// Hands its result over in the static `bundle`, which each request overwrites, so read it before
// another request finishes.
Routine BundleUnit::LoadBundleRequest(std::string assetPath) {
    const std::string name = GetBundleNames(assetPath);
    co_await LoadBundleWithBundleNameAsync(name);
    bundle = Cached(name);
}

// Loads one atlas after the other. All that open stay in `loadedBundles`, while `bundle` ends up
// with the result for the last tag.
Routine BundleUnit::LoadAtlasAnsync() {
    for (const char* tag : kStartAtlases) co_await LoadBundleRequest(AtlasPath(tag));
}

// Ignores a name that is not loaded. The local pointer keeps the bundle alive until after the
// erase. Its dependencies stay in the cache, since other bundles may use them.
void BundleUnit::UnLoadBundleWithBundleName(const std::string& name) {
    const auto cached = Cached(name);
    if (!cached) return;
    Unmount(cached);
    loadedBundles.erase(name);
    Log::Info("Remove Bundle --- " + name);
}

void BundleUnit::LogMissingAsset(std::string_view assetPath) {
    Log::Error(fmt::format("LoadAsset Exception : {}", assetPath));
}

}  // namespace orvanta
