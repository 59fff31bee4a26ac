#pragma once

#include <optional>
#include <vector>

namespace orvanta::water_pipes {

/// How one level of pipes turns out, as a plain value: the bowls' counts, the failure area and the fail timer. The
/// first result is final: a bead that arrives after the level was won or lost changes nothing.
class Outcome {
public:
    static constexpr int kBeadsPerBowl = 10;
    static constexpr float kFailSeconds = 8;

    explicit Outcome(int bowls = 1) : beads_(static_cast<size_t>(bowls), 0) {}

    /// What a bead's arrival asks of the level.
    struct Step {
        /// The pending fail timers are to be cancelled.
        bool cancelTimer = false;
        /// The level's result, once.
        std::optional<bool> result;
    };

    /// A bead in a bowl: the tenth fills it and cancels the timer; the last bowl filled wins.
    Step BeadInBowl(int bowl) {
        Step step;
        if (++beads_.at(static_cast<size_t>(bowl)) != kBeadsPerBowl) return step;
        step.cancelTimer = true;
        if (++filled_ == static_cast<int>(beads_.size())) step.result = Decide(true);
        return step;
    }
    /// A bead in the failure area, or the timer run out: the level fails, once.
    Step Failed() {
        Step step;
        if (isFailed_) return step;
        isFailed_ = true;
        step.cancelTimer = true;
        step.result = Decide(false);
        return step;
    }

    int beads(int bowl) const { return beads_.at(static_cast<size_t>(bowl)); }
    int filled() const { return filled_; }
    bool isFailed() const { return isFailed_; }
    std::optional<bool> result() const { return result_; }

private:
    std::optional<bool> Decide(bool won) {
        if (result_) return std::nullopt;
        return result_ = won;
    }

    std::vector<int> beads_;
    int filled_ = 0;
    bool isFailed_ = false;
    std::optional<bool> result_;
};

/// A level of the file: shafts side by side, each with a bowl or the open drain below it and a stack of pipe pieces,
/// each turned by some quarter turns from upright; and one tank of beads above them all.
struct Board {
    struct Shaft {
        bool bowl = false;
        /// Quarter turns of each piece from the top; an even count stands upright and lets the beads through.
        std::vector<int> turns;
    };
    std::vector<Shaft> shafts;
    int beads = 0;

    int bowls() const {
        int count = 0;
        for (const Shaft& shaft : shafts) count += shaft.bowl;
        return count;
    }
    static bool Open(int turns) { return turns % 2 == 0; }
    /// The fewest quarter turns that open every shaft above a bowl and close every other: a piece turns clockwise
    /// only, so one turn either way changes it.
    std::vector<std::pair<int, int>> Solution() const {
        std::vector<std::pair<int, int>> taps;
        for (int s = 0; s < static_cast<int>(shafts.size()); ++s) {
            const Shaft& shaft = shafts[static_cast<size_t>(s)];
            bool anyClosed = false;
            for (const int turns : shaft.turns) anyClosed |= !Open(turns);
            for (int p = 0; p < static_cast<int>(shaft.turns.size()); ++p) {
                const bool open = Open(shaft.turns[static_cast<size_t>(p)]);
                if (shaft.bowl && !open) taps.emplace_back(s, p);
                if (!shaft.bowl && !anyClosed && p == 0) taps.emplace_back(s, p);
            }
        }
        return taps;
    }
};

}  // namespace orvanta::water_pipes
