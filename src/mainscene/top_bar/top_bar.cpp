/*
 * Decides what the top bar shows and what its buttons do. SetState turns the main scene's mode
 * into a BarLayout and switches the parts accordingly, while the buttons check the software type,
 * the logo type and the main scene's state when pressed. That state is static and shared with the
 * main scene, so SetState has to run again after the mode changes. Help, web and notice behave
 * differently offline.
 */
#include "mainscene/top_bar/top_bar.h"

#include "core/deployment.h"
#include "core/dialogs/message_box.h"
#include "core/dialogs/toast.h"
#include "core/gamepad/joystick_watcher.h"
#include "core/localisation/tips_controller.h"
#include "core/look/widgets.h"
#include "core/server/account_info.h"
#include "core/startup/loading.h"
#include "engine/platform/application.h"
#include "engine/platform/window.h"
#include "engine/scene/time.h"

namespace orvanta {
namespace {

/// What a layout shows besides the settings and quit buttons. The user is name, picture, notice and logout.
struct BarLayout {
    // Parts default to hidden, so a layout names only what it shows.
    bool user = false, help = false, web = false, clock = false, partnerLogo = false, makerLogo = false;
};

BarLayout LayoutOf(MainScene::TopMode mode) {
    // This edition has one layout, whatever the mode; only the hidden mode, handled by the caller,
    // comes before it.
    if (Loading::IsVKDVersion) return {.user = true, .clock = true};
    switch (mode) {
        case MainScene::kTopOnline: return {.user = true, .help = true, .web = true, .clock = true};
        case MainScene::kTopPartner: return {.help = true, .clock = true, .partnerLogo = true};
        case MainScene::kTopOffline: return {.help = true, .web = true, .makerLogo = true};
        default: return {};
    }
}

bool IsOffline() { return Loading::softWareType == SoftwareType::Offline; }

// Used for the button's look as well as its action, so that the back arrow appears exactly when a
// press leads back.
bool QuitLeadsToLobby() {
    return Loading::softWareType != SoftwareType::CheckOnly && MainScene::toState == MainScene::kGameList;
}

/// Shows a panel that button B closes.
void Open(Node panel) {
    panel.Show();
    // The node is held by value and tested when B is pressed, as the panel may be gone by then.
    JoystickWatcher::OnBDownQueue.push([panel] {
        if (panel) panel.Hide();
    });
}

}  // namespace

void Top::SetState() const {
    if (MainScene::topState == MainScene::kTopHidden) {
        node().Hide();
        return;
    }
    const BarLayout layout = LayoutOf(MainScene::topState);
    for (Node part : {face, btnNotice, btnLogout}) part.SetActive(layout.user);
    if (layout.user) textUserName->text = AccountInfo::Name;
    btnHelp.SetActive(layout.help);
    btnWeb.SetActive(layout.web);
    // The label's parent is the pill with the clock icon, so icon and time vanish together.
    time->node().parent().SetActive(layout.clock);
    logoMelqui.SetActive(layout.partnerLogo);
    logoOrvanta.SetActive(layout.makerLogo);
    SetBtnCloseState();
}

void Top::SetBtnCloseState() const {
    const bool back = QuitLeadsToLobby();
    btnClose.Get<Image>().color = back ? palette::kOrange : palette::kRed;
    btnClose.Find("Icon").Get<Image>().sprite = back ? "icons/back" : "icons/power";
}

void Top::OnFrame() {
    // The text is rewritten only while the clock is live, which spares the work in layouts without
    // one.
    if (time->live()) time->text = Time::Now().Format("%H:%M:%S");
}

// From a game list it goes back to the lobby. In the lobby, or anywhere in the check-only
// software, it asks before quitting; in other states a press does nothing.
void Top::btnQuitClick() const {
    if (QuitLeadsToLobby()) {
        mainScene->Go(MainScene::kGameList, MainScene::kLobby);
    } else if (Loading::softWareType == SoftwareType::CheckOnly || MainScene::toState == MainScene::kLobby) {
        MessageBox::ShowMessageBox("确认：确定关闭软件？", Application::Quit, {}, MessageBox::Style::OKAndClose);
    }
}

void Top::btnNoticClick() const {
    if (!IsOffline()) Open(publicnotice);
}

void Top::btnSetttingClick() const { Open(setting); }

void Top::btnPersonalClick() const { personal.Show(); }

// Online, or offline with the maker's logo, it is the general help; offline with the partner's
// logo it is the partner's. Any other logo gives an empty node, on which the callers do nothing.
Node Top::HelpPanel() const {
    if (!IsOffline() || Loading::logoType == kMakerLogo) return help;
    return Loading::logoType == kPartnerLogo ? helpMQ : Node{};
}

void Top::btnHelpClick() const {
    // Only the online case goes through Open and so lets button B close the panel.
    if (!IsOffline()) {
        Open(help);
    } else if (Node panel = HelpPanel()) {
        panel.Show();
    }
}

void Top::Help_CloseClick() const {
    if (Node panel = HelpPanel()) panel.Hide();
}

void Top::btnWebClick() {
    const std::string& address = Deployment::website;
    // Offline, the website is offered only under the maker's logo.
    if (IsOffline() && Loading::logoType != kMakerLogo) return;
    // Without an address the box refers the user to the trainer. Online on Android the address is
    // shown as text instead of being opened.
    if (address.empty() || (Loading::softWareType == SoftwareType::Online && Loading::IsAndroid)) {
        MessageBox::ShowMessageBox(address.empty() ? "如需帮助，请联系训练师" : address, {}, {}, MessageBox::Style::OK,
                                   MessageBox::MessageLavel::Info);
    } else {
        Application::OpenUrl(address);
    }
}

void Top::CopyContact(const std::string& contact) {
    Window::SetClipboard(contact);
    Toast::toast->Run(Tr("已经复制到剪切板"), 1.5f);
}

}  // namespace orvanta
