/*
 * Keeps held and hovered flags from pointer events and turns them into a tint late in each frame.
 * As the state is read afresh there, a changed field or canvas group shows without a call.
 */
#include "engine/ui/selectable.h"

#include "engine/ui/canvas_group.h"

namespace orvanta {

bool Selectable::usable() const { return live() && interactable && GroupStateOf(node()).interactable; }

void Selectable::OnEnabled() {
    ShowState();
    Present();
}

void Selectable::OnLateFrame() {
    ShowState();
    Present();
}

void Selectable::OnDisabled() {
    held_ = hovered_ = false;
    if (target) target->stateTint = tints.normal;
}

void Selectable::OnPointerEnter(const PointerEvent&) { hovered_ = true; }

void Selectable::OnPointerExit(const PointerEvent&) { hovered_ = false; }

// Adds to the flag, so another button's press during a hold does not end it.
void Selectable::OnPointerDown(const PointerEvent& event) { held_ |= Accepts(event); }

void Selectable::OnPointerUp(const PointerEvent& event) { held_ &= event.button != 0; }

void Selectable::OnPointerClick(const PointerEvent& event) {
    if (!Accepts(event)) return;
    held_ = false;  // The gaze clicks without an up.
    OnClicked(event);
}

void Selectable::ShowState() {
    if (!target) target = node().TryGet<Graphic>();
    if (!target) return;
    // Disabled comes first, so a control switched off while held does not look pressed.
    target->stateTint = !usable() ? tints.disabled : held_ ? tints.pressed : hovered_ ? tints.hovered : tints.normal;
}

}  // namespace orvanta
