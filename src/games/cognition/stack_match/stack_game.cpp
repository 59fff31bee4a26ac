/*
 * Runs the game on the screen while a Stacks object keeps the rules. OnStarted loads the stages
 * and starts level 1; StartGame deals an entry into stacks_ and makes a node for each dealt tile.
 * A tap goes through OnClickItem to Stacks::Tap, the tile flies to the bar, and UpdateTarget then
 * reports the landing to Stacks::Arrive, shows what was cleared and ends the level if it is won or
 * lost. An index means the same tile in items_ and in stacks_.tiles.
 */
#include "stack_game.h"

#include "engine/base/log.h"
#include "engine/ui/button.h"
#include "games/kit/feedback.h"
#include "games/kit/level_file.h"

namespace orvanta::stack_match {
namespace {

/// Four times the stages shipped.
const kit::WholeLevelFile<std::vector<LayerTilesStage>> kStages("stack_match", "levels/LayerTilesMaps", ReadStages,
                                                                {.most = 44});

constexpr Color kGrayColor = Color::Bytes(175, 175, 175);
// The flight also sets the pace of play: until its 0.3 seconds are over and UpdateTarget has run,
// taps on other free tiles answer Busy.
constexpr float kFlySeconds = 0.3f, kCloseUpSeconds = 0.1f, kVanishSeconds = 0.2f;
/// Tiles in the bar, against their size on the board.
constexpr float kBarScale = 1.05f;

}  // namespace

void LayerTilesItem::Build(Node item) {
    item.Size({kTileSide, kTileSide});
    auto& self = item.Add<LayerTilesItem>();
    self.image_ = item.Add<Image>(Asset<Sprite>("tile_0"));
    item.Add<Button>().tints = Button::kNoTints;
}

void LayerTilesItem::Show(LayerTilesType type, bool free) {
    image_->sprite = fmt::format("tile_{}", static_cast<int>(type));
    SetFree(free);
}

void LayerTilesItem::SetFree(bool free) { image_->color = free ? colors::kWhite : kGrayColor; }

// The image's colour is the one record of this state, so tinting the image elsewhere would change
// the answer.
bool LayerTilesItem::free() const { return image_->color == colors::kWhite; }

void LayerTilesUIManager::OnStarted() {
    stages_ = kStages.Load();
    Log::Info(fmt::format("stages length: {}", stages_.size()));
    play_.Begin(node(), canvas);
    play_.onOver.Add([this] { bgmAudio->Stop(); });
    curLevel_ = 1;
    Log::Info(fmt::format("StartGameSelect : {}", curLevel_));
    OnClickStart();
}

void LayerTilesUIManager::OnClickStart() {
    StartGame(curLevel_);
    play_.SetLevel(curLevel_);
    levelText->text = Tr("第{}关", curLevel_);
    bgmAudio->Play();
}

void LayerTilesUIManager::StartGame(int level) {
    // Levels past the file play a random entry; entry 0 comes only that way.
    entry_ = level < std::ssize(stages_) ? level : Random().Range(0, static_cast<int>(stages_.size()));
    Log::Info(fmt::format("StartGame level {} plays entry {}", level, entry_));
    for (const Ref<LayerTilesItem>& item : items_)
        if (item) item->node().Destroy();
    // Indices start again at 0 with the new deal, so the old entries must be gone before the loop
    // below appends.
    items_.clear();

    const LayerTilesStage& stage = stages_[entry_];
    stacks_ = Stacks::Deal(stage, Random());
    // The layers share one grid; its middle stands at the board's middle.
    const float scale = BoardScale(stage.tallest());
    const LayerTilesLayer& grid = stage.layers.front();
    // The cells do not lie evenly about zero, so the parents are shifted by the middle of the
    // first and last cell. A grid of 11 x 9 runs from (-250, -250) to (350, 230); its middle is
    // (50, -10), and at scale 1 the parents go to (-50, 10).
    const CellPlace first = PlaceOf(0, 0, grid.width, grid.height),
                    last = PlaceOf(grid.width - 1, grid.height - 1, grid.width, grid.height);
    for (const Node& parent : mapLayerParent)
        parent.SetScale(scale).At(-(first.x + last.x) / 2.0f * scale, -(first.y + last.y) / 2.0f * scale);
    for (int i = 0; i < std::ssize(stacks_.tiles); ++i) {
        const Stacks::Tile& tile = stacks_.tiles[i];
        const LayerTilesLayer& layer = stage.layers[tile.layer];
        const Node node = Node::Instantiate(tileTemplate, mapLayerParent.at(tile.layer)).Show();
        node.SetName(fmt::format("item_{}_{}_{}", layer.id, tile.x, tile.y));
        const CellPlace at = PlaceOf(tile.x, tile.y, layer.width, layer.height);
        node.At(static_cast<float>(at.x), static_cast<float>(at.y));
        auto& item = node.Get<LayerTilesItem>();
        // Tiles are appended in the order of stacks_.tiles, which keeps both lists on one index;
        // the click handler holds the same number.
        item.index = i;
        item.Show(tile.type, stacks_.Free(i));
        node.Get<Button>().onClick.Add([this, i] { OnClickItem(i); });
        items_.emplace_back(item);
    }
}

// Tiles in flight or in the bar are passed over, because Free is false for them and they would
// turn grey.
void LayerTilesUIManager::UpdateItemInteract() {
    for (int i = 0; i < std::ssize(items_); ++i)
        if (items_[i] && stacks_.tiles[i].state == Stacks::State::Board) items_[i]->SetFree(stacks_.Free(i));
}

void LayerTilesUIManager::OnClickItem(int index) {
    // Tap answers Covered for a tile in the bar too, so without the test of the state such a tile
    // would wag and sound wrong.
    if (play_.over() || !items_.at(index) || stacks_.tiles[index].state != Stacks::State::Board) return;
    const int slot = stacks_.nextSlot();
    switch (stacks_.Tap(index)) {
        case Stacks::Take::Covered: kit::Wag(items_[index]->node()); return kit::PlayEffect("wrong");
        case Stacks::Take::Busy: return kit::PlayEffect("click");
        case Stacks::Take::Flies: break;
    }
    kit::PlayEffect("click");
    UpdateItemInteract();
    const Node tile = items_[index]->node();
    tile.SetParent(flight);
    // A tween still running on the tile would pull against the flight.
    Tween::KillAll(tile);
    Tween(tile)
        .Move(targetTrans.at(slot).position(), kFlySeconds)
        .With(Ease::OutExpo)
        .And()
        .Scale(kBarScale, kFlySeconds)
        .With(Ease::OutExpo)
        .Call([this, index] { UpdateTarget(index); });
}

void LayerTilesUIManager::MoveToTarget(int index, int slot, float seconds) {
    const Node tile = items_[index]->node();
    Tween::KillAll(tile);
    Tween(tile)
        .Move(targetTrans.at(slot).position(), seconds)
        .With(Ease::OutExpo)
        .And()
        .Scale(kBarScale, seconds)
        .With(Ease::OutExpo);
}

// Runs when the flight of a tile ends. Arrive must be called for each tile that flew, as it is
// what lets the next tap through.
void LayerTilesUIManager::UpdateTarget(int index) {
    const Stacks::Arrival arrival = stacks_.Arrive(index);
    if (!arrival.cleared.empty()) kit::PlayEffect("match");
    for (int gone : arrival.cleared) {
        // The entry is emptied at once while the node lives on to shrink. A late tap on the
        // shrinking tile then finds no item and does nothing.
        const Node tile = std::exchange(items_[gone], {})->node();
        Tween::KillAll(tile);
        Tween(tile).Scale(0, kVanishSeconds).With(Ease::OutExpo);
        tile.Destroy(kVanishSeconds);
    }
    if (arrival.lost) {
        Log::Info("Game Over 输");
        return GameOver(false);
    }
    // The tiles that remain close up to the left: if slots 0, 4 and 5 of a full bar are cleared,
    // those from slots 1, 2 and 3 move to 0, 1 and 2.
    for (int slot = 0; slot < std::ssize(stacks_.bar); ++slot) MoveToTarget(stacks_.bar[slot], slot, kCloseUpSeconds);
    if (arrival.won) {
        Log::Info("Game Over 赢");
        GameOver(true);
    }
}

void LayerTilesUIManager::GameOver(bool isWin) {
    bgmAudio->Stop();
    if (!isWin) return play_.GameOver(kit::Outcome::Lost, "游戏结束");
    // The level goes up before the panel shows, so the panel's button starts the next one through
    // OnClickStart. A loss leaves it as it is.
    ++curLevel_;
    play_.LevelWon([this] { OnClickStart(); }, "下一关", "你真棒！");
}

}  // namespace orvanta::stack_match
