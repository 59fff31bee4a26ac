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

}  // namespace

void MazeCreator::OnCreated() {
    if (carving_ == Carving::AtOnce)
        while (maze_.CarveStep(Random())) continue;

    AddGrounds();
    // Neighbours share a wall, so only the first row and column need those on their near sides.
    for (int y = 0; y < maze_.size().y; ++y)
        for (int x = 0; x < maze_.size().x; ++x) {
            AddWall({x, y}, {1, 0});
            AddWall({x, y}, {0, 1});
            if (x == 0) AddWall({x, y}, {-1, 0});
            if (y == 0) AddWall({x, y}, {0, -1});
        }

    if (carving_ == Carving::Growing) {
        // Below the frame's slots in the top left corner.
        const Node canvas = widgets::ScreenCanvas(node(), "FpsCanvas");
        fpsText_ = widgets::Label(canvas, "Fps", "", {10, -120, 200, 100, anchor::kTopLeft},
                                  {.size = 34, .align = widgets::Align::Left});
    }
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
    if (maze_.allCellsVisited()) return;
    maze_.CarveStep(Random());
    for (const Wall& wall : walls_) wall.model.SetActive(maze_.HasWall(wall.cell, wall.side));
}

void MazeCreator::AddGrounds() {
    const Vec2 size = maze_.size();
    const Node floor = node().Child("Floor").SetLocalPosition(PlaceOf((size - 1.f) / 2.f));
    AddMesh(floor.SetScale(PlaceOf(size) + Vec3{0, 1, 0}), primitives::Plane(), palette::kPaper).lit = false;
    for (float x = -1; x <= size.x; x += 1.5f) {
        AddTree(node(), {x, size.y + Random().Range(0.f, 0.8f)});
        AddTree(node(), {x, Random().Range(-2.2f, -1.6f)});
    }
}

void MazeCreator::AddWall(Int2 cell, Int2 side) {
    if (!maze_.HasWall(cell, side)) return;
    const Vec3 along = PlaceOf({std::abs(side.y), std::abs(side.x)});
    const Node model = node().Child("Wall").SetScale(along + Vec3{kWallThickness, kWallHeight, kWallThickness});
    model.SetLocalPosition(PlaceOf(Vec2(cell) + Vec2(side) / 2.f) + Vec3{0, kWallHeight / 2, 0});
    AddMesh(model, primitives::Cube(), wallColor_);
    walls_.push_back({cell, side, model});
}

Routine MazeCreator::Wander(Node walker, Int2 cell) {
    for (Int2 step{0};;) {
        std::vector<Int2> open = maze_.OpenSteps(cell);
        if (open.size() > 1) std::erase(open, -step);
        step = open.empty() ? Int2{0} : Random().Pick(open);
        cell += step;
        const Tween walk = Tween(walker).MoveLocal(PlaceOf(cell), kWalkerSecondsPerCell).With(Ease::Linear);
        co_await walk;
    }
}

}  // namespace orvanta::maze_3d
