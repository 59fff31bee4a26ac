#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/random.h"

namespace orvanta::clock_reading {

/// What a clock face shows, read from its name: hour and minute joined by "-", such as "3-15", with the hour from 1
/// to 12.
struct ClockTime {
    int hour = 12, minute = 0;

    static std::optional<ClockTime> Named(std::string_view name);
    std::string Name() const;

    /// Degrees clockwise from twelve.
    float HourHandDegrees() const { return static_cast<float>(hour % 12) * 30 + static_cast<float>(minute) / 2; }
    float MinuteHandDegrees() const { return static_cast<float>(minute) * 6; }

    bool operator==(const ClockTime&) const = default;
};

/// The time that a face's name asks for, in digits: "03:15", or in the afternoon form "15:15", in which 12 becomes
/// 00. A name without "-" is asked as it stands.
std::string AskedTime(std::string_view faceName, bool afternoon);

/// One question: three different faces, and the button that holds the right one.
struct Question {
    static constexpr int kChoices = 3;

    /// Indices in the list of faces, by button.
    std::array<int, kChoices> faces{};
    int rightButton = 0;
    /// Whether the time is asked in the afternoon form.
    bool afternoon = false;

    /// Needs at least three faces.
    static Question Draw(int faceCount, RandomSource& random);
    int rightFace() const { return faces[rightButton]; }
};

/// A point for each right answer and one off for each wrong one. The score is shown only while it is 0 or more, and
/// below 0 the game is over.
struct Tally {
    int score = 0;

    /// Whether the new score is to be shown.
    bool Answer(bool right) {
        score += right ? 1 : -1;
        return score >= 0;
    }
    bool lost() const { return score < 0; }
};

}  // namespace orvanta::clock_reading
