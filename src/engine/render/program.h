#pragma once

#include <vector>

#include "engine/render/shader.h"

namespace orvanta {

/// A shader as the device runs it.
struct Program {
    /// The attributes of a `Vertex` come first; the batched properties follow.
    static constexpr int kVertexAttributes = 4;

    struct Variant {
        /// The main texture is plain white, and need not be read.
        bool untextured = false;
        /// Transparent pixels leave depth and stencil alone.
        bool cutOut = false;

        auto operator<=>(const Variant&) const = default;
    };

    /// Compiles at the first call. A shader that does not compile is a fault, once, and has the `id` 0.
    static const Program& Of(const Shader& shader, Variant variant);

    unsigned id = 0;
    int batchedCount = 0;
    // Locations of uniforms; -1 for one that the shader does not use.
    int viewProjection = -1, targetSize = -1, time = -1, depthPlane = -1, fogColor = -1, fogRange = -1;
    int mainTexture = -1;
    std::vector<int> properties;
};

}  // namespace orvanta
