#pragma once

#include <functional>

#include "engine/scene/component.h"

namespace orvanta {

class Camera;

/// Colliders get the pointer events of "engine/ui/pointer_events.h" without further ado: the nearest under the pointer
/// takes them, or at equal distance the one drawn on top. A trigger that handles none lets the pointer through.
///
/// This component says through which camera, and on which layers, for as long as it is live. The newest one counts.
class ColliderPicker final : public Component {
public:
    ColliderPicker() = default;
    explicit ColliderPicker(Ref<Camera> through, LayerMask layers = kAllLayers) : camera(through), mask(layers) {}

    /// Empty: the default one.
    Ref<Camera> camera;
    LayerMask mask = kAllLayers;

    /// For scenes that name no camera. Where this gives none either, the main camera picks.
    static inline std::function<Camera*()> defaultCamera;

    /// Joins the event system. Colliders call it; a second call does nothing.
    static void Install();

private:
    void OnEnabled() override;
    void OnDisabled() override;
};

}  // namespace orvanta
