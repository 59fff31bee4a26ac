#pragma once

#include "games/kit/game.h"
#include "games/kit/play.h"
#include "stacks.h"

namespace orvanta::stack_match {

/// One tile of the board or the bar; a tap on it goes to the game.
class LayerTilesItem : public Component {
public:
    static void Build(Node item);

    int index = 0;

    /// White when it can be taken, grey when a tile above holds it down.
    void Show(LayerTilesType type, bool free);
    void SetFree(bool free);
    bool free() const;

private:
    Ref<Image> image_;
};

/// Tiles of six fruits lie on layers above each other; a tile is free when no tile of the layer above lies on one of
/// its corners. A free tile taps into a bar of six slots, and three of one fruit there go. All gone wins the level;
/// six in the bar with no three alike loses it. There is no score and no clock.
class LayerTilesUIManager : public Component {
public:
    Ref<Canvas> canvas;
    /// The layers' parents, bottom first, and the board that holds them.
    std::vector<Node> mapLayerParent;
    Node board;
    /// The six slots of the bar, and the layer above everything in which tiles fly and sit in the bar.
    std::vector<Node> targetTrans;
    Node flight;
    Template tileTemplate;
    Ref<Text> levelText;
    Ref<AudioSource> bgmAudio;

    void OnClickStart();
    void OnClickItem(int index);

    int curLevel() const { return curLevel_; }
    /// The entry of the level file in play.
    int entry() const { return entry_; }
    const Stacks& stacks() const { return stacks_; }
    /// The tiles by index; those cleared are empty.
    const std::vector<Ref<LayerTilesItem>>& items() const { return items_; }

private:
    void OnStarted() override;

    void StartGame(int level);
    void UpdateItemInteract();
    void UpdateTarget(int index);
    void MoveToTarget(int index, int slot, float seconds);
    void GameOver(bool isWin);

    std::vector<LayerTilesStage> stages_;
    Stacks stacks_;
    std::vector<Ref<LayerTilesItem>> items_;
    int curLevel_ = 1, entry_ = 1;
    kit::Play play_;
};

}  // namespace orvanta::stack_match
