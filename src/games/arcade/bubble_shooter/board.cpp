/*
 * Works out where bubbles sit, how a shot flies and what it takes with it when it parks. The
 * caller steps a Shot through Fly until its final flag is set, then hands the position to Park,
 * the one method here that changes the grid, the shot count and the ceiling. Occupied lists cells
 * row by row, and both GetUnlinked and lost rely on that order.
 */
#include "board.h"

namespace orvanta::bubble_shooter {
namespace {

constexpr float kSpeed = 1000;
/// Less than two radii, so that a shot slips through a gap that it only grazes.
constexpr float kTouchDistance = 2 * kRadius * 0.82f;
constexpr float kWalkBackStep = 2;
constexpr size_t kSmallestBurst = 3;
constexpr int kShotsPerCeilingDrop = 4;

bool Has(const auto& items, const auto& item) { return std::ranges::find(items, item) != items.end(); }

}  // namespace

// In an even row {2, 3} meets columns 2 and 3 above and below it; in an odd row {1, 3} meets 3 and
// 4. Cells off the board are included, so callers have to filter them.
std::array<Cell, 6> Cell::neighbours() const {
    const int left = col - 1 + row % 2;  // in the rows above and below
    return {
        {{row - 1, left}, {row - 1, left + 1}, {row, col - 1}, {row, col + 1}, {row + 1, left}, {row + 1, left + 1}}};
}

std::vector<Cell> Board::Occupied() const {
    std::vector<Cell> cells;
    for (int row = 0; row < kRows; ++row)
        for (int col = 0; col < kCols; ++col)
            if (IsTaken({row, col})) cells.push_back({row, col});
    return cells;
}

std::vector<BubbleType> Board::GetAllUniqueTypes() const {
    std::vector<BubbleType> types;
    for (Cell cell : Occupied())
        if (!Has(types, At(cell))) types.push_back(At(cell));
    return types;
}

// The list is both the result and the queue: neighbours are appended behind the cell at hand until
// none is new. Walking by index survives the reallocation that push_back may cause.
std::vector<Cell> Board::Spread(std::vector<Cell> cells, std::optional<BubbleType> type) const {
    for (size_t next = 0; next < cells.size(); ++next)
        for (Cell cell : cells[next].neighbours())
            if (IsTaken(cell) && (!type || At(cell) == type) && !Has(cells, cell)) cells.push_back(cell);
    return cells;
}

// With nothing in row 0 the seeds are empty, so every bubble counts as unlinked.
std::vector<Cell> Board::GetUnlinked() const {
    std::vector<Cell> cells = Occupied();
    const auto belowTopRow = std::ranges::find_if(cells, [](Cell cell) { return cell.row > 0; });
    const std::vector<Cell> linked = Spread({cells.begin(), belowTopRow}, {});
    std::erase_if(cells, [&linked](Cell cell) { return Has(linked, cell); });
    return cells;
}

Vec2 Board::IndexToPosition(Cell cell) const {
    return {kLeft + kRadius * (1 + 2 * cell.col + cell.row % 2), top() - kRadius - cell.row * kRowPitch};
}

// A row past the last is passed on rather than clamped, so that Park can refuse it.
Cell Board::PositionToIndex(Vec2 point) const {
    const int row = std::max(0, FloorToInt((top() - kRadius - point.y) / kRowPitch + 0.5f));
    const int col = FloorToInt((point.x - kLeft - row % 2 * kRadius) / (2 * kRadius));
    return {row, std::clamp(col, 0, kCols - 1 - row % 2)};
}

bool Board::Touches(Vec2 point) const {
    const auto touches = [&](Cell cell) {
        return IsTaken(cell) && glm::distance(IndexToPosition(cell), point) <= kTouchDistance;
    };
    const Cell nearest = PositionToIndex(point);  // all but its neighbours are too far away
    return touches(nearest) || std::ranges::any_of(nearest.neighbours(), touches);
}

Shot Board::Fly(Shot shot, float seconds) const {
    const float distance = kSpeed * seconds;
    Vec2& at = shot.position += shot.direction * distance;
    shot.rebounded = at.x < kLeft + kRadius || at.x > kRight - kRadius;
    if (shot.rebounded) shot.direction.x = -shot.direction.x;
    at.x = std::clamp(at.x, kLeft + kRadius, kRight - kRadius);
    shot.final = at.y > top() - kRadius || Touches(at);
    at.y = std::min(at.y, top() - kRadius);

    // A step may end inside a taken cell. Backing off is limited to the step's own length: 0.02 s
    // covers 20 units, so at most ten moves of 2.
    if (shot.final && IsTaken(PositionToIndex(at)))
        for (float back = 0; back < distance && Touches(at); back += kWalkBackStep)
            at -= shot.direction * kWalkBackStep;
    return shot;
}

Cell Board::FreeCellNear(Vec2 point) const {
    const Cell landing = PositionToIndex(point);
    if (!IsTaken(landing)) return landing;
    // A shot that is walled in on all sides has nowhere to go but below the board.
    Cell best{kRows, landing.col};
    const auto away = [&](Cell cell) { return glm::distance(IndexToPosition(cell), point); };
    for (Cell cell : landing.neighbours())
        if (cell.valid() && !IsTaken(cell) && away(cell) < away(best)) best = cell;
    return best;
}

std::optional<Parking> Board::Park(Vec2 point, BubbleType type) {
    Parking parking{FreeCellNear(point)};
    // A row from kRows on fails here whatever the ceiling's level, which keeps Set inside the
    // grid. A refused shot changes nothing and is not counted.
    if (IsBelowLine(parking.cell)) return std::nullopt;
    Set(parking.cell, type);

    if (auto chain = Spread({parking.cell}, type); chain.size() >= kSmallestBurst) parking.burst = std::move(chain);
    for (Cell cell : parking.burst) Set(cell, BubbleType::None);
    // The burst has to be off the grid first, or what hung from it would still count as linked.
    parking.fallen = GetUnlinked();
    for (Cell cell : parking.fallen) Set(cell, BubbleType::None);

    parking.ceilingDropped = ++newRoot_ == kShotsPerCeilingDrop;
    if (parking.ceilingDropped) {
        newRoot_ = 0;
        ++compressorLevel_;
    }
    return parking;
}

bool Board::lost() const {
    const std::vector<Cell> cells = Occupied();
    // Six drops put row 9 on the line, since 9 + 6 reaches kRows.
    return !cells.empty() && IsBelowLine(cells.back());
}

}  // namespace orvanta::bubble_shooter
