#pragma once

#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/random.h"
#include "engine/base/strings.h"
#include "games/kit/level_file.h"

namespace orvanta::idiom_match {

/// The idioms that the levels draw from, at most: four times those shipped.
inline constexpr int kMostIdioms = 600;

/// Reads the idiom text: idioms parted by "、", with the line breaks in it left out, and the first empty piece (that
/// after a closing "、") passed over. Throws `kit::LevelError` for a piece that is not four characters long, or that
/// comes twice, and for more than `kMostIdioms`.
inline std::vector<std::string> ReadIdioms(std::string_view file, std::string_view text) {
    std::vector<std::string> idioms;
    bool skippedEmpty = false;
    constexpr std::string_view kComma = "、";
    for (size_t start = 0; start <= text.size();) {
        const size_t end = std::min(text.find(kComma, start), text.size());
        std::string piece(text.substr(start, end - start));
        start = end + kComma.size();
        std::erase_if(piece, [](char c) { return c == '\n' || c == '\r'; });
        if (piece.empty() && !std::exchange(skippedEmpty, true)) continue;
        const auto fail = [&](std::string_view problem) {
            throw kit::LevelError(fmt::format("{}: idiom {} \"{}\" {}", file, idioms.size() + 1, piece, problem));
        };
        if (std::ssize(idioms) == kMostIdioms)
            fail(fmt::format("is one more than the {} that levels draw from", kMostIdioms));
        if (CharacterCount(piece) != 4) fail("is not four characters long");
        if (std::ranges::find(idioms, piece) != idioms.end()) fail("comes twice");
        idioms.push_back(std::move(piece));
    }
    return idioms;
}

/// How many idioms a level hides, in how many columns of characters, at what scale, against how many seconds.
struct Level {
    int idioms, columns;
    float scale;
    int seconds;
};
inline constexpr std::array<Level, 5> kLevels{{
    {10, 8, 1, 300},
    {15, 10, 1, 450},
    {20, 10, 0.8f, 600},
    {24, 12, 0.7f, 720},
    {30, 15, 0.6f, 900},
}};

/// A level's idioms, and their characters in the order in which the grid shows them.
struct Board {
    /// In the order in which they were drawn, as the hint lists them.
    std::vector<std::string> idioms;
    /// Those not found yet.
    std::vector<std::string> left;
    /// One a cell, shuffled.
    std::vector<std::string> characters;

    /// Draws `count` distinct idioms, each from those not drawn yet, and shuffles all their characters.
    static Board Deal(std::vector<std::string> all, int count, RandomSource& random) {
        Board board;
        for (int i = 0; i < count && !all.empty(); ++i) {
            const int index = random.Range(0, static_cast<int>(all.size()));
            board.idioms.push_back(all[index]);
            all.erase(all.begin() + index);
        }
        board.left = board.idioms;
        for (const std::string& idiom : board.idioms)
            for (char32_t character : DecodeUtf8(idiom))
                board.characters.push_back(EncodeUtf8(std::u32string(1, character)));
        random.Shuffle(board.characters);
        return board;
    }

    /// The idioms, joined by "、".
    std::string hint() const { return JoinWith(idioms, "、"); }

    static std::string JoinWith(const std::vector<std::string>& parts, std::string_view between) {
        std::string joined;
        for (const std::string& part : parts) joined += (joined.empty() ? "" : std::string(between)) + part;
        return joined;
    }
};

/// The characters tapped, in order. Tapping one again takes it out; the fourth ends the try, which finds an idiom
/// when they spell one not found yet, in their order.
struct Picks {
    enum class Outcome { Selected, Deselected, Found, Wrong };

    /// The cells chosen, in order.
    std::vector<int> items;
    /// Their characters, in that order.
    std::string answer;
    /// The four cells of the last try that ended, and the idiom that they found.
    std::vector<int> four;
    std::string found;

    Outcome Tap(int item, Board& board) {
        if (const auto at = std::ranges::find(items, item); at != items.end()) {
            items.erase(at);
            Spell(board);
            return Outcome::Deselected;
        }
        items.push_back(item);
        Spell(board);
        if (items.size() < 4) return Outcome::Selected;
        four = std::exchange(items, {});
        const auto idiom = std::ranges::find(board.left, std::exchange(answer, {}));
        found = idiom == board.left.end() ? "" : *idiom;
        if (found.empty()) return Outcome::Wrong;
        board.left.erase(idiom);
        return Outcome::Found;
    }

private:
    void Spell(const Board& board) {
        answer.clear();
        for (int item : items) answer += board.characters[item];
    }
};

}  // namespace orvanta::idiom_match
