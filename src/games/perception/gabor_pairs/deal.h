#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/random.h"
#include "games/kit/screen_area.h"

namespace orvanta::gabor_pairs {

/// A level's board, and the contrast of its stripes.
struct Board {
    int rows, columns;
    float contrast;

    int cards() const { return rows * columns; }
};

/// The height of the grid of cards, which sets the pitch of its rows, and the table's rim round it.
inline constexpr float kGridHeight = 850, kTableRim = 14;

/// Why a board cannot be played, or nothing: every card needs its twin, stripes without contrast show nothing that
/// tells the pairs apart, and the table, its cards as tall as its rows allow, lies within the narrowest screen.
inline std::optional<std::string> Unplayable(const Board& board) {
    if (board.cards() % 2 != 0) return "a board of pairs needs an even number of cards";
    if (board.contrast <= 0) return "stripes without contrast show nothing to match";
    if (board.columns * kGridHeight / board.rows + kTableRim > kit::kNarrowestScreenWidth)
        return "the board is too wide for its rows to lie on the screen";
    return std::nullopt;
}

/// Which pair each card of a board shows, and at what angle each pair's stripes lean. Twins are told apart by their
/// stripes alone, so the pairs' angles lie as far apart as they can, from a random start.
struct Deal {
    /// Stripes look the same again after this many degrees.
    static constexpr int kHalfTurn = 180;

    /// By the card's place in the grid.
    std::vector<int> pairOfCard;
    /// Whole degrees, by pair.
    std::vector<int> angleOfPair;

    static Deal Of(int cards, RandomSource& random) {
        Deal deal;
        const int pairs = cards / 2;
        const int firstAngle = random.Range(0, kHalfTurn);
        for (int pair = 0; pair < pairs; ++pair)
            deal.angleOfPair.push_back((firstAngle + pair * kHalfTurn / pairs) % kHalfTurn);
        for (int card = 0; card < cards; ++card) deal.pairOfCard.push_back(card / 2);
        random.Shuffle(deal.pairOfCard);
        return deal;
    }

    float AngleOfCard(int card) const { return static_cast<float>(angleOfPair[pairOfCard[card]]); }
};

}  // namespace orvanta::gabor_pairs
