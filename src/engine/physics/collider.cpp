/*
 * Keeps a collider entered in its space while it is enabled, with pointer picking installed
 * beforehand.
 */
#include "engine/physics/collider.h"

#include "engine/physics/collider_picker.h"
#include "engine/physics/internal/space.h"

namespace orvanta {

void Collider::OnEnabled() {
    ColliderPicker::Install();
    proxy_ = &space_.Add(*this);
}

void Collider::OnDisabled() {
    if (proxy_) space_.Remove(*std::exchange(proxy_, nullptr));
}

}  // namespace orvanta
