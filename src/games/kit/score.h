#pragma once

namespace orvanta::kit {

/// A game's points, shown in the frame's score slot.
class Score {
public:
    /// Whether a loss can take the score below 0, or it stops there.
    enum class Floor { None, Zero };

    explicit Score(Floor floor = Floor::None) : floor_(floor) {}

    int points() const { return points_; }
    /// Adds points, which may be negative, and shows the sum.
    void Add(int points);
    void Show() const;

private:
    Floor floor_;
    int points_ = 0;
};

}  // namespace orvanta::kit
