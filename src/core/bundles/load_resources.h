#pragma once

#include <string_view>

#include "engine/assets/bundle.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"

namespace orvanta {

/// One shared asset by its name, null when it is absent, or all under a path.
struct LoadResources {
    static Asset<Sprite> LoadASprite(std::string_view name) { return FindAsset<Sprite>(name); }
    static Asset<Texture> LoadTexture2D(std::string_view name) { return FindAsset<Texture>(name); }
    static Asset<TextAsset> LoadATextAsset(std::string_view name) { return FindAsset<TextAsset>(name); }

    static auto LoadAdllSprite(std::string_view path) { return FindAllAssets<Sprite>(path); }
    static auto LoadAdllTexture2D(std::string_view path) { return FindAllAssets<Texture>(path); }
    static auto LoadAdllTextAsset(std::string_view path) { return FindAllAssets<TextAsset>(path); }
};

}  // namespace orvanta
