#include "rules.h"

#include <map>

namespace orvanta::maze_eater {
namespace {

const Int2 kSides[] = {{0, -1}, {1, 0}, {0, 1}, {-1, 0}};

/// The rows of every maze, and no more.
constexpr int kMazeRows = kLevels * kRows;
const kit::LevelFile<MazeRow> kMazes("maze_eater", "levels/mazes", ReadMazeRow, kit::LevelRows::Exactly(kMazeRows));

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
    auto isWaypoint = [this](Int2 tile) {
        const bool up = open(tile + kSides[0]), right = open(tile + kSides[1]), down = open(tile + kSides[2]),
                   left = open(tile + kSides[3]);
        return !((up && down && !left && !right) || (left && right && !up && !down));
    };
    for (int row = 0; row < kRows; ++row)
        for (int col = 0; col < kCols; ++col)
            if (open({col, row}) && isWaypoint({col, row})) graph.points.push_back({col, row});
    for (const Int2& point : graph.points) {
        std::vector<int>& links = graph.links.emplace_back();
        for (const Int2& side : kSides) {
            Int2 tile = point + side;
            while (open(tile) && graph.IndexOf(tile) < 0) tile += side;
            if (open(tile)) links.push_back(graph.IndexOf(tile));
        }
    }
    return graph;
}

MazeRow ReadMazeRow(kit::LevelRow& row) {
    MazeRow read{row.Int(1, kLevels), row.Word()};
    if (static_cast<int>(read.tiles.size()) != kCols) row.Fail("a row of a maze holds 15 tiles");
    if (read.tiles.find_first_not_of("X._oPG") != std::string::npos) row.Fail("tiles are X . _ o P G");
    return read;
}

std::vector<Maze> LoadMazes() {
    std::map<int, Maze> mazes;
    for (MazeRow& row : kMazes.Load()) mazes[row.maze].rows.push_back(std::move(row.tiles));
    std::vector<Maze> all;
    for (auto& [number, maze] : mazes) {
        auto fail = [number](std::string_view problem) {
            throw kit::LevelError("levels/mazes: maze " + std::to_string(number) + ": " + std::string(problem));
        };
        if (maze.rows.size() != kRows) fail("a maze has 13 rows");
        for (int row = 0; row < kRows; ++row)
            for (int col = 0; col < kCols; ++col)
                if ((row == 0 || col == 0 || row == kRows - 1 || col == kCols - 1) && maze.open({col, row}))
                    fail("walls close the maze");
        if (maze.Tiles('P').size() != 1) fail("a maze has one start");
        if (maze.at({kCols / 2, kRows / 2}) != 'G') fail("the house's middle is the maze's");
        all.push_back(std::move(maze));
    }
    if (all.size() != kLevels) throw kit::LevelError("levels/mazes: there are ten mazes");
    return all;
}

}  // namespace orvanta::maze_eater
