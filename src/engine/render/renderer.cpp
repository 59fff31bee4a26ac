/*
 * Gives a renderer a material of its own to change, and decides by layer whether a camera sees it.
 */
#include "engine/render/renderer.h"

#include "engine/render/camera.h"

namespace orvanta {

Material& Renderer::OwnMaterial() {
    if (!material) material = Material::Create(defaultShader());
    // The other holders keep the old material.
    if (material.use_count() > 1) material = material->Clone();
    return *material;
}

bool Renderer::IsSeenBy(const Camera& camera) const { return camera.Sees(node().layer()); }

}  // namespace orvanta
