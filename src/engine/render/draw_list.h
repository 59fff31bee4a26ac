#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/render/material.h"
#include "engine/render/sprite.h"
#include "engine/scene/layers.h"

namespace orvanta {

struct Vertex {
    /// In the world; in screen pixels for an overlay.
    Vec3 position;
    Vec2 uv;
    Color color;
    /// 0..1 across the shape.
    Vec2 local;
};

/// What a shape is drawn with. Both must stay as they are until the frame has been drawn.
struct Paint {
    /// Null: the material's main texture, else white.
    const Texture* texture = nullptr;
    /// Null: the default material.
    const Material* material = nullptr;
};

/// Collects what one camera, or the overlay, draws, in order. It joins shapes into as few calls as it can, and
/// drops those that are transparent, out of sight, or behind a quad that covers the whole target.
class DrawList {
public:
    static Rect WholeTexture() { return {{0, 0}, {1, 1}}; }

    DrawList(const Mat4& viewProjection, Int2 targetSize);
    /// A list whose positions are the target's pixels.
    static DrawList InPixels(Int2 targetSize);
    /// The layers that the drawing camera sees, for a renderer that draws several objects.
    LayerMask cullingMask = kAllLayers;
    /// A shape may join an earlier call that draws alike when what lies between lies apart from it, as on an overlay
    /// of buttons, labels and icons from several pictures. Not for the eyes' lists, whose calls are matched in order.
    bool reordersApart = false;

    Int2 targetSize() const { return targetSize_; }
    const Mat4& viewProjection() const { return viewProjection_; }
    Vec2 ToPixels(Vec3 world) const;
    /// How many of the target's pixels one unit of an object's own y axis covers: the scale for its glyphs.
    float PixelsPerUnit(const Mat4& toWorld) const;
    /// The viewer's right, up and forward directions in the world, for shapes that face the viewer.
    glm::mat3 viewAxes{1};
    Vec3 viewPosition{0};

    /// Corners in the order bottom left, bottom right, top right, top left.
    void AddQuad(std::array<Vertex, 4> corners, Paint paint);
    /// `rect` is in the space of `toWorld`; `uv` is the part of the texture, and may have a negative size to flip it.
    void AddRect(const Mat4& toWorld, Rect rect, Rect uv, Color color, Paint paint);
    void AddTriangles(std::span<const Vertex> vertices, std::span<const uint32_t> indices, Paint paint);
    /// A closed body, whose faces are clockwise seen from outside. Whatever is added later is hidden behind it,
    /// unless it is `translucent`.
    void AddBody(std::span<const Vertex> vertices, std::span<const uint32_t> indices, Paint paint, bool translucent);

    void AddSprite(const Mat4& toWorld, Rect rect, const Sprite& sprite, Color color, const Material* material);
    /// Nine slices. One pixel of the border measures `unitsPerPixel`, or less where the rectangle is too small.
    void AddSliced(const Mat4& toWorld, Rect rect, const Sprite& sprite, float unitsPerPixel, Color color,
                   const Material* material);
    /// Repeats the sprite from the bottom left.
    void AddTiled(const Mat4& toWorld, Rect rect, const Sprite& sprite, float unitsPerPixel, Color color,
                  const Material* material);

    /// Until `PopClip`, draws only inside the upright box around this rectangle. Clips nest.
    void PushClip(const Mat4& toWorld, Rect rect);
    void PopClip();
    /// Until `PopMask`, draws only where the shapes that `addShape` adds are not transparent. They do not show
    /// themselves. Masks nest; for a rectangle a clip is much cheaper.
    void PushMask(const std::function<void()>& addShape);
    void PopMask();

    // For the drawing code.

    enum class Depth : uint8_t { Ignore, Test, TestAndWrite };
    /// Everything that one call has in common, apart from its material's values.
    struct State {
        const Texture* texture = nullptr;
        Blend blend = Blend::Alpha;
        ColorMask colorMask;
        Stencil stencil;
        Depth depth = Depth::Ignore;
        bool cullsBackFaces = false;
        /// Texels fall on pixels one to one, so filtering would change nothing.
        bool unfiltered = false;
        /// No texel is smaller than a pixel, so the smaller copies of its picture would not be read.
        bool magnified = false;
        std::optional<Rect> clip;
        /// Scale the red, green and blue that the call adds to the target, and so what it leaves there.
        Vec3 gains{1};

        bool operator==(const State&) const = default;
    };
    struct Batch {
        State state;
        const Material* material;
        /// Each `Vertex` is followed by the material's batched values.
        std::vector<float> vertices;
        std::vector<uint32_t> indices;
        uint32_t vertexCount = 0;
        /// The box of pixels that its shapes may reach; none when it is not known.
        std::optional<Rect> reach;
        /// For one quad, the box of pixels that it covers with opaque texels, where its shader moves it.
        std::optional<Rect> opaqueOver;
    };
    const std::vector<Batch>& batches() const { return batches_; }
    /// Nothing that the target held before will show.
    bool coversTarget() const { return coversTarget_; }
    bool usesDepthOrStencil() const { return usesDepth_ || usesStencil_; }
    /// Leaves out what `later`, drawn onto the same target after this list, will hide whatever lies there.
    void HideUnder(const DrawList& later);
    /// The first call draws one quad that reaches every pixel, blended with nothing but the target.
    bool startsWithFill() const { return startsWithFill_ && !batches_.empty() && batches_[0].indices.size() == 6; }

