#pragma once

#include <vector>

#include "balance.h"
#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/component.h"
#include "engine/ui/canvas.h"
#include "games/kit/play.h"

namespace orvanta::tightrope {

class ZouGangSiPlayer;

/// The walk's time, score and end.
class ZouGangSiGameManager : public Component {
public:
    static inline ZouGangSiGameManager* Ins = nullptr;

    Ref<Canvas> canvas;
    Ref<ZouGangSiPlayer> player;
    /// The card with the start control, shown before the walk.
    Node startPanel;
    Ref<AudioSource> bgmSource, onClickSource;
    /// The valley, its trees and hills, which step aside for the gratings of visual stimulation.
    std::vector<Node> scenery;

    int curTime = 0, curScore = 0;

    static constexpr const char* kHighScoreKey = "ZouGangSiHighScore";
    /// Where the rig's root stands and how it is turned (degrees), looking back at the walker.
    static constexpr Vec3 kRigAt{0, 3.92f, 8}, kRigTurn{10, 180, 0};
    static constexpr float kFieldOfView = 60;

    /// The start control.
    void StartGame();
    void SetScore(int n);
    void GameOver();
    kit::Play& play() { return play_; }

private:
    void OnCreated() override;
    void OnStarted() override;
    void OnFrame() override;
    void OnDestroyed() override;

    kit::Play play_;
};

/// The walker on the rope, with its balance.
class ZouGangSiPlayer : public Component {
public:
    float speed = 5;
    Ref<Animator> playerAni;
    Balance balance;
    Distance distance;
    bool isStartMove = false;

    static constexpr Vec3 kStartPlayerPos{0, 0.653f, 0};

    void StartMove(bool isMove);
    void SetRestart();
    /// The side of the screen that a pointer at `x` pixels from the left presses.
    int SideOf(float x) const { return x < halfScreenWidth ? -1 : 1; }

private:
    void OnCreated() override;
    void OnFrame() override;
    void PlaceCamera() const;

    float halfScreenWidth = 960;
};

/// Rope, posts and scenery in pieces that go round: a piece left far behind the walker moves ahead of the rest.
class RopeTrack : public Component {
public:
    std::vector<Node> pieces;
    static constexpr float kPieceLength = 10;
    /// How far behind the walker the rope reaches, as the camera looks back along it.
    static constexpr float kBehind = 100;

private:
    void OnLateFrame() override;
};

/// Keeps a picture far behind everything, across the whole view of the camera, facing it.
class SkyBehind : public Component {
public:
    static constexpr float kDistance = 300;

private:
    void OnLateFrame() override;
};

}  // namespace orvanta::tightrope
