#pragma once

#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/physics/contact.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/component.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "games/kit/play.h"
#include "rules.h"

namespace orvanta::plane_shooter {

class FJDZPlayer;
class FJDZSpawn;

/// The game's state and score: starts the spawner and the plane, makes the game harder every 30 s, and ends it when an
/// enemy touches the plane.
class FJDZGameManager : public Component {
public:
    static inline FJDZGameManager* instance = nullptr;
    static constexpr float kOrthographicSize = 4;

    int score = 0;
    /// The score last shown.
    int curScore = 0;
    GameState gameState = GameState::Created;
    Ref<Text> guiText;
    Ref<FJDZPlayer> fjPlayer;
    Ref<FJDZSpawn> spawn;
    Ref<AudioSource> bgmAudioSource;
    Ref<Canvas> canvas;

    void StartGame();
    void GameOver();
    /// Pauses (time scale 0) or runs on (1); once the game is over it does nothing, so that a panel opened or closed
    /// behind the game-over panel does not set the game going again.
    void PauseGame(bool pause);
    void pauseGame() { PauseGame(true); }
    void continueGame() { PauseGame(false); }
    void AddScore(int points) { score += points; }
    bool running() const { return gameState == GameState::Runing; }
    kit::Play& play() { return play_; }

private:
    void OnCreated() override;
    void OnStarted() override;
    void OnFrame() override;
    void OnDestroyed() override;
    void GameHardLevelUp();

    kit::Play play_;
};

/// Makes the enemies and the awards at the top, at the rates of `Difficulty`; every one of them is kept in
/// `enemyList` and goes with the game.
class FJDZSpawn : public Component {
public:
    std::array<Template, kEnemyKinds> enemies;
    std::array<Template, 2> awards;
    Ref<AudioSource> audioSource;
    Difficulty difficulty;
    std::vector<Node> enemyList;

    void StartGame();
    void StopGame();
    /// Every 30 s: shorter intervals, and the enemy timers start again with them.
    void HardLevelUp();
    void HardLevelSpeedUp() { difficulty.HardLevelSpeedUp(); }
    Node MakeEnemy(FJDZEnemyType type);
    Node MakeAward(int type);

private:
    void StartEnemyTimer(int kind, float first);
};

/// A gun of the plane: fires a bullet every `rate` seconds while it is open.
class FJDZGun : public Component {
public:
    float rate = 0.2f;
    Template bullet;

    void openFire();
    void stopFire();
    bool firing() const { return HasCall("fire"); }

private:
    void fire();
};

/// The player's plane: follows the finger, flies with two frames, changes guns, catches awards and ends the game when
/// it touches an enemy.
class FJDZPlayer : public Component, public ContactListener {
public:
    static constexpr Vec3 kStart{0, -2.14f, 0};

    bool animation = true;
    float frameCountPersconds = 10;
    float timer = 0;
    std::array<Asset<Sprite>, 2> sprites;
    Ref<FJDZGun> fjdzGunTop, fjdzGunLeft, fjdzGunRight;
    Guns guns;
    bool isMouseDown = false;
    Vec3 lastMousePosition{0};
    Ref<AudioSource> audioSource;

    void StartGame();
    void StopGame();

private:
    void OnFrame() override;
    void OnTriggerEnter(const Contact& contact) override;
    void ChangeGuns();
    Vec3 PointerInWorld() const;
};

/// Flies up and hits the first living enemy that it meets.
class FJDZBullet : public Component, public ContactListener {
public:
    static constexpr float kTop = 4.3f;
    float speed = 2;

private:
    void OnFrame() override;
    void OnTriggerEnter(const Contact& contact) override;
};

/// An enemy plane: comes down, flashes when hit, and explodes when its hit points are gone or a bomb goes off.
class FJDZEnemy : public Component {
public:
    static constexpr float kBottom = -5.6f;

    Hull hull;
    float speed = 2;
    int score = 100;
    FJDZEnemyType type = FJDZEnemyType::smallEnemy;
    bool isDeath = false;
    std::vector<Asset<Sprite>> explosionSprites;
    float timer = 0;
    float explosionAnimationFrame = 10;
    std::array<Asset<Sprite>, 2> hitSprites;
    Ref<SpriteRenderer> look;

    void BeHit();
    void toDie();

private:
    void OnStarted() override;
    void OnFrame() override;
};

/// A falling award: 0 the double gun, 1 a bomb.
class FJDZAward : public Component {
public:
    static constexpr float kBottom = -4.5f;
    int type = 0;
    float speed = 1.5f;

private:
    void OnFrame() override;
};

/// The bombs in hand, their icon and count; a bomb destroys every enemy for 0.2 s.
class FJDZBombManager : public Component {
public:
    static inline FJDZBombManager* instance = nullptr;
    static constexpr float kBlastSeconds = 0.2f;

    Node bomb;
    Ref<Text> bombNumber;
    Bombs bombs;
    bool isCanBomb = false;
    Ref<AudioSource> audioSource;

    void InitBomb();
    void AddABomb();
    void UseABomb();

private:
    void OnCreated() override;
    void OnFrame() override;
    void OnDestroyed() override;
    void ShowCount();
};

/// A background tile that scrolls down and comes round again above the other.
class FJDZBgTrans : public Component {
public:
    static inline float moveSpeed = 2;
    static constexpr float kHeight = 8.52f;

private:
    void OnFrame() override;
};

}  // namespace orvanta::plane_shooter
