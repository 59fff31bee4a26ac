#pragma once

#include <functional>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/physics/contact.h"
#include "engine/scene/component.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "games/kit/level_file.h"
#include "games/kit/play.h"
#include "rules.h"

namespace orvanta::slingshot_basket {

/// `basket x y  table x y  drag x y  walls x y angle, ...`, read and checked.
Level ReadLevel(kit::LevelRow& row);

class ShootBallController;

/// The levels, balls, score and result: each level places the table, the basket and its walls, and gives three
/// balls to throw into the basket.
class ShootBallGameManager : public Component {
public:
    static constexpr std::string_view kTopScoreKey = "ShootBall_TopScore";
    static inline ShootBallGameManager* Instance = nullptr;

    Ref<Canvas> canvas;
    /// Each ball is a copy.
    Template ball;
    std::vector<Node> ballLifeObjs;
    Ref<Text> levelText;
    Node basket, table, wallGroup;
    Template wallClone;
    Ref<AudioSource> audioSource;

    Run run;
    std::vector<Node> _wallCaches;
    Ref<ShootBallController> gameBall;

    void InitLevel();
    void InitBall();
    void GameResult(bool won);
    const Level& currentLevel() const;
    kit::Play& play() { return play_; }

private:
    void OnCreated() override { Instance = this; }
    void OnStarted() override;
    void OnDestroyed() override;
    void InitWalls();
    void ShowResultPanel(bool isWin);

    std::vector<Level> levels_;
    kit::Play play_;
};

/// One ball: dragged from to aim, thrown on release, and scored in the basket or missed after five seconds.
class ShootBallController : public Component, public ContactListener {
public:
    static constexpr float kTimeOut = 5;

    Node allowCenterPoint, maskObj, gaugeFill;
    Ref<AudioSource> errorSound, clipSound;
    std::function<void(bool)> _gameResult;

    Vec2 release_Velocity{0};
    float _timer = 0;
    bool _mouseIn = false, _startTimer = false, isAlreadyWin = false;
    bool canDrag = true;
    /// Set at first, so that the first release after a ball is made is swallowed.
    bool isOnClickUI = true;

private:
    void OnFrame() override;
    void Drag();
    void Release();
    void OnCollisionEnter(const Contact& contact) override;
    void OnTriggerEnter(const Contact& contact) override;
};

}  // namespace orvanta::slingshot_basket
