#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/random.h"
#include "games/kit/level_file.h"

namespace orvanta::picture_spelling {

/// One word to spell: its seconds, the word in capitals, and the picture with the scale at which it shows.
struct Level {
    int time = 0;
    std::string word;
    std::string picture;
    float scale = 1;
};

/// The most letters a word may have: the buttons are twelve.
inline constexpr int kButtons = 12;
/// The card that the picture lies on, and the picture's side before its level's scale.
inline constexpr float kCardWidth = 460, kCardHeight = 360, kPictureSide = 256;

/// Reads "seconds WORD picture scale". The word is taken in capitals and must have 1 to 12 letters A to Z.
inline Level ReadLevel(kit::LevelRow& row) {
    // Time to look at the picture and find its first letter, up to ten minutes a word; and a picture from a tenth of
    // its place to as large as its card holds it.
    constexpr int kLeastSeconds = 10, kMostSeconds = 600;
    constexpr float kLeastScale = 0.1f, kMostScale = kCardHeight / kPictureSide;
    Level level{.time = row.Int(kLeastSeconds, kMostSeconds), .word = row.Word(), .picture = row.Word()};
    level.scale = row.Float(kLeastScale, kMostScale);
    std::ranges::transform(level.word, level.word.begin(), [](char c) { return c >= 'a' && c <= 'z' ? c - 32 : c; });
    if (level.word.empty() || level.word.size() > kButtons ||
        !std::ranges::all_of(level.word, [](char c) { return c >= 'A' && c <= 'Z'; }))
        row.Fail("a word has 1 to 12 letters A to Z");
    return level;
}

/// The sprite of a level's picture.
inline std::string PictureOf(const Level& level) { return "emoji/" + level.picture; }

/// The child spells what the picture shows, so a level without it cannot be played.
inline std::vector<std::string> PicturesOf(const Level& level) { return {PictureOf(level)}; }

/// The letters of the twelve buttons: the word's own, one for each of its places, and distinct others that the word
/// does not hold, all shuffled.
inline std::vector<char> DealLetters(std::string_view word, RandomSource& random) {
    std::vector<char> letters(word.begin(), word.end());
    std::vector<char> pool;
    for (char c = 'A'; c <= 'Z'; ++c) pool.push_back(c);
    for (char c : word)
        if (const auto at = std::ranges::find(pool, c); at != pool.end()) pool.erase(at);
    while (letters.size() < kButtons) {
        const int index = random.Range(0, static_cast<int>(pool.size()));
        letters.push_back(pool[index]);
        pool.erase(pool.begin() + index);
    }
    random.Shuffle(letters);
    return letters;
}

/// The letters accepted so far, always the beginning of the word.
struct Answer {
    enum class Outcome { Right, Wrong, Complete };

    std::string word;
    std::string result;

    bool complete() const { return result.size() == word.size(); }
    /// The next letter needed, or 0 when the word is complete.
    char next() const { return complete() ? 0 : word[result.size()]; }

    /// A letter clicked: right when it is the next of the word. Once the word is complete, a click changes nothing.
    Outcome Click(char letter) {
        if (complete()) return Outcome::Complete;
        if (letter != next()) return Outcome::Wrong;
        result += letter;
        return Outcome::Right;
    }
};

/// The level's seconds, counted down by frames: a sum of frame times that at 1 s takes a second off and drops what
/// lies beyond. A wrong letter takes three seconds off at once, so the time can show 0 or less; the level is lost
/// only at the next whole second.
struct SecondsLeft {
    static constexpr int kPenalty = 3;

    int seconds = 0;
    float sum = 0;
    bool running = false;

    void Start(int time) { *this = {.seconds = time, .running = true}; }
    enum class Tick { None, Second, TimeUp };
    /// A frame's time: whether it took a second off, and whether that ran the time out, which stops the count.
    Tick Step(float frameSeconds) {
        if (!running) return Tick::None;
        constexpr float kSecond = 0.9999f;  // sixty frames, whatever the rounding
        sum += frameSeconds;
        if (sum < kSecond) return Tick::None;
        sum = 0;
        seconds = std::max(seconds - 1, 0);
        if (seconds > 0) return Tick::Second;
        running = false;
        return Tick::TimeUp;
    }
    /// Never below zero: what is left is shown, and scored when the word is spelt before the next second.
    void Penalise() { seconds = std::max(seconds - kPenalty, 0); }
};

}  // namespace orvanta::picture_spelling
