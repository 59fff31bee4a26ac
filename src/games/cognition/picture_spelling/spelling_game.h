#pragma once

#include "games/kit/game.h"
#include "games/kit/play.h"
#include "spelling.h"

namespace orvanta::picture_spelling {

/// One of the twelve letter buttons, or one slot of the answer: a tile with a letter on it.
class LetterTile : public Component {
public:
    /// A letter button, and an answer slot, which shows at half its size.
    static void BuildButton(Node tile);
    static void BuildSlot(Node tile);

    char letter = 0;
    void SetLetter(char shown);

private:
    static void Build(Node tile, Vec2 size, Asset<Sprite> sprite, int fontSize);

    Ref<Text> text_;
};

/// Shows a picture, an empty slot for each letter of its English word and twelve letter buttons; the child clicks the
/// word's letters in order against the level's clock, and a wrong letter costs three seconds. A word spelt adds the
/// seconds left to the score, is spoken, and leads to the next; the words come round again without end, and the game
/// is over when a word's time runs out.
class FluentAndWittyGameManager : public Component {
public:
    Ref<Canvas> canvas;
    Ref<Image> animalIcon;
    /// The slots' parent, a row; and the buttons' parent, whose grid places them until they have settled.
    Node answerRow, letterGrid;
    Template answerItem, letterItem;
    /// The hint letter, and the verdict once the word is spelt.
    Ref<Text> resultText;
    Ref<AudioSource> bgmSound;

    void OnLatterClick(LetterTile& letter);
    void OnHintBtnClick();

    const Level& level() const { return levels_[currentLevel_]; }
    const Answer& answer() const { return answer_; }
    int currentLevel() const { return currentLevel_; }
    int gameTime() const { return clock_.seconds; }
    const std::vector<Ref<LetterTile>>& letterItems() const { return letterItems_; }
    const std::vector<Ref<LetterTile>>& answerItems() const { return answerItems_; }

private:
    void OnStarted() override;
    void OnFrame() override;

    void InitLevel();
    void ShowTime();
    /// The score, which the slot shows under the game's own title.
    void SetScore(int score);
    /// The text stands on a bubble, which shows and hides with it.
    void HideResultText() { resultText->node().parent().Hide(); }
    void ShowResultText(std::string_view text);
    Routine RefreshAnswer();
    void GameResult(bool result);

    std::vector<Level> levels_;
    std::vector<Ref<LetterTile>> answerItems_, letterItems_;
    Answer answer_;
    SecondsLeft clock_;
    int currentLevel_ = 0;
    kit::Play play_;
};

}  // namespace orvanta::picture_spelling
