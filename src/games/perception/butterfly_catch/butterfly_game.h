#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/scene/routine.h"
#include "games/kit/game.h"
#include "games/kit/play.h"
#include "rules.h"

namespace orvanta::butterfly_catch {

class LevelManager;

/// A butterfly that flies straight to a random point and picks another there, beating its wings through a sheet of
/// nine pictures. A tap catches it.
class HdTarget : public Component {
public:
    /// The sprites' common name: the sheet's cells are "<sheet>_<row>_<column>".
    std::string sheet;
    Asset<AudioClip> KillSound;
    Ref<LevelManager> manager;
    Vec2 TargetPos;

    /// Placed at a random point, shown, given a target, and catchable by one tap.
    void Init();
    /// Hidden, and no longer catchable.
    void Hide();

private:
    void OnEnabled() override;
    void OnFixedStep() override;
    Routine HuDieAnim();
};

/// Twenty-one levels of butterflies to catch before each one's time runs out, more of them in less time as they go
/// on. A lost level, or the last one won, ends the game.
class LevelManager : public Component {
public:
    Ref<Canvas> canvas;
    Node Content;
    std::array<Template, 3> HdTemplates;
    Ref<Text> HudTime, HudScore;
    Ref<AudioSource> BgmPlayer;
    Asset<AudioClip> OverSound;

    /// Starts the level `LevelNum`, unless all are played.
    void StartLevelMove();
    /// Readies `createNum` butterflies, making new ones while the pool has too few.
    void GetTarget(int createNum);
    void AddScore(HdTarget& hdTarget);
    void OnNextLevelButtonClick();
    /// The same level afresh: a fresh count and clock, and the butterflies again.
    void OnResetLevelButtonClick() { StartLevelMove(); }
    /// Leaves the game, as the frame's quit button does.
    void AppQuit() { play_.Leave(); }

    int LevelNum = 0;
    float Duration = 0, UseTime = 0, Score = 0;
    int NeedKillNum = 0, m_NowKillNum = 0;
    bool isOver = false, m_IsStartLevelMove = false, GameIsPause = false;
    const std::vector<Ref<HdTarget>>& pool() const { return m_IdleHdTarget; }
    std::vector<Ref<HdTarget>> shown() const;

    /// A random point of the screen, 50 pixels in from its edges, in the world.
    static Vec2 GetRandomPos();

private:
    void OnStarted() override;
    void OnFixedStep() override;
    void ShowOverPanel(bool IsGameOver);

    std::vector<Ref<HdTarget>> m_IdleHdTarget;
    kit::Play play_;
};

/// The net, which follows the pointer and swings at each press.
class BuHuDieWangDou : public Component {
    void OnFrame() override;
};

}  // namespace orvanta::butterfly_catch
