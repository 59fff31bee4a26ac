/*
 * Turns a CellMaze into a scene object with walls, trees and, while it grows, walkers and a frame
 * rate. OnCreated either carves the maze to its end or leaves that to OnFrame, which takes one
 * step a frame and replaces the whole wall mesh. The walkers run as routines that read the same
 * maze, so they find new openings as the walls fall.
 */
#include "maze_creator.h"

#include "core/look/palette.h"
#include "core/look/widgets.h"
#include "engine/anim/tween.h"
#include "engine/base/strings.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/time.h"

namespace orvanta::maze_3d {
namespace {

constexpr float kWallHeight = 7, kWallThickness = 2.6f;
constexpr int kWalkers = 8;
constexpr float kWalkerSecondsPerCell = 0.6f;

void AddTree(Node parent, Vec2 cell) {
    const Node tree = parent.Child("Tree").SetLocalPosition(PlaceOf(cell)).SetScale(Random().Range(9.f, 14.f));
    const Color leaves = palette::Darker(palette::kGreen, Random().Range(0.f, 0.3f));
    AddMesh(tree.Child("Crown").At(0, 0.9f, 0).SetScale(Vec3{1, 1.8f, 1}), primitives::Cone(), leaves);
}

/// A box of the walls' body, between two opposite corners.
void AddBox(Mesh& body, Vec3 low, Vec3 high) {
    const Mesh& cube = *primitives::Cube();
    // Taken before the points are added: the cube's indices count from 0 and must be moved past
    // the points already in the body.
    const auto first = static_cast<uint32_t>(body.points.size());
    const Vec3 centre = (low + high) / 2.f, size = high - low;
    // Expects a cube of side 1 around the origin. Stretching it along the axes leaves its normals
    // as they are.
    for (const Mesh::Point& point : cube.points)
        body.points.push_back({centre + point.position * size, point.normal, point.uv});
    for (const uint32_t index : cube.indices) body.indices.push_back(first + index);
}

}  // namespace

std::shared_ptr<const Mesh> MazeCreator::WallBody(const CellMaze& maze) {
    // Neighbouring walls overlap by their thickness, so that a straight run of them is one box: it looks the same and
    // is far fewer triangles than a box for each wall.
    auto body = std::make_shared<Mesh>();
    const Int2 size = maze.size();
    // A box reaches half a cell and half a thickness, 9.3 units, beyond the centres of its end
    // cells, which closes the corners. A run over columns 2 to 4 covers x from 32 - 9.3 = 22.7 to
    // 64 + 9.3 = 73.3.
    const float reach = (kCellSize + kWallThickness) / 2, half = kWallThickness / 2;
    // The walls on a line across the maze: `line` runs from -1, the near edge, and `at` along it.
    const auto addRuns = [&](int lines, int length, auto standing, auto box) {
        // A maze with 9 rows has 10 lines, -1 to 8. Each line is cut into runs, and `box` gets the
        // first and last cell of a run, both included.
        for (int line = -1; line < lines; ++line)
            for (int at = 0; at < length;) {
                if (!standing(line, at)) {
                    ++at;
                    continue;
                }
                const int first = at;
                while (at < length && standing(line, at)) ++at;
                box(line, first, at - 1);
            }
    };
    addRuns(
        size.y, size.x,
        [&](int row, int x) {
            // A wall is stored in both cells beside it, so asking one of them is enough. Only the
            // near edge has no cell before it and needs the opposite side of row 0.
            return row < 0 ? maze.HasWall({x, 0}, {0, -1}) : maze.HasWall({x, row}, {0, 1});
        },
        [&](int row, int first, int last) {
            const float z = (row + 0.5f) * kCellSize;
            AddBox(*body, {first * kCellSize - reach, 0, z - half}, {last * kCellSize + reach, kWallHeight, z + half});
        });
    addRuns(
        size.x, size.y,
        [&](int column, int y) {
            return column < 0 ? maze.HasWall({0, y}, {-1, 0}) : maze.HasWall({column, y}, {1, 0});
        },
        [&](int column, int first, int last) {
            const float x = (column + 0.5f) * kCellSize;
            AddBox(*body, {x - half, 0, first * kCellSize - reach}, {x + half, kWallHeight, last * kCellSize + reach});
        });
    return body;
}

void MazeCreator::OnCreated() {
    if (carving_ == Carving::AtOnce)
        while (maze_.CarveStep(Random())) continue;

    AddTrees();
    walls_ = AddMesh(node().Child("Walls"), WallBody(maze_), wallColor_);

    if (carving_ == Carving::Growing) {
        // Below the frame's slots in the top left corner.
        const Node canvas = widgets::ScreenCanvas(node(), "FpsCanvas");
        fpsText_ = widgets::Label(canvas, "Fps", "", {10, -120, 200, 100, anchor::kTopLeft},
                                  {.size = 34, .align = widgets::Align::Left});
    }
    // A walker may begin in a cell that is still closed; Wander keeps it there until the carving
    // opens a way.
    for (int i = 0; carving_ == Carving::Growing && i < kWalkers; ++i) {
        const Int2 cell{Random().Range(0, maze_.size().x), Random().Range(0, maze_.size().y)};
        const Node walker = node().Child("Walker").SetLocalPosition(PlaceOf(cell));
        AddMesh(walker.Child("Body").At(0, 5, 0).SetScale(10), primitives::Sphere(), Random().Pick(palette::kCrayons));
        Start(Wander(walker, cell));
    }
}

void MazeCreator::OnFrame() {
    // A stopped clock gives no rate: the last one stays.
    if (Time::delta() > 0) fps_ = 1 / Time::delta();
    if (fpsText_) fpsText_->text = "FPS: " + ToText(fps_);
    // A finished maze keeps its mesh, so one carved at once never rebuilds it here.
    if (maze_.allCellsVisited()) return;
    maze_.CarveStep(Random());
    walls_->mesh = WallBody(maze_);
}

void MazeCreator::AddTrees() {
    const Vec2 size = maze_.size();
    // For 14 columns x runs from -1 to 14, which gives 11 trees on each side. The far ones stand
    // 0.5 to 1.3 cells beyond the outer wall, the near ones 1.1 to 1.7.
    for (float x = -1; x <= size.x; x += 1.5f) {
        AddTree(node(), {x, size.y + Random().Range(0.f, 0.8f)});
        AddTree(node(), {x, Random().Range(-2.2f, -1.6f)});
    }
}

Routine MazeCreator::Wander(Node walker, Int2 cell) {
    for (Int2 step{0};;) {
        std::vector<Int2> open = maze_.OpenSteps(cell);
        // Drops the way back unless it is the only one. On the first pass `step` is zero and
        // matches nothing.
        if (open.size() > 1) std::erase(open, -step);
        step = open.empty() ? Int2{0} : Random().Pick(open);
        cell += step;
        const Tween walk = Tween(walker).MoveLocal(PlaceOf(cell), kWalkerSecondsPerCell).With(Ease::Linear);
        // The wait is what lets this endless loop yield, also when a closed-in walker has nowhere
        // to go.
        co_await walk;
    }
}

}  // namespace orvanta::maze_3d
