/*
 * Fills the settings widgets from the stored values each time the screen is enabled, and writes
 * changes back. Volumes are stored and applied while a slider moves, whereas glasses and language
 * wait for OnSureClick. Stored values live in Edata as text and the active ones in the
 * controllers, so a change has to reach both. A changed language or a reset ends by loading the
 * scene anew.
 */
#include "mainscene/settings/settings_screen.h"

#include "core/dialogs/message_box.h"
#include "core/gaze/eye_tracer.h"
#include "core/localisation/tips_controller.h"
#include "core/server/bll.h"
#include "core/settings/edata.h"
#include "core/settings/setting.h"
#include "core/startup/api_default_json.h"
#include "core/startup/loading.h"
#include "core/update/software_update.h"
#include "engine/audio/audio_source.h"
#include "engine/base/strings.h"
#include "engine/platform/credential_store.h"
#include "engine/platform/preferences.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/slider.h"
#include "stereo/stereo_controller.h"
#include "treatment/color_check/color_check.h"
#include "treatment/scene_manager.h"

namespace orvanta {
namespace {

// Indexed by Volume. Each volume is stored twice, under this key and under the same key with
// "Real_" in front; the sliders are filled from the latter.
const std::string kVolumeKeys[] = {"Sound_BG", "Sound_Sound", "Sound_Tips"};

// Follows each rewrite of the volume keys here, so that no earlier figure stays in these two
// fields.
void ForgetCachedVolumes() { Edata::_VolBGM = Edata::_VolSound = -1; }

}  // namespace

void SettingScreen::OnStarted() {
    if (Edata::GetData("AtlaType", "0") == "High") dropdown_DrawLevel->SetValue(0);
}

void SettingScreen::OnEnabled() {
    for (int i = 0; i < kVolumes; ++i) sliders[i]->value = Edata::GetFloat("Real_" + kVolumeKeys[i], 0);
    // A stored index can exceed a shorter list: 2 in a list of one entry selects 0.
    const auto select = [](Dropdown& list, int index) { list.value = index < std::ssize(list.options) ? index : 0; };
    select(*dropdown_lang, TipsController::IsEnglish());
    select(*dropdown_RenderDevice, SteroController::modelType);
}

void SettingScreen::OnVolumeChange(Volume volume) const {
    const float value = sliders[volume]->value;
    Edata::SetData("Real_" + kVolumeKeys[volume], ToText(value));
    Edata::SetData(kVolumeKeys[volume], ToText(value));
    ForgetCachedVolumes();
    if (volume == kMusic) audio->volume = value;
    if (volume == kTips) TipsController::SetVol(value);
}

void SettingScreen::OnSureClick() const {
    // Stores all three, including sliders that were never moved.
    for (Volume volume : {kMusic, kEffects, kTips}) OnVolumeChange(volume);
    SteroController::modelType = dropdown_RenderDevice->value;
    SteroController::deviceType = 0;
    Edata::SetData("rendermodel", ToText(SteroController::modelType));
    Edata::SetData("renderdevice", "0");
    node().Hide();

    const bool english = dropdown_lang->value == 1;
    // Reloading the scene is costly for the user, so it happens only when there is a second
    // language and the choice differs from the current one.
    if (dropdown_lang->options.size() < 2 || english == TipsController::IsEnglish()) return;
    // The language is set before the texts and the plan list are refreshed, and the scene is
    // reloaded last so that it starts with both.
    Edata::SetData("lang", Setting::CurrentLang = english ? Setting::LangEN : Setting::LangCN);
    TipsController::Load();
    BLL::updateTreatPlanListLang();
    SceneManager::reload_main();
}

// Goes beyond this screen: besides the settings it clears the preferences and the stored password.
void SettingScreen::OnResetClick() const {
    // Must be cleared before Load, so that the defaults are not taken as loaded already.
    ApiDefaultJson::IsLoaded = false;
    ApiDefaultJson::Load();
    Edata::InitConfig();
    ForgetCachedVolumes();
    // Read after InitConfig, so that the active glasses follow the restored value and not the old
    // one.
    SteroController::modelType = Edata::GetInt("rendermodel", 0);
    ColorCheckMain::SetGammar(*SteroController::MatCameraBlend01);
    SoftwareUpdate::CleanAll();
    Preferences::DeleteAll();
    Credentials().Delete("ORVPassword");
    node().Hide();

    // The global edition leaves the main scene and goes back to its initial configuration; the
    // others stay and reload it with fresh texts.
    if (Loading::IsGlobalVersion) {
        SceneManager::UnloadMainScene();
        Loading::_Instance->InitConfig();
    } else {
        TipsController::Load();
        SceneManager::reload_main();
    }
}

void SettingScreen::OnCheckColorClick() { MessageBox::ShowMessageBox("功能正在开发中"); }

void SettingScreen::OnEyeTracerClick() const {
    QZEyeTracer::OpenSettingPanel();
    node().Hide();
}

}  // namespace orvanta
