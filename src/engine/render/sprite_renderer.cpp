/*
 * Works out where a sprite lies and hands it to the draw list in the chosen mode. The rectangle is
 * kept unflipped; the bounds mirror its centre, while Emit puts the flip into the matrix.
 */
#include "engine/render/sprite_renderer.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/draw_list.h"

namespace orvanta {

Rect SpriteRenderer::unflippedRect() const {
    if (!sprite) return {};
    const Vec2 shown = drawMode == SpriteDrawMode::Simple ? sprite->size() : size;
    // The pivot lands on the origin: a 2 by 4 sprite with pivot (0.5, 0) starts at (-1, 0).
    return {-sprite->pivot * shown, shown};
}

Rect SpriteRenderer::localBounds() const {
    const Rect rect = unflippedRect();
    // Only the centre is mirrored, so the size stays positive: 0..2 flipped in x becomes -2..0.
    return Rect::Around(rect.center() * flip(), rect.size);
}

Rect SpriteRenderer::bounds() const {
    const Rect local = localBounds();
    const Mat4& toWorld = node().localToWorld();
    // Adds what both turned axes cover: a unit square at 45° is 0.71 + 0.71 = 1.41 wide.
    const Vec2 extent = glm::abs(Vec2(toWorld[0])) * local.size.x + glm::abs(Vec2(toWorld[1])) * local.size.y;
    return Rect::Around(node().ToWorld({local.center(), 0}), extent);
}

void SpriteRenderer::Emit(DrawList& list) {
    if (!sprite) return;
    const Mat4 toWorld = glm::scale(node().localToWorld(), Vec3(flip(), 1));
    const float unitsPerPixel = 1 / sprite->pixelsPerUnit;
    const Rect rect = unflippedRect();
    switch (drawMode) {
        case SpriteDrawMode::Simple: return list.AddSprite(toWorld, rect, *sprite, color, material.get());
        case SpriteDrawMode::Sliced:
            return list.AddSliced(toWorld, rect, *sprite, unitsPerPixel, color, material.get());
        case SpriteDrawMode::Tiled: return list.AddTiled(toWorld, rect, *sprite, unitsPerPixel, color, material.get());
    }
}

SpriteRenderer& AddSprite(Node node, Asset<Sprite> sprite, int order) {
    auto& renderer = node.Add<SpriteRenderer>();
    renderer.sprite = std::move(sprite);
    renderer.sortingOrder = order;
    return renderer;
}

}  // namespace orvanta
