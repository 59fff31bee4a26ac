#pragma once

#include <optional>

namespace orvanta::table_tennis {

/// Which side of the table a contact was with. The ball tells them apart by their objects' names.
enum class Touch { PlayerPaddle, ComputerPaddle, PlayerHalf, ComputerHalf, Elsewhere };

/// One ball's part of a rally: who has the point if the rally ends now, and whether it still counts. A stroke does
/// not bounce a ball: it is replaced by a new one, which starts a new `Rally`.
struct Rally {
    /// Seconds without a touch of a paddle or of the table after which the rally ends.
    static constexpr float kTimeOut = 2.2f;

    /// The player has the point if the rally ends now. A new ball, whoever struck it, leaves it to the player until
    /// it bounces: so a stroke that lands nowhere scores for the player.
    bool playerWins = true;
    /// The rally has not yet been scored.
    bool counts = true;
    float outTime = 0;

    /// A contact begins. Returns the side that takes the point, once, when the rally ends here (true: the player).
    std::optional<bool> Hit(Touch touch) {
        switch (touch) {
            case Touch::PlayerPaddle:
            case Touch::ComputerPaddle:
                outTime = 0;
                playerWins = touch == Touch::PlayerPaddle;
                return std::nullopt;
            case Touch::PlayerHalf:
            case Touch::ComputerHalf:
                // A bounce on the computer's half leaves the point to the player, one on the player's to the computer.
                outTime = 0;
                playerWins = touch == Touch::ComputerHalf;
                return std::nullopt;
            case Touch::Elsewhere: return End();
        }
        return std::nullopt;
    }

    /// A frame passes. The same answer as `Hit`, when the ball has gone untouched for too long.
    std::optional<bool> Tick(float seconds) {
        outTime += seconds;
        if (outTime <= kTimeOut) return std::nullopt;
        outTime = 0;
        return End();
    }

private:
    std::optional<bool> End() {
        if (!counts) return std::nullopt;
        counts = false;
        return playerWins;
    }
};

/// The score and the clock of a match. The first side past ten points wins; no lead of two is needed.
struct Match {
    static constexpr int kPointsToPass = 10;

    int player = 0, computer = 0;
    /// Whole seconds since the match began.
    int seconds = 0;

    void Point(bool toPlayer) { ++(toPlayer ? player : computer); }
    bool over() const { return player > kPointsToPass || computer > kPointsToPass; }
    bool playerWon() const { return player > computer; }
    /// The points of the result: the player's score per second, times 10000, in whole numbers.
    int points() const { return seconds == 0 ? 0 : player * 10000 / seconds; }
    /// The best kept after this match: the shortest winning time in seconds, 0 while there is none.
    int BestAfter(int kept) const {
        if (!playerWon()) return kept;
        return kept == 0 || seconds < kept ? seconds : kept;
    }
};

}  // namespace orvanta::table_tennis
