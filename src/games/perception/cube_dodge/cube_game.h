#pragma once

#include <functional>
#include <vector>

#include "engine/physics/physics_2d.h"
#include "games/kit/game.h"
#include "games/kit/play.h"
#include "rules.h"

namespace orvanta::cube_dodge {

/// The names of the figure's and the floor's objects, which a cube's contact reads.
inline constexpr char kCharacter[] = "Character", kBottomWall[] = "BottomWall";

/// A falling cube. It tells the game whether it reached the floor (true) or hit the figure (false).
class CubeItem : public Component, public ContactListener {
public:
    using CallBack = std::function<void(bool floor, CubeItem& cube)>;

    /// Sets the cube's gravity scale and whom it tells.
    void Init(float gravity, CallBack callBack);

private:
    void OnCollisionEnter(const Contact& contact) override;

    CallBack callBackAction_;
};

/// The figure in the lanes at the bottom: one lane left or right for a button, an arrow key or a swipe.
class CharacterControl : public Component {
public:
    Ref<Button> leftBtn, rightBtn;

    /// Back to the middle lane, free to move.
    void Init();
    void StepLeft() { MoveTo(lane_.StepLeft()); }
    void StepRight() { MoveTo(lane_.StepRight()); }

    int index() const { return lane_.index; }
    bool canMove = true;

private:
    void OnCreated() override;
    void OnFrame() override;
    /// Even at an edge, where the lane stays, the step sounds.
    void MoveTo(Lane lane);

    Lane lane_;
    float mousePosX_ = 0;
    bool pressed_ = false;
};

/// Cubes fall in waves down seven lanes; each that reaches the floor scores a point, and one that hits the figure ends
/// the game. Waves come faster, fall harder and hold more cubes as time goes on.
class HideCubeGameManager : public Component {
public:
    static constexpr const char* kBestKey = "HideCube_TopScore";
    static constexpr float kCubeScale = 1.5f, kFallThroughSeconds = 1;

    Template cubeCloneObj;
    Node cubeGroup, bottomWall;
    /// Steps aside for the gratings of visual stimulation.
    Node scenery;
    Ref<CharacterControl> character;
    std::vector<Asset<Sprite>> cubeSprites;
    Ref<AudioSource> music;

    /// Afresh, in place.
    void GameStart();

    int score() const { return play_.score(); }
    bool playing() const { return cubeCreating_; }
    const WaveClock& waves() const { return waves_; }
    const std::vector<Ref<CubeItem>>& cubes() const { return cubeItems_; }

private:
    void OnStarted() override;
    void OnFrame() override;

    void CreateCube(float gravity);
    void GameResult(bool floor, CubeItem& cube);

    WaveClock waves_;
    bool cubeCreating_ = false;
    std::vector<Ref<CubeItem>> cubeItems_;
    kit::Play play_;
};

}  // namespace orvanta::cube_dodge
