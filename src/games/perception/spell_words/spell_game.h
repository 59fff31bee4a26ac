#pragma once

#include "engine/ui/pointer_events.h"
#include "games/kit/game.h"
#include "games/kit/play.h"
#include "rules.h"

namespace orvanta::spell_words {

class LevelManager;

/// A letter tile: it glides across the screen until the child catches it, and is dragged onto a slot.
class ImageItem : public Component, public PressHandler, public DragHandler {
public:
    Ref<Text> letterText;
    /// Where the tile lay when the present drag began, and where a dragged tile is carried.
    Node originParent, canvasParent;
    LevelManager* game = nullptr;
    int index = 0;

    void SetLetter(std::string_view letter) { letterText->text = letter; }
    const std::string& GetLetter() const { return letterText->text; }
    /// A new back-and-forth glide at a random height, from the left edge to the right one and back.
    void ResetDoMove();
    void StopGlide();
    bool gliding() const { return glide_.running(); }

private:
    void OnPointerDown(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void FollowPointer(Vec2 screenPoint) const;
    void BlockRays(bool block) const;

    Tween glide_;
};

/// A letter's place in the word.
class ImageSlot : public Component {
public:
    Ref<Text> letterText;
    int index = 0;
};

/// Deals the words of the list one by one and keeps the 120 s that the whole game lasts.
class LevelManager : public Component {
public:
    Ref<Canvas> canvas;
    Ref<Text> wordText, timeText, levelText;
    /// The homes of the tiles and of the slots.
    Node letterItemContent, letterSlotContent;
    Template letterItemTemplete, letterSlotTemplete;
    /// Shown after a word is spelled: its number and its meaning.
    Node rightPanel;
    Ref<Text> rightLevelText, fanyiText;
    Ref<AudioSource> bgmPlayer;

    const std::vector<Entry>& words() const { return words_; }
    int level() const { return level_; }
    const std::string& word() const { return word_; }
    int score() const { return score_; }
    const GameClock& clock() const { return clock_; }
    /// The dealt word's tiles and slots, in letter order, and where its tiles lie.
    const std::vector<ImageItem*>& tiles() const { return currentItems_; }
    const std::vector<ImageSlot*>& slots() const { return currentSlots_; }
    const Spelling& spelling() const { return spelling_; }
    /// Between a deal's start and its last tile's release.
    bool dealing() const { return dealing_; }

    /// A drop of a dragged tile on whatever lay under the pointer.
    void Dropped(ImageItem& tile, Node hit);
    /// Deals the present word again; for a button of the scene that offers it once more.
    void ReplayLevel();

private:
    void OnStarted() override;
    void OnFixedStep() override;

    /// In the frame's slot and in the bar's label.
    void ShowTime(int seconds);
    void SetWordRefreshUI(const std::string& word);
    Routine Deal();
    Routine PlayZiMuAudio(bool isStart);
    void CheckWord();
    void NextLevel();
    void Put(ImageItem& tile, Node parent) const;

    std::vector<Entry> words_;
    int level_ = 0, score_ = 0;
    std::string word_;
    GameClock clock_;
    std::vector<ImageItem*> imageItems_, currentItems_;
    std::vector<ImageSlot*> letterSlots_, currentSlots_;
    Spelling spelling_{{}};
    bool dealing_ = false;
    RoutineHandle deal_;
    kit::Play play_;
};

}  // namespace orvanta::spell_words
