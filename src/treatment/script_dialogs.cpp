#include "core/dialogs/message_box.h"
#include "core/localisation/tips_controller.h"
#include "core/server/game_param.h"
#include "engine/base/log.h"
#include "engine/platform/application.h"
#include "engine/platform/screen.h"
#include "mainscene/main_scene.h"
#include "treatment/scene_manager.h"
#include "treatment/treat_manager.h"

namespace orvanta {
namespace {

/// A notice can only be confirmed; a question can also be cancelled; a demand has one way out.
enum class DialogKind { Notice, Question, Demand };

void ShowScriptDialog(std::string_view text, DialogKind kind, MessageBox::Action onSure = {}) {
    const auto style = kind == DialogKind::Question ? MessageBox::Style::OKAndClose : MessageBox::Style::OK;
    MessageBox::ShowMessageBox(std::string(text), std::move(onSure), {}, style);
}

void EndGameIfForced() {
    if (!GameParam::forcedTerminationGame) return;
    MainScene::fromState = MainScene::kInGame;
    MainScene::topState = MainScene::kTopCheckOnly;
    SceneManager::BackToMain();
}

}  // namespace

void TreatManager::BoxMsg(std::string_view training) {
    Log::Info(fmt::format("显示提示-----------------{}", training));
    Box_Msg(fmt::format("开始{}训练", training));
}

void TreatManager::Box_Msg(std::string_view text) { ShowScriptDialog(Tr(text), DialogKind::Notice); }

void TreatManager::BoxMsgQuite(std::string_view text) {
    ShowScriptDialog(Tr(text), DialogKind::Question, Application::Quit);
}

void TreatManager::BoxMsg_Finish_Alert(std::string_view text) {
    ShowScriptDialog(text, DialogKind::Demand, Application::Quit);
}

void TreatManager::_BoxMsg(std::string_view text) {
    Screen::cursorVisible = true;
    ShowScriptDialog(text, GameParam::forcedTerminationGame ? DialogKind::Notice : DialogKind::Question,
                     EndGameIfForced);
}

}  // namespace orvanta
