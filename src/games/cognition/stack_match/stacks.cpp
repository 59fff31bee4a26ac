/*
 * Holds the rules of the game and the reading of its levels, without any drawing. ReadStages turns
 * JSON into checked stages, and Deal makes a Stacks from one of them with colours dealt at random.
 * Play then alternates between Tap, which takes a free tile off the board, and Arrive, which puts
 * it in the bar, clears triples and tells whether the level is won or lost. BoardScale, LayerFits
 * and PlaceOf give the measures that the reader and the screen share.
 */
#include "stacks.h"

#include <fmt/format.h>
#include <algorithm>

#include "engine/base/json.h"
#include "games/kit/level_file.h"

namespace orvanta::stack_match {

int LayerTilesStage::tiles() const {
    int total = 0;
    for (const LayerTilesLayer& layer : layers)
        total += static_cast<int>(std::ranges::count_if(layer.data, [](int cell) { return cell != 0; }));
    return total;
}

int LayerTilesStage::tallest() const {
    int tallest = 0;
    for (const LayerTilesLayer& layer : layers) tallest = std::max(tallest, layer.height);
    return tallest;
}

bool TilesSideBySide(const LayerTilesLayer& layer) {
    const auto tile = [&layer](int x, int y) {
        // Only x is tested against 0: the calls below step to the left but never up, so y cannot
        // be negative.
        return x >= 0 && x < layer.width && y < layer.height && layer.data[y * layer.width + x] != 0;
    };
    // Each pair is looked at once, from its upper or left tile.
    for (int y = 0; y < layer.height; ++y)
        for (int x = 0; x < layer.width; ++x)
            if (tile(x, y) && (tile(x + 1, y) || tile(x - 1, y + 1) || tile(x, y + 1) || tile(x + 1, y + 1)))
                return true;
    return false;
}

namespace {

/// Cells that a layer may have across and down before its fit on the screen is looked at.
constexpr int kMostCells = 20;

}  // namespace

// The first fault found throws kit::LevelError, with the file, the entry counted from 0 and the
// reason. The checks build on each other, so their order matters.
std::vector<LayerTilesStage> ReadStages(std::string_view file, std::string_view text) {
    const Json json = Json::Parse(text);
    if (!json.isList()) throw kit::LevelError(fmt::format("{}: the stages are not a JSON list", file));
    std::vector<LayerTilesStage> stages;
    for (const Json& entry : json.items()) {
        // The reference holds until the next entry is appended, which is after the last use of it
        // in this turn of the loop.
        LayerTilesStage& stage = stages.emplace_back();
        stage.stage = entry["stage"].Int(-1);
        const auto fail = [&](std::string_view why) {
            throw kit::LevelError(
                fmt::format("{}: entry {} (stage {}): {}", file, stages.size() - 1, stage.stage, why));
        };
        for (const Json& layerJson : entry["layers"].items()) {
            LayerTilesLayer& layer = stage.layers.emplace_back();
            if (std::ssize(stage.layers) > kLayers) fail(fmt::format("it has more than {} layers", kLayers));
            layer.id = layerJson["id"].Int();
            layer.width = layerJson["width"].Int();
            layer.height = layerJson["height"].Int();
            for (const Json& cell : layerJson["data"].items()) layer.data.push_back(cell.Int());
            if (layer.id != static_cast<int>(stage.layers.size())) fail("layer ids count up from 1, bottom first");
            if (layer.width < 1 || layer.width > kMostCells || layer.height < 1 || layer.height > kMostCells)
                fail(fmt::format("layer {} is 1 to {} cells across and down", layer.id, kMostCells));
            // Must come before TilesSideBySide, which finds cells by width and height and would
            // read past the end of a short list.
            if (std::ssize(layer.data) != layer.width * layer.height)
                fail(fmt::format("layer {} needs width x height cells", layer.id));
            if (std::ranges::any_of(layer.data, [](int cell) { return cell != 0 && cell != 1; }))
                fail(fmt::format("layer {} has cells other than 0 and 1", layer.id));
            // Covering is judged on the cells of the next layer: layers of one size overlap as they are drawn.
            if (layer.width != stage.layers.front().width || layer.height != stage.layers.front().height)
                fail(fmt::format("layer {} is not the size of the first", layer.id));
            if (TilesSideBySide(layer)) fail(fmt::format("layer {} has two tiles side by side", layer.id));
        }
        if (stage.layers.empty()) fail("it has no layer");
        const LayerTilesLayer& grid = stage.layers.front();
        if (!LayerFits(grid.width, grid.height, stage.tallest()))
            fail(fmt::format("its {} x {} cells do not fit on the screen", grid.width, grid.height));
        // Zero needs its own test because 0 % 3 is 0 as well. With a count in threes, every colour
        // that Deal prepares is dealt, so the board can be emptied.
        if (stage.tiles() == 0 || stage.tiles() % 3 != 0) fail("its tiles do not come in threes");
    }
    // StartGame plays entry 1 for level 1, so one entry alone would leave the first level without
    // its own.
    if (stages.size() < 2) throw kit::LevelError(fmt::format("{}: the game starts at the second stage", file));
    return stages;
}

float BoardScale(int tallestLayer) {
    if (tallestLayer >= 17) return 0.6f;
    if (tallestLayer >= 13) return 0.8f;
    return 1;
}

bool LayerFits(int width, int height, int tallestLayer) {
    const float scale = kBoardScale * BoardScale(tallestLayer);
    // From edge to edge there are cells - 1 steps of pitch and one whole tile: ten cells take nine
    // steps of 60 and one tile side, before scaling.
    const auto extent = [scale](int cells) { return ((cells - 1) * (kTileSize + kGap) + kTileSide) * scale; };
    return extent(width) <= kBoardAreaWidth && extent(height) <= kBoardAreaHeight;
}

// The half width counts tiles without their gaps, so a grid is not centred on zero; StartGame
// makes up for this by moving the layers' parents. Cell (1, 1) of a 3 x 3 grid stands at x = 25 +
// 60 - 75 = 10 and y = -75 - 25 + 60 = -40.
CellPlace PlaceOf(int column, int row, int width, int height) {
    return {kTileSize / 2 + column * (kTileSize + kGap) - (width * kTileSize) / 2,
            -(kTileSize * height) / 2 - kTileSize / 2 + row * (kTileSize + kGap)};
}

Stacks Stacks::Deal(const LayerTilesStage& stage, RandomSource& random) {
    Stacks stacks;
    const int total = stage.tiles();
    std::vector<LayerTilesType> colours;
    // Rounds up, so that there are enough colours for any count: 10 tiles get 4 groups, and two of
    // the 12 colours stay undealt. Groups are drawn independently, so a fruit may come in several.
    for (int group = 0; group < (total + 2) / 3; ++group) {
        const auto colour = static_cast<LayerTilesType>(random.Range(0, kColours));
        colours.insert(colours.end(), 3, colour);
    }
    random.Shuffle(colours);
    for (const LayerTilesLayer& layer : stage.layers) {
        // The cells are copied, because Tap empties them as tiles leave; the stage itself stays
        // whole for another deal.
        stacks.mapArray.push_back(layer.data);
        stacks.widths.push_back(layer.width);
        stacks.heights.push_back(layer.height);
    }
    for (int layer = 0; layer < std::ssize(stage.layers); ++layer) {
        const LayerTilesLayer& cells = stage.layers[layer];
        for (int i = 0; i < std::ssize(cells.data); ++i) {
            if (cells.data[i] == 0) continue;
            const int pick = random.Index(colours);
            // The cell's number gives its place: cell 7 in a layer 5 across is column 2, row 1.
            // Tiles are numbered from the bottom layer up.
            stacks.tiles.push_back({i % cells.width, i / cells.width, layer, colours[pick]});
            colours.erase(colours.begin() + pick);
        }
    }
    return stacks;
}

bool Stacks::Free(int index) const {
    const Tile& tile = tiles.at(index);
    if (tile.state != State::Board) return false;  // a taken tile is never free again
    const int above = tile.layer + 1;
    if (above >= std::ssize(mapArray)) return true;
    const int width = widths[above], height = heights[above];
    for (const int dx : {-1, 1})
        for (const int dy : {-1, 1}) {
            // Looks at the four diagonal cells of the next layer. Those outside the grid hold
            // nothing, so a tile at (0, 0) can be held from (1, 1) alone.
            const int x = tile.x + dx, y = tile.y + dy;
            if (x >= 0 && x < width && y >= 0 && y < height && mapArray[above][y * width + x] != 0) return false;
        }
    return true;
}

Stacks::Take Stacks::Tap(int index) {
    // Asked before the flight, so a covered tile answers Covered even while another tile flies.
    // Free also checks the index through at().
    if (!Free(index)) return Take::Covered;
    if (flying_) return Take::Busy;
    flying_ = true;
    Tile& tile = tiles[index];
    tile.state = State::Flying;
    // Emptying the cell now, and not on arrival, frees the tiles below while this one is still in
    // flight.
    mapArray[tile.layer][tile.y * widths[tile.layer] + tile.x] = 0;
    return Take::Flies;
}

Stacks::Arrival Stacks::Arrive(int index) {
    Arrival arrival;
    tiles.at(index).state = State::Bar;
    bar.push_back(index);
    for (int colour = 0; colour < kColours; ++colour) {
        const auto same = [&](int i) { return tiles[i].type == static_cast<LayerTilesType>(colour); };
        if (std::ranges::count_if(bar, same) < 3) continue;
        // The indices are noted before erase_if takes them out of the bar; the caller needs them
        // to remove the tiles from the screen.
        for (int i : bar)
            if (same(i)) arrival.cleared.push_back(i), tiles[i].state = State::Gone;
        std::erase_if(bar, same);
    }
    flying_ = false;
    // Counted after the clearing: a sixth tile that completes a triple leaves three in the bar and
    // does not lose.
    arrival.lost = std::ssize(bar) >= kBarSlots;
    arrival.won = !arrival.lost && left() == 0;
    return arrival;
}

// Tiles in flight and in the bar count too, so the level is not won while any tile waits in the
// bar.
int Stacks::left() const {
    return static_cast<int>(std::ranges::count_if(tiles, [](const Tile& tile) { return tile.state != State::Gone; }));
}

}  // namespace orvanta::stack_match
