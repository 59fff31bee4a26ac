#pragma once

#include "engine/scene/component.h"

namespace orvanta {

/// Takes records that wait in the outbox to the server on its own, about once a minute while any wait and a token is
/// held, and less often while the server stays away, so that none waits for the patient's next round.
class RecordCourier : public Component {
protected:
    void OnFrame() override;

private:
    /// Seconds of real time until the next look.
    float untilNextLook_ = 0;
};

}  // namespace orvanta
