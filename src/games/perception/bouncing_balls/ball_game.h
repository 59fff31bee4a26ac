#pragma once

#include <optional>
#include <vector>

#include "engine/physics/physics_2d.h"
#include "games/kit/game.h"
#include "games/kit/play.h"
#include "rules.h"

namespace orvanta::bouncing_balls {

enum class DHQGameStatus { None = 0, Playing = 1, GameOver = 2 };

/// World units per canvas unit: the field is the camera's view, 1080 canvas units high.
inline constexpr float kUnit = 10.f / 1080;

/// A bouncing ball. While it fades in after a push it is faint and harmless.
class DHQEnemy : public Component, public ContactListener {
public:
    /// A push of `strength`, and a new fade-in.
    void UpdateForce(int strength);

    bool isCanCollider = true;
    float alpha() const;

private:
    void OnFrame() override;
    void OnCollisionEnter(const Contact& contact) override;
    void ShowAlpha(float alpha);

    std::vector<FadeIn> fades_;
};

/// The player's piece: it follows the finger, a little above it, inside the field.
class DHQPlayer : public Component, public ContactListener {
public:
    /// Above the finger, in world units.
    static constexpr float kAboveFinger = 0.8f;

    bool isCanMove = true;
    Clamp wallV2;

    /// The piece's place in canvas units about the field's centre.
    Vec2 anchored() const { return Vec2(node().position()) / kUnit; }
    void PlaceAt(Vec2 anchored);

private:
    void OnStarted() override;
    void OnFrame() override;
    void OnCollisionEnter(const Contact& contact) override;
};

/// Balls bounce around a walled field; the patient drags the piece clear of them. Points come faster and faster, and
/// every countdown cycle adds a ball and pushes every ball anew. The first harmful touch ends the game.
class DHQGameManager : public Component {
public:
    static constexpr const char* kBestKey = "DHQGameSore";
    static inline DHQGameManager* Ins = nullptr;

    Template EnemyPrefabs;
    Node EnemyParent;
    /// Four walls named "Wall...", fitted to the field's edges when the game starts.
    Node walls;
    Ref<DHQPlayer> Player;
    Ref<Text> speedMultText, nextTimeText, scoreText, maxScoreText;
    Ref<AudioSource> bgmAudio;

    void StartGame();
    void GameOver();
    /// The field, in canvas units.
    static Vec2 FieldSize();

    DHQGameStatus GameStatus = DHQGameStatus::None;
    int gameScore() const { return play_.score(); }
    int enemyCount() const { return static_cast<int>(enemyList_.size()); }
    const Pace& pace() const { return pace_; }
    const std::vector<Ref<DHQEnemy>>& enemyList() const { return enemyList_; }
    float offset() const { return offset_; }

private:
    void OnCreated() override;
    void OnDestroyed() override;
    void OnStarted() override;
    void OnFrame() override;

    void CreatEnemy(int speed);
    void ShowMult();
    /// The seconds left before the game grows harder.
    void ShowTime(int seconds);
    void FitWalls();

    Pace pace_;
    std::vector<Ref<DHQEnemy>> enemyList_;
    float offset_ = 0;
    kit::Play play_;
};

}  // namespace orvanta::bouncing_balls
