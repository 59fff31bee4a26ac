#include "engine/render/draw_list.h"

#include <algorithm>
#include <cstring>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <limits>

namespace orvanta {
namespace {

using Corners = std::array<Vertex, 4>;
using PixelCorners = std::array<Vec2, 4>;

constexpr std::array<uint32_t, 6> kQuadIndices{0, 1, 2, 0, 2, 3};
/// In pixels: what rounding may leave over in a position that is meant to be whole.
constexpr float kPixelTolerance = 0.02f;
/// In the view's depth, from -1 to 1: what rounding on the device may move a depth by.
constexpr float kDepthTolerance = 1e-4f;
/// A smaller quad gains less from a cheaper way of drawing than a call of its own costs.
constexpr float kLargeArea = 200 * 200;
/// A vertex snippet may move a shape; it is taken to stay within this many pixels.
constexpr float kShaderReach = 512;
/// Filtering, also of the smaller copies, reaches this many texels beyond a texel.
constexpr float kFilterReach = 16;
constexpr int kMaxTiles = 10'000;
constexpr size_t kVertexFloats = sizeof(Vertex) / sizeof(float);

const Material& MaterialOf(Paint paint) {
    static const Material plain;
    return paint.material ? *paint.material : plain;
}

/// Where a batched value begins among a vertex's floats, if the shader has it.
std::optional<size_t> BatchedAt(const Shader& shader, std::string_view name) {
    size_t at = kVertexFloats;
    for (const ShaderProperty& property : shader.properties) {
        if (property.scope != ShaderProperty::Scope::Batched) continue;
        if (property.name == name) return at;
        at += 4;
    }
    return std::nullopt;
}

bool Nearly(Vec2 a, Vec2 b) { return std::abs(a.x - b.x) < kPixelTolerance && std::abs(a.y - b.y) < kPixelTolerance; }
bool IsWhole(Vec2 pixels) { return Nearly(pixels, glm::round(pixels)); }

Rect BoxAround(const PixelCorners& points) {
    const Vec2 low = glm::min(glm::min(points[0], points[1]), glm::min(points[2], points[3]));
    const Vec2 high = glm::max(glm::max(points[0], points[1]), glm::max(points[2], points[3]));
    return {low, high - low};
}

/// Its sides run along the screen's axes, also after quarter turns.
bool IsUpright(const PixelCorners& p) {
    return (Nearly(p[1], {p[2].x, p[0].y}) && Nearly(p[3], {p[0].x, p[2].y})) ||
           (Nearly(p[3], {p[2].x, p[0].y}) && Nearly(p[1], {p[0].x, p[2].y}));
}

Vec2 SideLengths(const PixelCorners& p) { return {glm::distance(p[0], p[1]), glm::distance(p[0], p[3])}; }

bool AllTransparent(std::span<const Vertex> vertices) {
    return std::ranges::all_of(vertices, [](const Vertex& vertex) { return vertex.color.a <= 0; });
}

/// With this material and these colours, an opaque texel is drawn opaque.
bool KeepsOpaque(const Corners& corners, const Material& material) {
    const Shader& shader = material.shader();
    if (!(shader.opaqueWhereTextureIs || shader.pair) || material.blend != Blend::Alpha) return false;
    for (size_t i = 0; i < shader.properties.size(); ++i) {
        const ShaderProperty& property = shader.properties[i];
        const Vec4 value =
            property.scope == ShaderProperty::Scope::Global ? Shader::Global(property) : material.values()[i].numbers;
        if (property.fades && value.a < 1) return false;
    }
    return std::ranges::all_of(corners, [](const Vertex& corner) { return corner.color.a >= 1; });
}

/// Where the three slices of one axis begin and end.
std::array<float, 4> SliceEdges(float start, float length, float before, float after) {
    const float borders = before + after;
    const float shrink = borders > std::abs(length) ? std::abs(length) / borders : 1;
    return {start, start + before * shrink, start + length - after * shrink, start + length};
}

/// `local` is the part of the whole shape that the rectangle is.
Corners CornersOf(const Mat4& toWorld, Rect rect, Rect uv, Rect local, Color color) {
    const auto corner = [&](Vec2 share) {
        return Vertex{Vec3(toWorld * Vec4(rect.min + rect.size * share, 0, 1)), uv.min + uv.size * share, color,
                      local.min + local.size * share};
    };
    return {corner({0, 0}), corner({1, 0}), corner({1, 1}), corner({0, 1})};
}

/// Every centre of the pixels lies in the box.
bool Holds(Rect box, Rect pixels) {
    const Vec2 firstPixel = pixels.min + (0.5f - kPixelTolerance), lastPixel = pixels.max() - (0.5f - kPixelTolerance);
    return box.Contains(firstPixel) && box.Contains(lastPixel);
}

/// The whole pixels whose centres lie in the box, with or without those that rounding may put there (`slack` is 1 or
/// -1).
Rect PixelsIn(Rect box, float slack) {
    const Vec2 low = glm::ceil(box.min - 0.5f - slack * kPixelTolerance);
    const Vec2 high = glm::floor(box.max() - 0.5f + slack * kPixelTolerance) + 1.f;
    return {low, glm::max(high - low, Vec2{0})};
}

/// The box around both.
Rect Union(Rect a, Rect b) {
    const Vec2 low = glm::min(a.min, b.min), high = glm::max(a.max(), b.max());
    return {low, high - low};
}

/// Empty where they do not overlap.
Rect Intersection(Rect a, Rect b) {
    const Vec2 low = glm::max(a.min, b.min), high = glm::max(glm::min(a.max(), b.max()), low);
    return {low, high - low};
}

bool IsEmpty(Rect rect) { return rect.size.x <= 0 || rect.size.y <= 0; }
float Area(Rect rect) { return IsEmpty(rect) ? 0 : rect.size.x * rect.size.y; }

/// Some pixel's centre may lie in both boxes, give or take rounding.
bool MayShareAPixel(Rect a, Rect b) { return !IsEmpty(Intersection(PixelsIn(a, 1), PixelsIn(b, 1))); }

/// The strips of `whole` that lie above, below and beside `hole`; some may be empty.
std::array<Rect, 4> Around(Rect whole, Rect hole) {
    const Vec2 in = glm::clamp(hole.min, whole.min, whole.max()), out = glm::clamp(hole.max(), whole.min, whole.max());
    return {Rect{whole.min, {whole.size.x, in.y - whole.min.y}},
            Rect{{whole.min.x, out.y}, {whole.size.x, whole.max().y - out.y}},
            Rect{{whole.min.x, in.y}, {in.x - whole.min.x, out.y - in.y}},
            Rect{{out.x, in.y}, {whole.max().x - out.x, out.y - in.y}}};
}

/// Out to whole pixels.
Rect Widened(Rect box) {
    const Vec2 low = glm::floor(box.min);
    return {low, glm::ceil(box.max()) - low};
}

Rect PartOf(Rect whole, Rect part) { return {(part.min - whole.min) / whole.size, part.size / whole.size}; }

/// Every texel that the quad, of this box in pixels, reads is opaque.
bool OpaqueTexels(const Corners& corners, Rect box, const Texture& texture) {
    const Vec2 uvLow = glm::min(corners[0].uv, corners[2].uv), uvHigh = glm::max(corners[0].uv, corners[2].uv);
    const Vec2 size = texture.size(), texels = (uvHigh - uvLow) * size;
    // Smaller copies are read where a texel is smaller than half a pixel.
    const float filterReach = texels.x > 2 * box.size.x || texels.y > 2 * box.size.y ? kFilterReach : 1;
    return texture.OpaqueIn({uvLow * size - filterReach, texels + 2 * filterReach});
}

}  // namespace

DrawList::DrawList(const Mat4& viewProjection, Int2 targetSize)
    : viewProjection_(viewProjection), clipToWorld_(glm::inverse(viewProjection)), targetSize_(targetSize) {}

DrawList DrawList::InPixels(Int2 targetSize) {
    constexpr float kDepthRange = 100'000;
    const Vec2 size = targetSize;
    return {glm::orthoLH_NO(0.f, size.x, 0.f, size.y, -kDepthRange, kDepthRange), targetSize};
}

Vec2 DrawList::ToPixels(Vec3 world) const {
    const Vec4 clip = viewProjection_ * Vec4(world, 1);
    return (Vec2(clip) / clip.w + 1.f) / 2.f * Vec2(targetSize_);
}

float DrawList::PixelsPerUnit(const Mat4& toWorld) const {
    const Vec4 origin = viewProjection_ * toWorld[3], step = viewProjection_ * toWorld[1];
    return origin.w > 0 ? glm::length(Vec2(step) * Vec2(targetSize_)) / (2 * origin.w) : 0;
}

DrawList::State DrawList::StateFor(Paint paint) const {
    const Material& material = MaterialOf(paint);
    State state{paint.texture ? paint.texture : material.mainTexture.get(), material.blend, material.colorMask,
                material.stencil, usesDepth_ ? Depth::Test : Depth::Ignore};
    if (!state.texture) state.texture = Texture::White().get();
    if (!clips_.empty()) state.clip = clips_.back();
    if (maskWrite_ != Stencil::Write::Keep) state.colorMask = {false, false, false, false};
    if (maskWrite_ != Stencil::Write::Keep || maskDepth_ > 0)
        state.stencil = {Stencil::Test::Equal, maskWrite_, maskDepth_};
    return state;
}

void DrawList::AddQuad(Corners corners, Paint paint) {
    const Material& material = MaterialOf(paint);
    if (AllTransparent(corners) || material.fadedOut()) return;
    State state = StateFor(paint);
    const Texture& texture = *state.texture;

    PixelCorners pixels;
    for (size_t i = 0; i < corners.size(); ++i) {
        // A quad that reaches behind the viewer has no box on the screen.
        if ((viewProjection_ * Vec4(corners[i].position, 1)).w <= 0)
            return Append(corners, kQuadIndices, material, state);
        pixels[i] = ToPixels(corners[i].position);
    }
    Rect box = BoxAround(pixels);
    // Where it may be drawn: a shader that moves shapes sideways by a value of theirs moves it that far, and another
    // that moves shapes may take it anywhere near.
    Rect reach = box;
    if (const Shader& shader = material.shader(); !shader.shiftedBy.empty())
        reach.min.x += material.GetFloat(shader.shiftedBy);
    else if (!shader.vertex.empty())
        reach = {box.min - kShaderReach, box.size + 2 * kShaderReach};
    if (!reach.Overlaps(state.clip.value_or(targetRect()))) return;

    const Vec2 texels = glm::abs(corners[2].uv - corners[0].uv) * Vec2(texture.size());
    const Vec2 sides = SideLengths(pixels);
    if (texels.x > 2 * sides.x && texels.y > 2 * sides.y) texture.WantMipmaps();

    const bool upright = IsUpright(pixels);
    if (upright && box.size.x * box.size.y >= kLargeArea && ShowsNothing(corners, sides, material, state)) return;
    if (upright && texture.snapsToPixels() && IsWhole(box.size)) SnapToPixels(corners, box);

    if (box.size.x * box.size.y >= kLargeArea) {
        const Shader& shader = material.shader();
        if (&shader == &Shader::Default() && KeepsOpaque(corners, material) && texture.opaque())
            state.blend = Blend::Opaque;
        // A shader that moves shapes keeps texels on pixels only when it moves them by whole pixels.
        const bool staysOnPixels = shader.vertex.empty() ||
                                   (!shader.shiftedBy.empty() && IsWhole(Vec2{material.GetFloat(shader.shiftedBy), 0}));
        state.unfiltered = shader.readsAtUv && staysOnPixels && upright && IsWhole(box.min) && Nearly(texels, sides) &&
                           IsWhole(corners[0].uv * Vec2(texture.size()));
        // Upright, the quad shows its texels at one size all over, whichever way it is turned; its first side runs
        // along the picture's width where its texture coordinates do.
        const bool alongSides = corners[1].uv.y == corners[0].uv.y && corners[3].uv.x == corners[0].uv.x;
        state.magnified = shader.readsAtUv && upright && alongSides && texels.x <= sides.x + kPixelTolerance &&
                          texels.y <= sides.y + kPixelTolerance;
    }
    const bool inDepthRange = std::ranges::all_of(corners, [this](const Vertex& corner) {
        const Vec4 clip = viewProjection_ * Vec4(corner.position, 1);
        return std::abs(clip.z) < clip.w;
    });
    if (state.depth == Depth::Test && inDepthRange && bodyDepths_ &&
        (material.shader().vertex.empty() || !material.shader().shiftedBy.empty())) {
        // Wholly before every solid body it always passes the test, and wholly behind them all it never shows
        // where they are.
        const Vec2 depths = ExtentOf(corners).value_or(Extent{}).depths;
        if (depths.y < bodyDepths_->x - kDepthTolerance)
            state.depth = Depth::Ignore;
        else if (depths.x > bodyDepths_->y + kDepthTolerance && upright &&
                 AddBehindBodies(corners, box, material, state))
            return;
    }
    if (upright && inDepthRange) {
        DropIfCovered(box, state, material.shader());
        HideBeneathFrame(corners, box, material, state);
        HideBeneathOpaque(corners, box, material, state);
    }
    if (batches_.empty() && upright && inDepthRange) startsWithFill_ = FillsFromBlank(box, state, material);
    if (upright && AddAroundClearMiddle(corners, box, material, state)) return;
    const std::optional<Rect> opaqueOver =
        upright && inDepthRange ? OpaqueBox(corners, box, material, state) : std::nullopt;
    Append(corners, kQuadIndices, material, state, reach, opaqueOver);
}

std::optional<Rect> DrawList::OpaqueBox(const Corners& corners, Rect box, const Material& material,
                                        const State& state) const {
    const Shader& shader = material.shader();
    if (state.blend != Blend::Alpha || state.colorMask != ColorMask{} || state.stencil.used()) return std::nullopt;
    if (shader.fragment.find("discard") != std::string::npos) return std::nullopt;
    if (!shader.vertex.empty() && shader.shiftedBy.empty()) return std::nullopt;
    if (!KeepsOpaque(corners, material) || !OpaqueTexels(corners, box, *state.texture)) return std::nullopt;
    // Moved as far as its reach is.
    const float sideways = shader.vertex.empty() ? 0 : material.GetFloat(shader.shiftedBy);
    return Rect{{box.min.x + sideways, box.min.y}, box.size};
}

std::optional<DrawList::Extent> DrawList::ExtentOf(std::span<const Vertex> vertices) const {
    Vec3 low{std::numeric_limits<float>::max()}, high{std::numeric_limits<float>::lowest()};
    for (const Vertex& vertex : vertices) {
        const Vec4 clip = viewProjection_ * Vec4(vertex.position, 1);
        if (clip.w <= 0) return std::nullopt;
        low = glm::min(low, Vec3(clip) / clip.w);
        high = glm::max(high, Vec3(clip) / clip.w);
    }
    if (vertices.empty()) return std::nullopt;
    const Vec2 size = targetSize_;
    return Extent{{low.z, high.z}, {(Vec2(low) + 1.f) / 2.f * size, (Vec2(high) - Vec2(low)) / 2.f * size}};
}

bool DrawList::AddBehindBodies(const Corners& corners, Rect box, const Material& material, const State& state) {
    const Shader& shader = material.shader();
    if (state.blend != Blend::Opaque || state.clip || state.colorMask != ColorMask{} || state.stencil.used() ||
        !shader.vertex.empty() || shader.fragment.find("discard") != std::string::npos || !Fills(box, 0))
        return false;
    if (!std::ranges::all_of(batches_, [](const Batch& batch) { return batch.state.depth == Depth::TestAndWrite; }))
        return false;
    // Where the bodies cover much of the target, the depth test that leaves out the backdrop beneath them costs less
    // than filling all of it.
    if (bodiesCover_ > Area(targetRect()) / 2) return false;
    // Drawn first, it takes the place of the clear, and the bodies cover it as they covered the clear.
    State first = state;
    first.depth = Depth::Ignore;
    Append(corners, kQuadIndices, material, first, box);
    std::rotate(batches_.begin(), batches_.end() - 1, batches_.end());
    coversTarget_ = true;
    return true;
}

bool DrawList::ShowsNothing(const Corners& corners, Vec2 sides, const Material& material, const State& state) const {
    const Texture& texture = *state.texture;
    if (!material.shader().clearWhereTextureIs || state.blend != Blend::Alpha || state.stencil.used() ||
        state.depth == Depth::TestAndWrite || texture.opaque())
        return false;
    const Vec2 size = texture.size();
    Vec2 low{std::numeric_limits<float>::max()}, high{std::numeric_limits<float>::lowest()};
    for (const Vertex& corner : corners) {
        low = glm::min(low, corner.uv * size);
        high = glm::max(high, corner.uv * size);
    }
    // Filtering reads the neighbours of a texel in the smaller copy that the quad is drawn from, whose texels are
    // each a square of 2 to the power of its level, taken here where the quad shows its texels smallest.
    const float shrink = std::max(high.x - low.x, high.y - low.y) / std::min(sides.x, sides.y);
    const float reach = shrink <= 1 ? 1 : std::exp2(std::ceil(std::log2(shrink)) + 1);
    low -= reach;
    high += reach;
    if (texture.wrap == TextureWrap::Repeat &&
        !(glm::all(glm::greaterThanEqual(low, Vec2{0})) && glm::all(glm::lessThanEqual(high, size))))
        return false;
    return texture.ClearIn({low, high - low});
}

bool DrawList::AddAroundClearMiddle(const Corners& corners, Rect box, const Material& material, const State& state) {
    // What is left out would change nothing: it is transparent, and blended over the target.
    if (!material.shader().clearWhereTextureIs || state.blend != Blend::Alpha || state.stencil.used() ||
        state.depth == Depth::TestAndWrite || box.size.x * box.size.y < kLargeArea)
        return false;
    const std::optional<Rect>& middle = state.texture->clearMiddle();
    if (!middle) return false;
    // Filtering reaches this far into the middle.
    const std::optional<Rect> hole =
        PixelsOf(corners, *state.texture, {middle->min + kFilterReach, middle->size - 2 * kFilterReach});
    if (!hole) return false;
    const Vec2 holeLow = glm::ceil(hole->min), holeHigh = glm::floor(hole->max());
    if (!(holeLow.x < holeHigh.x && holeLow.y < holeHigh.y)) return false;
    // Each strip is a call of its own, which a small middle does not pay for. What lies beyond the target costs
    // nothing either way.
    const Rect target = state.clip.value_or(targetRect());
    const float holeArea = Area(Intersection({holeLow, holeHigh - holeLow}, target));
    if (holeArea < std::max(kLargeArea, Area(Intersection(box, target)) / 8)) return false;

    // The same quad is drawn through the four strips around the hole, so that every pixel outside it is shaded just
    // as before.
    startsWithFill_ = false;
    for (const Rect& strip : Around(state.clip.value_or(targetRect()), {holeLow, holeHigh - holeLow})) {
        if (IsEmpty(strip) || !strip.Overlaps(box)) continue;
        State part = state;
        part.clip = strip;
        Append(corners, kQuadIndices, material, part, box);
    }
    return true;
}

void DrawList::HideBeneathFrame(const Corners& corners, Rect box, const Material& material, const State& state) {
    if (state.blend != Blend::Alpha || state.clip || state.colorMask != ColorMask{} || state.stencil.used() ||
        usesDepthOrStencil() || !material.shader().vertex.empty() || !Fills(box, 0) || !KeepsOpaque(corners, material))
        return;
    const std::optional<Rect>& seeThrough = state.texture->seeThrough();
    if (!seeThrough) return;
    const std::optional<Rect> shows =
        PixelsOf(corners, *state.texture, {seeThrough->min - kFilterReach, seeThrough->size + 2 * kFilterReach});
    if (!shows) return;

    // Every pixel outside the box will take the frame's own colour, whatever lay there before.
    const Vec2 low = glm::floor(shows->min), high = glm::ceil(shows->max());
    const Rect inside{low, high - low};
    ClipTo(inside);
    beneathShowsOnlyIn_ = Intersection(beneathShowsOnlyIn_.value_or(targetRect()), inside);
}

void DrawList::HideBeneathOpaque(const Corners& corners, Rect box, const Material& material, const State& state) {
    if (state.colorMask != ColorMask{} || state.stencil.used() || usesDepthOrStencil()) return;
    const Shader& shader = material.shader();
    if (shader.fragment.find("discard") != std::string::npos) return;
    // A shape that a shader moves sideways covers its box moved so far.
    if (!shader.vertex.empty() && shader.shiftedBy.empty()) return;
    if (!shader.vertex.empty()) box.min.x += material.GetFloat(shader.shiftedBy);
    // The pixels whose centres lie inside.
    const Vec2 low = glm::ceil(box.min - 0.5f + kPixelTolerance), high = glm::floor(box.max() - 0.5f - kPixelTolerance);
    const Rect covered = Intersection({low, high + 1.f - low}, state.clip.value_or(targetRect()));
    if (Area(covered) < kLargeArea) return;

    if (state.blend != Blend::Opaque) {
        if (state.blend != Blend::Alpha || !shader.opaqueWhereTextureIs || !KeepsOpaque(corners, material) ||
            !OpaqueTexels(corners, box, *state.texture))
            return;
    }
    Hide(covered);
    hiddenBeneath_.push_back(covered);
}

void DrawList::ClipTo(Rect box) {
    for (Batch& batch : batches_) batch.state.clip = Intersection(batch.state.clip.value_or(targetRect()), box);
}

void DrawList::Hide(Rect hidden) {
    // Copying a large body for each strip around would cost more than its pixels.
    constexpr uint32_t kMostVerticesToCut = 1024;
    std::vector<Batch> kept;
    kept.reserve(batches_.size());
    for (Batch& batch : batches_) {
        const bool first = &batch == &batches_.front();
        // Of quads that stay where they were added, those wholly hidden go, and the others tell how much of them is.
        std::optional<float> quadsUnder;
        if (batch.reach && !(first && startsWithFill_)) quadsUnder = LeaveOutQuadsWithin(batch, hidden);
        if (quadsUnder && batch.vertexCount == 0) continue;
        const Rect drawn =
            batch.reach ? Intersection(batch.state.clip.value_or(targetRect()), Widened(*batch.reach)) : Rect{};
        const float under = quadsUnder.value_or(Area(Intersection(drawn, hidden)));
        // A first shape that fills a blank target saves the clear, which a small part left out does not pay for.
        const bool savesClear = first && startsWithFill_ && under < Area(targetRect()) / 4;
        const bool cut = batch.reach && !IsEmpty(drawn) && batch.vertexCount <= kMostVerticesToCut &&
                         under >= kLargeArea && !savesClear;
        if (batch.reach && (IsEmpty(drawn) || hidden.Encloses(drawn))) {
            if (first) startsWithFill_ = false;
            continue;
        }
        if (!cut) {
            kept.push_back(std::move(batch));
            continue;
        }
        if (first) startsWithFill_ = false;
        for (const Rect& strip : Around(drawn, hidden)) {
            if (IsEmpty(strip)) continue;
            kept.push_back(batch);
            kept.back().state.clip = strip;
        }
    }
    batches_ = std::move(kept);
}

std::optional<float> DrawList::LeaveOutQuadsWithin(Batch& batch, Rect hidden) const {
    // A quad that a shader moves sideways lies where its own batched value moves it.
    const Shader& shader = batch.material->shader();
    const std::optional<size_t> shiftAt = shader.shiftedBy.empty() ? std::nullopt : BatchedAt(shader, shader.shiftedBy);
    if ((!shader.vertex.empty() && !shiftAt) || batch.vertexCount == 0 || batch.vertexCount % 4 != 0 ||
        batch.indices.size() != batch.vertexCount / 4 * 6)
        return std::nullopt;
    for (size_t i = 0; i < batch.indices.size(); ++i)
        if (batch.indices[i] != i / 6 * 4 + kQuadIndices[i % 6]) return std::nullopt;

    const size_t stride = batch.vertices.size() / batch.vertexCount;
    const Rect clip = batch.state.clip.value_or(targetRect());
    std::vector<float> vertices;
    std::vector<uint32_t> indices;
    std::optional<Rect> reach;
    float under = 0;
    uint32_t kept = 0;
    for (size_t quad = 0; quad < batch.vertexCount / 4; ++quad) {
        const auto from = batch.vertices.begin() + static_cast<std::ptrdiff_t>(quad * 4 * stride);
        PixelCorners pixels;
        for (size_t corner = 0; corner < 4; ++corner) {
            const Vec3 position = glm::make_vec3(&*(from + static_cast<std::ptrdiff_t>(corner * stride)));
            if ((viewProjection_ * Vec4(position, 1)).w <= 0) return std::nullopt;
            pixels[corner] = ToPixels(position);
        }
        Rect box = BoxAround(pixels);
        if (shiftAt) box.min.x += *(from + static_cast<std::ptrdiff_t>(*shiftAt));
        const Rect drawn = Intersection(clip, Widened(box));
        if (IsEmpty(drawn) || hidden.Encloses(drawn)) continue;
        under += Area(Intersection(drawn, hidden));
        vertices.insert(vertices.end(), from, from + static_cast<std::ptrdiff_t>(4 * stride));
        for (const uint32_t index : kQuadIndices) indices.push_back(kept * 4 + index);
        ++kept;
        reach = reach ? Union(*reach, box) : box;
    }
    batch.vertices = std::move(vertices);
    batch.indices = std::move(indices);
    batch.vertexCount = kept * 4;
    batch.reach = reach.value_or(Rect{});
    return under;
}

void DrawList::HideUnder(const DrawList& later) {
    if (later.beneathShowsOnlyIn_) ClipTo(*later.beneathShowsOnlyIn_);
    for (const Rect& hidden : later.hiddenBeneath_) Hide(hidden);
}

std::optional<Rect> DrawList::PixelsOf(const Corners& corners, const Texture& texture, Rect texels) const {
    // Texture coordinates that run along the sides, as a rectangle's do.
    const Vec2 across = corners[1].uv - corners[0].uv, up = corners[3].uv - corners[0].uv;
    if (across.y != 0 || up.x != 0 || across.x == 0 || up.y == 0) return std::nullopt;

    const Vec2 size = texture.size();
    const Vec2 low = texels.min / size, high = texels.max() / size;
    const auto share = [](float from, float to, float step) {
        const float a = std::clamp(from / step, 0.f, 1.f), b = std::clamp(to / step, 0.f, 1.f);
        return std::pair{std::min(a, b), std::max(a, b)};
    };
    const auto [s0, s1] = share(low.x - corners[0].uv.x, high.x - corners[0].uv.x, across.x);
    const auto [t0, t1] = share(low.y - corners[0].uv.y, high.y - corners[0].uv.y, up.y);
    const auto at = [&](float s, float t) {
        const Vec3 world = corners[0].position + s * (corners[1].position - corners[0].position) +
                           t * (corners[3].position - corners[0].position);
        return ToPixels(world);
    };
    return BoxAround({at(s0, t0), at(s1, t0), at(s1, t1), at(s0, t1)});
}

void DrawList::SnapToPixels(Corners& corners, Rect& box) const {
    // The bias settles which way a position of exactly half a pixel goes.
    const Vec2 shift = glm::floor(box.min + 0.5f + kPixelTolerance) - box.min;
    const Vec4 clip = viewProjection_ * Vec4(corners[0].position, 1);
    const Vec3 worldShift = clipToWorld_ * Vec4(shift * 2.f / Vec2(targetSize_) * clip.w, 0, 0);
    for (Vertex& corner : corners) corner.position += worldShift;
    box.min += shift;
}

void DrawList::DropIfCovered(Rect box, const State& state, const Shader& shader) {
    if (state.blend != Blend::Opaque || state.clip || state.colorMask != ColorMask{}) return;
    if (usesDepthOrStencil() || state.stencil.used()) return;
    if (!shader.vertex.empty() || shader.fragment.find("discard") != std::string::npos) return;
    if (!Fills(box, 0)) return;
    batches_.clear();
    coversTarget_ = true;
    startsWithFill_ = false;
}

bool DrawList::Fills(Rect box, float sideways) const {
    const Vec2 reach{sideways, 0};
    return Holds({box.min + reach, box.size - 2.f * reach}, targetRect());
}

bool DrawList::FillsFromBlank(Rect box, const State& state, const Material& material) const {
    const Shader& shader = material.shader();
    if (state.blend != Blend::Alpha || state.clip || state.colorMask != ColorMask{} || state.stencil.used())
        return false;
    if (shader.fragment.find("discard") != std::string::npos) return false;
    if (!shader.vertex.empty() && shader.shiftedBy.empty()) return false;
    return Fills(box, shader.vertex.empty() ? 0 : std::abs(material.GetFloat(shader.shiftedBy)));
}

void DrawList::AddRect(const Mat4& toWorld, Rect rect, Rect uv, Color color, Paint paint) {
    AddQuad(CornersOf(toWorld, rect, uv, WholeTexture(), color), paint);
}

void DrawList::AddTriangles(std::span<const Vertex> vertices, std::span<const uint32_t> indices, Paint paint) {
    if (AllTransparent(vertices) || MaterialOf(paint).fadedOut()) return;
    Append(vertices, indices, MaterialOf(paint), StateFor(paint));
}

void DrawList::AddBody(std::span<const Vertex> vertices, std::span<const uint32_t> indices, Paint paint,
                       bool translucent) {
    if (AllTransparent(vertices) || MaterialOf(paint).fadedOut()) return;
    State state = StateFor(paint);
    state.cullsBackFaces = true;
    state.texture->WantMipmaps();
    if (!translucent) {
        // A shape that a shader moves, or that reaches behind the viewer, may lie at any depth and anywhere.
        const std::optional<Extent> extent =
            MaterialOf(paint).shader().vertex.empty() ? ExtentOf(vertices) : std::nullopt;
        const Vec2 depths = extent ? extent->depths : Extent{}.depths;
        bodyDepths_ =
            bodyDepths_ ? Vec2{std::min(bodyDepths_->x, depths.x), std::max(bodyDepths_->y, depths.y)} : depths;
        bodiesCover_ += extent ? Area(Intersection(extent->box, targetRect())) : Area(targetRect());
        usesDepth_ = true;
        state.depth = Depth::TestAndWrite;
        if (state.blend == Blend::Alpha && state.texture->opaque()) state.blend = Blend::Opaque;
    }
    Append(vertices, indices, MaterialOf(paint), state);
}

void DrawList::AddSprite(const Mat4& toWorld, Rect rect, const Sprite& sprite, Color color, const Material* material) {
    AddRect(toWorld, rect, sprite.uv(), color, {sprite.texture.get(), material});
}

void DrawList::AddSliced(const Mat4& toWorld, Rect rect, const Sprite& sprite, float unitsPerPixel, Color color,
                         const Material* material) {
    const Vec4 border = sprite.border * unitsPerPixel;
    const auto xs = SliceEdges(rect.min.x, rect.size.x, border.x, border.z);
    const auto ys = SliceEdges(rect.min.y, rect.size.y, border.y, border.w);
    const auto us = SliceEdges(sprite.rect.min.x, sprite.rect.size.x, sprite.border.x, sprite.border.z);
    const auto vs = SliceEdges(sprite.rect.min.y, sprite.rect.size.y, sprite.border.y, sprite.border.w);
    const Vec2 textureSize = sprite.texture->size();

    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const Rect slice{{xs[column], ys[row]}, {xs[column + 1] - xs[column], ys[row + 1] - ys[row]}};
            if (slice.size.x <= 0 || slice.size.y <= 0) continue;
            const Rect uv{Vec2{us[column], vs[row]} / textureSize,
                          Vec2{us[column + 1] - us[column], vs[row + 1] - vs[row]} / textureSize};
            AddQuad(CornersOf(toWorld, slice, uv, PartOf(rect, slice), color), {sprite.texture.get(), material});
        }
    }
}

