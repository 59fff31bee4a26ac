#include "checks/common/all_check.h"

#include "core/dialogs/message_box.h"
#include "core/localisation/tips_controller.h"
#include "core/server/bll.h"
#include "treatment/scene_manager.h"
#include "treatment/treat_manager.h"

namespace orvanta {

void AllCheck::OnCreated() {
    if (!ins) ins = this;
}

void AllCheck::InitAllCheck() {
    enableAllCheck = true;
    currentCheckIndex = 0;
}

void AllCheck::LoadScene() {
    TreatManager::lastCheckResult.clear();
    TreatManager::lastCheckDetails.clear();
    TreatManager::lastGaborCheckResult.clear();
    SceneManager::LoadScene(checkSceneArray.at(currentCheckIndex));
}

void AllCheck::SceneFinish() {
    if (currentCheckIndex + 1 == std::ssize(checkSceneArray)) {
        // The main screen uploads the last record, as after any single check.
        MessageBox::ShowMessageBox("全部检测已完成");
        enableAllCheck = false;
        TreatManager::BackToMain();
        return;
    }
    // The upload takes its record at once, before `LoadScene` empties the result.
    Start(BLL::UpCheckRecordAdmin(SceneManager::currentSceneInfo));
    TipsController::StopPlay();
    ++currentCheckIndex;
    LoadScene();
}

}  // namespace orvanta
