// Which bundles a search by name goes through.

#include <utility>

#include "engine/assets/bundle.h"
#include "engine/audio/audio_clip.h"
#include "engine/base/log.h"
#include "engine/render/sprite.h"
#include "engine/scene/world.h"

namespace orvanta {
namespace {

struct SharedBundle {
    std::string name;
    bool tried = false;
    std::shared_ptr<Bundle> bundle;
};

struct Library {
    std::filesystem::path folder = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "assets";
    std::vector<std::shared_ptr<Bundle>> mounted;  ///< the latest first
    /// In the order of searching: speech, which has the longest index, comes last.
    std::vector<SharedBundle> shared = {{"atlas_high_commons0"},
                                        {"atlas_high_commons2"},
                                        {"atlas_high_scenes_mainscene_0"},
                                        {"atlas_high_scenes_mainscene_2"},
                                        {"resources"},
                                        {"backdrops"},
                                        {"sounds"},
                                        {"speech"}};
};

Library& library() {
    static Library instance;
    return instance;
}

/// Null when it cannot be opened, which is logged once.
Bundle* Opened(SharedBundle& shared) {
    if (!std::exchange(shared.tried, true)) {
        try {
            shared.bundle = Bundle::Open(AssetFolder() / "bundles" / (shared.name + std::string(Bundle::kExtension)));
        } catch (const BundleError& error) {
            Log::Error(error.what());
        }
    }
    return shared.bundle.get();
}

/// Goes on until `visit` returns true.
void Search(const std::function<bool(Bundle&)>& visit) {
    for (const auto& bundle : library().mounted)
        if (visit(*bundle)) return;
    for (SharedBundle& shared : library().shared)
        if (Bundle* bundle = Opened(shared); bundle && visit(*bundle)) return;
}

template <class T>
std::shared_ptr<T> Find(std::string_view name) {
    std::shared_ptr<T> asset;
    Search([&](Bundle& bundle) {
        asset = bundle.Load<T>(name);
        return asset != nullptr;
    });
    return asset;
}

}  // namespace

std::filesystem::path AssetFolder() { return library().folder; }

void SetAssetFolder(std::filesystem::path folder) {
    library().folder = std::move(folder);
    for (SharedBundle& shared : library().shared) shared = {shared.name};
}

void Mount(std::shared_ptr<Bundle> bundle) {
    if (!bundle) return;
    std::erase(library().mounted, bundle);
    bundle->KeepPages(true);
    library().mounted.insert(library().mounted.begin(), std::move(bundle));
}

void Unmount(const std::shared_ptr<Bundle>& bundle) {
    if (std::erase(library().mounted, bundle) == 0) return;
    // Kept to the end of the frame: a scene that is loaded again at once, as in a replay, then finds its pictures as
    // its last run left them, on the graphics device.
    World::AtEndOfFrame([kept = bundle] {
        if (std::ranges::find(library().mounted, kept) == library().mounted.end()) kept->KeepPages(false);
    });
}

void UnmountAll() { library().mounted.clear(); }

std::vector<std::string> AssetNames(std::string_view prefix) {
    std::set<std::string> names;
    Search([&](Bundle& bundle) {
        for (std::string& name : bundle.Names(prefix)) names.insert(std::move(name));
        return false;
    });
    return {names.begin(), names.end()};
}

template <>
std::shared_ptr<Sprite> FindAsset(std::string_view name) {
    std::shared_ptr<Sprite> sprite = Find<Sprite>(name);
    // The running scene holds the shared pages that it shows as it holds its own, so that a picture which leaves the
    // screen for a while, as the games kit's digits do when a board empties, is not decoded and handed to the device
    // again when it comes back.
    if (sprite && !library().mounted.empty()) library().mounted.front()->KeepPage(sprite->texture);
    return sprite;
}

template <>
std::shared_ptr<Texture> FindAsset(std::string_view name) {
    return Find<Texture>(name);
}

template <>
std::shared_ptr<AudioClip> FindAsset(std::string_view name) {
    return Find<AudioClip>(name);
}

template <>
std::shared_ptr<TextAsset> FindAsset(std::string_view name) {
    return Find<TextAsset>(name);
}

}  // namespace orvanta
