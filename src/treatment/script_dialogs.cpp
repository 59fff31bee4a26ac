/*
 * Shows the message boxes that scripts open through TreatManager. Each call picks a kind and what
 * "Sure" does, and one helper builds the box from the "debugger" component. Some callers translate
 * their text first and others show it as it was given.
 */
#include "core/localisation/tips_controller.h"
#include "core/server/game_param.h"
#include "engine/base/log.h"
#include "engine/platform/application.h"
#include "engine/platform/screen.h"
#include "engine/ui/button.h"
#include "mainscene/main_scene.h"
#include "treatment/scene_manager.h"
#include "treatment/scripting/lua_components.h"
#include "treatment/treat_manager.h"

namespace orvanta {
namespace {

/// A notice can only be confirmed; a question can also be cancelled; a demand has one way out.
enum class DialogKind { Notice, Question, Demand };

void ShowScriptDialog(std::string_view text, DialogKind kind, std::function<void()> onSure = {}) {
    const std::string style = kind == DialogKind::Notice ? "notice" : "";
    const Node panel = ComponentManager::LoadComponent("debugger", {{"msg", std::string(text)}, {"style", style}})
                           .node()
                           .Find("Image/Image");
    // The action hangs on "Sure" alone, so the other buttons never run it.
    if (onSure) panel.Find("Sure").Get<Button>().onClick.Add(std::move(onSure));
    if (kind != DialogKind::Demand) return;
    for (const char* button : {"Cancel", "Close"}) panel.Find(button).Hide();
}

void EndGameIfForced() {
    // Asked again when "Sure" is pressed; without a forced end the press changes nothing here.
    if (!GameParam::forcedTerminationGame) return;
    // Both states are set before the way back, so that they are in place when the main scene comes
    // up.
    MainScene::fromState = MainScene::kInGame;
    MainScene::topState = MainScene::kTopCheckOnly;
    SceneManager::BackToMain();
}

}  // namespace

void TreatManager::BoxMsg(std::string_view training) {
    Log::Info(fmt::format("显示提示-----------------{}", training));
    // The name is filled in before Box_Msg translates, so Tr is given the whole sentence, not the
    // pattern.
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
