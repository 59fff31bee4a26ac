#pragma once

#include "engine/anim/tween.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"

namespace orvanta {

enum class SpriteDrawMode { Simple, Sliced, Tiled };

/// Shows a sprite in the world.
class SpriteRenderer : public Renderer, public Tintable {
public:
    Asset<Sprite> sprite;
    Color color;
    bool flipX = false;
    bool flipY = false;
    SpriteDrawMode drawMode = SpriteDrawMode::Simple;
    /// In the object's own units, when sliced or tiled.
    Vec2 size{1, 1};

    /// What it covers in the object's own space; empty without a sprite.
    Rect localBounds() const;
    /// The upright box around it in the world's x and y.
    Rect bounds() const;

    Color tint() const override { return color; }
    void SetTint(Color tint) override { color = tint; }
    void Emit(DrawList& list) override;

private:
    Rect unflippedRect() const;
    Vec2 flip() const { return {flipX ? -1 : 1, flipY ? -1 : 1}; }
};

/// For templates: `AddSprite(root.Child("Leaf").At(1, 2), "leaf", 3).color = ...`.
SpriteRenderer& AddSprite(Node node, Asset<Sprite> sprite, int order = 0);

}  // namespace orvanta
