#pragma once

#include "engine/anim/tween.h"
#include "engine/render/mesh.h"
#include "engine/render/renderer.h"

namespace orvanta {

/// Shows a mesh. The light reaches any shader as part of the vertex colour; the default one adds fog and "_Color".
class MeshRenderer : public Renderer, public Tintable {
public:
    std::shared_ptr<const Mesh> mesh;
    Color color;
    /// Empty: the material's main texture. To repeat, it must be a texture of its own with `TextureWrap::Repeat`.
    Asset<Texture> texture;
    Vec2 textureScale{1, 1};
    Vec2 textureOffset{0, 0};
    bool lit = true;

    Color tint() const override { return color; }
    void SetTint(Color tint) override { color = tint; }
    void Emit(DrawList& list) override;
    bool isSolid() const override;

protected:
    const Shader& defaultShader() const override;
};

/// For templates: `AddMesh(root.Child("Wall").SetScale(Vec3{4, 1, 1}), primitives::Cube(), colors::kRed)`.
MeshRenderer& AddMesh(Node node, std::shared_ptr<const Mesh> mesh, Color color = {});

}  // namespace orvanta
