#pragma once

#include "games/kit/arrows.h"
#include "games/kit/countdown.h"
#include "games/kit/game.h"
#include "games/kit/stage_3d.h"
#include "maze_creator.h"

namespace orvanta::maze_3d {

struct Level {
    Int2 size;
    Color walls;
};
inline constexpr Level kLevels[] = {{{14, 9}, palette::kOrange},
                                    {{17, 10}, palette::kBlue},
                                    {{20, 12}, palette::kPink},
                                    {{22, 14}, palette::kTeal},
                                    {{25, 15}, palette::kPurple}};

/// Builds the chosen level, and steps the piece from its near left corner to the goal in the far right one.
class LevelController : public Component {
public:
    Ref<kit::Stage3D> stage;
    Ref<kit::Countdown> countdown;
    Ref<Text> result;
    Node piece, endPoint, ChoseImg, directionButtons;

    void OpenChosePanel();
    void LevelChose(int num);
    /// Starts the level afresh, in the same maze.
    void GoBack();
    void Move(kit::Direction direction);

    const CellMaze& maze() const { return creator_->maze(); }

private:
    void OnStarted() override;
    void OnFrame() override;
    void OnLateFrame() override;
    void Build(const Level& level, MazeCreator::Carving carving);
    void SetSteps(int steps);
    void Finish(bool won);

    Ref<MazeCreator> creator_;
    Int2 cell_{0};
    int steps_ = 0;
};

}  // namespace orvanta::maze_3d
