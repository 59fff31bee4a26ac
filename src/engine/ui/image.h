#pragma once

#include "engine/assets/asset.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout.h"

namespace orvanta {

/// A sprite that fills its object's rectangle; without one, a plain rectangle.
class Image : public Graphic, public Measurable {
public:
    enum class Type { Simple, Sliced, Tiled, Filled };
    /// Where the filled part starts. The round ones sweep from twelve o'clock.
    enum class Fill { FromLeft, FromRight, FromBottom, FromTop, Clockwise, CounterClockwise };

    Image() = default;
    explicit Image(Asset<Sprite> picture, Color tint = colors::kWhite) : sprite(std::move(picture)) { color = tint; }

    Asset<Sprite> sprite;
    Type type = Type::Simple;
    /// For simple and filled images.
    bool preserveAspect = false;
    /// Canvas units for a pixel of a sliced image's border, or of a tile.
    float borderScale = 1;
    Fill fill = Fill::FromLeft;
    float fillAmount = 1;

    /// Gives the object the size of the sprite.
    void SetNativeSize();

    void Paint(Painter& painter) const override;
    float PreferredSize(int axis) const override;
};

/// A texture, or a part of it, that fills its object's rectangle.
class RawImage : public Graphic {
public:
    Asset<Texture> texture;
    Rect uvRect{{0, 0}, {1, 1}};

    void SetNativeSize();

    void Paint(Painter& painter) const override;
};

}  // namespace orvanta
