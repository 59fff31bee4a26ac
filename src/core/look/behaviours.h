#pragma once

#include <string>

#include "engine/ui/pointer_events.h"

// The small components that bring the widgets to life. All of them go on at time scale 0.
namespace orvanta::widgets {

/// Makes the control on its object click and dip under a press, and spring back after it.
class PressFeedback : public Component, public PressHandler {
public:
    /// The control's own scale, without the dip of a press: what an animation of the press must end at.
    Vec3 restScale() const;

private:
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent&) override { held_ = false; }
    void OnFrame() override;
    void OnDisabled() override;
    void SetDip(float dip);

    bool held_ = false;
    float dip_ = 0;  ///< 0 at rest, 1 pressed
    Vec3 restScale_{1}, shownScale_{1};
};

/// Keeps the `Text` on its object in the current language, until its owner writes another text.
class Caption : public Component {
public:
    explicit Caption(std::string source) : source_(std::move(source)) {}
    void Localise();

private:
    void OnEnabled() override;

    std::string source_, shown_, language_;
};

/// Sizes the `Image` on its object so that it covers the parent.
class CoverParent : public Component {
    void OnEnabled() override { OnLateFrame(); }
    void OnLateFrame() override;
};

/// Shows the `fillAmount` of the sliced `Image` on its object by its width, so that both its ends stay round.
class RoundFill : public Component {
    void OnEnabled() override { OnLateFrame(); }
    void OnLateFrame() override;
};

class PopUp : public Component {
    void OnEnabled() override;
};

class Floating : public Component {
public:
    Floating(float height, float periodSeconds) : height_(height), period_(periodSeconds) {}

private:
    void OnFrame() override;

    float height_, period_;
    float seconds_ = 0, offset_ = 0;
};

}  // namespace orvanta::widgets
