/*
 * Holds the rules of the tune trainer apart from any scene. ForLevel picks a melody from the table
 * and cuts or repeats it to the level's length; a Trial made from those notes then judges presses
 * one after another and keeps the score. Key names link the two, and KeyIndex turns them into
 * positions on the keyboard.
 */
#include "tune.h"

#include <algorithm>
#include <sstream>

namespace orvanta::piano_tunes {

int KeyIndex(std::string_view name) {
    for (int i = 0; i < std::ssize(keysSortStr); ++i)
        if (keysSortStr[i] == name) return i;
    // The upper row follows the seven white keys: "C+" is 2 + 7 = 9.
    for (int i = 0; i < std::ssize(keysBlockStr); ++i)
        if (keysBlockStr[i] == name) return i + std::ssize(keysSortStr);
    // Check for this before calling SlotOf, which would turn it into slot 13.
    return -1;
}

const std::vector<std::vector<std::string>>& Melodies() {
    // Built on the first call and kept until the program ends, so references into it stay valid.
    static const std::vector<std::vector<std::string>> melodies = [] {
        // Neighbouring literals join into one string, so a piece that continues on the next line
        // must end in a comma, or two notes would merge.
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
    // At level 40 the 44-note tune gives 45 notes, the last being its first again. At level -5 or
    // below there are none.
    for (int i = 0; i < hardLevel + 5; ++i) tune.notes.push_back(melody[i % melody.size()]);
    return tune;
}

Trial::Press Trial::Judge(std::string_view key) {
    Press press;
    // Throws once the notes are used up, before any count changes, so the caller must stop after
    // `last`.
    press.wrong = key != noteKeys.at(clickIndex);
    if (press.wrong) {
        ++cuoWuCount;
        if (score > 0) --score;
    } else {
        ++score;
    }
    // A wrong press moves on too; the same note is not asked for again.
    press.last = ++clickIndex == std::ssize(noteKeys);
    return press;
}

}  // namespace orvanta::piano_tunes
