#pragma once

#include <deque>

#include "games/kit/disparity_steps.h"
#include "games/kit/score.h"

namespace orvanta::near_to_far {

/// Six animals stand at sixths of the trained disparity, and are to be picked from the nearest to the farthest.
class ShaderController : public Component {
public:
    Ref<Canvas> canvas;
    /// Their objects stand at the six places.
    std::vector<Ref<SteroUI>> steroUIs;
    Node winImg;

    void OnPointerClick(Vec2 screenPoint);

    /// For controls that a layout may add.
    void LevelWin();
    static void LevelCorrect() { kit::PlayEffect("sfx/correct"); }
    static void LevelWrong() { kit::PlayEffect("sfx/wrong"); }
    static void RegulationCon() { kit::PlayEffect("sfx/click"); }

private:
    void OnStarted() override;
    void OnFrame() override;

    /// Deals a set.
    void Init();
    void Right(Node animal);
    void Wrong(Node animal);

    kit::DisparitySteps steps_;
    std::deque<int> rightQueue_;
    int wrongCount_ = 0;
    kit::Score score_;
    float timer_ = 180;
};

}  // namespace orvanta::near_to_far
