/*
 * Draws a sprite, a texture or a plain rectangle into its object's box by adding to the painter's
 * draw list. `Image::Paint` settles sliced and tiled sprites first, then whole pictures, and last
 * the partly filled ones. A partial fill is worked out as a share of the unit square, and that
 * same share cuts both the box and the texture coordinates, so the picture is cropped rather than
 * squeezed.
 */
#include "engine/ui/image.h"

#include "engine/ui/painter.h"

namespace orvanta {
namespace {

/// The part of `whole` that `share` (0..1 either way) stands for.
Rect PartOf(const Rect& whole, const Rect& share) {
    return {whole.min + whole.size * share.min, whole.size * share.size};
}

/// The largest rectangle of the picture's shape inside `box`, held at the pivot.
Rect FitAspect(const Rect& box, Vec2 picture, Vec2 pivot) {
    // The smaller ratio wins, so neither side sticks out. A 50 by 50 picture in a 200 by 100 box
    // has ratios 4 and 2 and becomes 100 by 100; a pivot of 0.5 puts half of the spare 100 on its
    // left.
    const Vec2 size = picture * std::min(box.size.x / picture.x, box.size.y / picture.y);
    return {box.min + (box.size - size) * pivot, size};
}

// FromRight with 0.25 starts at x 0.75 and is 0.25 wide. The default stands for FromLeft; `Paint`
// handles the round fills before it calls this.
Rect StraightShare(Image::Fill fill, float amount) {
    switch (fill) {
        case Image::Fill::FromRight: return {{1 - amount, 0}, {amount, 1}};
        case Image::Fill::FromBottom: return {{0, 0}, {1, amount}};
        case Image::Fill::FromTop: return {{0, 1 - amount}, {1, amount}};
        default: return {{0, 0}, {amount, 1}};
    }
}

/// The centre of the unit square, then the points of its edge that a hand passes from twelve o'clock on.
std::vector<Vec2> SweptShare(bool clockwise, float amount) {
    constexpr float kEighth = 45;
    const float sweep = 360 * amount;
    std::vector<Vec2> fan{anchor::kCenter};
    // Steps of 45 degrees meet every corner of the square, so straight lines between the points
    // follow its edge. The last step is cut to the sweep: an amount of 0.3 is 108 degrees and
    // gives 0, 45, 90 and 108.
    for (float turned = 0; turned < sweep + kEighth; turned += kEighth) {
        const Vec2 hand = Heading(90 + std::min(turned, sweep) * (clockwise ? -1 : 1));
        // Stretches the hand until its longer component is 0.5, which is the edge. At 45 degrees,
        // (0.71, 0.71) becomes the corner offset (0.5, 0.5).
        fan.push_back(anchor::kCenter + hand * (0.5f / std::max(std::abs(hand.x), std::abs(hand.y))));
    }
    return fan;
}

void PaintFan(Painter& painter, const std::vector<Vec2>& fan, const Rect& box, const Rect& uv, Color color,
              Paint paint) {
    std::vector<Vertex> vertices;
    for (Vec2 share : fan) {
        const Vec3 world{painter.toWorld * Vec4{box.min + box.size * share, 0, 1}};
        vertices.push_back({world, uv.min + uv.size * share, color, share});
    }
    std::vector<uint32_t> indices;
    // Triangles share the centre, vertex 0: four points give {0, 1, 2} and {0, 2, 3}.
    for (uint32_t i = 2; i < fan.size(); ++i) indices.insert(indices.end(), {0, i - 1, i});
    painter.list.AddTriangles(vertices, indices, paint);
}

}  // namespace

void Image::SetNativeSize() {
    // Putting both anchors in one place stops the object from stretching with its parent.
    if (sprite) node().SetAnchors(node().anchorMin(), node().anchorMin()).Size(sprite->size() * Sprite::kPixelsPerUnit);
}

float Image::PreferredSize(int axis) const {
    if (!sprite) return 0;
    // The middle can shrink to nothing, so just the two borders on this axis count: 8 and 8 at a
    // scale of 2 ask for 32.
    if (type == Type::Sliced || type == Type::Tiled)
        return (sprite->border[axis] + sprite->border[axis + 2]) * borderScale;
    return sprite->size()[axis] * Sprite::kPixelsPerUnit;
}

void Image::Paint(Painter& painter) const {
    Rect box = node().rect();
    if (box.size.x <= 0 || box.size.y <= 0) return;
    const Color shade = color * painter.tint;
    DrawList& list = painter.list;

    if (sprite && type == Type::Sliced)
        return list.AddSliced(painter.toWorld, box, *sprite, borderScale, shade, painter.material);
    if (sprite && type == Type::Tiled)
        return list.AddTiled(painter.toWorld, box, *sprite, borderScale, shade, painter.material);
    if (sprite && preserveAspect) box = FitAspect(box, sprite->rect.size, node().pivot());

    // Qualified, because inside the class `Paint` names the method.
    const orvanta::Paint paint{sprite ? sprite->texture.get() : nullptr, painter.material};
    const Rect uv = sprite ? sprite->uv() : DrawList::WholeTexture();
    if (type != Type::Filled || fillAmount >= 1) {
        if (sprite) return list.AddSprite(painter.toWorld, box, *sprite, shade, painter.material);
        return list.AddRect(painter.toWorld, box, uv, shade, paint);
    }

    // Written as a negation so that a NaN amount also draws nothing.
    if (!(fillAmount > 0)) return;
    if (fill == Fill::Clockwise || fill == Fill::CounterClockwise)
        return PaintFan(painter, SweptShare(fill == Fill::Clockwise, fillAmount), box, uv, shade, paint);
    const Rect share = StraightShare(fill, fillAmount);
    list.AddRect(painter.toWorld, PartOf(box, share), PartOf(uv, share), shade, paint);
}

void RawImage::SetNativeSize() {
    // Counts one unit for a pixel of the part shown: half the width of a 256 pixel texture gives
    // 128.
    if (texture) node().SetAnchors(node().anchorMin(), node().anchorMin()).Size(Vec2(texture->size()) * uvRect.size);
}

void RawImage::Paint(Painter& painter) const {
    painter.list.AddRect(painter.toWorld, node().rect(), uvRect, color * painter.tint,
                         {texture.get(), painter.material});
}

}  // namespace orvanta
