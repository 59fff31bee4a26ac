#pragma once

#include <string>

#include "mainscene/main_scene.h"

namespace orvanta {

class Text;

/// The bar along the top of the lobby and the game list, and the panels that its buttons open.
class Top : public Component {
public:
    /// The values of `Loading::logoType`.
    static constexpr int kPartnerLogo = 1, kMakerLogo = 2;

    Ref<MainScene> mainScene;
    Node btnNotice, btnHelp, btnWeb, btnSetting, btnClose, btnLogout;
    Node face, logoMelqui, logoOrvanta;
    Ref<Text> textUserName;
    /// Its parent is shown and hidden with it.
    Ref<Text> time;
    Node publicnotice, help, helpMQ, setting, personal;

    /// Applies the layout of `MainScene::topState`.
    void SetState() const;

    /// Back from the game list; elsewhere it offers to close the application.
    void btnQuitClick() const;
    void btnNoticClick() const;
    void btnSetttingClick() const;
    void btnPersonalClick() const;
    void btnHelpClick() const;
    static void btnWebClick();

    void OnBtnCloseNotice() const { publicnotice.Hide(); }
    void OnBtnCloseSetting() const { setting.Hide(); }
    void Help_CloseClick() const;
    /// Puts a support contact on the clipboard.
    static void CopyContact(const std::string& contact);

private:
    void OnEnabled() override { SetState(); }
    void OnFrame() override;

    void SetBtnCloseState() const;
    /// Empty where the edition has none.
    Node HelpPanel() const;
};

Top& BuildTopBar(Node root, MainScene& scene);

}  // namespace orvanta
