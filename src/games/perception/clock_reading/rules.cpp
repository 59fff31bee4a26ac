/*
 * Reads times from face names, writes the digits that a question asks for, and draws the questions
 * at random. Names that do not parse give no ClockTime, while AskedTime still returns text for
 * them.
 */
#include "rules.h"

#include <fmt/format.h>

#include "engine/base/strings.h"

namespace orvanta::clock_reading {
namespace {

constexpr int kHoursOnADial = 12, kHoursInADay = 24, kMinutesInAnHour = 60;

}  // namespace

std::optional<ClockTime> ClockTime::Named(std::string_view name) {
    const size_t dash = name.find('-');
    if (dash == std::string_view::npos) return std::nullopt;
    const std::optional<int> hour = ParseInt(name.substr(0, dash)), minute = ParseInt(name.substr(dash + 1));
    if (!hour || !minute || *hour < 1 || *hour > kHoursOnADial || *minute < 0 || *minute >= kMinutesInAnHour)
        return std::nullopt;
    return ClockTime{*hour, *minute};
}

std::string ClockTime::Name() const { return fmt::format("{}-{:02}", hour, minute); }

std::string AskedTime(std::string_view faceName, bool afternoon) {
    const size_t dash = faceName.find('-');
    if (dash == std::string_view::npos) return std::string(faceName);
    std::string hour(faceName.substr(0, dash));
    if (afternoon) {
        // For "3-15" this gives 3 + 12 = 15, so "15:15"; for "12-00" it gives 24, which wraps to 0
        // and is padded to "00:00".
        const int later = ParseInt(hour).value_or(0) + kHoursOnADial;
        hour = std::to_string(later >= kHoursInADay ? 0 : later);
    }
    if (hour.size() < 2) hour.insert(0, 2 - hour.size(), '0');
    return hour + ":" + std::string(faceName.substr(dash + 1));
}

Question Question::Draw(int faceCount, RandomSource& random) {
    Question question;
    // Counts up only when the face is not among those already drawn, so a repeat is drawn again.
    // With fewer than three faces the loop would never end.
    for (int drawn = 0; drawn < kChoices;) {
        const int face = random.Range(0, faceCount);
        if (std::find(question.faces.begin(), question.faces.begin() + drawn, face) == question.faces.begin() + drawn)
            question.faces[drawn++] = face;
    }
    question.rightButton = random.Range(0, kChoices);
    question.afternoon = random.Value() > 0.5f;
    return question;
}

}  // namespace orvanta::clock_reading
