#pragma once

#include "core/gamepad/joystick_map_action.h"
#include "games/kit/disparity_steps.h"
#include "games/kit/random_items.h"
#include "games/kit/random_point.h"
#include "games/kit/score.h"

namespace orvanta::hidden_letters {

/// A letter floats out of random dots, and the patient picks it from eight. Symbols count from 1.
class LtsBianshishibiao : public Component {
public:
    Ref<Canvas> gameCanvas;
    /// Layer 0 is the background, and layer k shows symbol k.
    Ref<kit::RandomPoint> randomPoint;
    /// The answer buttons.
    Ref<kit::RandomItemShow> dPad;
    Ref<Text> resultObj;

    void Answer(int symbol);
    int correctIndex() const { return correctIndex_; }

private:
    void OnStarted() override;
    void OnFrame() override;

    void SetUpGamepad();
    void NewTrial();
    void ShowResult(bool right);

    kit::DisparitySteps steps_;
    std::vector<JoystickMapAction::Ptr> stops_;
    /// Where the focus was when the gamepad went to the frame.
    JoystickMapAction::Ptr currNode_;
    int correctIndex_ = 0;
    kit::Score score_;
};

}  // namespace orvanta::hidden_letters
