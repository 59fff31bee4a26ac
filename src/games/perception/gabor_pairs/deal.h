#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/random.h"

namespace orvanta::gabor_pairs {

/// A level's board, and the contrast of its stripes.
struct Board {
    int rows, columns;
    float contrast;

    int cards() const { return rows * columns; }
};

/// Why a board cannot be played, or nothing: every card needs its twin, and stripes without contrast show nothing that
/// tells the pairs apart.
inline std::optional<std::string> Unplayable(const Board& board) {
    if (board.cards() % 2 != 0) return "a board of pairs needs an even number of cards";
    if (board.contrast <= 0) return "stripes without contrast show nothing to match";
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
