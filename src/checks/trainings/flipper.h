#pragma once

#include <string>
#include <vector>

namespace orvanta::trainings {

/// The staircase of one lens. Levels are the five-point acuity times ten: the higher, the smaller the optotype.
struct Lens {
    static constexpr int kLargest = 30, kSmallest = 48;

    /// The answers that were given through one power.
    struct Use {
        float power;
        int answers = 0, levels = 0;
        double seconds = 0;
    };

    float power, limit;  ///< dioptres
    int level = 47;
    int fastStreak = 0, slowStreak = 0, errorStreak = 0;
    std::vector<Use> uses{};

    void Answer(bool right, float seconds);
    void Enlarge();
    /// Half a dioptre more, once the smallest optotype has been reached.
    void StrengthenIfMastered();
};

/// A plus and a minus lens, which change places after every right answer.
struct Flipper {
    Lens plus{.power = 0.5f, .limit = 3}, minus{.power = -0.5f, .limit = -8.5f};
    bool isPositive = true;

    Lens& current() { return isPositive ? plus : minus; }
    void Answer(bool right, float seconds);
    /// The mean time and level for each power used, with plus and minus of the same strength on one line.
    std::string Report() const;
};

/// "+0.50D", "-8.50D".
std::string PowerText(float dioptres);
/// "4.7" for 47.
std::string LevelText(int level);
/// The optotype's edge in canvas units.
float SizeOfLevel(int level);

}  // namespace orvanta::trainings
