#pragma once

#include <optional>

namespace orvanta {

/// How a round ended, as the game tells it: won, lost, or its time or moves simply ran out.
enum class Outcome { Ended, Won, Lost };

/// How a play went, as the game-over card tells it: how the round ended, and the score against the player's own best
/// in this game. Praise and applause are for a win or a good result only; a loss gets a kind word to try again.
struct PlayResult {
    enum class Kind {
        Unscored,  ///< the game keeps no score
        Zero,      ///< nothing scored, or less
        Scored,
    };
    static constexpr int kMostStars = 3;

    Outcome outcome = Outcome::Ended;
    Kind kind = Kind::Unscored;
    int score = 0;
    /// 0 to `kMostStars`. A win earns all; a loss with points one. A round that ran out earns all for the best kept
    /// or better, two for at least half of it, one for less, and two where no best is kept yet to measure it by.
    int stars = 0;
    /// Above a best that was kept before.
    bool newBest = false;
    /// The score becomes the best kept on the device: the first one above 0, or one above the best.
    bool keep = false;

    /// `best` is the best score before this play, none where none is kept.
    static PlayResult Of(Outcome outcome, std::optional<int> score, std::optional<int> best);
    /// Worth the applause.
    bool great() const { return outcome != Outcome::Lost && stars == kMostStars; }
    friend bool operator==(const PlayResult&, const PlayResult&) = default;
};

inline PlayResult PlayResult::Of(Outcome outcome, std::optional<int> score, std::optional<int> best) {
    if (!score) return {.outcome = outcome};
    if (*score <= 0) return {.outcome = outcome, .kind = Kind::Zero, .score = *score};
    const bool newBest = best && *score > *best;
    const int stars = [&] {
        switch (outcome) {
            case Outcome::Won: return kMostStars;
            case Outcome::Lost: return 1;
            case Outcome::Ended: break;
        }
        if (!best) return 2;
        return *score >= *best ? kMostStars : 2LL * *score >= *best ? 2 : 1;
    }();
    return {.outcome = outcome,
            .kind = Kind::Scored,
            .score = *score,
            .stars = stars,
            .newBest = newBest,
            .keep = newBest || !best};
}

}  // namespace orvanta
