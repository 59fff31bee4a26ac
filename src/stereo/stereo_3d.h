#pragma once

#include "engine/render/material.h"
#include "engine/scene/component.h"

namespace orvanta {

/// On the 3D camera: holds the two eye cameras apart and turned inwards, and joins their pictures.
class Stero3DController : public Component {
public:
    static constexpr float kDioptresPerDegree = 1.74538f;

    /// 0 means 60.
    void SetPupillary(float mm);
    static void SetViewZ(float mm);
    static void SetDegreeDelta(float prismDioptres);
    static void ChangeModel();

private:
    void OnFrame() override;

    float pupillary_mm_ = 0;
    float pupillary_world_left_ = 0, pupillary_world_right_ = 0;
};

/// Holds a 3D object at a depth; in the random-dot type it fills the object's sprite with dots.
class Stero3D : public Component {
public:
    /// The depth in millimetres.
    float mm = 0;

    void SetLocalZ(float depthMm);
    /// Degrees about y, from the turn that the object was made with.
    void SetRotate(float degrees);
    /// Its screen x for the left eye less that for the right: positive, or crossed, when nearer than the screen.
    float OffsetPix() const;

private:
    void OnCreated() override;
    void OnFrame() override;
    void OnDestroyed() override;

    Vec3 originEulerAngles_;
    std::shared_ptr<Material> materialRandom_;
};

}  // namespace orvanta
