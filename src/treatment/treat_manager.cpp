#include "treatment/treat_manager.h"

#include "core/dialogs/message_box.h"
#include "core/localisation/tips_controller.h"
#include "core/server/bll.h"
#include "core/server/http_api.h"
#include "core/server/record_bodies.h"
#include "core/server/record_outbox.h"
#include "core/server/stages.h"
#include "core/startup/loading.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "mainscene/frame/ui_frame.h"
#include "mainscene/main_scene.h"
#include "treatment/qz_controller.h"
#include "treatment/scene_manager.h"
#include "treatment/training_clock.h"

namespace orvanta {
namespace {

using Plan = TreatManager::TreatPlan;

/// The stages as the lobby lines them up.
constexpr std::array<int, kStageCount> kLobbyOrder{3, 4, 0, 1, 2};
constexpr int kLobbyPositionOfOthers = 3;
constexpr float kEndingSeconds = 3;
/// A round in play is kept on the device this often, in seconds of training time.
constexpr float kKeepRoundSeconds = 5;
/// A round that counted less than this was never trained.
constexpr float kLeastRoundSeconds = 1;

/// How a module ends: what is said, what is shown, and where the patient is taken.
struct Ending {
    const char* prompt;
    const char* text;
    void (*leave)();
};

constexpr Ending kRightEyeDone{"右眼训练已完成", "右眼训练已完成，点击确定进入左眼训练！",
                               TreatManager::RightEyeFinish};
constexpr Ending kModuleDone{"当前模块训练已完成", "当前模块训练已完成，点击“开始训练”进入下一个模块训练！",
                             TreatManager::OkClickOnCurrentFinish};
constexpr Ending kDayDone{"全部训练已完成", "全部训练已完成", TreatManager::OkClickOnAllFinish};

/// Also notes in the plan that the left eye is done.
std::pair<Ending, MessageBox::Style> ChooseEnding(Plan& project) {
    using Style = MessageBox::Style;
    if (project.trainEyeType != eye_rule::kRightThenLeft) {
        if (TreatManager::IsAllOverBeforeUpdate()) return {kDayDone, Style::None};
        return {kModuleDone, Style::OK};
    }
    if (project.eyeCompletedStatus == eye_rule::kNoEyeDone) return {kRightEyeDone, Style::None};

    const bool leftEyeEnds = project.eyeCompletedStatus == eye_rule::kRightEyeDone;
    if (leftEyeEnds)
        project.eyeCompletedStatus = eye_rule::kBothEyesDone;
    else
        Log::Info("右眼+左眼 已完成");
    return {TreatManager::IsAllOverBeforeUpdate() ? kDayDone : kModuleDone, leftEyeEnds ? Style::OK : Style::None};
}

bool HasCountdown() {
    return Loading::softWareType != SoftwareType::Offline && Loading::softWareType != SoftwareType::CheckOnly;
}

bool HasEyeLeft(const Plan& project) {
    const int status = project.eyeCompletedStatus;
    return project.trainEyeType == eye_rule::kRightThenLeft &&
           (status == eye_rule::kNoEyeDone || status == eye_rule::kRightEyeDone);
}

void LeaveGame(MainScene::State destination) {
    if (QZController::UI) {
        // A game's failing handler must not keep the patient in it.
        if (const auto onQuit = std::exchange(QZController::UI->OnQuiteGame, {})) Guarded({}, onQuit);
        QZController::UI->ResetValue();
    }
    TipsController::StopPlay();
    MainScene::SetPair(MainScene::kInGame, destination);
    if (SceneManager::mainscene_root) SceneManager::mainscene_root.Show();
}

}  // namespace

std::optional<Plan> TreatManager::treatPlan;

void TreatManager::OnCreated() { lastTrainTime = loginTime = Time::Now(); }

void TreatManager::OnFrame() {
    if (!HasCountdown() || !FilePath::IsPLAY) return;
    roundSeconds_ += Time::delta();
    secondsSinceKept_ += Time::delta();
    if (secondsSinceKept_ >= kKeepRoundSeconds) KeepRoundInProgress();
    if (UseTime > 0) {
        UseTime -= Time::delta();
        S = 1;
        if (UseTime < 1) UseTime = 0;
    } else if (S == 1) {
        S = 0;
        UseTime = 0;
        EndModule();
    }
}

void TreatManager::EndModule() {
    Plan* project = GetTreatInfoByStage(currentStage);
    if (!project) return;
    const auto [ending, style] = ChooseEnding(*project);
    const Ref<MessageBoxUnit> box = MessageBox::ShowMessageBox(ending.text, {}, {}, style);
    ending.leave();
    // Only now, because leaving silences whatever is being said.
    TipsController::Play(ending.prompt);
    Start(CloseAfterSeconds(box, kEndingSeconds));
}

Routine TreatManager::CloseAfterSeconds(Ref<MessageBoxUnit> box, float seconds) {
    co_await RealSeconds(seconds);
    MessageBox::Close(box);
}

Plan* TreatManager::GetTreatInfoByStage(int stage) {
    const auto found = std::ranges::find(treatPlanLists, stage + 1, &Plan::Projectid);
    if (found == treatPlanLists.end()) return nullptr;
    treatPlan = *found;
    return &*found;
}

bool TreatManager::ExistInTreatPlan(int stage) {
    return std::ranges::any_of(treatPlanLists,
                               [stage](const Plan& entry) { return entry.Projectid == stage + 1 && !entry.completed; });
}

void TreatManager::SetCurrentStage() {
    if (!ExistInTreatPlan(currentStage)) {
        const auto open = std::ranges::find_if(kLobbyOrder, ExistInTreatPlan);
        if (open == kLobbyOrder.end()) return;
        currentStage = *open;
    }
    TrainIndex = GetTrainIndexByTreatmentType(currentStage);
    SetUseTime();
}

void TreatManager::SetCurrentStageOffline() { TrainIndex = GetTrainIndexByTreatmentType(currentStage); }

void TreatManager::SetUseTime() {
    const Plan* project = HasCountdown() ? GetTreatInfoByStage(currentStage) : nullptr;
    if (!project) return;
    const bool fresh = project->treatTime <= 0 && !project->completed;
    UseTime = static_cast<float>(fresh ? project->DurationTime : project->treatTime);
}

int TreatManager::GetTrainIndexByTreatmentType(int stage) {
    const auto found = std::ranges::find(kLobbyOrder, stage);
    return found == kLobbyOrder.end() ? kLobbyPositionOfOthers : static_cast<int>(found - kLobbyOrder.begin());
}

bool TreatManager::IsAllOverBeforeUpdate() {
    const auto openCount = std::ranges::count(treatPlanLists, false, &Plan::completed);
    const auto open = std::ranges::find(treatPlanLists, false, &Plan::completed);
    CurrentPlanIsFinish = openCount == 0 || (openCount == 1 && UseTime <= 0 && !HasEyeLeft(*open));
    return CurrentPlanIsFinish;
}

bool TreatManager::IsAllOver() { return std::ranges::all_of(treatPlanLists, &Plan::completed); }

void TreatManager::BackToMain() { LeaveGame(MainScene::kGameList); }
void TreatManager::OkClickOnCurrentFinish() { LeaveGame(MainScene::kLobby); }
void TreatManager::OkClickOnAllFinish() { LeaveGame(MainScene::kLobby); }

void TreatManager::RightEyeFinish() {
    GameParam::IsTipsEyeRule = true;
    LeaveGame(MainScene::kGameList);
}

Routine TreatManager::UpgameRecordLogInGame() {
    if (Loading::softWareType == SoftwareType::Offline || !TakeRoundRecord()) co_return;
    const DateTime start = lastTrainTime, end = Time::Now();
    // Unless a game has been entered meanwhile, which starts a training of its own.
    const auto startNextAt = [start](DateTime moment) {
        if (lastTrainTime == start) lastTrainTime = moment;
    };
    // However the server answers, the record carries the round's time: it arrived, waits to go out later, may have
    // arrived, or is set aside as refused, where it may have been stored all the same. The next round starts where
    // this one ended, or where the server took it.
    try {
        const Json reply = co_await HttpApi::WgameRecordLog(GameRecordBody(SceneManager::currentSceneInfo));
        const bool taken = IsSuccess(reply);
        if (taken) Log::Info("上传训练记录成功！");
        startNextAt(taken ? Time::Now() : end);
    } catch (const RequestError& error) {
        startNextAt(end);
        MessageBox::ShowMessageBox(Tr("网络连接异常，请检查网络后重试") + "\n" + error.what(), {}, {},
                                   MessageBox::Style::OKAndClose);
    }
}

void TreatManager::BeginRound() {
    // A record kept of the last round and never sent, as where the game was left by a check link, goes out with the
    // patient's next one.
    RecordOutbox::Release();
    roundRecord_ = RoundRecord::Open;
    // Kept first once it has become a round that was trained.
    roundSeconds_ = 0;
    secondsSinceKept_ = kKeepRoundSeconds - kLeastRoundSeconds;
}

bool TreatManager::HandsInGameRecords() {
    return Loading::softWareType == SoftwareType::Online &&
           SceneManager::currentSceneInfo.sceneType == SceneType::Train;
}

void TreatManager::KeepGameRecord() {
    // Only where leaving hands a game record in, and once a round.
    if (!HandsInGameRecords() || roundRecord_ == RoundRecord::HandedIn) return;
    roundRecord_ = RoundRecord::Kept;
    // At the end of the frame, as a game may add its last points after its card opens; a round left before then goes
    // out as it is sent.
    World::AtEndOfFrame([] {
        if (roundRecord_ == RoundRecord::Kept) KeepOnTheDevice();
    });
}

void TreatManager::KeepRoundInProgress() {
    secondsSinceKept_ = 0;
    if (HandsInGameRecords() && roundRecord_ == RoundRecord::Open && SceneManager::game_root) KeepOnTheDevice();
}

void TreatManager::KeepOnTheDevice() {
    RecordOutbox::Hold(kGameRecordPath, GameRecordBody(SceneManager::currentSceneInfo));
    BLL::KeepProgress();
}

bool TreatManager::TakeRoundRecord() {
    // Once taken, the round has no record left to send or to keep, even while its own goes out.
    return std::exchange(roundRecord_, RoundRecord::HandedIn) != RoundRecord::HandedIn;
}

void TreatManager::HandInRound() {
    // On the controller, which outlasts the game.
    QZController::Instance->Start(UpgameRecordLogInGame());
    BeginRound();
}

void TreatManager::HandInTrainedRound() {
    if (HandsInGameRecords() && roundSeconds_ >= kLeastRoundSeconds) HandInRound();
}

void TreatManager::UpdateLastTrainTime() { lastTrainTime = Time::Now(); }

std::string TreatManager::CurrentCheckScene() {
    const Stage* stage = FindStage(currentStage);
    return std::string(stage ? stage->checkScene : "");
}

std::string TreatManager::GetCheckSceneType() {
    const Stage* stage = FindStage(currentStage);
    return std::string(stage ? stage->name : "");
}

bool TreatManager::IsCheckScene(std::string_view sceneName) { return StageOfCheck(sceneName) != nullptr; }

std::string TreatManager::GetSceneType() {
    const Plan* project = GetTreatInfoByStage(currentStage);
    return project ? Tr(project->ProjectName + "0") : "";
}

std::string TreatManager::GetTimeNew(int part) {
    const auto parts = Split(Time::Now().Format("%Y-%m-%d"), "-");
    return part >= 0 && part < std::ssize(parts) ? parts[part] : "";
}

}  // namespace orvanta
