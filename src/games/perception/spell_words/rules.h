#pragma once

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "games/kit/interval.h"

namespace orvanta::spell_words {

/// A line of the word list: the word to spell and what it means.
struct Entry {
    std::string word, translation;
    bool operator==(const Entry&) const = default;
};

/// Reads "word-translation" lines, ended by "\n" or "\r\n", with every blank taken out. A line that holds no "-", or
/// no word before it, is no level and is passed over.
inline std::vector<Entry> ReadWords(std::string_view text) {
    std::vector<Entry> entries;
    const auto squeezed = [](std::string_view part) {
        std::string kept;
        for (const char c : part)
            if (c != ' ' && c != '\t' && c != '\r' && c != '\n') kept += c;
        return kept;
    };
    while (!text.empty()) {
        const size_t end = std::min(text.find('\n'), text.size());
        const std::string_view line = text.substr(0, end);
        text.remove_prefix(std::min(end + 1, text.size()));
        const size_t dash = line.find('-');
        if (dash == std::string_view::npos) continue;
        Entry entry{squeezed(line.substr(0, dash)), squeezed(line.substr(dash + 1))};
        if (!entry.word.empty()) entries.push_back(std::move(entry));
    }
    return entries;
}

/// The first line, counted from 1, that holds more than one "-": its word cannot be told from what it means, as in
/// "ice-cream - 冰淇淋"; nothing where every line holds at most one.
inline std::optional<int> AmbiguousLine(std::string_view text) {
    for (int line = 1; !text.empty(); ++line) {
        const size_t end = std::min(text.find('\n'), text.size());
        if (std::ranges::count(text.substr(0, end), '-') > 1) return line;
        text.remove_prefix(std::min(end + 1, text.size()));
    }
    return std::nullopt;
}

/// A word's characters, one tile and one slot each.
inline std::vector<std::string> Letters(std::string_view word) {
    std::vector<std::string> letters;
    for (size_t i = 0; i < word.size();) {
        const auto lead = static_cast<unsigned char>(word[i]);
        const size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        letters.emplace_back(word.substr(i, length));
        i += length;
    }
    return letters;
}

/// The most letters of a word: its slots stand side by side in one row, which must lie inside the narrowest screen.
inline constexpr int kMostLetters = 12;

/// Why a line of the list cannot be played, or nothing: a word too long for its row of slots.
inline std::optional<std::string> Unplayable(const Entry& entry) {
    if (std::ssize(Letters(entry.word)) > kMostLetters)
        return "\"" + entry.word + "\" has more letters than the " + std::to_string(kMostLetters) + " slots that fit";
    return std::nullopt;
}

/// Where the tiles of one dealt word lie: tile i carries letter i, slot i asks for letter i, and a tile lies in at
/// most one slot. A tile in no slot glides.
class Spelling {
public:
    static constexpr int kNone = -1;
    /// What a drop did.
    enum class Drop {
        Placed,   // into a slot of its letter
        Refused,  // on a slot of another letter: it glides again
        Swapped,  // on a tile in a slot, which it takes without a letter test
        Back,     // anywhere else: back to where it was taken from
    };

    explicit Spelling(std::vector<std::string> letters)
        : letters_(std::move(letters)), slotOf_(letters_.size(), kNone), tileIn_(letters_.size(), kNone) {}

    int size() const { return static_cast<int>(letters_.size()); }
    const std::string& letter(int index) const { return letters_.at(index); }
    int slotOf(int tile) const { return slotOf_.at(tile); }
    int tileIn(int slot) const { return tileIn_.at(slot); }

    /// A drop on a slot. A slot that holds another tile already swaps, as a drop on that tile does.
    Drop OnSlot(int tile, int slot) {
        if (const int other = tileIn(slot); other != kNone && other != tile) return OnTile(tile, other);
        if (letter(tile) != letter(slot)) {
            Leave(tile);  // even out of a slot of its own: it glides again
            return Drop::Refused;
        }
        Put(tile, slot);
        return Drop::Placed;
    }
    /// A drop on another tile. One that lies in a slot gives it to the dragged tile and takes the dragged tile's
    /// place, letters regardless; one that glides is no target.
    Drop OnTile(int tile, int other) {
        const int slot = slotOf(other), home = slotOf(tile);
        if (slot == kNone || other == tile) return Drop::Back;
        Leave(other);
        Put(tile, slot);
        if (home != kNone) Put(other, home);
        return Drop::Swapped;
    }
    /// The letters of the tiles in the slots, in slot order; an empty slot gives nothing.
    std::string Spelled() const {
        std::string spelled;
        for (const int tile : tileIn_)
            if (tile != kNone) spelled += letter(tile);
        return spelled;
    }
    std::string Word() const {
        std::string word;
        for (const std::string& letter : letters_) word += letter;
        return word;
    }
    /// True once for the dealt word, at the first check that finds it spelled; later drops, such as a tile taken
    /// out of the finished word and put back, start no second completion.
    bool TakeCompletion() {
        if (completed_ || Spelled() != Word()) return false;
        return completed_ = true;
    }
    bool completed() const { return completed_; }

private:
    void Leave(int tile) {
        if (const int slot = slotOf_[tile]; slot != kNone) tileIn_[slot] = kNone;
        slotOf_[tile] = kNone;
    }
    void Put(int tile, int slot) {
        Leave(tile);
        tileIn_[slot] = tile;
        slotOf_[tile] = slot;
    }

    std::vector<std::string> letters_;
    std::vector<int> slotOf_, tileIn_;
    bool completed_ = false;
};

/// The game's one budget of time, counted in fixed steps in single precision as the game has always done: the frame's
/// slot is written when a further second has gathered, the game's own label at every step.
class GameClock {
public:
    static constexpr float kSeconds = 120;

    struct Step {
        /// What the frame's time slot now shows, when it is written.
        std::optional<int> frameShows;
        bool ended = false;
    };

    Step Advance(float step) {
        Step result;
        if (over_) return result;
        times_ -= step;
        if (second_.Tick(step)) result.frameShows = static_cast<int>(times_);
        if (times_ <= 0) {
            over_ = result.ended = true;
            times_ = kSeconds;
        }
        return result;
    }
    float times() const { return times_; }
    bool over() const { return over_; }

private:
    float times_ = kSeconds;
    kit::Interval second_;
    bool over_ = false;
};

}  // namespace orvanta::spell_words
