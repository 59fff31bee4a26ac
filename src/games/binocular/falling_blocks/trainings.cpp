/*
 * Turns the one blocks game into three trainings by hooking into its callbacks. OnCreated sets how
 * a new piece is dressed for the eyes and, in two of the stages, what cleared rows do to the
 * difficulty. OnStarted then prepares the rig and the stage's own controls. The simultaneous
 * training also loads the records at creation and stores them on game over and on a data reset.
 */
#include "trainings.h"

#include "core/startup/loading.h"
#include "engine/platform/preferences.h"
#include "games/kit/countdown.h"
#include "games/kit/scenery.h"

namespace orvanta::falling_blocks {
namespace {

using Blocks = std::array<Node, 4>;

constexpr int kRowsPerContrastStep = 3, kLandingsPerContrastStep = 15;
constexpr const char* kSmileyTip = "当一幅图变成两幅图时请点击笑脸";

MoveManager& Vergence() { return *QZController::Instance->move; }

}  // namespace

// The camera stands at z -10 and looks at the variant's own point, for example (8, 13) for the
// first variant.
void Training::BeginOnRig() const {
    kit::BeginTraining();
    SteroController::CurrentCamera->node().SetPosition(Vec3{game_->variant.camera, -10});
}

void SimultaneousTraining::OnCreated() {
    game_->highScore = Preferences::GetInt("HighScore");
    game_->numbersGame = Preferences::GetInt("NumbersGame");
    game_->dress = [](const Blocks& blocks) {
        // The eye is drawn once per piece, outside the loop, so that its four blocks never split
        // between the eyes.
        const SteroSide eye = QZController::GenerateSteroSide();
        for (Node block : blocks) kit::ForEyes(block, eye).concentration = 0.75f;
    };
    game_->onLanded.Add([this](int rows) { OnLanded(rows); });
    game_->onGameOver.Add([this] { SaveData(); });
    menu_->onDataReset.Add([this] { SaveData(); });
}

void SimultaneousTraining::OnStarted() {
    AlphaManager::upCountMax = kRowsPerContrastStep;
    BeginOnRig();
    UIFrame& frame = *QZController::UI;
    frame.CloseTTSParamRect();
    // The panels below are switched off in a timed plan and left as they are otherwise.
    if (Loading::softWareType != SoftwareType::TimedPlan) return;
    for (FrameSwitch* part : {&frame.EnableStopTips, &frame.EnableTipsPanel, &frame.EnableRankPanel}) *part = false;
}

void SimultaneousTraining::OnFrame() {
    if (const auto seconds = kit::TimedPlanSecondsLeft()) FrameActions::SetTimeText(ToText(*seconds));
}

void SimultaneousTraining::OnLanded(int rows) {
    for (int i = 0; i < rows; ++i) AlphaManager::Up();
    // The order of the tests matters: while isDataUpdate is set, the landing is not counted at
    // all. Otherwise fourteen landings return here, and the fifteenth resets the count and lowers
    // the contrast step.
    if (game_->isDataUpdate || ++downCount_ < kLandingsPerContrastStep) return;
    downCount_ = 0;
    AlphaManager::Down();
}

void SimultaneousTraining::SaveData() const {
    Preferences::SetInt("HighScore", game_->highScore);
    Preferences::SetInt("NumbersGame", game_->numbersGame);
}

void FusionTraining::OnCreated() {
    game_->dress = [](const Blocks& blocks) {
        // One picture and one offset serve all four blocks, so the piece holds together as a shape
        // in each eye.
        const Asset<Sprite> look = Random().Pick(std::array{"block_plain", "block_dot", "block_cross", "block_star"});
        for (Node block : blocks) {
            block.Get<SpriteRenderer>().sprite = look;
            kit::ForEyes(block).offset = Vergence().offset;
        }
    };
    game_->onLanded.Add([](int rows) {
        // A landing that clears four rows counts as four right answers, and one that clears none
        // leaves the trainer alone.
        for (int i = 0; i < rows; ++i) Vergence().Right();
    });
}

void FusionTraining::OnStarted() {
    BeginOnRig();
    Vergence().enableKeyBoard = false;  // the arrow keys steer the pieces
    Vergence().RestartCycle();
    TipsController::Play(kSmileyTip);
}

// Static, because the scene hands it to the button as a plain function; it finds the trainer
// through Vergence.
void FusionTraining::SmalieClick() {
    Vergence().ButtonReset();
    Vergence().StartQueue();
    TipsController::Play(kSmileyTip);
}

// This stage has no OnStarted and so never calls BeginOnRig; it sets up the controller and its
// clock here.
void StimulationTraining::OnCreated() {
    QZController::SwitchToOld();
    QZController::InitUI();
    QZController::StartTime();
    game_->dress = [](const Blocks& blocks) {
        const Color color = palette::Lighter(Random().Pick(palette::kCrayons), 0.15f);
        for (Node block : blocks) block.Get<SpriteRenderer>().color = color;
    };
}

}  // namespace orvanta::falling_blocks