void DrawList::AddTiled(const Mat4& toWorld, Rect rect, const Sprite& sprite, float unitsPerPixel, Color color,
                        const Material* material) {
    const Vec2 tile = sprite.rect.size * unitsPerPixel;
    const Vec2 counts = glm::ceil(rect.size / tile);
    if (!(counts.x * counts.y <= kMaxTiles)) return AddSprite(toWorld, rect, sprite, color, material);

    for (int row = 0; row < counts.y; ++row) {
        for (int column = 0; column < counts.x; ++column) {
            const Vec2 start = tile * Vec2(column, row);
            const Rect part{rect.min + start, glm::min(tile, rect.size - start)};
            const Rect uv{sprite.uv().min, sprite.uv().size * part.size / tile};
            AddQuad(CornersOf(toWorld, part, uv, PartOf(rect, part), color), {sprite.texture.get(), material});
        }
    }
}

void DrawList::PushClip(const Mat4& toWorld, Rect rect) {
    PixelCorners pixels;
    std::ranges::transform(CornersOf(toWorld, rect, {}, {}, {}), pixels.begin(),
                           [this](const Vertex& corner) { return glm::round(ToPixels(corner.position)); });
    const Rect box = BoxAround(pixels), outer = clips_.empty() ? targetRect() : clips_.back();
    const Vec2 low = glm::clamp(box.min, outer.min, outer.max()), high = glm::clamp(box.max(), outer.min, outer.max());
    clips_.push_back({low, high - low});
}

