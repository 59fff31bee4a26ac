#pragma once

#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/base/color.h"
#include "engine/render/mesh.h"
#include "engine/scene/node.h"

namespace orvanta {

/// Meshes of one colour each that make one thing: a fruit's skin, flesh and pips. The asset build makes them from
/// our drawings (`models/<name>`, see docs/assets.md). A camera that has not been turned sees it as it is drawn, and
/// it stands on y = 0.
struct Model {
    struct Part {
        std::string name;
        Color color;
        std::shared_ptr<const Mesh> mesh;
    };
    std::string name;
    std::vector<Part> parts;

    /// Reads what the asset build writes. Throws `std::invalid_argument` for anything else.
    static Model Read(std::string name, std::string_view bytes);
};

/// Read once, while anything holds the model. A damaged one is logged and reads as none.
template <>
std::shared_ptr<Model> FindAsset<Model>(std::string_view name);

/// Shows each part on a child of `node` that has its name, so that a game can tint or hide one. Returns `node`.
Node AddModel(Node node, const Asset<Model>& model);

}  // namespace orvanta
