#pragma once

#include <functional>
#include <vector>

#include "engine/physics/body_2d.h"
#include "engine/physics/contact.h"
#include "engine/scene/component.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "games/kit/level_file.h"
#include "games/kit/play.h"
#include "rules.h"

namespace orvanta::ball_into_cup {

CupLevel ReadCupLevel(kit::LevelRow& row);
/// The levels come round again; four times those shipped.
inline const kit::LevelFile<CupLevel> kCupLevels("ball_into_cup", "levels/cups", ReadCupLevel, {.most = 64});

/// A cup that slides its local x to and fro about its place, one sweep each way in `sweep` seconds.
class PitchBallCupSway : public Component {
public:
    float baseX = 0, sweep = 2, elapsed = 0;

    float offset() const { return SwayOffset(elapsed, sweep); }

private:
    void OnFrame() override;
};

/// The ball: pulled back like a slingshot, it shows its flight as dots and flies away from the pull when let go.
class PanabolaCTRL : public Component {
public:
    enum class STATE { NONE = -1, IDLE = 0, GRAB = 1, DRAG = 2, RELEASE = 3, LAND = 4 };

    Ref<Body2D> rb2D;
    Node sprite, dragPoint, pullLine, previewGroup, pointGroup;
    Vec2 mouse_Pos, release_Velocity;
    Vec3 lastPointPos;
    float fadeLine = 1, S = 0;
    bool haveResult = false;
    STATE state = STATE::IDLE, next_state = STATE::NONE;

    void Init(std::function<void(bool)> callBackAction);
    /// A ball waiting, or come to rest, can be grabbed; one in flight cannot.
    void Grab() {
        if (state == STATE::IDLE) next_state = STATE::GRAB;
    }
    void Release() {
        if (state == STATE::GRAB || state == STATE::DRAG) next_state = STATE::RELEASE;
    }
    void GameFail();
    /// The ball's place in the world.
    Vec2 place() const;
    /// Whether its result is out.
    bool decided() const { return decided_; }

private:
    void OnCreated() override;
    void OnFrame() override;
    void Drag();
    void DropTrailDot();
    void End(bool won);

    std::function<void(bool)> callBack_;
    float timer_ = 0.1f;
    int groundContacts_ = 0;
    bool decided_ = false;
};

/// The game: a table and a cup per level entry, three balls a level, points for the balls left.
class PitchBallGameManager : public Component {
public:
    static constexpr const char* kBestKey = "PitchBall_TopScore";
    static constexpr Vec3 kCameraPlace{4.2f, -0.1f, -3.55f};
    /// The floor's top, on which the table stands.
    static constexpr float kFloorY = -4.2f;

    Template ball;
    std::vector<Node> ballLifeObjs;
    Node resultPanel, winParticle, cupObj, winObj, deskTopObj, deskLeg, pointGroup, previewGroup, pullLine, dragPoint;
    Ref<Text> resultBtnText, resultTitleText, scoreText, levelText;
    Ref<Canvas> canvas;
    std::vector<CupLevel> levels;
    int _round = 0, _lifeCount = 3, _currentLevel = 0;

    int CurrentLevel() const { return _currentLevel; }
    int Score() const { return score_; }
    void SetScore(int score);
    static int TopScore() { return kit::Play::Best(kBestKey); }
    const CupLevel& level() const { return levels.at(static_cast<size_t>(entry_)); }
    /// The cup as it stands now.
    Cup cup() const;
    /// The ball in play, or null.
    PanabolaCTRL* theBall() const;
    kit::Play& play() { return play_; }

    void InitLevel();
    void InitBall();
    void RefreshLife();
    void ClearPoints();
    void GameResult(bool result);
    void ShowResultPanel(bool isWin);

private:
    void OnStarted() override;
    void OnFrame() override;

    kit::Play play_;
    int score_ = 0, entry_ = 0;
    Node ball_;
};

}  // namespace orvanta::ball_into_cup