void DrawList::PopClip() { clips_.pop_back(); }

void DrawList::PushMask(const std::function<void()>& addShape) {
    maskWrite_ = Stencil::Write::Increment;
    addShape();
    maskWrite_ = Stencil::Write::Keep;
    ++maskDepth_;
}

void DrawList::PopMask() {
    Corners whole = CornersOf(Mat4{1}, {{-1, -1}, {2, 2}}, {}, {}, colors::kWhite);
    for (Vertex& corner : whole) {
        const Vec4 world = clipToWorld_ * Vec4(corner.position, 1);
        corner.position = Vec3(world) / world.w;
    }
    maskWrite_ = Stencil::Write::Decrement;
    State state = StateFor({});
    state.depth = Depth::Ignore;
    Append(whole, kQuadIndices, MaterialOf({}), state);
    maskWrite_ = Stencil::Write::Keep;
    --maskDepth_;
}

void DrawList::Append(std::span<const Vertex> vertices, std::span<const uint32_t> indices, const Material& material,
                      const State& state, std::optional<Rect> reach, std::optional<Rect> opaqueOver) {
    usesStencil_ |= state.stencil.used();
    const auto takes = [&](const Batch& batch) {
        return batch.state == state && batch.material->SharesUniformsWith(material);
    };
    Batch* joined = nullptr;
    if (!batches_.empty() && takes(batches_.back())) joined = &batches_.back();
    // A call further back may take the shape where what has been drawn since lies apart from it: whatever the order,
    // each pixel then meets the same shapes in the same order.
    constexpr size_t kLookBack = 16;
    for (size_t k = batches_.size();
         !joined && reordersApart && reach && !usesDepth_ && k >= 2 && batches_.size() - k < kLookBack; --k) {
        const Batch& between = batches_[k - 1];
        if (!between.reach || MayShareAPixel(*between.reach, *reach)) break;
        if (takes(batches_[k - 2]) && batches_[k - 2].reach) joined = &batches_[k - 2];
    }
    if (joined)
        joined->opaqueOver.reset();
    else
        batches_.push_back({state, &material, {}, {}, 0, reach, opaqueOver});
    Batch& batch = joined ? *joined : batches_.back();
    if (batch.reach && reach)
        batch.reach = Union(*batch.reach, *reach);
    else
        batch.reach.reset();

    std::array<Vec4, Shader::kMaxBatched> batched;
    size_t batchedCount = 0;
    const auto& properties = material.shader().properties;
    for (size_t i = 0; i < properties.size(); ++i)
        if (properties[i].scope == ShaderProperty::Scope::Batched)
            batched.at(batchedCount++) = material.values()[i].numbers;

    constexpr size_t kVertexFloats = sizeof(Vertex) / sizeof(float);
    const size_t stride = kVertexFloats + 4 * batchedCount;
    size_t at = batch.vertices.size();
    batch.vertices.resize(at + vertices.size() * stride);
    for (const Vertex& vertex : vertices) {
        std::memcpy(&batch.vertices[at], &vertex, sizeof vertex);
        std::memcpy(batch.vertices.data() + at + kVertexFloats, batched.data(), batchedCount * sizeof(Vec4));
        at += stride;
    }
    for (const uint32_t index : indices) batch.indices.push_back(batch.vertexCount + index);
    batch.vertexCount += static_cast<uint32_t>(vertices.size());
}

