/*
 * Leads the user through a password reset on three stacked steps, of which one is visible. Build
 * creates the hidden panel and its steps; each time it is enabled, it starts again at the first.
 * GetCode_OnClick asks the server for an SMS code and starts a countdown that OnFrame runs on the
 * button. Next1_OnClick checks the input locally, and Next2_OnClick sends the fields of both steps
 * in one request and shows the last step if it succeeds.
 */
#include "mainscene/login/find_password.h"

#include <regex>

#include "core/dialogs/message_box.h"
#include "core/localisation/tips_controller.h"
#include "core/look/widgets.h"
#include "core/server/http_api.h"
#include "core/server/records.h"
#include "core/tools/main_scene_statics.h"
#include "engine/base/strings.h"
#include "engine/scene/time.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"

namespace orvanta {
namespace {

using namespace widgets;

constexpr float kResendSeconds = 60;
constexpr int kPhoneLength = 11, kLongestInput = 64;
constexpr const char* kWrongPhone = "提示：请输入正确的手机号码！";
constexpr const char* kSystemError = "提示：系统错误请稍后再试！";
constexpr const char* kWrongLength = "提示：密码长度在6到15位";

void Tell(std::string message) {
    MessageBox::ShowMessageBox(std::move(message), {}, {}, MessageBox::Style::OKAndClose);
}
// Accepts a match anywhere in the text unless the pattern itself is anchored.
bool Matches(const InputField& field, const char* pattern) {
    return std::regex_search(field.text, std::regex(pattern));
}
bool HasPasswordLength(const InputField& field) {
    return CharacterCount(field.text) >= 6 && CharacterCount(field.text) <= 15;
}

// The shift by half the missing width keeps all left edges in line: a width of 440 moves the
// centre to -160, so the field still begins at -380. Rows are 130 apart, which puts index 2 at
// -380 from the top, level with the "GetCode" button.
InputField& Line(Node step, int index, const char* name, const char* placeholder, const char* icon, float width = 760) {
    auto& field =
        Field(step, name, placeholder, {(width - 760) / 2, -120 - 130.f * index, width, 100, anchor::kTop}, icon);
    field.characterLimit = kLongestInput;
    return field;
}

constexpr Place kNext{0, 70, 500, 120, anchor::kBottom};

}  // namespace

Node FindPassword::Build(Node parent) {
    // Looks the panel up by name at the time of the click, because it does not exist yet when the
    // action is made.
    const auto close = [parent] { parent.Find("FindPassword").Hide(); };
    const Node panel = Dialog(parent, "FindPassword", "找回密码", {940, 740}, close);
    // The object is hidden before the component is added, so that steps_ is filled by the time the
    // panel is shown and OnEnabled calls ShowStep.
    auto& self = panel.parent().Hide().Add<FindPassword>();
    for (int i = 0; i < std::ssize(self.steps_); ++i) self.steps_[i] = Group(panel, "BackGroup" + ToText(i + 1));

    self.BuildCodeStep(self.steps_[0]);
    self.BuildPasswordStep(self.steps_[1]);
    Picture(self.steps_[2], "Tick", "icons/check", {0, 130, 200, 200}, palette::kGreen);
    Label(self.steps_[2], "Text", "密码修改成功，请使用新密码登录", {0, -50, 780, 130});
    TextButton(self.steps_[2], "Done", "确定", kNext, close);
    return self.node();
}

void FindPassword::BuildCodeStep(Node step) {
    account_ = Line(step, 0, "zhanghao", "请输入账号", "icons/user");
    phone_ = Line(step, 1, "Phone", "请输入手机号码", "icons/phone");
    code_ = Line(step, 2, "InputCode", "验证码", "icons/chat", 440);
    getCode_ = TextButton(
        step, "GetCode", "获取验证码", {230, -380, 300, 100, anchor::kTop}, [this] { GetCode_OnClick(); },
        palette::kBlue);
    TextButton(step, "Next1", "下一步", kNext, [this] { Next1_OnClick(); });
}

void FindPassword::BuildPasswordStep(Node step) {
    password_ = Line(step, 0, "NewPassword", "新密码（6到15位）", "icons/lock");
    confirmation_ = Line(step, 1, "ConfirmPassword", "再输入一次", "icons/lock");
    // Both fields hide what is typed, so the second entry guards against a slip in the first.
    password_->password = confirmation_->password = true;
    TextButton(step, "Next2", "下一步", kNext, [this] { Next2_OnClick(); });
}

void FindPassword::ShowStep(int index) {
    for (Node step : steps_) step.SetActive(step == steps_[index]);
}

void FindPassword::OnFrame() {
    // The button's interactable flag doubles as the sign that a countdown is running:
    // GetCode_OnClick clears it, and this method sets it again once the wait is used up.
    if (getCode_->interactable) return;
    secondsToWait_ -= Time::delta();
    getCode_->interactable = secondsToWait_ <= 0;
    // The text is rewritten each frame of the countdown, and gets its first wording back in the
    // frame that frees the button.
    getCode_->node().Find("Text").Get<Text>().text =
        getCode_->interactable ? Tr("获取验证码") : Tr("{}秒", RoundToInt(secondsToWait_));
}

void FindPassword::GetCode_OnClick() {
    if (account_->text.empty()) return Tell("提示：请输入账号！");
    if (phone_->text.empty()) return Tell("提示：请输入手机号码！");
    // The length is tested as well, since the pattern alone could match part of a longer text.
    if (!Matches(*phone_, MainScenceStatics::reg_mobile) || CharacterCount(phone_->text) != kPhoneLength)
        return Tell(kWrongPhone);

    const Json reply = HttpApi::mobileValidCode(phone_->text, 1, account_->text);
    // A reply without a code field, as after a failed request, is told apart from a refusal by the
    // server.
    if (!reply["code"]) return Tell(kSystemError);
    if (reply["code"].Text() == "10001") return Tell(kWrongPhone);
    // Prefers the server's "msg", then its "message", then a fixed text.
    if (!IsSuccess(reply)) return Tell(reply["msg"].Text(reply["message"].Text("提示：验证码发送失败！")));
    Tell("提示：验证码已发送！");
    // The wait starts only after success, so a refused request can be repeated at once.
    secondsToWait_ = kResendSeconds;
    getCode_->interactable = false;
}

void FindPassword::Next1_OnClick() {
    if (code_->text.empty()) return Tell("提示：请填写验证码！");
    if (account_->text.empty()) return Tell("提示：请填写账号！");
    if (!Matches(*code_, MainScenceStatics::reg_num6)) return Tell("提示：验证码格式不正确！");
    // The code has only been checked for its form here; it goes to the server together with the
    // new password.
    ShowStep(1);
}

void FindPassword::Next2_OnClick() {
    if (password_->text.empty()) return Tell("提示：请输入新密码!");
    if (!HasPasswordLength(*password_)) return Tell(kWrongLength);
    if (confirmation_->text.empty()) return Tell("提示：请输入确认密码！");
    if (!HasPasswordLength(*confirmation_)) return Tell(kWrongLength);
    if (password_->text != confirmation_->text) return Tell("提示：两次密码输入不相同！");

    // Phone, code and account are read from the first step's fields, which are hidden by now but
    // keep their text.
    const Json reply = HttpApi::FindPassword(Json::Object({{"mobile", phone_->text},
                                                           {"code", code_->text},
                                                           {"userName", account_->text},
                                                           {"password", password_->text},
                                                           {"confirmPassword", confirmation_->text}}));
    if (!reply) return;  // the request has shown its own box
    if (!IsSuccess(reply)) return Tell(reply["msg"].Text(kSystemError));
    // Empties both fields, so the new password does not stay in the panel for its next opening.
    password_->text = confirmation_->text = "";
    ShowStep(2);
}

}  // namespace orvanta
