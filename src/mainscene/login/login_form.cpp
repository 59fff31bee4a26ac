/*
 * Checks the login form, sends it to the server and, once the reply admits the patient, moves the
 * main scene on to the lobby. A click passes through `OnLoginClick`, where Android may first ask
 * for the agreement, to `Submit`, which turns down a malformed form before it starts the
 * `LoginAnsyc` routine. There `Admit` turns the reply into the account, count and plan globals
 * that the lobby reads, so it has to finish before the scene changes. `logging_` spans the
 * attempt, blocks a second one and drives the look of the button.
 */
#include "mainscene/login/login_form.h"

#include "core/diagnostics/log_manager.h"
#include "core/dialogs/message_box.h"
#include "core/localisation/tips_controller.h"
#include "core/look/widgets.h"
#include "core/server/account_info.h"
#include "core/server/application_manager.h"
#include "core/server/bll.h"
#include "core/server/exchange.h"
#include "core/server/game_param.h"
#include "core/server/http_request.h"
#include "core/server/record_outbox.h"
#include "core/startup/loading.h"
#include "engine/base/strings.h"
#include "engine/platform/credential_store.h"
#include "engine/platform/device.h"
#include "engine/platform/md5.h"
#include "engine/platform/preferences.h"
#include "treatment/treat_manager.h"

