#pragma once

#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/physics/contact.h"
#include "engine/scene/component.h"
#include "engine/ui/canvas.h"
#include "games/kit/play.h"
#include "games/kit/stage_3d.h"
#include "rules.h"

namespace orvanta::big_fish {

class Player;

/// The game: the player's fish grows by eating the fish that are no bigger, and a bigger one ends it.
class MainAction : public Component {
public:
    static inline MainAction* Instance = nullptr;

    Ref<Canvas> canvas;
    Ref<Player> player;
    Ref<AudioSource> audioSource;
    Ref<kit::Stage3D> stage;
    /// The fish kinds, all of one size at scale 1.
    std::vector<Template> fishList;

    Growth growth;
    SpawnClock clock;
    bool isOver = false;

    void Init();
    /// One new fish from an edge; none once the game is over.
    void InitantiateEnemy();
    void AddScore(int addNUm);
    /// A bigger fish was touched.
    void Lose();
    /// For the scene's own controls.
    void QuitGame() { play_.Leave(); }
    void Rank();
    void Regulation() {}
    kit::Play& play() { return play_; }

    /// Where the camera looks: the middle of the sea, between the fish's lowest and highest lanes.
    static constexpr Vec3 kViewCentre{0, 0.5f, 0};
    /// What the view shows of it at least, across and up; the fish enter just outside its sides.
    static constexpr Vec2 kViewSize{24, 12};

private:
    void OnCreated() override;
    void OnStarted() override;
    void OnFrame() override;
    void OnDestroyed() override;

    kit::Play play_;
};

/// The player's fish, which follows the pointer and turns the way it goes.
class Player : public Component, public ContactListener {
public:
    Vec3 lastMousePos{};
    Facing facing = Facing::Left;

    /// Back to the middle.
    void Init();

private:
    void OnFixedStep() override;
    void OnTriggerEnter(const Contact& contact) override;
};

/// A fish that swims straight across.
class Enemy : public Component {
public:
    /// Signed: positive swims right.
    float speed = 0;
    float size = 0;

    void Init(float size);

private:
    void OnFrame() override;
};

}  // namespace orvanta::big_fish
