#pragma once

#include "engine/anim/tween.h"
#include "engine/scene/component.h"

namespace orvanta {

/// Fades or switches off all the graphics and controls on and below its object.
class CanvasGroup : public Component, public Tintable {
public:
    float alpha = 1;
    bool interactable = true;
    /// False lets presses pass through.
    bool blocksRaycasts = true;

    Color tint() const override { return colors::kWhite.WithAlpha(alpha); }
    void SetTint(Color color) override { alpha = color.a; }
};

/// What all the canvas groups on and above an object come to.
struct GroupState {
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
};
GroupState GroupStateOf(Node node);

}  // namespace orvanta
