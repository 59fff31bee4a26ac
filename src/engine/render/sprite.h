#pragma once

#include <memory>
#include <string>

#include "engine/render/texture.h"

namespace orvanta {

/// A named part of a texture, with its size in the world.
struct Sprite {
    static constexpr float kPixelsPerUnit = 100;

    std::string name;
    Asset<Texture> texture;
    /// In the texture's pixels, from its bottom left.
    Rect rect;
    /// As a share of `rect`.
    Vec2 pivot{0.5f, 0.5f};
    float pixelsPerUnit = kPixelsPerUnit;
    /// The pixels at the left, bottom, right and top that keep their size when the sprite is sliced.
    Vec4 border{0};

    /// A sprite of a whole texture.
    static std::shared_ptr<Sprite> Of(Asset<Texture> texture, Vec2 pivot = {0.5f, 0.5f},
                                      float pixelsPerUnit = kPixelsPerUnit) {
        return std::make_shared<Sprite>(
            Sprite{texture->name, texture, {{0, 0}, Vec2(texture->size())}, pivot, pixelsPerUnit});
    }

    /// In world units.
    Vec2 size() const { return rect.size / pixelsPerUnit; }
    /// `rect` in texture coordinates.
    Rect uv() const { return {rect.min / Vec2(texture->size()), rect.size / Vec2(texture->size())}; }
};

}  // namespace orvanta
