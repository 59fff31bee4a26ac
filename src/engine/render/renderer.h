#pragma once

#include <memory>

#include "engine/render/material.h"
#include "engine/scene/component.h"

namespace orvanta {

class Camera;
class DrawList;

/// Back to front.
enum class SortingLayer { Far, Near, Ground, Default };

/// Something that is drawn. A camera draws solid bodies first, and then the rest by sorting layer, sorting order,
/// falling distance and tree order.
class Renderer : public Component {
public:
    SortingLayer sortingLayer = SortingLayer::Default;
    int sortingOrder = 0;
    /// Null: the default one. It may be shared with other objects.
    std::shared_ptr<Material> material;

    /// The material, copied first if another object shares it.
    Material& OwnMaterial();

    /// Adds the shapes. It runs only when a frame is drawn, once per camera, and changes nothing in the scene.
    virtual void Emit(DrawList& list) = 0;
    virtual bool IsSeenBy(const Camera& camera) const;
    /// An overlay is drawn by no camera but after them all, by sorting order, in screen pixels.
    virtual bool isOverlay() const { return false; }
    /// Hides what lies behind it by depth rather than by order.
    virtual bool isSolid() const { return false; }

protected:
    virtual const Shader& defaultShader() const { return Shader::Default(); }
};

}  // namespace orvanta
