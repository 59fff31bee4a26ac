/*
 * Adapts optotype size and lens power to the patient's answers. `Flipper::Answer` scores the lens
 * in use, then changes lenses after a right answer; `Lens::Answer` keeps the streaks and the
 * statistics that `Report` prints.
 */
#include "flipper.h"

#include "core/localisation/tips_controller.h"
#include "engine/base/strings.h"

namespace orvanta::trainings {
namespace {

constexpr float kSlowSeconds = 4, kPowerStep = 0.5f;
constexpr int kStreak = 5, kLevelOfNewPower = 45;

std::string UseText(const Lens::Use& use) {
    // `Lens::Answer` counts an answer as soon as it adds a use, so the divisor is at least 1.
    const auto seconds = static_cast<float>(std::nearbyint(use.seconds / use.answers * 10) / 10);
    const int level = RoundToInt(static_cast<float>(use.levels) / use.answers);
    return Tr("{0}:{1}s 视标:{2}", PowerText(use.power), ToText(seconds), LevelText(level));
}

}  // namespace

void Lens::Answer(bool right, float seconds) {
    if (uses.empty() || uses.back().power != power) uses.push_back({power});
    ++uses.back().answers;
    uses.back().seconds += seconds;
    // Added before the level changes below, so it is the level that was answered.
    uses.back().levels += level;

    const bool fast = seconds < kSlowSeconds;
    fastStreak = right && fast ? fastStreak + 1 : 0;
    slowStreak = right && !fast ? slowStreak + 1 : 0;
    errorStreak = right ? 0 : errorStreak + 1;
    // The streak is not reset here: from the fifth fast answer on, each further one raises the
    // level again.
    if (fastStreak >= kStreak) level = std::min(level + 1, kSmallest);
    if (!right || (slowStreak >= kStreak && level > kLargest)) {
        Enlarge();
        slowStreak = 0;
    }
}

void Lens::Enlarge() { level = std::max(level - 1, kLargest); }

void Lens::StrengthenIfMastered() {
    // The steps of 0.5 are exact in floating point, so the power meets `limit` exactly.
    if (level != kSmallest || power == limit) return;
    power += std::copysign(kPowerStep, limit);
    level = kLevelOfNewPower;
}

void Flipper::Answer(bool right, float seconds) {
    current().Answer(right, seconds);
    if (!right) return;
    isPositive = !isPositive;
    // This is already the other lens, so its power changes just before its turn.
    current().StrengthenIfMastered();
}

std::string Flipper::Report() const {
    // Both lenses start at the same strength and take the same steps, so their uses pair up by position.
    std::string text;
    size_t i = 0;
    for (; i < plus.uses.size(); ++i)
        text += UseText(plus.uses[i]) + (i < minus.uses.size() ? "/" + UseText(minus.uses[i]) : "") + "\n";
    // The surplus minus uses go two to a line.
    for (; i < minus.uses.size(); ++i) text += UseText(minus.uses[i]) + ((i - plus.uses.size()) % 2 == 0 ? "/" : "\n");
    return text;
}

std::string PowerText(float dioptres) { return (dioptres > 0 ? "+" : "") + ToText(dioptres, 2) + "D"; }
std::string LevelText(int level) { return ToText(level / 10.f); }

float SizeOfLevel(int level) {
    constexpr std::array kSizes{342.3313f, 271.9164f, 215.9873f, 171.563f,  136.2764f, 108.2478f, 85.98408f,
                                68.29945f, 54.25214f, 43.09396f, 34.23074f, 27.19044f, 21.59814f, 17.15599f,
                                13.62749f, 10.82471f, 8.598371f, 6.82993f,  5.425201f};
    // Ten levels shrink the edge tenfold: 342.3 at 30, 34.23 at 40. Levels outside 30 to 48 throw.
    return kSizes.at(level - Lens::kLargest);
}

}  // namespace orvanta::trainings
