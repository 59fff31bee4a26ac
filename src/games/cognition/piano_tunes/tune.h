#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/random.h"

namespace orvanta::piano_tunes {

/// The white row, A to G, and the upper row, which sounds A to E an octave higher.
inline const std::array<std::string, 7> keysSortStr{"A", "B", "C", "D", "E", "F", "G"};
inline const std::array<std::string, 5> keysBlockStr{"A+", "B+", "C+", "D+", "E+"};

/// The key's index among the twelve, white row first; -1 for no key.
int KeyIndex(std::string_view name);
/// The slot of an 88-key piano that a key sounds: the white row from 14, the upper row from 21.
inline int SlotOf(int keyIndex) { return keyIndex + 14; }

/// The six tunes, in order.
const std::vector<std::vector<std::string>>& Melodies();

/// The tune of a trial at a level: levels 1 to 6 play the tunes in turn, later ones any of them at random; it is cut
/// or repeated from its start to `level` + 5 notes.
struct Tune {
    int melody = 0;
    std::vector<std::string> notes;

    static Tune ForLevel(int hardLevel, RandomSource& random);
};

/// The player's turn of a trial: each press is judged against the next note of the tune.
struct Trial {
    std::vector<std::string> noteKeys;
    int clickIndex = 0;
    int score = 0;
    int cuoWuCount = 0;

    struct Press {
        bool wrong = false;
        bool last = false;  ///< the tune is through: the trial ends
    };
    Press Judge(std::string_view key);
    bool passed() const { return cuoWuCount == 0; }
};

}  // namespace orvanta::piano_tunes
