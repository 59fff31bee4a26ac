#pragma once

#include <optional>

namespace orvanta {

/// How a play went, as the game-over card celebrates it: the score against the player's own best in this game.
struct PlayResult {
    enum class Kind {
        Unscored,  ///< the game keeps no score: the card only says that the play is done
        Zero,      ///< nothing scored, or less: a kind "try again"
        Scored,
    };
    static constexpr int kMostStars = 3;

    Kind kind = Kind::Unscored;
    int score = 0;
    /// 0 to `kMostStars`: all for a best, two for at least half of it, one for less.
    int stars = 0;
    /// Above the best kept before, or the first score kept at all.
    bool newBest = false;

    /// `best` is the best score before this play, none where none is kept.
    static PlayResult Of(std::optional<int> score, std::optional<int> best);
    /// Worth the applause.
    bool great() const { return stars == kMostStars; }
    friend bool operator==(const PlayResult&, const PlayResult&) = default;
};

inline PlayResult PlayResult::Of(std::optional<int> score, std::optional<int> best) {
    if (!score) return {};
    if (*score <= 0) return {.kind = Kind::Zero, .score = *score};
    const bool newBest = !best || *score > *best;
    const int stars = newBest || *score >= *best ? kMostStars : 2LL * *score >= *best ? 2 : 1;
    return {.kind = Kind::Scored, .score = *score, .stars = stars, .newBest = newBest};
}

}  // namespace orvanta
