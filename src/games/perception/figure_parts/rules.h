#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orvanta::figure_parts {

/// The shapes that figures are made of; each is one sprite, "shape_<name>".
inline constexpr std::array<std::string_view, 12> kShapes{"triangle",  "square",  "circle", "semicircle",
                                                          "bar",       "diamond", "star",   "heart",
                                                          "trapezoid", "hexagon", "moon",   "drop"};

/// A shape where the figure shows it: its middle, size and turn, in the figure's units.
struct Part {
    int shape = 0;
    float x = 0, y = 0, width = 0, height = 0, degrees = 0;
};

/// A figure, and the candidates beside it in their order: its own shapes, each once, and others.
struct Figure {
    std::vector<Part> parts;
    std::vector<int> candidates;

    /// The figure's shapes, as the test of a selection counts them.
    std::vector<int> icons() const {
        std::vector<int> icons;
        for (const Part& part : parts) icons.push_back(part.shape);
        return icons;
    }
};

/// The figure lies on a board of twice this, in the figure's units, beside the candidates.
inline constexpr float kHalfBoard = 310;

/// Why a figure cannot be played, or nothing: a part that reaches past the board would lie over the candidates,
/// where it hides them and takes their presses.
inline std::optional<std::string> Unplayable(const Figure& figure) {
    constexpr float kRadiansPerDegree = 3.14159265f / 180;
    for (const Part& part : figure.parts) {
        const float cos = std::abs(std::cos(part.degrees * kRadiansPerDegree));
        const float sin = std::abs(std::sin(part.degrees * kRadiansPerDegree));
        const float across = std::abs(part.x) + (part.width * cos + part.height * sin) / 2;
        const float up = std::abs(part.y) + (part.width * sin + part.height * cos) / 2;
        if (across > kHalfBoard || up > kHalfBoard) return "a part reaches past the board";
    }
    return std::nullopt;
}

/// Whether the selected shapes make up the figure: exactly its shapes, each as often as the figure holds it, in any
/// order. Two copies of one shape are not two different shapes, nor is an extra shape part of the figure.
inline bool ChechSelectTrue(std::vector<int> selected, std::vector<int> icons) {
    std::ranges::sort(selected);
    std::ranges::sort(icons);
    return selected == icons;
}

/// The 120 s that a right answer restarts, counted in fixed steps.
class AnswerClock {
public:
    static constexpr float kGameOverTime = 120;

    /// A step of the clock: false once the time has run out, which it does once.
    bool Advance(float step) {
        if (over_) return true;
        currentTime_ += step;
        if (currentTime_ > kGameOverTime) {
            currentTime_ = 0;
            over_ = true;
            return false;
        }
        return true;
    }
    void Restart() { currentTime_ = 0; }
    /// The whole seconds left, rounded down: 119 during the first second.
    int secondsLeft() const { return static_cast<int>(std::floor(kGameOverTime - currentTime_)); }
    bool over() const { return over_; }

private:
    float currentTime_ = 0;
    bool over_ = false;
};

}  // namespace orvanta::figure_parts
