#pragma once

#include "cell_maze.h"
#include "engine/base/color.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/component.h"
#include "engine/ui/text.h"

namespace orvanta::maze_3d {

/// A new maze on its object, with trees around it. It is whole at once, or else grows by a step each
/// frame while walkers roam in it.
class MazeCreator : public Component {
public:
    enum class Carving { AtOnce, Growing };

    MazeCreator(Int2 size, Color wallColor, Carving carving) : maze_(size), wallColor_(wallColor), carving_(carving) {}

    const CellMaze& maze() const { return maze_; }

    /// The standing walls as one body.
    static std::shared_ptr<const Mesh> WallBody(const CellMaze& maze);

private:
    void OnCreated() override;
    void OnFrame() override;
    void AddTrees();
    /// Goes from cell to cell for ever, and turns back only at a dead end.
    Routine Wander(Node walker, Int2 cell);

    CellMaze maze_;
    Color wallColor_;
    Carving carving_;
    Ref<MeshRenderer> walls_;
    /// Frames a second, as the last frame's length gives them; shown while the maze grows.
    float fps_ = 0;
    Ref<Text> fpsText_;
};

}  // namespace orvanta::maze_3d
