#pragma once

#include "games/kit/simultaneous.h"

namespace orvanta::Games_tss_005 {

/// One eye sees the targets and the other the crosshair, so only both together can aim.
class ShootingGame : public kit::SimultaneousGame {
protected:
    struct Targets {
        /// Part of the name of everything that can be hit.
        const char* name;
        SteroSide side;
        const char* burst;
    };

    /// Bursts and scores the target at a point of the world; false when there is none.
    bool HitBy(Vec2 point, const Targets& targets);
    void EndGame();

    bool running_ = true;
};

/// Balloons at the fair, shot by pointer, gamepad or gaze.
class MainAction : public ShootingGame {
public:
    /// The crosshair.
    Node MiaoZhunQi;
    /// They pop up in turn.
    std::vector<Node> Bazi_objs;
    /// With the gamepad, in units per second.
    float speed_MiaoZhunQi = 4;

    void StartGame();

private:
    void OnStarted() override;
    void OnFrame() override;

    void Steer() const;
    Routine Timer();
    Routine CreatorBazi();

    int time_number_ = 180;
};

/// Bubbles under the sea, shot by pointer, with the eyes' parts swapped.
class Tss_003_MainAction : public ShootingGame {
public:
    /// The crosshair, on `canvas`.
    Node miaozhunjing_obj;
    /// The sea's own clock, in minutes and seconds over a draining bar, so that it reads as no copy of the frame's
    /// count of seconds.
    Ref<Text> timeText;
    Ref<Image> timeBar;

private:
    void OnStarted() override;
    void OnFrame() override;

    Routine Timer();
};

}  // namespace orvanta::Games_tss_005