namespace orvanta {
namespace {

constexpr char kAccountKey[] = "ORVAccount", kPasswordKey[] = "ORVPassword";
constexpr char kRememberKey[] = "ORVRememberPassword", kShowKey[] = "ORVShowPassword";
constexpr char kUnusableReply[] = "服务器返回的数据有误，请稍后重试";

void Complain(const char* text) { MessageBox::ShowMessageBox(text, {}, {}, MessageBox::Style::OKAndClose); }

void Warn(const std::string& text) {
    MessageBox::ShowMessageBox(Tr("警告：") + text, {}, {}, MessageBox::Style::OK, MessageBox::MessageLavel::Warn);
}

/// Null for a form that may be sent.
const char* FaultOfForm(const std::string& account, const std::string& password) {
    constexpr int kLongest = 15, kShortestPassword = 6;
    // The first fault found is the one shown. Both limits are inclusive: an account of 15
    // characters passes and one of 16 does not, while a password passes from 6 to 15.
    if (account.empty()) return "请输入账号";
    if (CharacterCount(account) > kLongest) return "账号长度必须在15位以内";
    if (password.empty()) return "请输入密码";
    const int length = CharacterCount(password);
    return length < kShortestPassword || length > kLongest ? "密码长度在6到15位" : nullptr;
}

/// Null for a patient who may train.
const char* RefusalOf(const Json& content) {
    // The specific refusals come before the test for a complete reply, so a disabled account is
    // named as such even if other fields are absent.
    if (content["available"].Text() == "0") return "提示：账号已停用,无法训练,请联系训练师";
    if (content["haveCaseInfo"].TryInt() == 0) return "提示：没有病例,无法训练,请联系训练师！";
    if (content["haveTreatPlan"].TryInt() == 0) return "提示：没有训练方案,无法训练,请联系训练师！";
    const bool whole = content["available"] && content["haveCaseInfo"] && content["haveTreatPlan"];
    // `StoreUser` reads its fields out of `user`, so a reply without that object is turned down
    // here.
    return whole && content["user"].isObject() ? nullptr : kUnusableReply;
}

void StoreUser(const Json& content) {
    AccountInfo::LoginToken = content["token"].Text();
    AccountInfo::id = content["userId"].Int();
    const Json& user = content["user"];
    AccountInfo::Account = user["email"].Text();
    AccountInfo::Name = user["userName"].Text();
    AccountInfo::sex = user["sex"].Int();
    AccountInfo::age = user["age"].Int();
    AccountInfo::id_number = user["idNumber"].Text();
    AccountInfo::address = user["address"].Text();
    AccountInfo::ImageUrl = user["imgUrl"].Text();
    AccountInfo::userTypeContent = user["userTypeContent"].Text();
}

// The password travels as its MD5 digest. `sysInfo` is itself JSON already dumped to a string, so
// the server has to parse it a second time.
std::string RequestBody(const std::string& account, const std::string& password) {
    exchange::KeepOutOfLogs(password);
    return Json::Object({{"email", account},
                         {"password", Md5Hex(password)},
                         {"model", ApplicationManager::model()},
                         {"sysInfo", LoginForm::InitGetJson(account)}})
        .Dump();
}

}  // namespace

void LoginForm::Fill() {
    accountInput->text = Preferences::GetString(kAccountKey);
    // The two are stored together, and opening the protected store takes time.
    passwordInput->text = accountInput->text.empty() ? "" : Credentials().Get(kPasswordKey).value_or("");
    // Only the exact text "True", as `Remember` writes it, switches a toggle on; a first run
    // without stored values leaves both off.
    RememberPassword->isOn = Preferences::GetString(kRememberKey) == "True";
    ShowPassword->isOn = Preferences::GetString(kShowKey) == "True";
    passwordInput->password = !ShowPassword->isOn;
}

// Has to come after the switch to the login state, whose `EnterLogin` runs `Fill` and would empty
// an account that is not remembered.
void LoginForm::FillAgain() {
    Fill();
    if (accountInput->text.empty()) accountInput->text = account_;
}

void LoginForm::OnLoginClick() {
    if (logging_) return;
    if (!Loading::IsAndroid || LicencesToggle->isOn) return Submit();

    // The box can be answered after the form has gone, so the callback holds a `Ref` and tests it
    // first.
    const auto agree = [form = Ref<LoginForm>(this)] {
        if (!form) return;
        form->LicencesToggle->SetOn(true);
        form->Submit();
    };
    MessageBox::ShowAgreeMessageBox("登录前请务必阅读以下用户服务协议和隐私政策，同意并登录请点击“√”。", agree, {},
                                    MessageBox::Style::OKAndClose, MessageBox::MessageLavel::None);
}

void LoginForm::OnToggleClickShowPassword() {
    passwordInput->password = !ShowPassword->isOn;
    passwordInput->Focus();
}

std::string LoginForm::InitGetJson(const std::string& userId) {
    const DeviceInfo& device = Device();
    return Json::Object({{"userID", userId},
                         {"deviceModel", device.model},
                         {"deviceUniqueIdentifier", device.uniqueId},
                         {"operatingSystem", device.operatingSystem},
                         {"deviceType", device.kind},
                         {"systemMemorySize", ToText(device.systemMemoryMb)},
                         {"deviceName", device.name}})
        .Dump(2);
}

void LoginForm::Submit() {
    if (const char* fault = FaultOfForm(accountInput->text, passwordInput->text)) return Complain(fault);
    Start(LoginAnsyc());
}

Routine LoginForm::LoginAnsyc() {
    co_await NextFrame();
    // `logging_` is set only after the wait above, so two clicks within one frame both get past
    // `OnLoginClick`. The second routine ends here.
    if (logging_) co_return;
    SetLogging(true);
    // Copies, because the fields can change while the request runs: what is remembered later must
    // be what was sent.
    const std::string account(Trim(accountInput->text));
    const std::string password = passwordInput->text;
    LogManager::SetUserID(account);

    const Json reply = co_await HTTPAPI::POST("login_20240220", RequestBody(account, password), "", false);
    // `Admit` runs only when the request itself went through, and shows its own box when it
    // refuses.
    if (HTTPAPI::ERROR_STATE != 0 || !Admit(reply, account, password)) {
        SetLogging(false);
        co_return;
    }
    // What an earlier run could not send, as one that ended in the middle of a round: its records go out, and the
    // time that it trained counts before the lobby shows what is left.
    RecordOutbox::SendWaiting();
    co_await BLL::ReportKeptProgress();
    SetLogging(false);

    TreatManager::IsLogin = true;
    GameParam::ResetFlag();
    // Comes last: the transition reads what `Admit` stored, and it hides this form, which ends the
    // form's routines.
    mainScene->Go(MainScene::kLogin, MainScene::kLobby);
}

bool LoginForm::Admit(const Json& reply, const std::string& account, const std::string& password) {
    if (reply["code"].Text() != "10000") {
        Warn(reply["msg"] ? reply["msg"].Text() : Tr(kUnusableReply));
        return false;
    }
    // Runs before the refusals below, so a patient who may not train yet still finds the form
    // filled next time if they asked for that.
    Guarded(node(), [&] { Remember(account, password); });

    const Json& content = reply["content"];
    GameParam::loginCount = content["loginCount"].Int();
    GameParam::todayFinishCount = content["todayFinishCount"].Int();
    GameParam::maxPalyCount = content["maxPalyCount"].Int();
    if (const char* refusal = RefusalOf(content)) {
        Complain(refusal);
        return false;
    }
    // From here on the patient is in. A refused attempt returns earlier and leaves the account
    // globals and `account_` as they were.
    StoreUser(content);
    account_ = account;
    // The lobby shows this plan straight after the login without fetching it, so it has to be in
    // place before `LoginAnsyc` changes the scene.
    BLL::updateTreatPlanList(content["treatPlanList"]);
    return true;
}

void LoginForm::Remember(const std::string& account, const std::string& password) const {
    // Account and password are written or deleted as a pair, since `Fill` opens the credential
    // store only when it finds an account. The toggles are stored in both cases.
    if (RememberPassword->isOn) {
        Preferences::SetString(kAccountKey, account);
        Credentials().Set(kPasswordKey, password);
    } else {
        Preferences::DeleteKey(kAccountKey);
        Credentials().Delete(kPasswordKey);
    }
    Preferences::SetString(kRememberKey, RememberPassword->isOn ? "True" : "False");
    Preferences::SetString(kShowKey, ShowPassword->isOn ? "True" : "False");
    Preferences::SetString("IsAgreeLicense", "true");
}

void LoginForm::SetLogging(bool logging) {
    // `OnDisabled` calls this whether or not an attempt is running; without a change the button is
    // left alone.
    if (logging_ == logging) return;
    logging_ = logging;
    if (!signIn) return;
    signIn->node().Get<Image>().color = logging ? palette::kGrey : palette::kGreen;
    signIn->node().Find("Text").Get<Text>().text = Tr(logging ? "登录中..." : "登录");
}

}  // namespace orvanta
