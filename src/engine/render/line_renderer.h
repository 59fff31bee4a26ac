#pragma once

#include <vector>

#include "engine/anim/tween.h"
#include "engine/render/renderer.h"

namespace orvanta {

/// A band that faces the viewer, whose width and colour change evenly from its start to its end.
/// The material's main texture is stretched along it.
class BandRenderer : public Renderer, public Tintable {
public:
    /// In world units.
    float startWidth = 0.1f, endWidth = 0.1f;
    Color startColor, endColor;
    bool roundEnds = true;

    void SetWidth(float width) { startWidth = endWidth = width; }
    Color tint() const override { return startColor; }
    void SetTint(Color color) override { startColor = endColor = color; }

protected:
    void EmitBand(DrawList& list, std::vector<Vec3> worldPoints) const;
};

/// A line through points.
class LineRenderer : public BandRenderer {
public:
    std::vector<Vec3> points;
    /// False: the points are in the object's own space.
    bool worldSpace = true;
    bool loop = false;

    void Emit(DrawList& list) override;
};

/// The way that its object has come lately. It starts at the object.
class TrailRenderer : public BandRenderer {
public:
    TrailRenderer() { endWidth = 0; }

    /// How long a point stays, in game time.
    float seconds = 0.3f;
    /// The least distance between two points.
    float spacing = 0.05f;
    bool emitting = true;

    /// Call it when the object jumps to another place.
    void Clear() { marks_.clear(); }
    void Emit(DrawList& list) override;

private:
    struct Mark {
        Vec3 position;
        float age;
    };
    void OnLateFrame() override;
    void OnDisabled() override { Clear(); }

    /// Oldest first.
    std::vector<Mark> marks_;
};

}  // namespace orvanta