namespace {

using Part = DrawList::Part;

bool Has(const ColorMask& mask, int channel) { return channel == 0 ? mask.r : channel == 1 ? mask.g : mask.b; }

ColorMask Within(ColorMask own, ColorMask channels) {
    return {own.r && channels.r, own.g && channels.g, own.b && channels.b, false};
}

/// The two calls draw alike but for `ByChannel` values, which then come into `joined` from each part's channels.
bool Alike(const DrawList::Batch& a, const DrawList::Batch& b, const Part& first, const Part& second,
           std::vector<float>& joined) {
    if (a.state != b.state || a.vertexCount != b.vertexCount || a.indices != b.indices ||
        a.vertices.size() != b.vertices.size() || !a.material->SharesUniformsWith(*b.material))
        return false;
    if (a.vertices == b.vertices) {
        joined = a.vertices;
        return true;
    }
    // Where each vertex's batched values lie, and which of them may differ.
    std::vector<bool> byChannel;
    for (const ShaderProperty& property : a.material->shader().properties)
        if (property.scope == ShaderProperty::Scope::Batched) byChannel.push_back(property.byChannel);
    const size_t stride = kVertexFloats + 4 * byChannel.size();

    joined = a.vertices;
    for (size_t i = 0; i < joined.size(); ++i) {
        if (a.vertices[i] == b.vertices[i]) continue;
        const size_t at = i % stride;
        if (at < kVertexFloats || !byChannel[(at - kVertexFloats) / 4]) return false;
        const int channel = static_cast<int>((at - kVertexFloats) % 4);
        if (channel == 3) return false;
        if (Has(second.channels, channel))
            joined[i] = b.vertices[i];
        else if (!Has(first.channels, channel))
            return false;
    }
    return true;
}

/// The pixels that the call may draw.
Rect DrawnBy(const DrawList::Batch& batch, Rect target) {
    const Rect clip = batch.state.clip.value_or(target);
    return batch.reach ? Intersection(clip, PixelsIn(*batch.reach, 1)) : clip;
}

/// The two calls each draw one quad, alike but for their shift, their colour, which lies in the channels of its own
/// part, and their clip, and both with opaque texels over a box within their clips: there one call of the shader's
/// pair, made with the first's quad, draws both. It is clipped to that box, beyond which each copy is drawn alone. Its
/// material is given, to be kept until the call is made.
std::optional<DrawList::Batch> Paired(const DrawList::Batch& a, const DrawList::Batch& b, const Part& first,
                                      const Part& second, std::unique_ptr<Material>& material) {
    const Shader& shader = a.material->shader();
    const auto unclipped = [](DrawList::State state) {
        state.clip.reset();
        return state;
    };
    if (!shader.pair || a.vertexCount != 4 || !a.opaqueOver || !b.opaqueOver ||
        unclipped(a.state) != unclipped(b.state) || a.indices != b.indices || a.vertices.size() != b.vertices.size() ||
        !a.material->SharesUniformsWith(*b.material))
        return std::nullopt;
    const Rect target{{0, 0}, Vec2(first.list->targetSize())};
    const Rect clip = a.state.clip.value_or(target), otherClip = b.state.clip.value_or(target);
    const Rect shared =
        PixelsIn(Intersection(Intersection(*a.opaqueOver, *b.opaqueOver), Intersection(clip, otherClip)), -1);
    // Copies that both fill the same clip are one call however small; beside a box, each copy's calls must pay.
    if ((shared != clip || shared != otherClip) && Area(shared) < kLargeArea) return std::nullopt;
    const std::optional<size_t> color = BatchedAt(shader, "_Color"), shift = BatchedAt(shader, shader.shiftedBy);
    if (!color || !shift) return std::nullopt;
    const size_t stride = a.vertices.size() / a.vertexCount;
    const auto within = [](size_t at, size_t start) { return at >= start && at < start + 4; };
    for (size_t i = 0; i < a.vertices.size(); ++i) {
        const size_t at = i % stride;
        if (a.vertices[i] != b.vertices[i] && !within(at, *color) && !within(at, *shift)) return std::nullopt;
        if (within(at, *color) && at - *color < 3) {
            const int channel = static_cast<int>(at - *color);
            if ((Has(second.channels, channel) && a.vertices[i] != 0) ||
                (Has(first.channels, channel) && b.vertices[i] != 0))
                return std::nullopt;
        }
    }

    material = std::make_unique<Material>(*shader.pair, a.material->blend);
    material->mainTexture = a.material->mainTexture;
    for (size_t i = 0; i < shader.properties.size(); ++i) {
        const ShaderProperty& property = shader.properties[i];
        const Material::Value& value = a.material->values()[i];
        if (property.type == ShaderProperty::Type::Texture)
            material->SetTexture(property.name, value.texture);
        else if (property.scope == ShaderProperty::Scope::Material)
            material->Set(property.name, value.numbers);
    }
    DrawList::Batch both = a;
    both.material = material.get();
    both.opaqueOver.reset();
    if (shared != clip) both.state.clip = shared;
    // Opaque everywhere, each copy leaves nothing of what lay beneath in its own channels.
    both.state.blend = Blend::Opaque;
    both.state.colorMask =
        Within(a.state.colorMask, {first.channels.r || second.channels.r, first.channels.g || second.channels.g,
                                   first.channels.b || second.channels.b, false});
    // The gains go into the colours, which the shader scales before its result is rounded, as the join does.
    both.state.gains = Vec3{1};
    both.vertices.clear();
    for (size_t vertex = 0; vertex < a.vertexCount; ++vertex) {
        const auto from = a.vertices.begin() + static_cast<std::ptrdiff_t>(vertex * stride);
        both.vertices.insert(both.vertices.end(), from, from + static_cast<std::ptrdiff_t>(stride));
        const auto other = b.vertices.begin() + static_cast<std::ptrdiff_t>(vertex * stride);
        both.vertices.insert(both.vertices.end(), other + static_cast<std::ptrdiff_t>(*color),
                             other + static_cast<std::ptrdiff_t>(*color + 4));
        both.vertices.insert(both.vertices.end(), other + static_cast<std::ptrdiff_t>(*shift),
                             other + static_cast<std::ptrdiff_t>(*shift + 4));
        float* const colors[] = {&both.vertices[vertex * (stride + 8) + *color],
                                 &both.vertices[vertex * (stride + 8) + stride]};
        for (float* rgb : colors)
            for (int channel = 0; channel < 3; ++channel) rgb[channel] *= first.gains[channel];
    }
    return both;
}

}  // namespace

