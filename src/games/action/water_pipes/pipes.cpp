/*
 * Runs the water pipes game, from reading a board to showing a result. Taps turn pipes and pull
 * the plug; beads then fall into triggers, which pass the event to the level's Outcome and hand
 * the resulting step to the level's Apply. Apply stops the failure timer or reports a result to
 * the game manager, which updates score, texts and level number. The level's OnCreated must have
 * linked the bowls and the drain to it before their events have an effect.
 */
#include "pipes.h"

#include <array>

#include "engine/anim/tween.h"
#include "engine/base/log.h"
#include "engine/platform/screen.h"
#include "engine/ui/pointer_events.h"
#include "games/kit/game.h"
#include "stereo/stereo_controller.h"
#include "treatment/qz_controller.h"

namespace orvanta::water_pipes {
namespace {

const Vec3 kRigPlace{0, 1, -10};
// The view's half height is the larger of 6.6 and 8.4 / aspect: 6.6 at 16:9, where the width needs
// only about 4.7, but 8.4 on a square screen.
constexpr float kViewHalfHeight = 6.6f, kViewHalfWidth = 8.4f;
constexpr char kTimeFailed[] = "TimeFailed";
constexpr char kTurnSound[] = "pipe_turn", kPlugSound[] = "pipe_plug", kBeadSound[] = "pipe_drop";
constexpr char kWinSound[] = "pipe_win", kFailSound[] = "pipe_fail";

void OnTap(Node node, std::function<void()> tap) {
    node.GetOrAdd<PointerEvents>().onDown.Add([tap = std::move(tap)](const PointerEvent&) { tap(); });
}

}  // namespace

Board ReadBoard(kit::LevelRow& row) {
    static constexpr std::array<std::string_view, 2> kBelow{"bowl", "drain"};
    // A pipe piece turned up to three quarters, and as many shafts as fit side by side.
    constexpr int kMostTurns = 3, kMostShafts = 5;
    Board board;
    // The number of shafts is not known yet, so this bound is that of the widest tank, 216 beads
    // for five shafts; the check at the end uses the real number.
    board.beads = row.Int(Outcome::kBeadsPerBowl, BeadsTheTankHolds(kMostShafts));
    do {
        Board::Shaft shaft;
        // OneOf gives the position in kBelow, so "bowl" has to stay first there.
        shaft.bowl = row.OneOf(kBelow) == 0;
        while (!row.AtEnd() && !row.Take(',')) shaft.turns.push_back(row.Int(0, kMostTurns));
        if (shaft.turns.empty() || shaft.turns.size() > 2) row.Fail("a shaft holds one or two pipe pieces");
        board.shafts.push_back(shaft);
    } while (!row.AtEnd());
    if (board.bowls() == 0) row.Fail("a level needs a bowl");
    if (board.shafts.size() > kMostShafts) row.Fail("at most five shafts fit side by side");
    const int shafts = static_cast<int>(board.shafts.size());
    if (board.beads < board.bowls() * Outcome::kBeadsPerBowl)
        row.Fail(
            fmt::format("{} beads cannot fill {} bowls of {}", board.beads, board.bowls(), Outcome::kBeadsPerBowl));
    if (board.beads > BeadsTheTankHolds(shafts))
        row.Fail(fmt::format("the tank over {} shafts holds {} beads", shafts, BeadsTheTankHolds(shafts)));
    return board;
}

// The failure area

void ConnectingWaterPipeFailedTrigger::OnCreated() {
    node().Get<Collider2D>().onTriggerEnter.Add([this](const Contact& contact) {
        Log::Info(contact.name);
        if (contact.name == "Bead" && level) level->Apply(level->outcome.Failed());
    });
}

// The timer bears a name so that CancelFailedTime can drop this call alone. A level that has
// already failed starts none.
void ConnectingWaterPipeFailedTrigger::StartFailedTime() {
    if (level && level->outcome.isFailed()) return;
    After(
        Outcome::kFailSeconds, [this] { TimeFailed(); }, kTimeFailed);
}

void ConnectingWaterPipeFailedTrigger::CancelFailedTime() { CancelCalls(kTimeFailed); }

void ConnectingWaterPipeFailedTrigger::TimeFailed() {
    if (level) level->Apply(level->outcome.Failed());
}

// A bowl

void ConnectingWaterPipeBowl::OnCreated() {
    node().Get<Collider2D>().onTriggerEnter.Add([this](const Contact& contact) {
        if (contact.name == "Bead" && level) level->Apply(level->outcome.BeadInBowl(index));
    });
}

int ConnectingWaterPipeBowl::beadCount() const { return level ? level->outcome.beads(index) : 0; }

// A pipe piece

void ConnectingWaterPipeItem::OnCreated() {
    OnTap(node(), [this] { Tap(); });
}

// Turns the clockwise angle into 0 to 3 quarters. The second step is for negative remainders: an
// angle of 270 gives -3, which becomes 1, the same as -90.
int ConnectingWaterPipeItem::turns() const {
    const int quarter = RoundToInt(-node().localEuler().z / 90);
    return ((quarter % 4) + 4) % 4;
}

void ConnectingWaterPipeItem::Tap() {
    // The target is worked out from the present angle, so a tap in mid-turn would leave the piece
    // at a slant; such taps are dropped until the tween ends.
    if (rotating) return;
    rotating = true;
    kit::PlayEffect(kTurnSound);
    Tween(node()).Rotate(Vec3{0, 0, node().localEuler().z - 90}, kTurnSeconds).OnComplete([this] { rotating = false; });
}

// The plug

void ConnectingWaterPipePlug::OnCreated() {
    OnTap(node(), [this] { Tap(); });
}

void ConnectingWaterPipePlug::Tap() {
    // Nothing here sets moving back, so a second tap neither slides the plug further nor starts a
    // second timer.
    if (std::exchange(moving, true)) return;
    kit::PlayEffect(kPlugSound);
    Tween(node()).MoveLocal(node().localPosition() + Vec3{kSlide, 0, 0}, kSlideSeconds).OnComplete([this] {
        collider2D->isTrigger = true;
        if (failedTrigger) failedTrigger->StartFailedTime();
    });
}

// A bead

void ConnectingWaterPipeBead::OnCreated() {
    node().Get<Collider2D>().onTriggerEnter.Add([](const Contact& contact) {
        // The grips of the pipes and the plug are for the finger, not for water.
        if (contact.name == "Bowl" || contact.name == "Drain") kit::PlayEffect(kBeadSound);
    });
}

// A level

void ConnectingWaterPipeLevel::OnCreated() {
    for (const Ref<ConnectingWaterPipeBowl>& each : bowl) each->level = this;
    failedTrigger->level = this;
    outcome = Outcome(static_cast<int>(bowl.size()));
}

void ConnectingWaterPipeLevel::Apply(const Outcome::Step& step) {
    // The timer is stopped before the result goes out, so it cannot fire later on a level that is
    // already decided.
    if (step.cancelTimer) failedTrigger->CancelFailedTime();
    if (step.result && result_) result_(*step.result);
}

// The game

void ConnectingWaterPipeGameManager::OnStarted() {
    play_.Begin(node(), canvas);
    const Node rig = kit::CameraRig();
    if (rig) rig.SetPosition(kRigPlace);
    // The tank, five shafts and the drain, at either shape of screen.
    SteroController::SetOrthographicSize(std::max(kViewHalfHeight, kViewHalfWidth / Screen::aspect()));
    currentLevel = 0;
    SetCurrentScore(0);
    InitLevel();
}

void ConnectingWaterPipeGameManager::SetCurrentScore(int score) {
    currentScore_ = score;
    play_.SetScore(score);
    scoreText->text = ToText(score);
}

ConnectingWaterPipeLevel* ConnectingWaterPipeGameManager::level() const {
    return levelObj ? levelObj.TryGet<ConnectingWaterPipeLevel>() : nullptr;
}

void ConnectingWaterPipeGameManager::InitLevel() {
    levelText->text = ToText(currentLevel + 1);
    play_.SetLevel(currentLevel + 1);
    if (levelObj) levelObj.Destroy();
    levelObj = Node::Instantiate(levelObjects.at(static_cast<size_t>(currentLevel)), LevelGroup);
    levelObj.SetLocalPosition(Vec3{0}).SetScale(1.f).Show();
    levelObj.Get<ConnectingWaterPipeLevel>().SetResultCallBack([this](bool won) { GameResult(won); });
}

void ConnectingWaterPipeGameManager::GameResult(bool result) {
    kit::PlayEffect(result ? kWinSound : kFailSound);
    Log::Info(fmt::format("Game Over:{}", result));
    // The level number moves on before the panel is shown, because InitLevel reads it when the
    // player continues; after the last level it wraps to 0, and a loss keeps it. InitLevel is
    // handed over rather than called, since this method can be running inside a trigger callback
    // of the very level that InitLevel destroys.
    if (result) currentLevel = (currentLevel + 1) % static_cast<int>(levelObjects.size());
    SetCurrentScore(currentScore_ + 1);
    const int best = kit::Play::KeepBest(kBestKey, currentScore_);
    // The pattern is fetched at run time, so fmt cannot check it while compiling; its text must
    // keep to the three arguments given.
    const std::string text = fmt::format(fmt::runtime(TipsController::Text("闯关{0} \n 当前得分：{1} \n 最高分：{2}")),
                                         TipsController::Text(result ? "成功" : "失败"), currentScore_, best);
    resultContext->text = text;
    resultButtonText->text = TipsController::Text(result ? "下一关" : "重玩");
    if (result)
        play_.LevelWon([this] { InitLevel(); }, "下一关", text);
    else
        play_.GameOver(kit::Outcome::Lost, "游戏结束");
}

}  // namespace orvanta::water_pipes
