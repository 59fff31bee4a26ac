#pragma once

#include "games/kit/check_screen.h"

namespace orvanta::dot_arrows {

/// A check on an arrow of random dots, which neither eye can find alone.
class DotArrowCheck : public kit::CheckScreen {
public:
    void BuildPicture();

protected:
    /// The arrow's size and its height above the middle, in pixels.
    void ApplyStereo(float arrowSize, float arrowY);
    /// `code` counts quarter turns from up, counter-clockwise. A blink of a cover hides the change.
    void ShowArrow(int code, float arrowOffset, float backgroundOffset);
    /// False also for a skip.
    Task<bool> AwaitRightAnswer();
    void ShowStimulus(bool shown);
    Routine Explain(std::string title, const char* prompt);

    int tempAnswer_ = 0;

private:
    Ref<Canvas> canvas_;
    Ref<SteroUI> background_, arrow_;
    Node mask_;
};

/// How far the two eyes' pictures can part, outwards and then inwards, before they no longer fuse.
class FusionAmplitudeCheck : public DotArrowCheck {
    /// A disparity in pixels, and its angle.
    struct Level {
        float offset = 4;
        float degrees = 0;
    };

    Routine Procedure() override;
    /// Gives the last level that was answered right.
    Task<Level> Measure(bool diverging);
};

/// The smallest disparity at which the arrow still stands out.
class StereopsisThresholdCheck : public DotArrowCheck {
    Routine Procedure() override;
    /// Gives the offset of the last level that was answered right.
    Task<std::optional<float>> Measure();
    int NextDirection() const;
};

}  // namespace orvanta::dot_arrows
