/*
 * Runs the idiom game: reads the idioms, builds a level's grid, turns taps into picks and ends or
 * advances the level. InitLevel deals a Board and makes one item for each of its characters, and
 * OnIdiomClick passes an item's index to Picks and shows the outcome. The index ties the parts
 * together: it is the same in items_, in board_.characters and in picks_.four, so items_ keeps its
 * length for the whole level and found items leave empty slots. GameResult closes a level, and
 * after a win the panel's button leads back to InitLevel.
 */
#include "idiom_game.h"

#include "engine/base/log.h"
#include "engine/ui/layout.h"
#include "games/kit/feedback.h"

namespace orvanta::idiom_match {
namespace {

/// Enough idioms for the level that hides the most.
std::vector<std::string> ReadEnoughIdioms(std::string_view file, std::string_view text) {
    std::vector<std::string> idioms = ReadIdioms(file, text);
    // Checked on loading, so that a file with too few idioms fails at once and not only when the
    // child reaches the largest level.
    const int most = std::ranges::max(kLevels, {}, &Level::idioms).idioms;
    if (std::ssize(idioms) < most) throw kit::LevelError(fmt::format("{}: a level hides {} idioms", file, most));
    return idioms;
}

const kit::WholeLevelFile<std::vector<std::string>> kIdioms("idiom_match", "levels/idioms", ReadEnoughIdioms,
                                                            {.most = kMostIdioms});

/// A cell of the grid at the level scale 1; the tile leaves a little room around it.
constexpr Vec2 kCell{150, 130};
// With the cell of 150 by 130, the tile is 138 by 119.6 and the character size 80.
constexpr float kTileShare = 0.92f, kCharacterShare = 0.62f;
/// The grid lets its items keep their places this long after a level is built.
constexpr float kSettleSeconds = 0.2f;
constexpr auto kBestKey = "EliminatingIdioms_TopScore";
constexpr auto kFoundColor = "#a9b3c6";
/// Up to this many idioms, the scroll lists one a line.
constexpr size_t kOneALine = 10;

}  // namespace

void IdiomItem::Build(Node item) {
    item.Size(kCell * kTileShare);
    auto& self = item.Add<IdiomItem>();
    self.tile_ = item.Add<Image>(Asset<Sprite>("tile"));
    self.text_ = widgets::Label(item, "Text", "", {0, 4, kCell.x * kTileShare, kCell.y * kTileShare},
                                {.size = static_cast<int>(kCell.y * kCharacterShare), .color = palette::kInk});
}

void IdiomItem::SetCharacter(int at, std::string shown) {
    index = at;
    character = std::move(shown);
    text_->text = character;
    SetPicked(false);
}

// The sprite is the only record of whether an item is picked: picked() compares its name, so the
// two names here and there must change together.
void IdiomItem::SetPicked(bool picked) { tile_->sprite = picked ? "tile_picked" : "tile"; }

bool IdiomItem::picked() const { return tile_->sprite->name == "tile_picked"; }

void EliminatingIdiomsGameManager::OnStarted() {
    idiomList_ = kIdioms.Load();
    play_.Begin(node(), canvas);
    play_.onOver.Add([this] { bgmSound->Stop(); });
    // Set here and not in InitLevel, so that the score carries over from level to level.
    play_.SetScore(0);
    InitLevel();
}

void EliminatingIdiomsGameManager::InitLevel() {
    const Level& level = kLevels[currentLevel_];
    bgmSound->Play();
    play_.RunClock(level.seconds, [this] { GameResult(false); });
    play_.SetLevel(currentLevel_ + 1);

    // The slots of found idioms are empty, their nodes having been destroyed when they were found.
    for (const Ref<IdiomItem>& item : items_)
        if (item) item->node().Destroy();
    items_.clear();
    auto& layout = grid.Get<GridLayout>();
    // The layout was switched off once the last level had settled; it must be on again to place
    // the new items.
    layout.SetEnabled(true);
    layout.columns = level.columns;
    // Rounds up, so that a part-filled last row counts: 10 idioms on 8 columns make (40 + 7) / 8 =
    // 5 rows.
    const int rows = (level.idioms * 4 + level.columns - 1) / level.columns;
    grid.Size(kCell * Vec2{level.columns, rows}).SetScale(level.scale);

    board_ = Board::Deal(idiomList_, level.idioms, Random());
    picks_ = {};
    // Needs the new board, since it lists board_.idioms and fades those missing from board_.left.
    ShowHint();
    foundText->text.clear();
    for (int i = 0; i < std::ssize(board_.characters); ++i) {
        const Node item = Node::Instantiate(idiomItemObj, grid).Show();
        auto& idiom = item.Get<IdiomItem>();
        idiom.SetCharacter(i, board_.characters[i]);
        widgets::Pressable(item, [this, &idiom] { OnIdiomClick(idiom); });
        items_.emplace_back(idiom);
    }
    // A call still pending from the level before would switch the layout off too early for this
    // one.
    CancelCalls("settle");
    // With the layout off, the items left keep their places when a found idiom is destroyed,
    // instead of closing up the gap.
    After(
        kSettleSeconds, [this] { CloseGridLayoutGroup(); }, "settle");
}

void EliminatingIdiomsGameManager::ShowHint() {
    // One idiom a line, or two when there are many, so that none is broken; those found fade.
    const size_t perLine = board_.idioms.size() <= kOneALine ? 1 : 2;
    std::string hint;
    for (size_t i = 0; i < board_.idioms.size(); ++i) {
        const std::string& idiom = board_.idioms[i];
        const bool found = std::ranges::find(board_.left, idiom) == board_.left.end();
        hint += found ? fmt::format("<color={}>{}</color>", kFoundColor, idiom) : idiom;
        // With 15 idioms, two go on a line: a plain comma follows the first, a comma and a break
        // the second, and the fifteenth stands alone on the eighth line.
        if (i + 1 < board_.idioms.size()) hint += (i + 1) % perLine == 0 ? "、\n" : "、";
    }
    hintText->text = hint;
}

void EliminatingIdiomsGameManager::OnIdiomClick(IdiomItem& item) {
    // After a win board_.left stays empty until the next level is dealt, so taps behind the panel
    // are ignored.
    if (play_.over() || board_.left.empty()) return;
    // Tap has already changed picks_ and board_ when it returns; the cases below only bring the
    // screen into line.
    const Picks::Outcome outcome = picks_.Tap(item.index, board_);
    switch (outcome) {
        case Picks::Outcome::Deselected: kit::PlayEffect("deselect"); return item.SetPicked(false);
        case Picks::Outcome::Selected: kit::PlayEffect("select"); return item.SetPicked(true);
        case Picks::Outcome::Wrong:
            // The four include the item just tapped, which was never shown as picked; clearing it
            // again changes nothing.
            for (int index : picks_.four) items_[index]->SetPicked(false);
            Log::Info("答错了");
            kit::Wag(item.node());
            return kit::PlayEffect("wrong");
        case Picks::Outcome::Found:
            // Empties each slot as its node is destroyed, so the other indices stay valid. The
            // tapped item is one of the four and must not be used after this.
            for (int index : picks_.four) std::exchange(items_[index], {})->node().Destroy();
            play_.AddScore(1);
            Log::Info(fmt::format("答对了:{}", board_.left.size()));
            ShowHint();
            foundText->text = TipsController::IsEnglish()
                                  ? fmt::format("{} {}\n{}", Tr("找到了："), picks_.found, Tr(picks_.found))
                                  : Tr("找到了：") + picks_.found;
            // The last idiom of a level is answered by the win sound in place of the "right" one.
            if (board_.left.empty()) return GameResult(true);
            return kit::PlayEffect("right");
    }
}

void EliminatingIdiomsGameManager::GameResult(bool result) {
    kit::PlayEffect(result ? "win" : "sfx/lose");
    Log::Info(fmt::format("Game Over:{}", result ? "True" : "False"));
    // Moves on before the panel is shown, so that its button only has to call InitLevel. From the
    // fifth level, 4, it goes back to 0.
    if (result) currentLevel_ = (currentLevel_ + 1) % std::ssize(kLevels);
    // Kept on a loss as well as a win; the value returned is what the panel shows as the best
    // score.
    const int best = kit::Play::KeepBest(kBestKey, play_.score());
    if (!result) return play_.GameOver(kit::Outcome::Lost);
    bgmSound->Stop();
    play_.LevelWon([this] { InitLevel(); }, "下一关",
                   Tr("闯关成功 \n 当前得分：{} \n 最高分：{}", play_.score(), best));
}

}  // namespace orvanta::idiom_match
