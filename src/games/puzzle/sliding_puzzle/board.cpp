#include "board.h"

#include <algorithm>
#include <numeric>
#include <unordered_map>

#include "games/kit/biased_shuffle.h"

namespace orvanta::sliding_puzzle {

Board Board::Ordered(int side) {
    Board board{side, std::vector<int>(side * side)};
    std::iota(board.numbers.begin(), board.numbers.end(), 1);
    return board;
}

Board Board::Shuffled(int side, RandomSource& random) {
    Board board = Ordered(side);
    for (int i = 0; i < board.places(); ++i)
        std::swap(board.numbers[i], board.numbers[random.Range(0, board.places())]);
    if (!board.Solvable()) {
        // Exchanging two numbers, neither of them the gap, flips the parity and nothing else.
        const int gapPlace = board.GapPlace();
        const int a = gapPlace == 0 ? 1 : 0, b = gapPlace <= 1 ? 2 : 1;
        std::swap(board.numbers[a], board.numbers[b]);
    }
    return board;
}

int Board::GapPlace() const { return PlaceOf(gap()); }

int Board::PlaceOf(int number) const { return static_cast<int>(std::ranges::find(numbers, number) - numbers.begin()); }

bool Board::Move(int place) {
    // As 1-based places x and e: x = e + 1 with e not in the last column, x = e - 1 with e not in the first,
    // or x = e ± N.
    const int x = place + 1, e = GapPlace() + 1;
    const bool beside =
        (x == e + 1 && e % side != 0) || (x == e - 1 && e % side != 1) || x == e + side || x == e - side;
    if (!beside || place < 0 || place >= places()) return false;
    std::swap(numbers[x - 1], numbers[e - 1]);
    return true;
}

bool Board::Solved() const { return numbers == Ordered(side).numbers; }

bool Board::Solvable() const {
    int inversions = 0;
    for (int i = 0; i < places(); ++i)
        for (int j = i + 1; j < places(); ++j)
            if (numbers[i] != gap() && numbers[j] != gap() && numbers[i] > numbers[j]) ++inversions;
    if (side % 2 == 1) return inversions % 2 == 0;
    const int gapRowFromBottom = side - GapPlace() / side;
    return (inversions + gapRowFromBottom) % 2 == 1;
}

namespace {

/// The shortest presses that bring `targets` (numbers) to `homes` (places) without touching `fixed` places. The
/// state searched is the gap's place and the targets' places; the other numbers may go anywhere.
std::optional<std::vector<int>> BringHome(const Board& board, const std::vector<int>& targets,
                                          const std::vector<int>& homes, const std::vector<bool>& fixed) {
    const int places = board.places(), side = board.side;
    using State = std::vector<int>;  // the gap's place, then each target's
    const auto key = [places](const State& state) {
        long long k = 0;
        for (int place : state) k = k * places + place;
        return k;
    };
    State start{board.GapPlace()};
    for (int target : targets) start.push_back(board.PlaceOf(target));
    const auto done = [&](const State& state) { return std::equal(homes.begin(), homes.end(), state.begin() + 1); };
    // Each state reached, with the state it came from and the place pressed.
    std::unordered_map<long long, std::pair<State, int>> cameFrom{{key(start), {{}, -1}}};
    std::vector<State> frontier{start};
    for (size_t next = 0; next < frontier.size(); ++next) {
        const State state = frontier[next];
        if (done(state)) {
            std::vector<int> presses;
            for (State at = state; at != start;) {
                const auto& [from, press] = cameFrom.at(key(at));
                presses.push_back(press);
                at = from;
            }
            std::ranges::reverse(presses);
            return presses;
        }
        const int gap = state[0], row = gap / side, column = gap % side;
        for (const auto& [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
            if (column + dx < 0 || column + dx >= side || row + dy < 0 || row + dy >= side) continue;
            const int press = gap + dx + dy * side;
            if (fixed[press]) continue;
            State after = state;
            after[0] = press;
            for (size_t t = 1; t < after.size(); ++t)
                if (after[t] == press) after[t] = gap;
            if (cameFrom.try_emplace(key(after), std::pair{state, press}).second) frontier.push_back(after);
        }
    }
    return std::nullopt;
}

/// The groups of numbers brought home together, in order: all rows but the last two, one number at a time and the
/// last two together; then the last two rows a column at a time, the two numbers of a column together; then the
/// last square of four.
std::vector<std::vector<int>> Groups(int side) {
    const auto number = [side](int row, int column) { return row * side + column + 1; };
    std::vector<std::vector<int>> groups;
    for (int row = 0; row < side - 2; ++row) {
        for (int column = 0; column < side - 2; ++column) groups.push_back({number(row, column)});
        groups.push_back({number(row, side - 2), number(row, side - 1)});
    }
    for (int column = 0; column < side - 2; ++column)
        groups.push_back({number(side - 2, column), number(side - 1, column)});
    groups.push_back({number(side - 2, side - 2), number(side - 2, side - 1), number(side - 1, side - 2)});
    return groups;
}

}  // namespace

std::optional<std::vector<int>> Solve(Board board) {
    if (!board.Solvable()) return std::nullopt;
    std::vector<bool> fixed(board.places(), false);
    std::vector<int> presses;
    for (const std::vector<int>& group : Groups(board.side)) {
        std::vector<int> homes;
        for (int number : group) homes.push_back(number - 1);
        const auto way = BringHome(board, group, homes, fixed);
        if (!way) return std::nullopt;
        for (int press : *way) board.Move(press);
        presses.insert(presses.end(), way->begin(), way->end());
        for (int home : homes) fixed[home] = true;
    }
    if (!board.Solved()) return std::nullopt;
    return presses;
}

std::optional<int> NextPress(const Board& board) {
    const auto presses = Solve(board);
    if (!presses || presses->empty()) return std::nullopt;
    return presses->front();
}

}  // namespace orvanta::sliding_puzzle
