#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/assets/text_asset.h"

namespace orvanta {

struct AudioClip;
struct Sprite;
class Archive;
class Template;
class Texture;

/// A bundle is missing or damaged. The message names the file and the remedy.
struct BundleError : std::runtime_error {
    BundleError(const std::filesystem::path& file, std::string_view problem);
};

/// A zip file of assets, made by the build (docs/assets.md). Opening reads only its index; an asset is decoded when it
/// is first asked for, is shared while anything holds it, and may outlive its bundle.
class Bundle {
public:
    static constexpr std::string_view kExtension = ".bundle";

    /// Throws `BundleError`. A file that is open already gives the same bundle.
    static std::shared_ptr<Bundle> Open(const std::filesystem::path& file);

    const std::filesystem::path& file() const;
    /// `T` is `Sprite`, `Texture`, `AudioClip` or `TextAsset`. Null when the bundle has no such asset, and when it is
    /// damaged, which is logged.
    template <class T>
    std::shared_ptr<T> Load(std::string_view name);
    /// The template registered under an asset path; empty when there is none.
    Template LoadTemplate(std::string_view assetPath) const;
    /// The names of the assets of all kinds that start with `prefix`, sorted.
    std::vector<std::string> Names(std::string_view prefix = {}) const;
    /// While it is set, the bundle holds every page that it loads, so that a picture that is shown again is still on
    /// the graphics device. A mounted bundle, which is a scene's own, does.
    void KeepPages(bool keep);
    /// While it keeps its pages, holds one of another bundle's too: a shared picture that its scene shows.
    void KeepPage(Asset<Texture> page);

private:
    enum class Kind { Page, Sprite, Audio, Text };
    struct Entry {
        std::string line;  ///< of the index
        std::weak_ptr<void> loaded;
    };

    explicit Bundle(const std::filesystem::path& file);
    template <class T, class Make>
    std::shared_ptr<T> Share(Kind kind, std::string_view name, Make make);
    std::shared_ptr<Texture> LoadPage(std::string_view name);

    std::shared_ptr<Archive> archive_;
    std::map<std::pair<Kind, std::string>, Entry> entries_;
    bool keepsPages_ = false;
    std::vector<Asset<Texture>> keptPages_;
};

template <>
std::shared_ptr<Sprite> Bundle::Load(std::string_view name);
template <>
std::shared_ptr<Texture> Bundle::Load(std::string_view name);
template <>
std::shared_ptr<AudioClip> Bundle::Load(std::string_view name);
template <>
std::shared_ptr<TextAsset> Bundle::Load(std::string_view name);

/// Where the built assets lie: "assets" beside the executable, with the bundles in "bundles" below it.
std::filesystem::path AssetFolder();
void SetAssetFolder(std::filesystem::path folder);

/// `FindAsset` searches the mounted bundles, the latest first, and then the shared ones. Those need no mounting: they
/// open by themselves when a search first reaches them. Mounting a bundle again moves it to the front.
void Mount(std::shared_ptr<Bundle> bundle);
void Unmount(const std::shared_ptr<Bundle>& bundle);
void UnmountAll();

/// The names that `FindAsset` knows and that start with `prefix`, sorted.
std::vector<std::string> AssetNames(std::string_view prefix);

template <class T>
std::vector<Asset<T>> FindAllAssets(std::string_view prefix) {
    std::vector<Asset<T>> all;
    for (const std::string& name : AssetNames(prefix))
        if (auto asset = FindAsset<T>(name)) all.emplace_back(std::move(asset));
    return all;
}

}  // namespace orvanta
