/*
 * Runs the game from loading the words to its end. Each level is built by InitLevel, after which
 * frames drive the clock and clicks drive the answer. The last right letter starts a routine that
 * stops the clock, shows the verdict, speaks the word and reports a win, while a clock run out
 * reports a loss. Both end in GameResult, which stores the best score and then either ends the
 * game or offers a panel whose button calls InitLevel again.
 */
#include "spelling_game.h"

#include "engine/ui/layout.h"
#include "games/kit/feedback.h"

namespace orvanta::picture_spelling {
namespace {

/// The words come round again; four times those shipped.
const kit::LevelFile<Level> kLevels("picture_spelling", "levels/words", ReadLevel, {.most = 100});

// The row's spacing in layout.cpp counts on the slot's width of 200: a step is 200 - 88 = 112, and
// a slot shown at half covers 100 of it.
constexpr Vec2 kButton{150, 150}, kSlot{200, 230};
/// The answer slots show at half the size of their template.
constexpr float kSlotScale = 0.5f;
/// The grid lets the buttons keep their places this long after a level is built, so that a button clicked leaves a
/// gap.
constexpr float kSettleSeconds = 0.2f;
/// How long the verdict shows before the word is spoken, and how long the word is given before the panel.
constexpr float kVerdictSeconds = 2, kSpokenSeconds = 2, kHintSeconds = 2;
/// The hint and the verdict are written in pure blue.
constexpr Color kResultColor{0, 0, 1, 1};
// Names the stored best score; under another key the scores already kept would no longer be found.
constexpr auto kBestKey = "FluentAndWitty_TopScore";

}  // namespace

void LetterTile::Build(Node tile, Vec2 size, Asset<Sprite> sprite, int fontSize) {
    tile.Size(size);
    auto& self = tile.Add<LetterTile>();
    tile.Add<Image>(std::move(sprite));
    self.text_ =
        widgets::Label(tile, "Text", "", {0, 6, size.x, size.y * 0.8f}, {.size = fontSize, .color = palette::kInk});
}

void LetterTile::BuildButton(Node tile) { Build(tile, kButton, "letter_tile", 96); }

void LetterTile::BuildSlot(Node tile) { Build(tile, kSlot, "answer_slot", 150); }

// 0 empties the tile. It needs its own case, since a string made from it would hold one NUL
// character instead of none.
void LetterTile::SetLetter(char shown) {
    letter = shown;
    text_->text = shown ? std::string(1, shown) : "";
}

// The words must be loaded before InitLevel, which reads the current one through level().
void FluentAndWittyGameManager::OnStarted() {
    levels_ = kLevels.Load();
    kit::CheckPictures(kLevels.asset(), levels_, PicturesOf);
    play_.Begin(node(), canvas);
    play_.onOver.Add([this] { bgmSound->Stop(); });
    SetScore(0);
    InitLevel();
}

void FluentAndWittyGameManager::InitLevel() {
    HideResultText();
    CancelCalls("hint");
    play_.Show(kit::Slot::Level, std::to_string(currentLevel_ + 1), "关卡");
    auto& layout = letterGrid.Get<GridLayout>();
    // The previous level left the grid switched off, and the new buttons need it to be placed.
    layout.SetEnabled(true);
    const Level& now = level();
    clock_.Start(now.time);
    ShowTime();
    bgmSound->Play();

    for (const Ref<LetterTile>& slot : answerItems_) slot->node().Destroy();
    answerItems_.clear();
    animalIcon->sprite = PictureOf(now);
    animalIcon->node().SetScale(now.scale);
    animalIcon->SetNativeSize();
    kit::Pulse(animalIcon->node());

    // Replaces the whole answer, so the letters accepted for the last word go too.
    answer_ = {.word = now.word};
    for (size_t i = 0; i < now.word.size(); ++i) {
        const Node slot = Node::Instantiate(answerItem, answerRow).Show().SetScale(kSlotScale);
        answerItems_.emplace_back(slot.Get<LetterTile>());
    }

    for (const Ref<LetterTile>& button : letterItems_) button->node().Destroy();
    letterItems_.clear();
    const std::vector<char> letters = DealLetters(now.word, Random());
    for (char letter : letters) {
        const Node button = Node::Instantiate(letterItem, letterGrid).Show().SetScale(1);
        auto& tile = button.Get<LetterTile>();
        tile.SetLetter(letter);
        widgets::Pressable(button, [this, &tile] { OnLatterClick(tile); });
        letterItems_.emplace_back(tile);
    }
    CancelCalls("settle");
    After(
        kSettleSeconds, [&layout] { layout.SetEnabled(false); }, "settle");
}

// The clock stops itself when it reports TimeUp, so the loss is reported once.
void FluentAndWittyGameManager::OnFrame() {
    const SecondsLeft::Tick tick = clock_.Step(Time::delta());
    if (tick != SecondsLeft::Tick::None) ShowTime();
    if (tick == SecondsLeft::Tick::TimeUp) GameResult(false);
}

void FluentAndWittyGameManager::ShowTime() { play_.Show(kit::Slot::Time, std::to_string(clock_.seconds), "时间"); }

void FluentAndWittyGameManager::SetScore(int score) {
    play_.SetScore(score);
    play_.Show(kit::Slot::Score, std::to_string(score), "分数");
}

void FluentAndWittyGameManager::OnLatterClick(LetterTile& letter) {
    if (play_.over()) return;
    switch (answer_.Click(letter.letter)) {
        case Answer::Outcome::Complete: return;
        case Answer::Outcome::Right:
            // Hidden, not destroyed: letterItems_ still refers to it until the next level is
            // built.
            letter.node().Hide();
            kit::PlayEffect("letter_right");
            Start(RefreshAnswer());
            return;
        case Answer::Outcome::Wrong:
            clock_.Penalise();
            ShowTime();
            kit::Wag(letter.node());
            kit::PlayEffect("letter_wrong");
            return;
    }
}

// Started for every right letter, but only the one that completes the word goes past the early
// return to the verdict.
Routine FluentAndWittyGameManager::RefreshAnswer() {
    for (size_t i = 0; i < answerItems_.size(); ++i)
        answerItems_[i]->SetLetter(i < answer_.result.size() ? answer_.result[i] : 0);
    if (!answer_.complete()) co_return;
    // Without this the time could run out during the 4 s of waiting, and the word spelt would also
    // be lost.
    clock_.running = false;
    // A hint asked for just before the last letter would otherwise hide the verdict early.
    CancelCalls("hint");
    ShowResultText("答对了");
    kit::PlayEffect("spelt");
    for (const Ref<LetterTile>& slot : answerItems_) kit::Pulse(slot->node());
    co_await Seconds(kVerdictSeconds);
    // Still the word just spelt, because the index moves on only in GameResult. Without a clip the
    // wait stays the same.
    if (const auto spoken = FindAsset<AudioClip>("say/" + level().picture)) kit::PlayEffect(spoken);
    co_await Seconds(kSpokenSeconds);
    HideResultText();
    GameResult(true);
}

void FluentAndWittyGameManager::OnHintBtnClick() {
    if (play_.over() || answer_.complete()) return;
    ShowResultText(std::string(1, answer_.next()));
    // Drops the hiding due from an earlier hint, so the new letter gets its full 2 s.
    CancelCalls("hint");
    After(
        kHintSeconds, [this] { HideResultText(); }, "hint");
}

void FluentAndWittyGameManager::ShowResultText(std::string_view text) {
    resultText->text = Tr(text);
    resultText->color = kResultColor;
    kit::Pulse(resultText->node().parent().Show());
}

void FluentAndWittyGameManager::GameResult(bool result) {
    kit::PlayEffect(result ? "sfx/win" : "sfx/lose");
    if (result) {
        SetScore(play_.score() + clock_.seconds);  // may be 0 or less, after wrong letters in the last second
        // Wraps round: after the last of the words comes index 0.
        currentLevel_ = (currentLevel_ + 1) % std::ssize(levels_);
    }
    // Comes after the score is raised, so a win counts its own seconds, and before the return
    // below, so a loss is stored too.
    const int best = kit::Play::KeepBest(kBestKey, play_.score());
    if (!result) return play_.GameOver(kit::Outcome::Lost, "游戏结束");
    bgmSound->Stop();
    // The index has already moved, so InitLevel builds the next word.
    play_.LevelWon([this] { InitLevel(); }, "下一关",
                   Tr("闯关成功 \n 当前得分：{} \n 最高分：{}", play_.score(), best));
}

}  // namespace orvanta::picture_spelling
