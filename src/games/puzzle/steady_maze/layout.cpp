/*
 * Lays out the scene: a backdrop, one group per maze under `gameTable`, and the marker on a track
 * of its own. The groups follow the order of `kMazes.Load()`, as the manager's own lists do, so
 * child i of the table and entry i of those lists are the same maze. Both sides also take their
 * measures from `PlanOf`, so the walls drawn are the walls touched.
 */
#include "games/kit/scenery.h"
#include "steady_game.h"
#include "treatment/scene_manager.h"

namespace orvanta::steady_maze {
namespace {

/// The middle of the mazes on the canvas, below the frame's slots.
constexpr Vec2 kMiddle{0, -50};
// The marker's picture is 76 wide but its contact only 68 (twice the radius of 34), so its edge
// may overlap a wall by 4 units before that counts.
constexpr float kRim = 36, kMarker = 76;
constexpr Color kWall = Color::Hex(0x3F6FD8);

Node Level(Node table, int number, const Maze& maze) {
    const MazePlan plan = PlanOf(maze);
    const Vec2 size = plan.size(maze);
    const Node level = widgets::Group(table, fmt::format("Maze{}", number), {0, 0, size.x, size.y});
    Image& floor = widgets::Picture(level, "Floor", "floor", {0, 0, size.x + 2 * kRim, size.y + 2 * kRim});
    floor.type = Image::Type::Sliced;
    floor.raycastTarget = false;
    const Vec2 start = plan.CentreOf(maze, maze.start()), goal = plan.CentreOf(maze, maze.goal());
    const float mark = plan.pitch * 0.8f;
    // This must stay the second child: `StartGame` reads the marker's starting place from
    // `ChildAt(1)`.
    widgets::Picture(level, "QiShi", "start", {start.x, start.y, mark, mark}).raycastTarget = false;
    for (const Rect& wall : plan.Walls(maze)) {
        const Vec2 middle = wall.center();
        Image& image = widgets::Picture(level, "Wall", "wall", {middle.x, middle.y, wall.size.x, wall.size.y}, kWall);
        image.type = Image::Type::Sliced;
        image.raycastTarget = false;
    }
    widgets::Picture(level, "ZhongDian", "goal", {goal.x, goal.y, mark, mark}).raycastTarget = false;
    return level;
}

void Scene(Node root) {
    const Node canvas = widgets::ScreenCanvas(root);
    kit::AsBackground(widgets::Backdrop(canvas, "maze_garden").node());
    auto& game = root.Add<CYXDGameManager>();
    game.canvas = canvas.Get<Canvas>();
    game.gameTable = widgets::Group(canvas, "GameTable", {kMiddle.x, kMiddle.y, kMazeArea.x, kMazeArea.y});
    const auto mazes = kMazes.Load();
    for (size_t i = 0; i < mazes.size(); ++i) Level(game.gameTable, static_cast<int>(i) + 1, mazes[i].Carved());
    // The marker moves over the mazes, in a space of the same middle as theirs.
    const Node track = widgets::Group(canvas, "Track", {kMiddle.x, kMiddle.y, kMazeArea.x, kMazeArea.y});
    Image& marker = widgets::Picture(track, "Player", "pinwheel", {0, 0, kMarker, kMarker});
    // The marker has to receive the press that starts a drag; the mazes' pictures have this
    // switched off so that they do not take it instead.
    marker.raycastTarget = true;
    game.cyxdPlayer = marker.node().Add<CYXDPlayer>();
    game.bgmSource = kit::AddMusic(root, "music/steady_maze");
}

const RegisterScene kScene("steady_maze", Scene);

}  // namespace
}  // namespace orvanta::steady_maze
