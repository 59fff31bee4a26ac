#pragma once

#include "games/kit/game.h"
#include "games/kit/play.h"
#include "search.h"

namespace orvanta::word_search {

/// A letter of the square: a tile with its letter, and the mark that shows it selected.
class LetterButton : public Component {
public:
    static void Build(Node button);

    int cell = 0;
    char letter = 0;

    void Set(int at, char shown, Color color);
    void SetSelected(bool selected);
    bool selected() const;

private:
    Ref<Text> text_;
    Node mark_;
};

/// An entry of the word list: the word with blanks between its letters, and the mark that shows it found.
class WordEntry : public Component {
public:
    static void Build(Node entry);

    void Set(const std::string& word, Color color);
    void SetFound();
    bool found() const;

private:
    Ref<Text> text_;
    Node mark_;
};

/// Hides a level's words in a square of eight by eight letters, reading forward along a row or down a column. The
/// child clicks the letters of a word, in any order; an unbroken run of them finds it and scores a point. Finding every
/// word before the clock runs out wins the level, and the levels come round again without end.
class FindWordsGameManager : public Component {
public:
    Ref<Canvas> canvas;
    /// The letters' parent, which shows the level's board.
    Node grid;
    /// The word entries' parent, a column; and the level's picture above it.
    Node wordColumn;
    Ref<Image> picture;
    Template letterCloneObj, wordCloneObj;
    Ref<AudioSource> bgmSound;

    /// The text colours that letters and words draw from.
    static const std::array<Color, 6> colorList;

    void OnLetterClick(LetterButton& letter);

    const Level& level() const { return levels_[currentLevel_]; }
    const Search& search() const { return search_; }
    int currentLevel() const { return currentLevel_; }
    const std::vector<Ref<LetterButton>>& letterList() const { return letterList_; }
    const std::vector<Ref<WordEntry>>& wordList() const { return wordList_; }

private:
    void OnStarted() override;

    void InitLevel();
    void GameResult(bool result);

    std::vector<Level> levels_;
    std::vector<Ref<LetterButton>> letterList_;
    std::vector<Ref<WordEntry>> wordList_;
    Search search_;
    int currentLevel_ = 0;
    kit::Play play_;
};

}  // namespace orvanta::word_search
