#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "games/kit/level_file.h"

namespace orvanta::word_search {

/// The square's side, in letters.
inline constexpr int kSide = 8;
inline constexpr int kCells = kSide * kSide;
/// The words that the card beside the square lists; a further one would stand below it, out of sight.
inline constexpr int kMostWords = 6;

/// A level: its seconds, the board under the letters and the picture over the list, the 64 letters row after row,
/// and the words to find in the order in which the list shows them.
struct Level {
    int time = 0;
    std::string board, picture, letters;
    std::vector<std::string> words;
};

/// The characters of a text in ascending order: two texts that are anagrams of each other sort alike.
inline std::string SortResult(std::string text) {
    std::ranges::sort(text);
    return text;
}

/// The words that stand in no row of the square, read forward, and in no column, read downward.
inline std::vector<std::string> MisplacedWords(std::string_view letters, const std::vector<std::string>& words) {
    std::vector<std::string> lines;
    for (int i = 0; i < kSide; ++i) {
        lines.emplace_back(letters.substr(i * kSide, kSide));
        std::string column;
        for (int row = 0; row < kSide; ++row) column += letters[row * kSide + i];
        lines.push_back(column);
    }
    std::vector<std::string> misplaced;
    for (const std::string& word : words)
        if (std::ranges::none_of(lines, [&](const std::string& line) { return line.find(word) != std::string::npos; }))
            misplaced.push_back(word);
    return misplaced;
}

/// Reads "seconds board picture LETTERS WORD...": 64 letters of the alphabet, each a tile, and up to six words that
/// each stand in a row or a column and of which no two are anagrams, since a run finds the first word with its
/// letters.
inline Level ReadLevel(kit::LevelRow& row) {
    // At least the time to look the square over and find a first word in it.
    constexpr int kLeastSeconds = 20, kMostSeconds = 600;
    Level level{.time = row.Int(kLeastSeconds, kMostSeconds),
                .board = row.Word(),
                .picture = row.Word(),
                .letters = row.Word()};
    // A byte of a longer character would show on its tile as a mangled letter.
    const auto letter = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); };
    if (level.letters.size() != kCells || !std::ranges::all_of(level.letters, letter))
        row.Fail("a square has 64 letters A to Z");
    while (!row.AtEnd()) {
        if (std::ssize(level.words) == kMostWords) row.Fail(fmt::format("a card lists at most {} words", kMostWords));
        level.words.push_back(row.Word());
    }
    if (level.words.empty()) row.Fail("a level needs words to find");
    for (const std::string& word : MisplacedWords(level.letters, level.words))
        row.Fail("the word " + word + " reads forward in no row and downward in no column");
    for (size_t i = 0; i < level.words.size(); ++i)
        for (size_t j = 0; j < i; ++j)
            if (SortResult(level.words[i]) == SortResult(level.words[j]))
                row.Fail("the words " + level.words[j] + " and " + level.words[i] + " are anagrams");
    return level;
}

/// The sprites of a level: its board, and its picture over the list.
inline std::string BoardOf(const Level& level) { return "board_" + level.board; }
inline std::string PictureOf(const Level& level) { return "emoji/" + level.picture; }

inline std::vector<std::string> PicturesOf(const Level& level) { return {BoardOf(level), PictureOf(level)}; }

/// The letters selected, and the words still to find. A selection finds a word when its letters lie in one unbroken
/// run along a row or a column and, in any order, are the letters of a word still to find.
struct Search {
    const Level* level = nullptr;
    std::vector<std::string> answerWords;
    /// Cells, in the order of selection.
    std::vector<int> selection;

    Search() = default;
    explicit Search(const Level& of) : level(&of), answerWords(of.words) {}

    /// What a click did: whether the letter is now selected, and the entry of the list that a run found.
    struct Click {
        bool selected = false;
        std::optional<int> foundEntry;
        /// The cells of the run that found the word.
        std::vector<int> run;
    };

    bool done() const { return answerWords.empty(); }
    bool selected(int cell) const { return std::ranges::find(selection, cell) != selection.end(); }

    /// Toggles a letter and looks for a word. Once every word is found, a click changes nothing.
    Click Toggle(int cell) {
        Click click;
        if (done()) return click;
        if (const auto at = std::ranges::find(selection, cell); at != selection.end()) {
            selection.erase(at);
        } else {
            selection.push_back(cell);
            click.selected = true;
        }
        if (!IsRun()) return click;
        std::string candidate;
        for (int c : selection) candidate += level->letters[c];
        const std::string sorted = SortResult(candidate);
        const auto word =
            std::ranges::find_if(answerWords, [&](const std::string& w) { return SortResult(w) == sorted; });
        if (word == answerWords.end()) return click;
        // The first entry of the list with these letters takes the mark, though it may have it already.
        const auto entry =
            std::ranges::find_if(level->words, [&](const std::string& w) { return SortResult(w) == sorted; });
        click.foundEntry = static_cast<int>(entry - level->words.begin());
        click.run = std::exchange(selection, {});
        answerWords.erase(word);
        return click;
    }

private:
    /// All in one column, or else all in one row, with no gap between neighbours.
    bool IsRun() const {
        const auto all = [&](auto key) {
            return std::ranges::all_of(selection, [&](int c) { return key(c) == key(selection.front()); });
        };
        const auto unbroken = [&](auto key) {
            std::vector<int> at;
            for (int c : selection) at.push_back(key(c));
            std::ranges::sort(at);
            return std::ranges::adjacent_find(at, [](int a, int b) { return b - a != 1; }) == at.end();
        };
        const auto column = [](int c) { return c % kSide; };
        const auto row = [](int c) { return c / kSide; };
        if (selection.empty() || all(column)) return unbroken(row);
        if (all(row)) return unbroken(column);
        return false;
    }
};

}  // namespace orvanta::word_search
