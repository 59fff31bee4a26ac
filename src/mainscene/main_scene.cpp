#include "mainscene/main_scene.h"

#include "checks/common/all_check.h"
#include "core/dialogs/message_box.h"
#include "core/localisation/tips_controller.h"
#include "core/panels/timer.h"
#include "core/server/bll.h"
#include "core/server/game_param.h"
#include "core/server/lapsed_login.h"
#include "core/server/record_outbox.h"
#include "core/startup/loading.h"
#include "engine/platform/application.h"
#include "engine/platform/screen.h"
#include "engine/scene/time.h"
#include "mainscene/game_list/game_list.h"
#include "mainscene/lobby/training_lobby.h"
#include "mainscene/login/login_form.h"
#include "mainscene/pad_map.h"
#include "mainscene/top_bar/top_bar.h"
#include "treatment/qz_controller.h"
#include "treatment/scene_manager.h"
#include "treatment/treat_manager.h"

namespace orvanta {
namespace {

void LeaveGame() {
    SceneManager::unload_current_scence();
    SceneManager::lastSceneInfo = SceneManager::currentSceneInfo;
    SceneManager::currentSceneInfo = SceneManager::mainSceneInfo;
}

}  // namespace

void MainScene::OnCreated() {
    _Instance = this;
    switch (Loading::softWareType) {
        case SoftwareType::Offline: SetPair(kNone, kLobby); break;
        case SoftwareType::CheckOnly: SetPair(kNone, kGameList); break;
        default: TreatManager::IsLogin ? SetPair(kLogin, kLobby) : SetPair(kNone, kLogin);
    }
    lobby1->middleTip.SetActive(Loading::softWareType != SoftwareType::Offline);
    setTopState();
    padMap->InitJoyStickMap();
}

void MainScene::OnEnabled() {
    padMap->ResetStick();
    QZController::StopTime();
    QZController::ChangeTreat(TreatmentType::Main);
    RunTransition();
    activeState();
}

// Hiding ends the routines, and with them whoever would have closed the box.
void MainScene::OnDisabled() { EndSync(); }

void MainScene::OnFrame() {
    const bool inLobby = shown_ == kLobby || shown_ == kGameList;
    if (inLobby && !syncBox_ && LapsedLogin::Pending()) AskToLogInAgain();
}

void MainScene::AskToLogInAgain() {
    LapsedLogin::End();
    MessageBox::ShowMessageBox("登录已失效，请重新登录", [scene = Ref<MainScene>(this)] {
        if (!scene || (scene->shown_ != kLobby && scene->shown_ != kGameList)) return;
        scene->Go(scene->shown_, kLogin);
        scene->login->FillAgain();
    });
}

void MainScene::SetState() {
    padMap->ResetStick();
    RunTransition();
    activeState();
    top->SetState();
}

void MainScene::Go(State from, State to) {
    SetPair(from, to);
    SetState();
}

void MainScene::OnGoTrainClick() {
    if (TreatManager::CurrentPlanIsFinish) return;
    if (BLL::baseConfigReady) {
        Go(kLobby, kGameList);
    } else {
        Start(WaitBaseConfig());
    }
}

void MainScene::OnQuitClick() { Application::Quit(); }

void MainScene::setTopState() {
    topState = kTopHidden;
    if (Loading::softWareType == SoftwareType::Online) topState = kTopOnline;
    if (Loading::softWareType == SoftwareType::CheckOnly) topState = kTopCheckOnly;
    if (Loading::softWareType == SoftwareType::Offline) {
        if (Loading::logoType == Top::kPartnerLogo) topState = kTopPartner;
        if (Loading::logoType == Top::kMakerLogo) topState = kTopOffline;
    }
}

void MainScene::RunTransition() {
    using M = MainScene;
    // Rows are the last state, columns the next. Going into a game is the scene manager's work.
    static constexpr void (M::*StateGrid[5][5])() = {
        {nullptr, &M::EnterLogin, &M::from0to2, &M::from0to3, nullptr},
        {nullptr, &M::EnterLogin, &M::from1to2, &M::Relink, nullptr},
        {nullptr, &M::EnterLogin, &M::from2to2, &M::from2to3, nullptr},
        {nullptr, &M::EnterLogin, &M::from3to2, &M::Relink, nullptr},
        {&M::from4to0, &M::EnterLogin, &M::from4to2, &M::from4to3, nullptr},
    };
    if (const auto handler = StateGrid[fromState][toState]) (this->*handler)();
}

void MainScene::activeState() {
    login->node().SetActive(shown_ == kLogin);
    lobby1->node().SetActive(shown_ == kLobby);
    lobby2->node().SetActive(shown_ == kGameList);
    top->node().SetActive(topState != kTopHidden);
}

void MainScene::EnterLogin() {
    shown_ = kLogin;
    topState = kTopHidden;
    Guarded(node(), [this] { login->Fill(); });
    Timer::Hide();
    GameParam::ResetFlag();
    TreatManager::IsLogin = false;
    Relink();
}

void MainScene::from0to2() {
    shown_ = kLobby;
    if (Loading::softWareType == SoftwareType::Offline) Start(from0to2Ansyc());
}

Routine MainScene::from0to2Ansyc() {
    co_await BLL::TreatPlanByUser();
    lobby1->ShowPlan();
    co_await BLL::BaseConfig();
    Relink();
}

void MainScene::from0to3() {
    shown_ = kGameList;
    topState = kTopCheckOnly;
    Start(from0to3Ansyc());
}

Routine MainScene::from0to3Ansyc() {
    co_await BLL::BaseConfig();
    lobby2->ShowScencesCheck();
    lobby2->arrows.Hide();
    Relink();
}

void MainScene::from1to2() {
    shown_ = kLobby;
    topState = kTopOnline;
    // The plan came with the login; whatever an earlier login of this run concluded about its day no longer holds.
    TreatManager::CurrentPlanIsFinish = TreatManager::IsAllOver();
    TreatManager::SetCurrentStage();
    lobby1->ShowPlan();
    lobby1->Greet();
    // Once every module is done there is no module whose time is left; the remembered figure would be stale.
    if (TreatManager::ExistInTreatPlan(TreatManager::currentStage)) {
        Timer::Show();
    } else {
        Timer::Hide();
    }
    Screen::cursorVisible = true;
    Start(from1to2Ansyc());
    Relink();
}

Routine MainScene::from1to2Ansyc() {
    co_await BLL::BaseConfig();
    if (GameParam::loginCount > GameParam::loginNumber) {
        MessageBox::ShowMessageBox("提示：您今日已经达到最大登录次数", Application::Quit);
    } else if (TrainingLobby::IsAllOverOn1to2()) {
        lobby1->AllOverOn1to2();
    } else if (TreatManager::CurrentPlanIsFinish) {
        // A training whose plan has nothing left, on a day that has room for another: the start button would do
        // nothing, so the lobby says what the end of a training says.
        lobby1->TrainingOverOn1to2();
    } else {
        lobby1->MiddleTip();
        co_await BLL::CaseInfo();
        co_await BLL::postClientLog();
        co_await BLL::putDeviceInfo();
    }
}

void MainScene::from2to2() {
    shown_ = kLobby;
    TreatManager::SetCurrentStage();
}

void MainScene::from2to3() {
    shown_ = kGameList;
    lobby2->ScrollToStart();
    if (Loading::softWareType == SoftwareType::Offline) {
        lobby2->ShowScences();
        lobby2->ShowChoicesOfStage();
    } else if (Loading::softWareType == SoftwareType::Online) {
        TreatManager::GetTreatInfoByStage(TreatManager::currentStage);
        GameParam::IsTipsEyeRule = true;
        lobby2->TipsEyeRule2();
        lobby2->ShowScences();
    }
    Relink();
}

void MainScene::from3to2() {
    Screen::cursorVisible = true;
    shown_ = kLobby;
    lobby1->MiddleTip();
    TipsController::StopPlay();
    Relink();
}

void MainScene::from4to0() { Time::scale = 1; }

void MainScene::from4to2() {
    shown_ = kLobby;
    LeaveGame();
    Start(from4to2Ansyc());
}

Routine MainScene::from4to2Ansyc() {
    BeginSync();
    co_await UploadRound();
    const bool allOver = TreatManager::IsAllOverBeforeUpdate();
    co_await BLL::UpdateTreatPlan();
    co_await BLL::TreatPlanByUser();
    EndSync();
    // A scene that had no record to send still takes the waiting ones.
    RecordOutbox::SendWaiting();

    TreatManager::SetCurrentStage();
    lobby1->MiddleTip();
    lobby1->ShowPlan();
    if (allOver) lobby1->AllOverOn4to2();
    Relink();
}

void MainScene::from4to3() {
    shown_ = kGameList;
    LeaveGame();
    Start(from4to3Ansyc());
}

Routine MainScene::from4to3Ansyc() {
    if (Loading::softWareType == SoftwareType::CheckOnly) {
        // No box holds the user here, and entering the next check ends this routine: the upload must outlast it.
        const RoutineHandle upload = AllCheck::ins->Start(BLL::UpCheckRecordAdmin());
        while (upload.running()) co_await NextFrame();
    } else if (Loading::softWareType == SoftwareType::Offline) {
        TreatManager::SaveCheckResultLocal();
        lobby2->ShowScences();
    } else if (Loading::softWareType == SoftwareType::Online) {
        BeginSync();
        co_await UploadRound();
        co_await BLL::UpdateTreatPlan();
        co_await BLL::TreatPlanByUser();
        EndSync();
        RecordOutbox::SendWaiting();
        lobby2->ShowScences();
        lobby2->TipsEyeRule2();
        TreatManager::SetCurrentStage();
    }
    Relink();
}

Routine MainScene::UploadRound() {
    // Behind a backlog, the round's record goes behind whatever of its owner's waits, and the lobby does not wait for
    // it: the day's figure comes with the progress report and the plan, which go beside the records. Otherwise the
    // record's answer comes first, as it always did.
    if (RecordOutbox::Waits())
        Start(BLL::UpRecord());
    else
        co_await BLL::UpRecord();
}

void MainScene::Relink() {
    Guarded(node(), [this] { padMap->LinekJoyStickMap(); });
}

Routine MainScene::WaitBaseConfig() {
    BeginSync();
    while (!BLL::baseConfigReady) co_await Seconds(0.1f);
    // The configuration may have ended the day, with a box that the game list must not slip out from under.
    const bool dayGoesOn = Loading::softWareType != SoftwareType::Online ||
                           (GameParam::loginCount <= GameParam::loginNumber && !TrainingLobby::IsAllOverOn1to2());
    if (dayGoesOn) Go(kLobby, kGameList);
    EndSync();
}

void MainScene::BeginSync() {
    if (!syncBox_) syncBox_ = MessageBox::ShowLoading();
}

void MainScene::EndSync() { MessageBox::Close(std::exchange(syncBox_, {})); }

}  // namespace orvanta
