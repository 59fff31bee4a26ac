#pragma once

#include <vector>

#include "games/kit/game.h"
#include "games/kit/play.h"
#include "rules.h"

namespace orvanta::germ_brush {

/// A germ or a bubble: it pulses gently and goes by itself after `kLifetime` unless it is tapped first.
class YCBWZGameItem : public Component {
public:
    static constexpr float kLifetime = 5;

    /// What a tap adds; 0 or less for a bubble.
    int score = 1;
    Pulse pulse;

    void StartAni();
    void DestroyItem();

private:
    void OnCreated() override;
    void OnDisabled() override;
    Routine Pulsing();

    RoutineHandle pulsing_;
};

/// The toothbrush: a scrub of five strokes up and down under the tapped item, then it hides.
class YCBWZYaShuaMove : public Component {
public:
    Scrub scrub;

    void StartAni();
    bool scrubbing() const { return node().activeSelf(); }

private:
    Routine Strokes();
};

/// Germs and bubbles pop up one at a time; tapping one sends the brush to scrub it away for its points. Reaching the
/// level's target before the time runs out wins the level, with more time, a higher target and more kinds next.
class YCBWZGameManager : public Component {
public:
    Ref<Canvas> canvas;
    /// Hidden while idle; its first child is the brush's picture.
    Node yaShuaTrans;
    Node parentTrans;
    std::vector<Template> xiJuPrefabs, paoPaoPrefabs;
    Template textScorePrefabs;
    Ref<Text> timeText, scoreText, targetText;
    Ref<AudioSource> bgmAudioSource, clickAudioSource, shuaYaAudioSource, shuaPaoPaoAudioSource;

    void StartGame();
    void OnClickXiJu(YCBWZGameItem& item);
    void ScoreText(int score);
    void DaoJiShi();
    void GameOver();

    int curLevel() const { return curLevel_; }
    int curTime() const { return curTime_; }
    int curScore() const { return curScore_; }
    int targetScore() const { return targetScore_; }
    float offset() const { return offset_; }

private:
    static constexpr float kBrushBelow = 150;
    static constexpr Vec2 kPopupAt{50, 100};
    static constexpr float kPopupSeconds = 0.5f;

    void OnStarted() override;
    Routine Spawner();
    void Spawn();
    void ShowNumbers();

    int curLevel_ = 1, curTime_ = 0, curScore_ = 0, targetScore_ = 0;
    float offset_ = 0;
    RoutineHandle spawner_;
    kit::Play play_;
};

}  // namespace orvanta::germ_brush
