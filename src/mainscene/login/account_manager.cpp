/*
 * Keeps the account state that scripts use: the lifetime of the SMS code, the remembered login and
 * the lock after failed attempts. The account name and the lock time live in the preferences, the
 * password in the credential store.
 */
#include "mainscene/login/account_manager.h"

#include "core/server/http_api.h"
#include "engine/platform/credential_store.h"
#include "engine/platform/preferences.h"
#include "engine/scene/time.h"
#include "treatment/scripting/lua_components.h"

namespace orvanta {

void AccountManager::BoxMsg(const std::string& text) {
    ComponentManager::LoadComponent("debugger", {{"msg", text}, {"style", std::string("notice")}});
}

void AccountManager::GetMessageCode(std::string_view telephone) {
    if (HttpApi::checkPhoneIsExit(telephone)) BoxMsg("该手机已经注册");
}

void AccountManager::Update() {
    if (messageCodeRemain > 0) {
        messageCodeRemain -= Time::delta();
    } else {
        // CheckMessageCode refuses an empty code, so clearing it is what makes the code expire.
        messageCode.clear();
    }
}

void AccountManager::GetLocalPassword(std::string& account, std::string& password) {
    account = Preferences::GetString("account");
    password = Credentials().Get("password").value_or("");
}

void AccountManager::SaveLocalPassword(const std::string& account, const std::string& password) {
    Preferences::SetString("account", account);
    Credentials().Set("password", password);
}

float AccountManager::GetLockTimeRemain() {
    constexpr float kLockSeconds = 310;
    const auto locked = DateTime::Parse(Preferences::GetString("lockTime"));
    // A lock set 100 seconds ago leaves 210. A time that does not parse means no lock, and an old
    // one is held at 0.
    return locked ? std::max(0.f, kLockSeconds - static_cast<float>(Time::Now().SecondsSince(*locked))) : 0;
}

}  // namespace orvanta
