#pragma once

#include "engine/ui/graphic.h"
#include "engine/ui/pointer_events.h"

namespace orvanta {

/// What all controls share: they can be switched off, and they tint a graphic by their state.
class Selectable : public Component, public HoverHandler, public PressHandler {
public:
    struct Tints {
        Color normal = colors::kWhite;
        Color hovered{0.96f, 0.96f, 0.96f};
        Color pressed{0.8f, 0.8f, 0.8f};
        Color disabled{0.8f, 0.8f, 0.8f, 0.5f};
    };
    static constexpr Tints kNoTints{colors::kWhite, colors::kWhite, colors::kWhite, colors::kWhite};

    /// A control that is switched off still keeps presses from what lies below it.
    bool interactable = true;
    /// The graphic that shows the state; the object's own when empty.
    Ref<Graphic> target;
    Tints tints;

    /// Live and interactable, and no canvas group above says otherwise.
    bool usable() const;
    bool held() const { return held_; }
    bool hovered() const { return hovered_; }

protected:
    /// A whole press of a finger or of the first mouse button, while the control is usable.
    virtual void OnClicked(const PointerEvent&) {}
    /// Makes the control's parts show its fields; runs at every show and late in every frame.
    virtual void Present() {}
    bool Accepts(const PointerEvent& event) const { return event.button == 0 && usable(); }

    void OnEnabled() override;
    void OnLateFrame() override;
    void OnDisabled() override;
    void OnPointerEnter(const PointerEvent&) override;
    void OnPointerExit(const PointerEvent&) override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;

private:
    void ShowState();

    bool held_ = false;
    bool hovered_ = false;
};

}  // namespace orvanta
