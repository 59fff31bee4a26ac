#pragma once

#include "games/kit/game.h"

namespace orvanta::star_detective {

/// One level in play: some of the picture's things must be found in time.
class stardetectiveGame : public Component {
public:
    struct Target {
        Node thing, tick;
        bool found = false;
    };

    Node map, levelParent, answerParent;
    Ref<Slider> sizeSlider;

    /// Rings all that is still to be found.
    void Tip();
    void Back();
    /// Ends the level with the frame's level-complete or game-over panel; unless that is shown, back to the map.
    void Finish(bool isWin, bool isShow);
    /// Moves the enlarged picture, by canvas units.
    void Pan(Vec2 by);

    const std::vector<Target>& targets() const { return targets_; }

private:
    static constexpr float kSeconds = 180;

    void OnEnabled() override;
    void OnDisabled() override;
    void OnFrame() override;
    void AddTarget(Node thing);
    void Choose(Vec2 screenPoint);
    void ChooseRight(Target& target);
    void ChooseError(Vec2 screenPoint);

    std::vector<Target> targets_;
    int levelIndex_ = 0;
    float time_ = kSeconds;
    bool run_ = false;
};

}  // namespace orvanta::star_detective
