/*
 * Shows what is left of today's plan and how far the day has come, and closes the day when nothing
 * is left. ShowPlan shows the buttons of the planned stages and marks the chosen one; a click on a
 * button sets the stage in TreatManager and marks again. MiddleTip writes the day's texts from
 * GameParam and the plan. The three "over" methods differ in the count and message they hand to
 * EndDay, whose box quits the application.
 */
#include "mainscene/lobby/training_lobby.h"

#include <algorithm>

#include "core/dialogs/message_box.h"
#include "core/localisation/tips_controller.h"
#include "core/look/widgets.h"
#include "core/panels/timer.h"
#include "core/server/account_info.h"
#include "core/server/game_param.h"
#include "core/settings/edata.h"
#include "engine/platform/application.h"

namespace orvanta {
namespace {

constexpr char kDayIsOver[] = "今日训练已经完成，请点击确定，关闭软件。";
constexpr char kTrainingIsOver[] = "本次训练已经完成，请休息15分钟，点击确定，关闭软件。";

// The account's own maximum counts only if it is set and lower than treatCount. With treatCount 3,
// a maximum of 2 gives 2, while 0 or 5 gives 3.
int DailyLimit() {
    const int own = GameParam::maxPalyCount;
    return own != 0 && own < GameParam::treatCount ? own : GameParam::treatCount;
}

bool TakesBothEyesInTurn(const TreatManager::TreatPlan& project) {
    return project.trainEyeType == eye_rule::kRightThenLeft;
}

// Here treatTime is the time left, and 0 can mean untouched or finished, so completed decides
// between them. With a duration of 300 and 120 left, one pass has 180 seconds trained. If the eyes
// take turns and the right one is done, the same 120 left gives 480 of 600, and 0 left means the
// second pass has not begun, which gives 300.
int TrainedSeconds(const TreatManager::TreatPlan& project) {
    const int whole = project.DurationTime, left = project.treatTime;
    if (!TakesBothEyesInTurn(project) || project.eyeCompletedStatus == eye_rule::kNoEyeDone)
        return left > 0 || project.completed ? whole - left : 0;
    if (project.eyeCompletedStatus == eye_rule::kRightEyeDone) return left > 0 ? 2 * whole - left : whole;
    return 2 * whole;
}

}  // namespace

// Items weigh by their length, and those that train the eyes in turn count twice. One item of 300
// seconds fully trained beside an untouched one of 600 gives 33, as the cast drops the fraction.
// An empty plan gives 0.
int TrainedPercent(std::span<const TreatManager::TreatPlan> plan) {
    float total = 0, done = 0;
    for (const auto& project : plan) {
        total += project.DurationTime * (TakesBothEyesInTurn(project) ? 2.f : 1.f);
        done += TrainedSeconds(project);
    }
    // A plan item that leaves more than its module lasts, or less than nothing, moves no share past its bounds.
    return total > 0 ? std::clamp(static_cast<int>(done / total * 100), 0, 100) : 0;
}

void TrainingLobby::ShowPlan() const {
    SetTrainTypeButton();
    ChangeTrainTypeButton();
}

void TrainingLobby::SetTrainTypeButton() const {
    for (int stage = 0; stage < kStageCount; ++stage) {
        // The child index is the lobby position, not the stage number, so it goes through the
        // mapping that TypeRow used to create the buttons.
        trainTypeButton.ChildAt(TreatManager::GetTrainIndexByTreatmentType(stage))
            .SetActive(TreatManager::ExistInTreatPlan(stage));
    }
}

void TrainingLobby::ChangeTrainTypeButton() const {
    for (Node button : trainTypeButton.children()) {
        // Hidden buttons remain children, so the sibling index still equals the train index when
        // the plan lacks some stages.
        const bool chosen = button.siblingIndex() == TreatManager::TrainIndex;
        button.ChildAt(0).SetActive(chosen);
        button.ChildAt(1).SetActive(!chosen);
    }
}

void TrainingLobby::OnTrainTypeButtonClick(int stage) const {
    TreatManager::currentStage = stage;
    // Works from currentStage, so the stage is set first and the buttons are marked last.
    TreatManager::SetCurrentStage();
    ChangeTrainTypeButton();
}

void TrainingLobby::Greet() const { UserName->text = AccountInfo::Name; }

void TrainingLobby::MiddleTip() const {
    // The first three have wordings of their own: "first", "second", "third".
    constexpr int kWorded = 3;
    // Names the training about to start: with none finished today it is 1.
    const int number = GameParam::todayFinishCount + 1;
    // Up to three, the number is part of the key to translate; from four on, one pattern with a
    // placeholder serves for all numbers.
    toDayfinishCount->text =
        number <= kWorded ? Tr(fmt::format("今日第{}次训练", number)) : Tr("今日第{0}次训练", number);
    totalCount->text = GameParam::maxPalyCount != 0 ? Tr("（共{0}次）", GameParam::maxPalyCount) : "";
    SetTodayProgress();
    ReadDistance();
}

void TrainingLobby::SetTodayProgress() const {
    const int percent = TrainedPercent(TreatManager::treatPlanLists);
    toDayProgress->text = Tr("本次完成{0}%", percent);
    progressBar->fillAmount = percent / 100.f;
}

void TrainingLobby::ReadDistance() const {
    constexpr int kCentimetres[] = {60, 50, 40, 30};
    constexpr int kUsual = 2;
    const int choice = Edata::GetInt("CheckDistance", kUsual);
    // The setting holds an index, not a distance. A value outside 0 to 3 falls back to index 2,
    // which is 40 cm.
    const bool known = choice >= 0 && choice < std::ssize(kCentimetres);
    text_distance->text = Tr(fmt::format("注：训练距离{}cm", kCentimetres[known ? choice : kUsual]));
}

bool TrainingLobby::IsAllOverOn1to2() { return GameParam::todayFinishCount >= DailyLimit(); }

void TrainingLobby::AllOverOn1to2() const {
    totalCount->text = Tr("（共{0}次）", DailyLimit());
    EndDay(GameParam::todayFinishCount, kDayIsOver);
}

void TrainingLobby::AllOverOn4to2() const {
    // Adds the training just ended to todayFinishCount. With a limit of 2, a count of 0 asks for a
    // rest, and a count of 1 ends the day.
    const int trainings = GameParam::todayFinishCount + 1;
    EndDay(trainings, trainings < DailyLimit() ? kTrainingIsOver : kDayIsOver);
}

void TrainingLobby::TrainingOverOn1to2() const {
    // Must come before EndDay, which then overwrites the count and the progress but keeps the
    // total and the distance.
    MiddleTip();
    // The finished training is among those counted, unless the server has not counted it yet.
    EndDay(std::max(GameParam::todayFinishCount, 1), kTrainingIsOver);
}

void TrainingLobby::EndDay(int trainings, const char* message) const {
    for (Node button : trainTypeButton.children()) button.Hide();
    toDayfinishCount->text = Tr("今日第{0}次训练", trainings);
    toDayProgress->text = Tr("本次完成100%");
    progressBar->fillAmount = 1;
    Timer::Hide();
    MessageBox::ShowMessageBox(message, Application::Quit, {}, MessageBox::Style::OK, MessageBox::MessageLavel::Info);
}

}  // namespace orvanta
