/*
 * Builds a level's letter tiles and word entries, passes taps to the `Search`, and shows what it
 * answers. `InitLevel` starts a level, taps arrive in `OnLetterClick`, and `GameResult` ends the
 * level, with true from the last find and false from the clock; a win leads back to `InitLevel`
 * through the panel's button. A tile's index in `letterList_` is its cell in the search, and
 * `wordList_` keeps the order of the level's words, so the numbers in a `Search::Click` address
 * both lists directly.
 */
#include "search_game.h"

#include "engine/ui/layout.h"
#include "games/kit/feedback.h"

namespace orvanta::word_search {
namespace {

/// The squares come round again; four times those shipped.
const kit::LevelFile<Level> kLevels("word_search", "levels/squares", ReadLevel, {.most = 40});

/// Letters stand this far apart, across and down.
constexpr float kPitch = 100;
constexpr Vec2 kTile{92, 92}, kEntry{400, 96};
/// An entry keeps this much room at its right for the tick of a word found.
constexpr float kTickRoom = 64;
constexpr auto kBestKey = "FindWords_TopScore";
/// The list's outline is its text's colour with this much less green.
constexpr float kOutlineLessGreen = 0.5f;
constexpr float kOutlineWidth = 2;
/// A dark shadow keeps the yellow and cyan letters plain on their white tiles.
constexpr Vec2 kShadow{3, -3};
constexpr Color kShadowColor = palette::kInk.WithAlpha(0.8f);

void Outlined(Text& text, Color color, Color outline) {
    text.color = color;
    text.outlineColor = outline;
    text.outlineWidth = kOutlineWidth;
    text.shadowOffset = kShadow;
    text.shadowColor = kShadowColor;
}

}  // namespace

const std::array<Color, 6> FindWordsGameManager::colorList{{
    {0, 1, 0, 1},
    {0, 0, 1, 1},
    {1, 0, 0, 1},
    {1, 0.92156863f, 0.015686275f, 1},
    {1, 0, 1, 1},
    {0, 1, 1, 1},
}};

void LetterButton::Build(Node button) {
    button.Size(kTile);
    auto& self = button.Add<LetterButton>();
    button.Add<Image>(Asset<Sprite>("letter_tile"));
    self.mark_ = widgets::Picture(button, "Mark", "letter_mark", {0, 0, kTile.x, kTile.y}).node().Hide();
    self.text_ = widgets::Label(button, "Text", "", {0, 3, kTile.x, kTile.y}, {.size = 64});
}

void LetterButton::Set(int at, char shown, Color color) {
    cell = at;
    letter = shown;
    text_->text = std::string(1, shown);
    Outlined(*text_, color, color);
    SetSelected(false);
}

// The mark's active state is the tile's only record of its selection; `Search` keeps its own, so
// the two must change together.
void LetterButton::SetSelected(bool selected) { mark_.SetActive(selected); }

bool LetterButton::selected() const { return mark_.active(); }

void WordEntry::Build(Node entry) {
    entry.Size(kEntry);
    auto& self = entry.Add<WordEntry>();
    // The text is 336 wide and 32 left of the centre, from -200 to 136; the tick, 56 wide around
    // 168, starts at 140 and so stays clear of it.
    self.text_ = widgets::Label(entry, "Text", "", {-kTickRoom / 2, 0, kEntry.x - kTickRoom, kEntry.y}, {.size = 56});
    self.mark_ = widgets::Group(entry, "Found", {0, 0, kEntry.x, kEntry.y}).Hide();
    widgets::Picture(self.mark_, "Strike", "strike", {-kTickRoom / 2, 0, kEntry.x - kTickRoom, 14}).type =
        Image::Type::Sliced;
    widgets::Picture(self.mark_, "Tick", "ui/tick", {(kEntry.x - kTickRoom) / 2, 0, 56, 56});
}

void WordEntry::Set(const std::string& word, Color color) {
    node().SetName(word);  // the word, as the list names it
    std::string spaced;
    // A blank goes before each letter but the first: CAT becomes "C A T".
    for (char c : word) spaced += (spaced.empty() ? "" : " ") + std::string(1, c);
    text_->text = spaced;
    Outlined(*text_, color, {color.r, color.g - kOutlineLessGreen, color.b, color.a});
}

void WordEntry::SetFound() {
    mark_.Show();
    kit::Pulse(mark_);
}

bool WordEntry::found() const { return mark_.active(); }

void FindWordsGameManager::OnStarted() {
    // The levels must be loaded before `InitLevel`, which reads the current one through `level()`.
    levels_ = kLevels.Load();
    kit::CheckPictures(kLevels.asset(), levels_, PicturesOf);
    play_.Begin(node(), canvas);
    play_.onOver.Add([this] { bgmSound->Stop(); });
    currentLevel_ = 0;
    play_.SetScore(0);
    InitLevel();
}

void FindWordsGameManager::InitLevel() {
    const Level& now = level();
    search_ = Search(now);
    play_.SetLevel(currentLevel_ + 1);
    play_.RunClock(now.time, [this] { GameResult(false); });
    bgmSound->Play();

    for (const Ref<LetterButton>& button : letterList_) button->node().Destroy();
    for (const Ref<WordEntry>& entry : wordList_) entry->node().Destroy();
    letterList_.clear();
    wordList_.clear();
    for (int i = 0; i < kCells; ++i) {
        const Node button = Node::Instantiate(letterCloneObj, grid).Show();
        const float half = (kSide - 1) / 2.f;
        // Cell 0 is at the top left, as y grows upward: with eight to a side `half` is 3.5, so
        // cell 0 stands at (-350, 350) and cell 9 at (-250, 250).
        button.At({(i % kSide - half) * kPitch, (half - i / kSide) * kPitch});
        auto& letter = button.Get<LetterButton>();
        letter.Set(i, now.letters[i], Random().Pick(colorList));
        widgets::Pressable(button, [this, &letter] { OnLetterClick(letter); });
        letterList_.emplace_back(letter);
    }
    grid.Get<Image>().sprite = BoardOf(now);
    picture->sprite = PictureOf(now);
    kit::Pulse(picture->node());
    for (const std::string& word : now.words) {
        const Node entry = Node::Instantiate(wordCloneObj, wordColumn).Show();
        auto& self = entry.Get<WordEntry>();
        self.Set(word, Random().Pick(colorList));
        wordList_.emplace_back(self);
    }
}

void FindWordsGameManager::OnLetterClick(LetterButton& letter) {
    if (play_.over() || search_.done()) return;
    const Search::Click click = search_.Toggle(letter.cell);
    letter.SetSelected(click.selected);
    kit::PlayEffect(click.selected ? "select" : "unselect");
    if (!click.foundEntry) return;
    wordList_[*click.foundEntry]->SetFound();
    // The search has already dropped the run from its selection, but the tiles still show their
    // marks.
    for (int cell : click.run) {
        letterList_[cell]->SetSelected(false);
        kit::Pulse(letterList_[cell]->node());
    }
    play_.AddScore(1);
    // The last word plays the win sound from `GameResult` instead of this one.
    if (!search_.done()) return kit::PlayEffect("right");
    GameResult(true);
}

void FindWordsGameManager::GameResult(bool result) {
    kit::PlayEffect(result ? "sfx/win" : "sfx/lose");
    // After the last level comes the first: with 10 levels, 9 goes to 0. From here on `level()`
    // names the next level, although its tiles are not built yet.
    if (result) currentLevel_ = (currentLevel_ + 1) % std::ssize(levels_);
    // Kept before the message is made, so that a new best shows in it at once; a lost game counts
    // too.
    const int best = kit::Play::KeepBest(kBestKey, play_.score());
    if (!result) return play_.GameOver(kit::Outcome::Lost, "游戏结束");
    bgmSound->Stop();
    play_.LevelWon([this] { InitLevel(); }, "下一关",
                   Tr("闯关成功 \n 当前得分：{} \n 最高分：{}", play_.score(), best));
}

}  // namespace orvanta::word_search
