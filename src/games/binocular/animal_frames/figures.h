#pragma once

#include "engine/physics/contact.h"
#include "engine/scene/component.h"

namespace orvanta::tss_002 {

/// Shows one of its children, at random.
class AnimalChose : public Component {
    void OnStarted() override;
};

/// Walks the animal to the left; it would only turn far outside the view.
class AinmalControlelr : public AnimalChose {
    void OnFrame() override;

    float direction_ = 1;
};

/// The frame, which the patient steers.
class MoveController : public Component {
public:
    float speed = 5;

private:
    void OnStarted() override;
    void OnFrame() override;
};

/// Tells the game whether the animal is in the frame.
class TriggerDecide : public Component, public ContactListener {
    void OnTriggerStay(const Contact&) override;
    void OnTriggerExit(const Contact&) override;
};

}  // namespace orvanta::tss_002
