#pragma once

#include <vector>

#include "engine/platform/preferences.h"
#include "games/kit/game.h"
#include "games/kit/play.h"
#include "tower.h"

namespace orvanta::block_stacking {

/// A block's slide to and fro across the top of the screen.
class FKDGGMove : public Component {
public:
    static constexpr float kTurnAt = 8;

    float speed = 5;
    bool movingRight = true;
    bool isCanMove = false;

    void StartMove(float newSpeed) {
        speed = newSpeed;
        isCanMove = true;
    }
    void StopMove() { isCanMove = false; }

private:
    void OnFrame() override;
};

/// The base, which moves to and fro once the game grows harder.
class FKDGGMoveQiang : public Component {
public:
    static constexpr float kTurnLeftAt = 4.4f, kTurnRightAt = -3.4f;

    float speed = 2;
    bool movingRight = true;
    bool isCanMove = false;
    /// Whether the game is over, when the base stands still.
    std::function<bool()> gameOver;

    void StartDiffMove(float newSpeed) {
        speed = newSpeed;
        isCanMove = true;
    }
    void ResetPos() {
        speed = 0;
        isCanMove = false;
    }

private:
    void OnFrame() override;
};

class FDKDDGameManager;

/// One block: it waits while sliding, falls when dropped, and counts while it stays on the stack.
class FKDDKCubeItem : public Component {
public:
    /// Below this height in the base's space a landed block has fallen off; below this world height it is gone.
    static constexpr float kFallenOffBelow = -1, kGoneBelow = -5;

    FDKDDGameManager* game = nullptr;
    /// Not landed yet.
    bool isNext = false;
    /// Landed, and still counts.
    bool isCelScore = false;

    void OnStartMove(float speed);
    void OnStartDown();

private:
    void OnCreated() override;
    void OnFrame() override;
    void Touched();
};

/// A 180-second game of dropping sliding blocks onto a base: each that lands scores, and the stack shrinks as it grows.
class FDKDDGameManager : public Component {
public:
    static constexpr const char* kBestKey = "FKDDG_Max_Score";

    Ref<Canvas> canvas;
    Ref<FKDGGMoveQiang> base;
    Ref<Text> timeText, scoreText, gameContextText;
    Node gameOverPanel;
    /// Where blocks are made.
    Node blockParent;
    std::vector<Template> blockTemplates;
    Ref<AudioSource> bgmSource;

    void StartGameOnClickByLevel(int level);
    void PlayGame();

    const Tower& tower() const { return tower_; }
    bool isGameOver() const { return isGameOver_; }
    /// The block now sliding, if any.
    Node waiting() const { return waiting_; }

    // From the blocks
    void SetAddScore(bool isAdd);
    void SetCelScore();
    void NextItem();

    /// The best score kept on the device; 1 before the first game.
    static int MaxScore() { return Preferences::GetInt(kBestKey, 1); }

private:
    void OnStarted() override;
    void OnFrame() override;
    void CreateItem();
    void ChangeQiangScale();
    void DaoJiShi();
    void GameOver();
    void ShowScore();

    Tower tower_;
    bool isGameOver_ = true;
    std::vector<Node> itemPoolList_;
    float curScale_ = 1;
    Node waiting_;
    kit::Play play_;
};

}  // namespace orvanta::block_stacking
