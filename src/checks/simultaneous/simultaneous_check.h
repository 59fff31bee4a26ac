#pragma once

#include "games/kit/check_screen.h"
#include "mole_game.h"

namespace orvanta::simultaneous {

/// Finds out whether both eyes see at once, how far a suppressing eye must be dimmed, and where the eyes point.
class Simutaneousvisioncheck : public kit::CheckScreen {
public:
    Ref<Canvas> Canvas2D;
    /// Each part has what the eyes see, and its controls.
    Node step4Circle, step4CircleUI, stepEyePosition, stepEyePositionUI;
    /// For 2, 3, 4 and 5 balls.
    std::vector<Node> answers;
    Ref<MoleGame> moles;
    Node cross;
    /// The pointer holds the cross.
    bool dragging = false;
    bool confirmed = false;

private:
    Routine Procedure() override;
    void OnDestroyed() override;
    /// True when the eye position is to follow.
    Task<bool> SimultaneousPart();
    Task<int> CountBalls();
    /// Returns the text of its result.
    Task<std::string> MeasureSuppression(SteroSide suppressed);
    Routine EyePositionPart();
    Routine PlaceCross();
    std::string Deviation() const;

    /// Of the first part; the eye position reports them again.
    std::string result_, details_;
};

}  // namespace orvanta::simultaneous
