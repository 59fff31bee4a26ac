#pragma once

#include "games/kit/game.h"
#include "games/kit/play.h"
#include "idioms.h"

namespace orvanta::idiom_match {

/// A character of the grid: a tile that is picked or not, and its character.
class IdiomItem : public Component {
public:
    static void Build(Node item);

    int index = 0;
    std::string character;

    void SetCharacter(int at, std::string shown);
    void SetPicked(bool picked);
    bool picked() const;

private:
    Ref<Image> tile_;
    Ref<Text> text_;
};

/// Hides a level's idioms, character by character, in a shuffled grid; the child taps the four characters of each in
/// order, and every idiom found leaves the grid and scores a point. Five levels of more idioms against longer clocks
/// follow each other in a ring.
class EliminatingIdiomsGameManager : public Component {
public:
    Ref<Canvas> canvas;
    /// The items' parent, whose grid places them.
    Node grid;
    Template idiomItemObj;
    /// The level's idioms, those found shown faint.
    Ref<Text> hintText;
    /// The idiom found last, and in English its meaning.
    Ref<Text> foundText;
    Ref<AudioSource> bgmSound;

    void OnIdiomClick(IdiomItem& item);

    const Board& board() const { return board_; }
    const Picks& picks() const { return picks_; }
    int currentLevel() const { return currentLevel_; }
    /// The items by their index; those of idioms found are empty.
    const std::vector<Ref<IdiomItem>>& items() const { return items_; }

private:
    void OnStarted() override;

    void InitLevel();
    void CloseGridLayoutGroup() { grid.Get<GridLayout>().SetEnabled(false); }
    void ShowHint();
    void GameResult(bool result);

    std::vector<std::string> idiomList_;
    Board board_;
    std::vector<Ref<IdiomItem>> items_;
    Picks picks_;
    int currentLevel_ = 0;
    kit::Play play_;
};

}  // namespace orvanta::idiom_match
