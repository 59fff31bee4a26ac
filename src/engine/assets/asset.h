#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/scene/handle.h"

namespace orvanta {

/// Looks a name up in the open bundles: the running scene's first, then the shared ones. Null when there is none.
/// Specialised for each kind of asset.
template <class T>
std::shared_ptr<T> FindAsset(std::string_view name);

/// Whoever must know of an asset that is missing, or whose bytes fail to read or decode. The engine itself only logs
/// it as a fault; what the patient sees is the application's to decide.
struct MissingAssets {
    static inline std::function<void(const std::string& path)> onReport;
};

/// An asset that is there but does not hold together, such as a level file with a row that does not read. Where it
/// leaves a hook, routine or handler, the guard around those logs it and tells `MissingAssets::onReport`.
struct DamagedAsset : std::runtime_error {
    DamagedAsset(std::string asset, const std::string& message)
        : std::runtime_error(message), asset(std::move(asset)) {}
    std::string asset;
};

namespace detail {
/// Logs the fault and tells `MissingAssets::onReport`.
void ReportMissingAsset(std::string_view path, std::string_view problem = "missing asset");
}  // namespace detail

/// A shared picture, sound or the like. It converts from its name, so `image.sprite = "leaf"` loads it; a name that
/// no open bundle has is a fault and gives an empty asset.
template <class T>
class Asset {
public:
    Asset() = default;
    Asset(std::nullptr_t) {}
    Asset(std::shared_ptr<T> asset) : asset_(std::move(asset)) {}
    Asset(std::string_view name) : asset_(FindAsset<T>(name)) {
        if (!asset_) detail::ReportMissingAsset(name);
    }
    Asset(const char* name) : Asset(std::string_view(name)) {}
    Asset(const std::string& name) : Asset(std::string_view(name)) {}

    explicit operator bool() const { return asset_ != nullptr; }
    T* get() const { return asset_.get(); }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!asset_) detail::ThrowEmptyHandle();
        return *asset_;
    }
    bool operator==(const Asset&) const = default;

private:
    std::shared_ptr<T> asset_;
};

}  // namespace orvanta
