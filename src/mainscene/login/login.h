#pragma once

#include "engine/scene/component.h"

namespace orvanta {

class InputField;
class Toggle;

/// What surrounds the login form: the edition's logos, the agreement row and the hidden server switch.
class Login : public Component {
public:
    Node LogoORVLeftUp, LogoORVCenter, LogoCenter1, LogoCenter2;
    Node ForgetPasssword, Licences;
    Ref<Toggle> LicencesToggle;

    void OnLicencesToggleChange() const;
    /// Every fourth click switches between the default server's name and its address.
    void LogEnableButtonClick();

private:
    void OnCreated() override;

    int switchClicks_ = 0;
};

/// Gives the account field the keyboard, and lets Tab move it between the two fields.
class LoginKey : public Component {
public:
    Ref<InputField> tbxAcc, tbxPwd;

private:
    void OnStarted() override;
    void OnFrame() override;
};

/// Fills the drop-down on its object with the deployment's servers. Without any it hides.
class DropdownServer : public Component {
public:
    void OnServerSettingChange() const;

private:
    void OnCreated() override;
};

}  // namespace orvanta
