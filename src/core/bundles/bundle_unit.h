#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/assets/bundle.h"
#include "engine/scene/node.h"
#include "engine/scene/routine.h"

namespace orvanta {

/// Loads assets by their path, such as "Assets/Res/Txt/apidef.json", and keeps their bundles open.
struct BundleUnit {
    static inline std::map<std::string, std::shared_ptr<Bundle>> loadedBundles;
    /// The result of the last `LoadBundleRequest`; null when it failed.
    static inline std::shared_ptr<Bundle> bundle;

    /// Makes sure that the bundles which every screen needs can be opened. Throws `StartupError`.
    static void Init();
    static void LoadManifest();

    /// The file name of an asset's bundle; empty for the pictures that have none.
    static std::string GetBundleNames(std::string_view assetPath);
    static std::string AtlasPath(std::string_view tag);

    /// Null on failure, which is logged. A bundle that cannot be opened is also reported to the user.
    template <class T>
    static Asset<T> LoadBundle(std::string_view assetPath) {
        const auto holder = LoadBundleWithBundleName(GetBundleNames(assetPath));
        std::shared_ptr<T> asset = holder ? holder->Load<T>(assetPath) : nullptr;
        if (holder && !asset) LogMissingAsset(assetPath);
        return asset;
    }
    /// Empty on failure, which is reported to the user.
    static Template LoadTemplate(std::string_view assetPath);
    /// Opens what the bundle depends on first. Null on failure.
    static std::shared_ptr<Bundle> LoadBundleWithBundleName(const std::string& name);

    static Routine LoadBundleRequest(std::string assetPath);
    static Routine LoadBundleWithBundleNameAsync(std::string name);
    static Routine LoadAtlasAnsync();

    static void UnLoadBundleWithBundleName(const std::string& name);
    static void UnLoadBundle(std::string_view assetPath) { UnLoadBundleWithBundleName(GetBundleNames(assetPath)); }

private:
    static void LogMissingAsset(std::string_view assetPath);
};

}  // namespace orvanta
