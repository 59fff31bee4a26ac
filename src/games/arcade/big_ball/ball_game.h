#pragma once

#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/physics/contact.h"
#include "engine/scene/component.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "games/kit/interval.h"
#include "games/kit/play.h"
#include "games/kit/stage_3d.h"
#include "rules.h"

namespace orvanta::big_ball {

class Player;
class EnemyController;

/// The game: the player's ball grows by eating the balls that are no bigger, and a bigger one ends it.
class MainAction : public Component {
public:
    static inline MainAction* Instance = nullptr;

    Ref<Canvas> canvas;
    Ref<Player> player;
    Ref<EnemyController> enemyController;
    Template enmyPre;
    Ref<AudioSource> audioSource;
    Ref<kit::Stage3D> stage;

    Growth growth;
    bool isOver = false;

    void Init();
    void AddSize();
    void Lose();
    /// For the scene's own controls.
    void QuitGame() { play_.Leave(); }
    void Rank();
    void Regulation() {}
    kit::Play& play() { return play_; }

    /// Where the camera stands, looking at the middle of the field.
    static constexpr Vec3 kCameraAt{6.936157f, -3.915109f, -9.769531f};

private:
    void OnCreated() override;
    void OnStarted() override;
    void OnFrame() override;
    void OnDestroyed() override;

    kit::Play play_;
};

/// The player's ball, which follows the pointer.
class Player : public Component, public ContactListener {
public:
    void Init();
    void RefershSize();

private:
    void OnFixedStep() override;
    void OnTriggerEnter(const Contact& contact) override;
};

/// Sends a new ball every 0.3 s from one edge towards another.
class EnemyController : public Component {
public:
    /// The field, under which the balls roll.
    Node field;
    Template enemyObj;
    kit::Interval clock;

    void Init();
    void InstantiaEnemy();

private:
    void OnFrame() override;
};

/// A ball that rolls to its end on another edge and is gone there.
class Enemy : public Component {
public:
    float size = 0;
    Vec3 arm{};
    /// The looks of its sphere.
    std::vector<Color> mlist;

    void Init();

private:
    void OnFixedStep() override;
};

/// The game's own result panel, for the scene's controls.
class GameOver : public Component {
public:
    void SetOverScore(std::string_view text);
    void ReStart();
    void Quit();
};

}  // namespace orvanta::big_ball