    /// A list that is drawn into some of the target's red, green and blue alone, with a gain for each.
    struct Part {
        const DrawList* list;
        ColorMask channels;
        Vec3 gains{1};
    };
    /// Two parts can be drawn as one list: their channels lie apart, and they share the view and the target.
    static bool CanJoin(const Part& first, const Part& second);
    /// Draws each part into its own channels, and leaves the target's alpha as it was. With two parts that can join, a
    /// call that both make alike is made once, and then also into the channels of neither: "alike" allows a
    /// `ByChannel` value that differs only in the channels of one part or the other, where each takes its own. Two
    /// calls that differ only in how far their shader moves their quad and in its colour, where both fill the target
    /// with opaque texels and the shader has a `pair`, are made as one call of that, into the channels of both.
    static DrawList InChannels(const Part& first, const Part* second = nullptr);

private:
    State StateFor(Paint paint) const;
    Rect targetRect() const { return {{0, 0}, Vec2(targetSize_)}; }
    /// Moves a quad that measures whole pixels onto whole pixels, with its box.
    void SnapToPixels(std::array<Vertex, 4>& corners, Rect& box) const;
    void DropIfCovered(Rect box, const State& state, const Shader& shader);
    /// A picture over the whole target that lets light through only inside a box hides whatever was drawn before
    /// outside it, which is then drawn only inside.
    void HideBeneathFrame(const std::array<Vertex, 4>& corners, Rect box, const Material& material, const State& state);
    /// An opaque rectangle hides whatever was drawn before where it lies.
    void HideBeneathOpaque(const std::array<Vertex, 4>& corners, Rect box, const Material& material,
                           const State& state);
    /// What has been added so far is drawn only inside the box, in the target's pixels.
    void ClipTo(Rect box);
    /// What has been added so far is left out inside the box, where it is large enough to pay for more calls.
    void Hide(Rect hidden);
    /// For a call of quads that its shader leaves where they were added, leaves out those that lie wholly inside the
    /// box, and gives how much of the others lies inside it; none for any other call.
    std::optional<float> LeaveOutQuadsWithin(Batch& batch, Rect hidden) const;
    /// The box of pixels that a box of a rectangle's texels covers; none when the texture does not run along its sides.
    std::optional<Rect> PixelsOf(const std::array<Vertex, 4>& corners, const Texture& texture, Rect texels) const;
    /// Where points lie on the target: the nearest and farthest of their depths, from -1 to 1, and the box of their
    /// pixels. By default, every depth.
    struct Extent {
        Vec2 depths{std::numeric_limits<float>::lowest(), std::numeric_limits<float>::max()};
        Rect box;
    };
    /// None when one of them lies behind the viewer.
    std::optional<Extent> ExtentOf(std::span<const Vertex> vertices) const;
    /// Draws an opaque picture over the whole target that lies behind every solid body before them all, without the
    /// depth test, where the bodies cover little of the target; false when it does not.
    bool AddBehindBodies(const std::array<Vertex, 4>& corners, Rect box, const Material& material, const State& state);
    /// Draws a large picture without its clear middle, through the strips around it; false when it cannot.
    bool ShowsNothing(const std::array<Vertex, 4>& corners, Vec2 sides, const Material& material,
                      const State& state) const;
    bool AddAroundClearMiddle(const std::array<Vertex, 4>& corners, Rect box, const Material& material,
                              const State& state);
    /// Every pixel's centre lies in the box, moved sideways by up to `sideways` pixels.
    bool Fills(Rect box, float sideways) const;
    /// Drawn first, onto transparent black, it leaves its own colours and needs neither the clear nor the blending.
    bool FillsFromBlank(Rect box, const State& state, const Material& material) const;
    /// `reach` is the box of pixels that the shape may reach, when it is known.
    void Append(std::span<const Vertex> vertices, std::span<const uint32_t> indices, const Material& material,
                const State& state, std::optional<Rect> reach = std::nullopt,
                std::optional<Rect> opaqueOver = std::nullopt);
    /// The pixels that the quad covers with opaque texels, where its shader moves it; none when it lets light
    /// through anywhere.
    std::optional<Rect> OpaqueBox(const std::array<Vertex, 4>& corners, Rect box, const Material& material,
                                  const State& state) const;

    Mat4 viewProjection_;
    Mat4 clipToWorld_;
    Int2 targetSize_;
    std::vector<Batch> batches_;
    /// The materials of the calls that draw a pair of copies at once.
    std::vector<std::shared_ptr<const Material>> pairMaterials_;
    std::vector<Rect> clips_;
    int maskDepth_ = 0;
    Stencil::Write maskWrite_ = Stencil::Write::Keep;
    bool usesDepth_ = false;
    bool usesStencil_ = false;
    bool coversTarget_ = false;
    /// Of what lies on the target before the list is drawn, nothing shows outside the first box nor inside the others.
    std::optional<Rect> beneathShowsOnlyIn_;
    std::vector<Rect> hiddenBeneath_;
    bool startsWithFill_ = false;
    /// The nearest and farthest depth of the solid bodies.
    std::optional<Vec2> bodyDepths_;
    /// The pixels of the boxes around the solid bodies, added up.
    float bodiesCover_ = 0;
};

}  // namespace orvanta
