#include "tune.h"

#include <algorithm>
#include <cmath>
#include <sstream>

namespace orvanta::piano_tunes {

int KeyIndex(std::string_view name) {
    for (int i = 0; i < std::ssize(keysSortStr); ++i)
        if (keysSortStr[i] == name) return i;
    for (int i = 0; i < std::ssize(keysBlockStr); ++i)
        if (keysBlockStr[i] == name) return i + std::ssize(keysSortStr);
    return -1;
}

const std::array<int, 89>& Pitches() {
    static const std::array<int, 89> pitches = [] {
        std::array<int, 89> table{};
        // White keys from the lowest A, in the steps of A B C D E F G, with the A of slot 14 at 0.
        constexpr int kSteps[] = {2, 1, 2, 2, 1, 2, 2};
        int semitone = -24;
        for (int i = 0; i < 52; ++i) {
            table[i] = semitone;
            semitone += kSteps[i % 7];
        }
        // Black keys from A# of the lowest octave: the semitones that the white keys leave out.
        int at = 52;
        for (int s = -23; s <= 61; ++s)
            if (std::ranges::find(table.begin(), table.begin() + 52, s) == table.begin() + 52) table[at++] = s;
        table[88] = 64;
        return table;
    }();
    return pitches;
}

float PitchFactor(int slot, int octaveOffset, int transposeOffset) {
    return std::pow(2.0f, static_cast<float>(octaveOffset + transposeOffset + Pitches().at(slot)) / 12.0f);
}

const std::vector<std::vector<std::string>>& Melodies() {
    static const std::vector<std::vector<std::string>> melodies = [] {
        const char* stored[] = {
            "E,D,C,D,E,E,E,D,D,D,E,G,G,E,D,C,D,E,E,E,E,D,D,E,D,C,C,C,G,G,A,A,A,A,G,F,F,E,E,D,D,C,F,F,F,E,E,D,D,D,C,F,F,"
            "F,E,E,E,E,D,D,D,C",
            "C,C,G,G,A,A,G,F,F,E,E,D,D,C,G,G,F,F,E,E,D,G,G,F,F,E,E,D,E,D,C,D,E,E,E,D,D,D,E,G,G,E,D,C,D,E,E,E,E,D,D,E,D,"
            "C",
            "C,C,G,G,A,A,A,A,G,F,F,E,E,D,D,C,F,F,F,E,E,D,D,D,C,F,F,F,E,E,E,E,D,D,D,C,G,G,F,F,E,E,D,G,G,F,F,E,E,D,E,D,C,"
            "D",
            "C,C,G,G,A,A,G,F,F,E,E,D,D,D,D,C,G,G,F,E,E,D,G,G,G,F,E,E,D,F,F,F,G,A,A,A,G,F,G,A,G,A,A,A+",
            "F,F,F,G,A,A,A,G,F,G,A,G,A,A,A+,C,C,A+,A,A+,C+,C,A,F,F,G,A,A,G,F,G,A,F,C,C,F,F,F,G,A,A,A,G,F,G,A,F",
            "F,F,G,A,A,G,F,G,A,F,C,C,F,F,F,G,A,A,A,G,F,G,A,F,C,C,G,G,A,A,G,F,F,E,E,D,D,D,D,C,G,G,F,E,E,D,G,G,G,F,E,E,D",
        };
        std::vector<std::vector<std::string>> tunes;
        for (const char* text : stored) {
            std::vector<std::string>& notes = tunes.emplace_back();
            std::stringstream in(text);
            for (std::string note; std::getline(in, note, ',');) notes.push_back(note);
        }
        return tunes;
    }();
    return melodies;
}

Tune Tune::ForLevel(int hardLevel, RandomSource& random) {
    const int count = static_cast<int>(Melodies().size());
    Tune tune;
    tune.melody = hardLevel - 1;
    if (tune.melody < 0 || tune.melody >= count) tune.melody = random.Range(0, count);
    const std::vector<std::string>& melody = Melodies()[tune.melody];
    for (int i = 0; i < hardLevel + 5; ++i) tune.notes.push_back(melody[i % melody.size()]);
    return tune;
}

Trial::Press Trial::Judge(std::string_view key) {
    Press press;
    press.wrong = key != noteKeys.at(clickIndex);
    if (press.wrong) {
        ++cuoWuCount;
        if (score > 0) --score;
    } else {
        ++score;
    }
    press.last = ++clickIndex == std::ssize(noteKeys);
    return press;
}

}  // namespace orvanta::piano_tunes
