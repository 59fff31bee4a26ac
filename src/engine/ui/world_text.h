#pragma once

#include "engine/anim/tween.h"
#include "engine/render/renderer.h"
#include "engine/ui/text_block.h"

namespace orvanta {

/// A text among the sprites of the world. It is aligned on its object's position, or in its object's rectangle (in
/// world units) when that has a size.
class WorldText : public Renderer, public TextBlock, public Tintable {
public:
    explicit WorldText(std::string content = {}, float size = 36, Color tint = colors::kWhite);

    Color color;
    /// Font size, outline and shadow are in pixels, of which this many make a world unit.
    float pixelsPerUnit = 100;

    /// What the lines cover, in the object's own space.
    Rect bounds() const;

    Color tint() const override { return color; }
    void SetTint(Color tint) override { color = tint; }
    void Emit(DrawList& list) override;

private:
    Rect box() const;
};

}  // namespace orvanta
