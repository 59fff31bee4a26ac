#pragma once

#include <string_view>
#include <vector>

#include "engine/base/random.h"

namespace orvanta::stack_match {

/// The six tile colours, each with a picture of its own shape.
enum class LayerTilesType { Red, Yellow, Green, Blue, Purple, Orange };
constexpr int kColours = 6;

/// One layer of a stage: `width` x `height` cells, row by row; 0 is empty, anything else a tile.
struct LayerTilesLayer {
    int id = 0;
    int width = 0, height = 0;
    std::vector<int> data;
};

/// A stage of the level file, layers bottom first.
struct LayerTilesStage {
    int stage = 0;
    std::vector<LayerTilesLayer> layers;

    int tiles() const;
    int tallest() const;
};

/// Whether two tiles of the layer lie in neighbouring cells, across, down or on a diagonal: a tile is drawn about two
/// cells wide, so one would hide part of the other, though neither holds the other down.
bool TilesSideBySide(const LayerTilesLayer& layer);

/// Reads the level file, a JSON list of stages; throws `kit::LevelError` naming the stage that does not hold together.
std::vector<LayerTilesStage> ReadStages(std::string_view file, std::string_view text);

/// The layers shrink for tall stages: 0.6 from 17 rows, 0.8 from 13.
float BoardScale(int tallestLayer);

/// Tile pitch and tile side on a layer, in canvas units before the board's scale.
constexpr int kTileSize = 50, kGap = 10;
/// A tile is drawn about two cells wide, so that it lies over the corners of its neighbours one layer down.
constexpr float kTileSide = 2 * kTileSize + kGap;

/// The layers that the board holds, bottom first.
constexpr int kLayers = 4;
/// The board's own scale on the canvas, and the area around its middle that it shows whole: above the bar, below the
/// screen's top, and clear of the level's sign.
constexpr float kBoardScale = 1.25f;
constexpr float kBoardAreaWidth = 1330, kBoardAreaHeight = 876;
/// Whether a layer of so many cells lies within the board's area at the scale of its stage's tallest layer.
bool LayerFits(int width, int height, int tallestLayer);

/// Where a layer's cell lies in its layer, by the stage's formula (halves truncated toward zero).
struct CellPlace {
    int x, y;
};
CellPlace PlaceOf(int column, int row, int width, int height);

/// A stage in play: the tiles, the grids that say which cells still hold one, and the bar of six slots.
class Stacks {
public:
    enum class State { Board, Flying, Bar, Gone };
    struct Tile {
        int x = 0, y = 0, layer = 0;
        LayerTilesType type{};
        State state = State::Board;
    };
    static constexpr int kBarSlots = 6;

    /// Colours come in triples, one drawn for each group of three started, and are dealt at random to the cells.
    static Stacks Deal(const LayerTilesStage& stage, RandomSource& random);

    /// Free to take: on the board, and no tile of the next layer up lies on a diagonal neighbour. Tiles on top
    /// are free; the cell straight above and the layers further up do not count.
    bool Free(int tile) const;

    enum class Take { Covered, Busy, Flies };
    /// A tap on a tile: a free tile leaves its cell and flies to the bar's next slot, unless another flies.
    Take Tap(int tile);
    /// The slot that a flying tile heads for.
    int nextSlot() const { return static_cast<int>(bar.size()); }

    struct Arrival {
        std::vector<int> cleared;  ///< tiles of every colour that now has three or more in the bar
        bool lost = false;         ///< the bar holds six that form no triple
        bool won = false;          ///< nothing is left
    };
    /// The flying tile reaches the bar.
    Arrival Arrive(int tile);

    int left() const;
    bool flying() const { return flying_; }

    std::vector<Tile> tiles;
    /// Per layer, the cells that still hold a tile.
    std::vector<std::vector<int>> mapArray;
    std::vector<int> widths, heights;
    /// The tiles in the bar, in the order they came.
    std::vector<int> bar;

private:
    bool flying_ = false;
};

/// The free tile that the game's bot takes next, or -1.
int BestTake(const Stacks& stacks);

}  // namespace orvanta::stack_match
