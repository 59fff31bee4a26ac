#pragma once

#include "engine/scene/component.h"

namespace orvanta {

class Button;
class InputField;

/// Sets a new password in three steps: a code sent to the patient's phone, the new password, a confirmation.
class FindPassword : public Component {
public:
    /// Returns the hidden panel.
    static Node Build(Node parent);

private:
    void OnEnabled() override { ShowStep(0); }
    void OnFrame() override;
    void BuildCodeStep(Node step);
    void BuildPasswordStep(Node step);
    void ShowStep(int index);

    void GetCode_OnClick();
    void Next1_OnClick();
    void Next2_OnClick();

    std::array<Node, 3> steps_;
    Ref<InputField> account_, phone_, code_, password_, confirmation_;
    Ref<Button> getCode_;
    /// Until another code may be asked for.
    float secondsToWait_ = 0;
};

}  // namespace orvanta
