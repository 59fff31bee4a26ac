/*
 * Plays a slingshot ball game over a list of courts read from a level file. The manager sets up a
 * court and puts a ball on its table; the ball's controller turns a drag into a throw and reports
 * a hit or a timeout through `_gameResult`. The manager then scores, hands out another ball or
 * opens the result panel, whose button leads back to `InitLevel`. `run` carries the court, the
 * balls and the score between these steps.
 */
#include "basket_game.h"

#include <fmt/format.h>

#include "engine/base/log.h"
#include "engine/physics/body_2d.h"
#include "engine/ui/event_system.h"
#include "games/kit/game.h"
#include "games/kit/level_file.h"
#include "games/kit/stage_look.h"
#include "mainscene/frame/frame_actions.h"
#include "treatment/treat_manager.h"

namespace orvanta::slingshot_basket {
namespace {

/// Inside the view at either shape of screen.
constexpr float kHalfWidth = 7, kHalfHeight = 5;
/// A drag farther than this throws faster than a ball may fly.
constexpr float kLongestDrag = Aim::kMaxSpeed / Aim::kPull;

// Takes x and then y from the row, each with limits that lie evenly about zero.
Vec2 ReadPoint(kit::LevelRow& row, float halfWidth, float halfHeight) {
    const float x = row.Float(-halfWidth, halfWidth);
    return {x, row.Float(-halfHeight, halfHeight)};
}

}  // namespace

// A row reads "basket x y table x y drag x y", in that order, and may end with "walls x y angle",
// with commas between one wall and the next. The court as a whole is judged last, when all its
// parts are known.
Level ReadLevel(kit::LevelRow& row) {
    Level level;
    for (const std::string_view part : {"basket", "table", "drag"}) {
        if (row.Word() != part) row.Fail(fmt::format("expected \"{}\"", part));
        const bool drag = part == "drag";
        (part == "basket"  ? level.basket
         : part == "table" ? level.table
                           : level.drag) =
            drag ? ReadPoint(row, kLongestDrag, kLongestDrag) : ReadPoint(row, kHalfWidth, kHalfHeight);
    }
    // Each part of the drag is within the longest drag by itself, but both at the limit would make
    // a throw about 1.41 times too fast, so the length is checked as well. The small margin
    // absorbs rounding from dividing and multiplying by the pull.
    if (glm::length(Aim::kPull * level.drag) > Aim::kMaxSpeed + 1e-3f) row.Fail("the drag throws faster than 16");
    if (!row.AtEnd()) {
        if (row.Word() != "walls") row.Fail("expected \"walls\"");
        // A few planks in the court, which leave the throw's way to be seen between them.
        constexpr size_t kMostWalls = 4;
        // The body runs before the comma is looked for, so the word "walls" must be followed by at
        // least one wall. The count is checked before reading, which turns down a fifth.
        do {
            if (level.walls.size() == kMostWalls) row.Fail(fmt::format("a court has at most {} walls", kMostWalls));
            const Vec2 at = ReadPoint(row, kHalfWidth, kHalfHeight);
            level.walls.push_back({at, row.Float(-180, 180)});
        } while (row.Take(','));
        row.End();
    }
    if (const auto problem = UnplayableLevel(level)) row.Fail(*problem);
    return level;
}

namespace {

/// The courts come round again; four times those shipped.
const kit::LevelFile<Level> kLevels("slingshot_basket", "levels/courts", ReadLevel, {.most = 24});

/// A new step of the stage's disparity sequence; the other stages have none, and no check to read it from.
float NextOffset() {
    return TreatmentType{TreatManager::currentStage} == TreatmentType::Stereopsis ? QZController::GenerateSteroOffset()
                                                                                  : 0;
}

}  // namespace

// The courts are loaded before `InitLevel`, which looks one up. The basket stays from court to
// court and gets its stage look once, here; balls and walls are made anew and get theirs where
// they are made.
void ShootBallGameManager::OnStarted() {
    levels_ = kLevels.Load();
    play_.Begin(node(), canvas);
    if (QZController::ZERO) QZController::ZERO.SetPosition({0, 1.2f, 0});
    SteroController::SetOrthographicSize(5.2f);
    audioSource->volume = FrameActions::sound_music();
    basket.Get<AudioSource>().volume = FrameActions::sound_sound();
    play_.SetScore(0);
    InitLevel();
    kit::ForStage(basket, SteroSide::Right, basket.Get<Stero2D>().steroOffset);
}

void ShootBallGameManager::OnDestroyed() {
    // Cleared only if it still points here, so that an old manager destroyed late does not wipe
    // out its successor's entry.
    if (Instance == this) Instance = nullptr;
}

const Level& ShootBallGameManager::currentLevel() const { return levels_.at(run.currentLevel); }

// `StartLevel` comes first with the number of courts, as a win may have moved `currentLevel` past
// the last one, where the lookup would throw. The table is placed before `InitBall`, which sets
// the ball relative to it.
void ShootBallGameManager::InitLevel() {
    run.StartLevel(static_cast<int>(levels_.size()));
    for (const Node wall : _wallCaches) wall.Destroy();
    _wallCaches.clear();
    const Level& level = currentLevel();
    levelText->text = Tr("第{}关", run.currentLevel + 1);
    play_.SetLevel(run.currentLevel + 1);
    basket.SetLocalPosition(Vec3{level.basket, 0});
    table.SetLocalPosition(Vec3{level.table, 0});
    InitBall();
    InitWalls();
}

// `NewBall` runs before the icons are drawn, so they show the count with this ball included. A
// ball still in play is destroyed, which leaves one at a time.
void ShootBallGameManager::InitBall() {
    run.NewBall();
    for (int i = 0; i < static_cast<int>(ballLifeObjs.size()); ++i) ballLifeObjs[i].SetActive(run.IconShown(i));
    if (gameBall) gameBall->node().Destroy();
    // Made under the table so that its position is measured from there, then moved under the
    // manager with its place in the world kept.
    const Node thrown = Node::Instantiate(ball, table);
    thrown.SetLocalPosition({0, 0.732f, 0}).SetScale(0.6f);
    thrown.SetParent(node(), Keep::World);
    gameBall = thrown.Get<ShootBallController>();
    for (auto* source : {&*gameBall->errorSound, &*gameBall->clipSound}) source->volume = FrameActions::sound_sound();
    gameBall->_gameResult = [this](bool won) { GameResult(won); };
    kit::ForStage(thrown.Find("Ball"), SteroSide::Left, NextOffset(), SteroLayer::Near);
}

void ShootBallGameManager::InitWalls() {
    // Drawn once for the whole court, so that every piece of every wall gets the same offset.
    const float offset = NextOffset();
    for (const Wall& data : currentLevel().walls) {
        const Node wall = Node::Instantiate(wallClone, wallGroup);
        wall.SetScale(1).SetLocalPosition(Vec3{data.at, 0}).SetLocalEuler({0, 0, data.angle}).Show();
        _wallCaches.push_back(wall);
        for (const Node piece : wall.children()) kit::ForStage(piece, SteroSide::Right, offset);
    }
}

// The score is raised before the best and the display are updated, since both read it. A miss with
// balls left brings the next one after half a second; the last miss opens the panel at once.
void ShootBallGameManager::GameResult(bool won) {
    if (won) {
        basket.Get<AudioSource>().Play();
        run.Scored();
        kit::Play::KeepBest(kTopScoreKey, run.score);
        play_.SetScore(run.score);
        return ShowResultPanel(true);
    }
    if (run.BallsLeft()) return After(0.5f, [this] { InitBall(); });
    ShowResultPanel(false);
}

void ShootBallGameManager::ShowResultPanel(bool isWin) {
    const auto open = [this, isWin] {
        const int best = kit::Play::Best(kTopScoreKey);
        const int level = run.currentLevel + 1;
        Log::Info(fmt::format("结算: {}", isWin ? "成功" : "失败"));
        if (!isWin)
            return play_.LevelLost([this] { InitLevel(); }, "重玩",
                                   Tr("第{}关，闯关失败!\n分数:{} 最高分:{}", level, run.score, best));
        play_.LevelWon([this] { InitLevel(); }, "闯下一关",
                       Tr("第{}关，恭喜闯关成功!\n分数:{} 最高分:{}", level, run.score, best));
        // Moved on only after a win and after the text is built: the first court has index 0, is
        // announced as 1, and the button then builds index 1. A loss returns earlier, so its
        // button builds the same court again.
        run.currentLevel += 1;
    };
    // The wait outlasts the one second that a winning ball stays in view.
    if (isWin)
        After(1.2f, open);
    else
        open();
}

void ShootBallController::OnFrame() {
    const auto& touches = Input().touches();
    // A touch that lands on the interface is ignored until it is lifted, including the frame of
    // the lift, so pressing a button neither starts a drag nor throws the ball.
    if (!touches.empty() && EventSystem::IsOverGraphic(touches.front().position)) isOnClickUI = true;
    if (isOnClickUI) {
        if (Input().PointerUp()) isOnClickUI = false;
        return;
    }
    if (Input().PointerDown()) {
        if (!canDrag) return;
        _mouseIn = true;
        maskObj.SetLocalPosition({0, Aim::kGaugeRest, 0});
        allowCenterPoint.Show();
    }
    if (Input().PointerUp()) {
        if (!canDrag) return;
        Release();
    }
    // Runs after the lift is handled: `Release` clears `_mouseIn`, so the thrown ball is no longer
    // aimed.
    if (_mouseIn) Drag();
    if (!_startTimer) return;
    _timer += Time::delta();
    if (_timer < kTimeOut) return;
    _startTimer = false;
    Log::Info("Game Failed");
    _gameResult(false);
    node().Get<Body2D>().simulated = false;
    // Played apart from the ball, which goes at once and would cut it short.
    kit::PlayEffect(errorSound->clip);
    node().Destroy();
}

void ShootBallController::Drag() {
    const Vec2 point{SteroController::CurrentCamera->ScreenToWorld(Vec3{Input().pointer(), 0})};
    const Vec2 ball{node().position()};
    allowCenterPoint.SetAngle(Aim::ArrowAngle(point, ball));
    const float gauge = Aim::GaugeY(point, ball);
    maskObj.SetLocalPosition({0, gauge, 0});
    // The fill is the gauge's share of its range: 0 at rest, 0.5 halfway and 1 at the full range.
    gaugeFill.SetScale(Vec3{1, (gauge - Aim::kGaugeRest) / Aim::kGaugeRange, 1});
    release_Velocity = Aim::Pull(point, ball);
}

// Ends the aiming for good, so a ball is thrown once. The pull is capped only here, while `Drag`
// stores it as it is. The timer starts now, and unless the ball reaches the basket first,
// `OnFrame` counts the throw as lost when it runs out.
void ShootBallController::Release() {
    canDrag = false;
    _mouseIn = false;
    auto& body = node().Get<Body2D>();
    body.drag = 0;
    body.gravityScale = 1;
    const Vec2 velocity = Aim::Cap(release_Velocity);
    body.velocity = velocity;
    Log::Info(fmt::format("{}", glm::length(velocity)));
    allowCenterPoint.Hide();
    _startTimer = true;
}

void ShootBallController::OnCollisionEnter(const Contact&) { clipSound->Play(); }

// The timer is stopped before the win is reported, so the same throw cannot also time out as a
// loss. The flag keeps a ball that enters the trigger again from scoring twice.
void ShootBallController::OnTriggerEnter(const Contact& contact) {
    if (contact.name != "Win" || isAlreadyWin) return;
    _startTimer = false;
    isAlreadyWin = true;
    Log::Info("Game Win");
    _gameResult(true);
    After(1, [this] { node().Destroy(); });
}

}  // namespace orvanta::slingshot_basket
