#pragma once

#include <functional>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/physics/collider_2d.h"
#include "engine/scene/component.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "games/kit/level_file.h"
#include "games/kit/play.h"
#include "rules.h"

namespace orvanta::water_pipes {

/// Refuses a board whose beads cannot fill every bowl, and more beads than the tank over its shafts holds below its
/// top: the rest would be laid out above it, over its walls and out of the view.
Board ReadBoard(kit::LevelRow& row);
/// The beads that lie in the tank's rows over that many shafts.
int BeadsTheTankHolds(int shafts);
/// The boards come round again; four times those shipped.
inline const kit::LevelFile<Board> kBoards("water_pipes", "levels/boards", ReadBoard, {.most = 32});

class ConnectingWaterPipeLevel;

/// The failure area under the drains, and the level's fail timer.
class ConnectingWaterPipeFailedTrigger : public Component {
public:
    ConnectingWaterPipeLevel* level = nullptr;

    /// 8 s from now the level fails, unless it has failed already; each call schedules one more.
    void StartFailedTime();
    void CancelFailedTime();
    void TimeFailed();

private:
    void OnCreated() override;
};

/// A bowl, full at ten beads.
class ConnectingWaterPipeBowl : public Component {
public:
    ConnectingWaterPipeLevel* level = nullptr;
    int index = 0;

    int beadCount() const;

private:
    void OnCreated() override;
};

/// A pipe piece, turned a quarter clockwise by a tap.
class ConnectingWaterPipeItem : public Component {
public:
    static constexpr float kTurnSeconds = 0.5f;

    bool rotating = false;
    /// Whether a bowl lies below its shaft, for the bot.
    bool overBowl = false;

    /// Quarter turns from upright, 0 to 3.
    int turns() const;
    bool open() const { return Board::Open(turns()); }
    void Tap();

private:
    void OnCreated() override;
};

/// The tank's plug: pulled once, it slides aside and lets the beads fall.
class ConnectingWaterPipePlug : public Component {
public:
    static constexpr float kSlide = 1.2f, kSlideSeconds = 0.5f;

    Ref<Collider2D> collider2D;
    ConnectingWaterPipeFailedTrigger* failedTrigger = nullptr;
    bool moving = false;

    void Tap();

private:
    void OnCreated() override;
};

/// A bead of water: it sounds as it passes into a bowl or the drain.
class ConnectingWaterPipeBead : public Component {
private:
    void OnCreated() override;
};

/// The root of a level: its bowls, its failure area, and how it turns out.
class ConnectingWaterPipeLevel : public Component {
public:
    std::vector<Ref<ConnectingWaterPipeBowl>> bowl;
    Ref<ConnectingWaterPipeFailedTrigger> failedTrigger;
    Outcome outcome;

    void SetResultCallBack(std::function<void(bool)> callBackAction) { result_ = std::move(callBackAction); }
    void Apply(const Outcome::Step& step);

private:
    void OnCreated() override;

    std::function<void(bool)> result_;
};

/// The game: levels of pipes in turn, the first again after the last; each finished one scores, won or lost.
class ConnectingWaterPipeGameManager : public Component {
public:
    static constexpr const char* kBestKey = "ConnectingWaterPipe_TopScore";

    Ref<Canvas> canvas;
    Ref<Text> scoreText, levelText;
    Node resultPanel;
    Ref<Text> resultContext, resultButtonText;
    std::vector<Template> levelObjects;
    Node LevelGroup, levelObj;
    int currentLevel = 0;

    int currentScore() const { return currentScore_; }
    void SetCurrentScore(int score);
    static int topScore() { return kit::Play::Best(kBestKey); }

    void InitLevel();
    void GameResult(bool result);
    /// The level now in play.
    ConnectingWaterPipeLevel* level() const;
    kit::Play& play() { return play_; }

private:
    void OnStarted() override;

    int currentScore_ = 0;
    kit::Play play_;
};

}  // namespace orvanta::water_pipes