bool DrawList::CanJoin(const Part& first, const Part& second) {
    const ColorMask& a = first.channels;
    const ColorMask& b = second.channels;
    const DrawList& one = *first.list;
    const DrawList& other = *second.list;
    return !(a.r && b.r) && !(a.g && b.g) && !(a.b && b.b) && one.targetSize_ == other.targetSize_ &&
           one.viewProjection_ == other.viewProjection_ && one.viewAxes == other.viewAxes &&
           one.viewPosition == other.viewPosition && !one.usesDepthOrStencil() && !other.usesDepthOrStencil();
}

DrawList DrawList::InChannels(const Part& first, const Part* second) {
    const DrawList& from = *first.list;
    DrawList list(from.viewProjection_, from.targetSize_);
    list.viewAxes = from.viewAxes;
    list.viewPosition = from.viewPosition;
    list.cullingMask = from.cullingMask;
    list.usesDepth_ = from.usesDepth_;
    list.usesStencil_ = from.usesStencil_;
    const auto alone = [&list](const Batch& batch, const Part& part) {
        Batch& added = list.batches_.emplace_back(batch);
        added.state.colorMask = Within(batch.state.colorMask, part.channels);
        added.state.gains = part.gains;
    };
    if (!second) {
        for (const Batch& batch : from.batches_) alone(batch, first);
        return list;
    }

    // Any order that keeps each part's own keeps its channels as they would be, since no call of one part reaches
    // the other's. So each call of the first is matched with the next call of the second that draws alike, within a
    // few, and what the second draws in between goes first.
    constexpr size_t kLookAhead = 8;
    const auto& a = from.batches_;
    const auto& b = second->list->batches_;
    const bool sameGains = first.gains == second->gains;
    const ColorMask all = {true, true, true, false};
    std::vector<float> joined;
    std::optional<Batch> paired;
    std::unique_ptr<Material> pairMaterial;
    size_t i = 0, j = 0;
    while (i < a.size() || j < b.size()) {
        size_t match = b.size();
        if (i < a.size() && sameGains)
            for (size_t k = j; k < std::min(b.size(), j + kLookAhead) && match == b.size(); ++k)
                if (Alike(a[i], b[k], first, *second, joined) ||
                    (paired = Paired(a[i], b[k], first, *second, pairMaterial)))
                    match = k;
        if (match == b.size()) {
            if (i < a.size())
                alone(a[i++], first);
            else
                alone(b[j++], *second);
            continue;
        }
        while (j < match) alone(b[j++], *second);
        if (paired) {
            const Rect shared = paired->state.clip.value_or(list.targetRect());
            list.batches_.push_back(std::move(*paired));
            paired.reset();
            list.pairMaterials_.push_back(std::move(pairMaterial));
            // What only one copy reaches, as the strip at the side of a backdrop that its shift uncovers.
            for (const auto& [batch, part] : {std::pair{&a[i], &first}, std::pair{&b[j], second}})
                for (const Rect& strip : Around(DrawnBy(*batch, list.targetRect()), shared)) {
                    if (IsEmpty(strip)) continue;
                    alone(*batch, *part);
                    list.batches_.back().state.clip = strip;
                }
            ++i, ++j;
            continue;
        }
        // While the copies lie together, as in a scene's first frame, a call that draws nothing readies the shader of
        // their pair, which a driver may build only when it is first drawn with, so that the frame in which they part
        // does not wait for it.
        if (auto ready = Paired(a[i], b[j], first, *second, pairMaterial)) {
            ready->state.clip = Rect{};
            list.batches_.push_back(std::move(*ready));
            list.pairMaterials_.push_back(std::move(pairMaterial));
        }
        Batch& both = list.batches_.emplace_back(a[i]);
        both.vertices = std::move(joined);
        both.state.colorMask = Within(a[i].state.colorMask, all);
        both.state.gains = first.gains;
        ++i, ++j;
    }
    return list;
}

}  // namespace orvanta
