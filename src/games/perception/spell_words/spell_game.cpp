/*
 * Plays the spelling game: a word's letters glide over the screen as tiles, and each word spelled
 * brings the next until the clock ends the game. Deal lays out the slots and releases the tiles; a
 * tile's drag handlers carry it and hand its drop to Dropped, which asks the Spelling object for a
 * verdict and then moves the nodes to match. A finished word runs through CheckWord and
 * PlayZiMuAudio to NextLevel, which deals again. The routines read word_ when they resume, not
 * when they are started, so the order in which it is set matters.
 */
#include "spell_game.h"

#include "engine/ui/canvas_group.h"
#include "engine/ui/screen_space.h"
#include "games/kit/level_file.h"
#include "games/kit/scenery.h"

namespace orvanta::spell_words {
namespace {

constexpr float kSlotSpacing = 132;

/// The canvas's size in its own units.
Vec2 CanvasSize(Node inside) {
    // Climbs to the nearest node with a Canvas, or to the root if there is none.
    Node canvas = inside;
    while (canvas.parent() && !canvas.TryGet<Canvas>()) canvas = canvas.parent();
    return canvas.size();
}

/// The words of the list, each of which can be dealt.
std::vector<Entry> ReadPlayableWords(std::string_view file, std::string_view text) {
    // Checked on the raw text, because ReadWords splits at the first dash and would quietly take
    // "sea-海-洋" as "sea" meaning "海-洋".
    if (const auto line = AmbiguousLine(text))
        throw kit::LevelError(fmt::format(
            "{}:{}: the line holds more than one \"-\", so its word cannot be told from what it means", file, *line));
    std::vector<Entry> entries = ReadWords(text);
    for (int index = 0; index < std::ssize(entries); ++index)
        if (const auto problem = Unplayable(entries[index])) kit::FailLevel(file, index, *problem);
    return entries;
}

/// Played in turn until the time is up; four times those shipped.
const kit::WholeLevelFile<std::vector<Entry>> kWords("spell_words", "levels/words", ReadPlayableWords, {.most = 96});

}  // namespace

void ImageItem::StopGlide() { glide_.Kill(); }

void ImageItem::ResetDoMove() {
    StopGlide();
    // From the left edge of the screen to the right one, at one height between 30 % and 90 % of the screen's.
    const Vec2 screen = CanvasSize(node());
    // Heights count from the middle of the canvas: one 1080 high gives y from 324 - 540 = -216 to
    // 972 - 540 = 432.
    const float y = Random().Range(0.3f, 0.9f) * screen.y - screen.y / 2;
    const float seconds = static_cast<float>(Random().Range(4, 8));
    node().At({-screen.x / 2, y});
    glide_ = Tween(node()).MoveTo({screen.x / 2, y}, seconds).Loops(Tween::kForever, Tween::Loop::Yoyo);
}

// The press alone stops the glide, so the tile holds still before the drag begins.
void ImageItem::OnPointerDown(const PointerEvent&) { StopGlide(); }

void ImageItem::FollowPointer(Vec2 screenPoint) const { node().At(ScreenToLocal(node().parent(), screenPoint)); }

void ImageItem::BlockRays(bool block) const { node().Get<CanvasGroup>().blocksRaycasts = block; }

void ImageItem::OnBeginDrag(const PointerEvent& event) {
    StopGlide();
    // Must be read before SetParent changes it: Dropped sends the tile back here, or gives this
    // place to the tile it swaps with.
    originParent = node().parent();
    node().SetParent(canvasParent);
    node().MoveToLast();
    FollowPointer(event.position);
    BlockRays(false);  // so that the drop finds what lies below
}

void ImageItem::OnDrag(const PointerEvent& event) { FollowPointer(event.position); }

void ImageItem::OnEndDrag(const PointerEvent& event) {
    // Comes before the verdict, since the tile must catch presses again whatever the drop leads
    // to.
    BlockRays(true);
    game->Dropped(*this, event.hit);
}

void LevelManager::OnStarted() {
    play_.Begin(node(), canvas);
    play_.onOver.Add([this] { bgmPlayer->Stop(); });
    words_ = kWords.Load();
    word_ = words_[0].word;
    Start(PlayZiMuAudio(true));
    SetWordRefreshUI(word_);
    ShowTime(static_cast<int>(GameClock::kSeconds));
    levelText->text = Tr("拼对：{}", 0);
}

void LevelManager::OnFixedStep() {
    // In steps of 0.02 s the first value comes at step 51, as the float sum falls just short of a
    // second at step 50; 120 - 1.02 is cut to 118.
    const GameClock::Step step = clock_.Advance(Time::delta());
    // The bar's label says what the frame's slot says, at the same step.
    if (step.frameShows) ShowTime(*step.frameShows);
    // The time is simply up, however many words were spelled.
    if (step.ended) {
        kit::PlayEffect("sfx/game_over");
        play_.GameOver(kit::Outcome::Ended, "游戏结束");
    }
}

void LevelManager::ShowTime(int seconds) {
    play_.Show(kit::Slot::Time, ToText(seconds));
    timeText->text = Tr("时间：{}", seconds);
}

// The argument only fills the label; Deal spells word_, so the caller sets that first. The running
// deal is stopped because two at once would fill the same tile and slot lists.
void LevelManager::SetWordRefreshUI(const std::string& word) {
    wordText->text = word;
    deal_.Stop();
    deal_ = Start(Deal());
}

Routine LevelManager::Deal() {
    const std::vector<std::string> letters = Letters(word_);
    const int count = static_cast<int>(letters.size());
    dealing_ = true;
    co_await Seconds(1);
    // Goes through the whole pool, since tiles of the last word may still sit inside slots, and a
    // longer word may have left more than this one needs.
    for (ImageItem* tile : imageItems_) {
        tile->StopGlide();
        Put(*tile, letterItemContent);
        tile->node().Hide();
    }
    for (ImageSlot* slot : letterSlots_) slot->node().Hide();
    // The pool only grows: after a word of five letters, one of three reuses the first three tiles
    // and the other two stay hidden.
    while (std::ssize(imageItems_) < count) {
        auto& tile = kit::InOwnColors(Node::Instantiate(letterItemTemplete, letterItemContent).Hide()).Get<ImageItem>();
        tile.canvasParent = letterItemContent;
        tile.game = this;
        imageItems_.push_back(&tile);
    }
    while (std::ssize(letterSlots_) < count)
        letterSlots_.push_back(
            &kit::InOwnColors(Node::Instantiate(letterSlotTemplete, letterSlotContent).Hide()).Get<ImageSlot>());
    // A new Spelling empties the slots and lets the word complete afresh. Tile i, slot i and
    // letter i share one index from here on.
    spelling_ = Spelling(letters);
    currentSlots_.clear();
    currentItems_.clear();
    for (int i = 0; i < count; ++i) {
        ImageSlot& slot = *letterSlots_[i];
        slot.index = i;
        slot.letterText->text = letters[i];
        // Centres the row on 0: four letters stand at -198, -66, 66 and 198.
        slot.node().At({(i - (count - 1) / 2.f) * kSlotSpacing, 0}).Show();
        currentSlots_.push_back(&slot);
        imageItems_[i]->index = i;
        currentItems_.push_back(imageItems_[i]);
    }
    for (int i = 0; i < count; ++i) {
        ImageItem& tile = *imageItems_[i];
        tile.SetLetter(letters[i]);
        tile.node().Show();
        tile.ResetDoMove();
        co_await Seconds(0.4f);
    }
    // For three letters dealing_ lasts 1 + 3 * 0.4 + 1 = 3.2 s.
    co_await Seconds(1);
    dealing_ = false;
}

void LevelManager::Put(ImageItem& tile, Node parent) const { tile.node().SetParent(parent).At({0, 0}); }

void LevelManager::Dropped(ImageItem& tile, Node hit) {
    using Drop = Spelling::Drop;
    // A tile in a slot is a child of that slot, so a hit on it finds both; the tile is tried
    // first, and the slot counts only when no other current tile was hit.
    ImageItem* other = hit ? hit.FindInParents<ImageItem>() : nullptr;
    ImageSlot* slot = hit ? hit.FindInParents<ImageSlot>() : nullptr;
    const auto isCurrent = [](const auto& list, const auto* item) {
        return item && std::ranges::find(list, item) != list.end();
    };
    const bool ours = isCurrent(currentItems_, &tile);
    Drop drop = Drop::Back;
    if (ours && isCurrent(currentItems_, other) && other != &tile) {
        drop = spelling_.OnTile(tile.index, other->index);
    } else if (ours && isCurrent(currentSlots_, slot)) {
        drop = spelling_.OnSlot(tile.index, slot->index);
    }
    // The spelling has already changed here, so slotOf gives the tile's new slot.
    switch (drop) {
        case Drop::Placed:
            Put(tile, currentSlots_[spelling_.slotOf(tile.index)]->node());
            kit::PlayEffect("sfx/correct");
            CheckWord();
            break;
        case Drop::Refused:
            tile.node().SetParent(letterItemContent);
            kit::PlayEffect("sfx/wrong");
            tile.ResetDoMove();
            break;
        case Drop::Swapped:
            Put(tile, currentSlots_[spelling_.slotOf(tile.index)]->node());
            // The other tile takes the place the dragged one left: its slot, or the loose tiles'
            // home, where it rests without gliding.
            Put(*other, tile.originParent);
            // A swap can finish the word too.
            CheckWord();
            break;
        case Drop::Back:
            Put(tile, tile.originParent);
            // Only a loose tile glides again; one that came from a slot lies still in it.
            if (!tile.originParent.FindInParents<ImageSlot>()) tile.ResetDoMove();
            break;
    }
}

void LevelManager::CheckWord() {
    // True once per deal, so a tile taken out and put back while the win is being shown does not
    // score twice.
    if (spelling_.TakeCompletion()) Start(PlayZiMuAudio(false));
}

// At a word's start it only speaks the word. After a finished word it speaks at 1 s, shows the
// panel and scores at 2.5 s, and moves on at 4.5 s.
Routine LevelManager::PlayZiMuAudio(bool isStart) {
    co_await Seconds(1);
    // A word without its clip says nothing.
    if (const auto clip = FindAsset<AudioClip>("zhaozimu/" + word_)) kit::PlayEffect(clip);
    if (isStart) co_return;
    co_await Seconds(1.5f);
    rightLevelText->text = Tr("第{}个", level_ + 1);
    // After the last word level_ stands past the end of the list, where there is no meaning to
    // read.
    fanyiText->text = level_ < std::ssize(words_) ? words_[level_].translation : "";
    rightPanel.Show();
    kit::PlayEffect("sfx/win");
    ++score_;
    levelText->text = Tr("拼对：{}", score_);
    play_.SetScore(score_);
    co_await Seconds(2);
    NextLevel();
}

void LevelManager::ReplayLevel() {
    rightPanel.Hide();
    SetWordRefreshUI(word_);
}

void LevelManager::NextLevel() {
    rightPanel.Hide();
    ++level_;
    // Speaks the new word although word_ changes below, because it waits a second before reading
    // it.
    Start(PlayZiMuAudio(true));
    if (level_ >= std::ssize(words_)) return;  // the last word stays until the time is up
    word_ = words_[level_].word;
    SetWordRefreshUI(word_);
}

}  // namespace orvanta::spell_words
