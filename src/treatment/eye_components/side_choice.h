#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"

namespace orvanta {

/// The patient's choice between divergence and convergence training, of those that the clinic allows. A pointing hand
/// marks the button that was pressed.
class ChoneBtn : public Component {
public:
    /// Each holds a `Button`.
    Node btnSanKai, btnJiHe;
    Node handSanKai, handJiHe;
    Asset<AudioClip> audioClick;

    void HideHand();

private:
    void OnCreated() override;
    void OnStarted() override;
    void Choose(Node hand);
};

}  // namespace orvanta
