#pragma once

#include <string>

#include "engine/base/json.h"
#include "mainscene/main_scene.h"

namespace orvanta {

class Button;
class InputField;
class Toggle;

/// Takes the patient's account and password to the server, and on success the main scene to the lobby.
class LoginForm : public Component {
public:
    Ref<MainScene> mainScene;
    Ref<InputField> accountInput, passwordInput;
    Ref<Toggle> RememberPassword, ShowPassword, LicencesToggle;
    Ref<Button> signIn;

    /// An attempt is running.
    bool logging() const { return logging_; }

    /// From the remembered account.
    void Fill();
    /// After a login that the server no longer takes: as `Fill`, with the account that logged in where none is
    /// remembered, so that the child has only its password to type.
    void FillAgain();
    void OnLoginClick();
    void OnToggleClickShowPassword();

    /// The device description that goes with a login.
    static std::string InitGetJson(const std::string& userId);

private:
    void OnDisabled() override { SetLogging(false); }

    void Submit();
    Routine LoginAnsyc();
    /// Tells the patient when the reply does not let them in.
    bool Admit(const Json& reply, const std::string& account, const std::string& password);
    void Remember(const std::string& account, const std::string& password) const;
    void SetLogging(bool logging);

    bool logging_ = false;
    /// The account of the last login that the server took.
    std::string account_;
};

LoginForm& BuildLogin(Node root, MainScene& scene);

}  // namespace orvanta
