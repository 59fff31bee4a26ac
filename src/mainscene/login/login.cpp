/*
 * Adapts the login screen to the deployed version and handles its keys and its choice of server.
 * Login::OnCreated shows or hides the parts that Loading's flags call for, and LoginKey moves the
 * focus between the two fields. DropdownServer fills the list and restores the saved choice. It
 * and the hidden switch in Login both write Setting::CurrentServerURL, so the later of them
 * decides.
 */
#include "mainscene/login/login.h"

#include "core/deployment.h"
#include "core/dialogs/message_box.h"
#include "core/look/widgets.h"
#include "core/settings/edata.h"
#include "core/settings/setting.h"
#include "core/startup/loading.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/platform/preferences.h"
#include "engine/scene/input.h"

namespace orvanta {

void Login::OnCreated() {
    const bool noLogo = Loading::IsNoLogoVersion;
    // The version without a logo wins if both flags are set. It shows only LogoCenter2, the VKD
    // version only LogoCenter1, and the others show everything but LogoCenter2.
    const bool vkd = !noLogo && Loading::IsVKDVersion;
    LogoORVLeftUp.SetActive(!noLogo && !vkd);
    LogoORVCenter.SetActive(!noLogo && !vkd);
    LogoCenter1.SetActive(!noLogo);
    LogoCenter2.SetActive(noLogo);
    ForgetPasssword.SetActive(!vkd);

    Licences.SetActive(Loading::IsAndroid);
    // A missing value leaves the box unticked.
    LicencesToggle->isOn = Preferences::GetString("IsAgreeLicense") == "true";
}

void Login::OnLicencesToggleChange() const {
    Log::Info(fmt::format("OnLicencesToggleChange : {}", LicencesToggle->isOn ? "True" : "False"));
}

void Login::LogEnableButtonClick() {
    constexpr int kClicksToSwitch = 4;
    // The first three clicks only count; the fourth switches and starts the count again.
    if (++switchClicks_ < kClicksToSwitch) return;
    switchClicks_ = 0;
    const bool byAddress = Loading::IsUseIPRequest = !Loading::IsUseIPRequest;
    Setting::CurrentServerURL = byAddress ? Setting::URLServerChinaIP : Setting::URLServerChina;
    MessageBox::ShowMessageBox(byAddress ? "USE IP REQUEST!" : "USE DOMAIN NAME REQUEST!", {}, {},
                               MessageBox::Style::OKAndClose);
}

void LoginKey::OnStarted() { tbxAcc->Focus(); }

void LoginKey::OnFrame() {
    // Tab goes from the account to the password, and from anywhere else to the account. A modal
    // box on screen blocks it.
    if (RawInput().KeyDown(Key::Tab) && !Modal::AnyShown()) (tbxAcc->focused() ? tbxPwd : tbxAcc)->Focus();
}

void DropdownServer::OnCreated() {
    auto& dropdown = node().Get<Dropdown>();
    dropdown.options.clear();
    // The list is static and outlives the screen, so without this a second login would append the
    // servers again.
    Setting::Servers.clear();
    for (const auto& server : Deployment::servers) {
        dropdown.options.push_back(server.name);
        Setting::Servers.push_back(server.url);
    }
    if (Setting::Servers.empty()) {
        node().Hide();
        return;
    }
    const int index = Edata::GetInt("ServerIndex", 0);
    // A saved index of 3 with only two servers falls back to 0.
    dropdown.value = index >= 0 && index < std::ssize(Setting::Servers) ? index : 0;
    Setting::CurrentServerURL = Setting::Servers[dropdown.value];
}

void DropdownServer::OnServerSettingChange() const {
    const int index = node().Get<Dropdown>().value;
    // Options and Servers are filled in the same order, so one index serves for both.
    Setting::CurrentServerURL = Setting::Servers.at(index);
    Edata::SetData("ServerIndex", ToText(index));
}

}  // namespace orvanta
