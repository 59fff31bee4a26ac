#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/handle.h"

namespace orvanta {

/// Looks a name up in the open bundles: the running scene's first, then the shared ones. Null when there is none.
/// Specialised for each kind of asset.
template <class T>
std::shared_ptr<T> FindAsset(std::string_view name);

namespace detail {
void ReportMissingAsset(std::string_view name);
}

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
