#pragma once

#include <vector>

#include "engine/scene/routine.h"
#include "games/kit/game.h"
#include "games/kit/play.h"
#include "rules.h"

namespace orvanta::bubble_pop {

class DPPaoGameManager;

/// One rising bubble: tapped, it pops for its points; past the top, it ends the game.
class DPPaoPaoPao : public Component {
public:
    /// The game's own factor of a bubble's speed.
    static constexpr float kSpeedFactor = 0.4f;

    int score = 1;
    float speed = 2;
    Ref<DPPaoGameManager> manager;

    /// Its look and worth, drawn for the level (`BubbleDraw`).
    void SetUp(const BubbleDraw& draw);

private:
    void OnFrame() override;
};

/// Bubbles rise from the bottom edge; each popped one adds points, and the running score's reaching the level's
/// target raises the level with more time and a higher target. A bubble that escapes at the top, or the end of the
/// time, ends the game.
class DPPaoGameManager : public Component {
public:
    static constexpr const char* kBestKey = "DPPaoPaoScoreHigh";
    /// The pop effect's scale, by the bubble's: the effect's template is drawn a hundredth of the bubble's size.
    static constexpr float kEffectScale = 100;
    static constexpr float kEffectSeconds = 1, kEffectGrowth = 1.6f;

    Ref<Canvas> canvas;
    Template paoPaoPrefab, paoPaoEffPrefab;
    /// The parent of bubbles and effects.
    Node gameTransform;
    Ref<AudioSource> bgmAudioSource;

    void OnClickPaoPao(DPPaoPaoPao& bubble);
    void GameOver();
    /// Replays the game, as the frame's replay button does, and starts it.
    void ReStartGame() {
        play_.Replay();
        StartGame();
    }

    int level() const { return level_; }
    int score() const { return play_.score(); }
    int curTargetScore() const { return plan_.targetScore(); }
    bool gameOver() const { return gameOver_; }
    const std::vector<Node>& paopaoList() const { return paopaoList_; }

private:
    void OnStarted() override;

    void StartGame();
    void IsChangeLevelByScore();
    Routine Spawn();
    void AddScore(Vec3 position, int points, Vec3 scale);
    void DesPaoPao(Node bubble);

    LevelPlan plan_;
    int level_ = 1;
    bool gameOver_ = false;
    std::vector<Node> paopaoList_;
    RoutineHandle spawner_;
    kit::Play play_;
};

}  // namespace orvanta::bubble_pop
