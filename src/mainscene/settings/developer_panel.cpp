/*
 * Runs the sliding developer panel, whose widgets are created and assigned elsewhere before these
 * methods run. Moving the log slider stores EnableLog at once, and opening the panel reads it
 * back, so slider and caption follow the stored value.
 */
#include "mainscene/settings/developer_panel.h"

#include "core/dialogs/message_box.h"
#include "core/localisation/tips_controller.h"
#include "core/settings/edata.h"
#include "core/settings/setting.h"
#include "engine/anim/tween.h"
#include "engine/base/strings.h"
#include "engine/platform/files.h"

namespace orvanta {
namespace {

constexpr float kSlideSeconds = 0.3f;

}  // namespace

void SettingPanel::OnCreated() {
    Log_Slider->onValueChanged.Add(*this, [this](float value) {
        Edata::SetData("EnableLog", ToText(static_cast<int>(value)));
        ShowLogSwitch(static_cast<int>(value));
    });
}

void SettingPanel::ShowLogSwitch(int value) { Log_Text->text = Tr(value == 0 ? "已关闭" : "已开启"); }

void SettingPanel::ButtonOpen() {
    buttonOpen.Hide();
    Tween(node()).MoveX(kOpenX, kSlideSeconds);
    IsOPened = true;
    const int value = Edata::GetInt("EnableLog", 0);
    Log_Slider->value = static_cast<float>(value);
    // Set directly as well, so the caption does not depend on the slider reporting a change.
    ShowLogSwitch(value);
}

void SettingPanel::ButtonClose() {
    // The open button returns only when the slide has ended; until then the panel still counts as
    // open.
    Tween(node()).MoveX(kClosedX, kSlideSeconds).OnComplete([this] {
        buttonOpen.Show();
        IsOPened = false;
    });
}

void SettingPanel::ButtonCleanLogClick() {
    std::error_code ignored;
    // This overload reports failure through the error code instead of throwing, and returns false
    // when there was no file.
    MessageBox::ShowMessageBox(std::filesystem::remove(DataFolder() / "lg.txt", ignored) ? "已清理" : "没有日志");
}

void SettingPanel::OnServerToggle(int toggle, bool isOn) {
    // A toggle that goes off reports too, so only the one switched on may set the address.
    if (isOn) Setting::CurrentServerURL = toggle == 0 ? Setting::URLServerChina : Setting::URLServerChinaIP;
}

}  // namespace orvanta
