/*
 * Loads the mazes from their level file, refuses a set that cannot be played, and derives from a
 * maze the graph its ghosts walk. LoadMazes is the way in: ReadMazeRow checks single rows, then
 * MazesOf gathers them into mazes and passes each to UnplayableMaze, which relies on Tiles and
 * Waypoints. Tile coordinates start at the top left, with y growing downward.
 */
#include "rules.h"

#include <map>

#include <fmt/format.h>

namespace orvanta::maze_eater {
namespace {

// Up, right, down, left. Waypoints picks sides by these indices, so the order matters.
const Int2 kSides[] = {{0, -1}, {1, 0}, {0, 1}, {-1, 0}};

/// The mazes of the rows by their numbers, each checked; throws `kit::LevelError` naming the file.
std::vector<Maze> MazesOf(std::string_view file, const std::vector<MazeRow>& rows) {
    std::map<int, Maze> mazes;
    // Rows of one maze keep their file order, which becomes top to bottom; the map then yields the
    // mazes by rising number.
    for (const MazeRow& row : rows) mazes[row.maze].rows.push_back(row.tiles);
    std::vector<Maze> all;
    for (auto& [number, maze] : mazes) {
        // The row count is settled first, as UnplayableMaze reads all 13 rows by index. The
        // reported index counts from 0: maze 3 is passed as 2.
        if (maze.rows.size() != kRows) kit::FailLevel(file, number - 1, "a maze has 13 rows");
        if (const auto problem = UnplayableMaze(maze)) kit::FailLevel(file, number - 1, *problem);
        all.push_back(std::move(maze));
    }
    if (all.size() != kLevels) throw kit::LevelError(fmt::format("{}: there are ten mazes", file));
    return all;
}

/// The rows of every maze, and no more.
constexpr int kMazeRows = kLevels * kRows;
const kit::LevelFile<MazeRow> kMazes("maze_eater", "levels/mazes", ReadMazeRow, kit::LevelRows::Exactly(kMazeRows),
                                     [](std::string_view file, const std::vector<MazeRow>& rows) {
                                         MazesOf(file, rows);
                                     });

}  // namespace

std::vector<Int2> Maze::Tiles(char kind) const {
    std::vector<Int2> tiles;
    for (int row = 0; row < kRows; ++row)
        for (int col = 0; col < kCols; ++col)
            if (at({col, row}) == kind) tiles.push_back({col, row});
    return tiles;
}

int Maze::Graph::IndexOf(Int2 tile) const {
    for (int i = 0; i < static_cast<int>(points.size()); ++i)
        if (points[static_cast<size_t>(i)] == tile) return i;
    return -1;
}

Maze::Graph Maze::Waypoints() const {
    Graph graph;
    // Two open sides facing each other, and no others, make a straight corridor without a
    // waypoint. Corners, junctions and dead ends get one.
    auto isWaypoint = [this](Int2 tile) {
        const bool up = open(tile + kSides[0]), right = open(tile + kSides[1]), down = open(tile + kSides[2]),
                   left = open(tile + kSides[3]);
        return !((up && down && !left && !right) || (left && right && !up && !down));
    };
    for (int row = 0; row < kRows; ++row)
        for (int col = 0; col < kCols; ++col)
            if (open({col, row}) && isWaypoint({col, row})) graph.points.push_back({col, row});
    // All points must be known by now, since each walk stops at the first tile found among them.
    // links[i] belongs to points[i].
    for (const Int2& point : graph.points) {
        std::vector<int>& links = graph.links.emplace_back();
        for (const Int2& side : kSides) {
            Int2 tile = point + side;
            while (open(tile) && graph.IndexOf(tile) < 0) tile += side;
            // This is a wall only if the side was closed from the start: a corridor tile entered
            // along its line opens onward too, so the walk from an open side ends at a waypoint.
            if (open(tile)) links.push_back(graph.IndexOf(tile));
        }
    }
    return graph;
}

MazeRow ReadMazeRow(kit::LevelRow& row) {
    MazeRow read{row.Int(1, kLevels), row.Word()};
    // Maze::at indexes a row without a bounds check, so a shorter row must not get past here.
    if (static_cast<int>(read.tiles.size()) != kCols) row.Fail("a row of a maze holds 15 tiles");
    if (read.tiles.find_first_not_of("X._oPG") != std::string::npos) row.Fail("tiles are X . _ o P G");
    return read;
}

std::optional<std::string> UnplayableMaze(const Maze& maze) {
    for (int row = 0; row < kRows; ++row)
        for (int col = 0; col < kCols; ++col)
            if ((row == 0 || col == 0 || row == kRows - 1 || col == kCols - 1) && maze.open({col, row}))
                return "walls close the maze";
    // start() takes the first P, so the count comes before any use of it.
    if (maze.Tiles('P').size() != 1) return "a maze has one start";
    const Int2 home{kCols / 2, kRows / 2};
    if (maze.at(home) != 'G') return "the house's middle is the maze's";
    // The ghosts start on the house's row, a tile either side of its middle, and touch what stands there.
    if (std::abs(maze.start().x - home.x) <= 1 && maze.start().y == home.y) return "the eater starts among the ghosts";
    if (maze.Waypoints().IndexOf(home) < 0) return "the ghosts cannot leave their house";
    if (maze.Tiles('.').empty() && maze.Tiles('o').empty()) return "there are no dots to eat";

    // Every open tile that the ghosts can walk to from their house; the eater walks the same tiles.
    std::vector<bool> seen(static_cast<size_t>(kRows * kCols));
    auto index = [](Int2 tile) { return static_cast<size_t>(tile.y * kCols + tile.x); };
    std::vector<Int2> todo{home};
    seen[index(home)] = true;
    // A tile is marked when pushed, so it enters the list once and loops in the maze cannot keep
    // the search going. open() is asked before index() because it refuses tiles outside the grid.
    while (!todo.empty()) {
        const Int2 at = todo.back();
        todo.pop_back();
        for (const Int2& side : kSides)
            if (maze.open(at + side) && !seen[index(at + side)])
                seen[index(at + side)] = true, todo.push_back(at + side);
    }
    if (!seen[index(maze.start())]) return "the ghosts cannot reach the eater";
    for (const char dot : {'.', 'o'})
        for (const Int2& tile : maze.Tiles(dot))
            if (!seen[index(tile)])
                return fmt::format("the eater cannot reach the dot in row {}, column {}", tile.y + 1, tile.x + 1);
    return std::nullopt;
}

std::vector<Maze> LoadMazes() { return MazesOf(kMazes.asset(), kMazes.Load()); }

}  // namespace orvanta::maze_eater
