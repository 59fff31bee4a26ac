#pragma once

#include <memory>

#include "engine/anim/tween.h"
#include "engine/base/color.h"
#include "engine/scene/component.h"

namespace orvanta {

class Canvas;
class Material;
struct Painter;

/// Something that a canvas draws in its object's rectangle, in tree order.
class Graphic : public Component, public Tintable {
public:
    Color color = colors::kWhite;
    /// Multiplies `color`. A control shows its state with it.
    Color stateTint = colors::kWhite;
    /// The standard one when empty.
    std::shared_ptr<Material> material;
    /// Takes presses, and keeps them from what lies below.
    bool raycastTarget = true;

    /// The nearest canvas, on this object or above it; null when there is none.
    Canvas* canvas() const;

    Color tint() const override { return color; }
    void SetTint(Color tint) override { color = tint; }

    /// Draws in the object's own space.
    virtual void Paint(Painter& painter) const = 0;
};

}  // namespace orvanta
