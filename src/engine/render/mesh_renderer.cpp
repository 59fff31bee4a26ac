/*
 * Turns a mesh into world-space vertices on the CPU at each `Emit`, with tint and light already
 * multiplied into the vertex colour, and adds them to the draw list with their texture and
 * material. A mesh found to lie wholly outside the view is dropped before that work. The list is
 * also told whether the body is solid, as judged from tint, blend and "_Color".
 */
#include "engine/render/mesh_renderer.h"

#include "engine/render/draw_list.h"
#include "engine/render/light.h"

namespace orvanta {
namespace {

const Shader kFogged{.name = "mesh", .properties = {ShaderProperty::Colour("_Color").Batched().Fades()}, .fragment = R"(
    vec4 Shade() {
        vec4 color = Texel() * vColor * _Color;
        return vec4(Fogged(color.rgb), color.a);
    })"};

/// All points lie beyond one side of the view.
bool OutOfSight(const Mesh& mesh, const Mat4& toClip) {
    // Starting at the origin can only make the box too large, which keeps a mesh rather than
    // losing it.
    Vec3 low{0}, high{0};
    for (const Mesh::Point& point : mesh.points) {
        low = glm::min(low, point.position);
        high = glm::max(high, point.position);
    }
    glm::bvec3 allBelow{true}, allAbove{true};
    for (int corner = 0; corner < 8; ++corner) {
        const Vec4 clip = toClip * Vec4(glm::mix(low, high, glm::bvec3(corner & 1, corner & 2, corner & 4)), 1);
        // A flag survives only if all eight corners lie beyond the same plane, so a mesh that
        // reaches past both left and right stays.
        allBelow = allBelow && glm::lessThan(Vec3(clip), Vec3(-clip.w));
        allAbove = allAbove && glm::greaterThan(Vec3(clip), Vec3(clip.w));
    }
    return glm::any(allBelow) || glm::any(allAbove);
}

}  // namespace

const Shader& MeshRenderer::defaultShader() const { return kFogged; }

bool MeshRenderer::isSolid() const {
    if (color.a < 1) return false;
    if (!material || material->blend == Blend::Opaque) return true;
    // A shader without "_Color" reads as 0, and so does one that is not drawn at all.
    const float alpha = material->GetColor("_Color").a;
    return material->blend == Blend::Alpha && (alpha >= 1 || alpha == 0);
}

void MeshRenderer::Emit(DrawList& list) {
    static const Material kShared(kFogged);
    const Material& used = material ? *material : kShared;
    const Mat4& toWorld = node().localToWorld();
    // A shader with vertex code of its own may move the points, so the mesh's box proves nothing
    // and the test is skipped.
    if (!mesh || (used.shader().vertex.empty() && OutOfSight(*mesh, list.viewProjection() * toWorld))) return;

    // Unlike the inverse, the cofactors turn normals rightly also where a scale is 0.
    const glm::mat3 axes(toWorld);
    const bool mirrored = glm::determinant(axes) < 0;
    // A scale of (2, 1, 1) gives factors (1, 2, 2), which lean slanted normals away from the
    // stretched axis. A mirroring scale would turn them inwards, hence the sign.
    const glm::mat3 turnNormal =
        glm::mat3(glm::cross(axes[1], axes[2]), glm::cross(axes[2], axes[0]), glm::cross(axes[0], axes[1])) *
        (mirrored ? -1.f : 1.f);
    const auto lighting = DirectionalLight::Current();

    std::vector<Vertex> vertices;
    vertices.reserve(mesh->points.size());
    for (const Mesh::Point& point : mesh->points) {
        const Vec3 normal = turnNormal * point.normal;
        // Scales of 0 can leave a normal without length; the floor avoids dividing by 0.
        const Color shade = lit ? color * lighting.On(normal / std::max(glm::length(normal), 1e-20f)) : color;
        vertices.push_back(
            {toWorld * Vec4(point.position, 1), point.uv * textureScale + textureOffset, shade, point.uv});
    }
    std::vector<uint32_t> indices = mesh->indices;
    // Mirroring reverses the winding, and reading the list backwards restores it: 0 1 2, 0 2 3
    // becomes 3 2 0, 2 1 0.
    if (mirrored) std::ranges::reverse(indices);
    list.AddBody(vertices, indices, {texture.get(), &used}, !isSolid());
}

MeshRenderer& AddMesh(Node node, std::shared_ptr<const Mesh> mesh, Color color) {
    auto& renderer = node.Add<MeshRenderer>();
    renderer.mesh = std::move(mesh);
    renderer.color = color;
    return renderer;
}

}  // namespace orvanta
