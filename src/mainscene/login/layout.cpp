/*
 * Builds the login screen and connects its controls to the components that act on them. BuildLogin
 * adds Login and LoginForm first, then the helpers create the widgets and store them in those
 * components' fields. Form must run before the reset link and LoginKey are set up, since both use
 * controls it creates. Login and LoginForm share one agreement toggle, and the listeners hold
 * references to components on the same screen.
 */
#include "core/look/widgets.h"
#include "mainscene/brand.h"
#include "mainscene/legal/agreement.h"
#include "mainscene/login/find_password.h"
#include "mainscene/login/login.h"
#include "mainscene/login/login_form.h"

namespace orvanta {
namespace {

using namespace widgets;

// Stores the brand nodes in Login, whose OnCreated decides which of them are visible.
void Logos(Node root, Login& login) {
    login.LogoORVLeftUp = Picture(root, "Emblem", "ui/logo", {36, -30, 100, 100, anchor::kTopLeft}).node();

    Node stage = Group(root, "Welcome", {-440, 0, 800, 900});
    const TextStyle heading{.size = 132, .color = palette::kWhite, .outline = palette::kOrange};
    const TextStyle subheading{.size = 60, .color = palette::kWhite, .outline = palette::kInk};
    login.LogoORVCenter = Label(stage, "Brand", brand::kMaker, {0, 330, 800, 200}, heading).node();
    login.LogoCenter1 = Label(stage, "Product", "视觉训练乐园", {0, 190, 760, 96}, subheading).node();
    // Stands in for the brand and product headings when Login::OnCreated finds the version without
    // a logo.
    login.LogoCenter2 = Label(stage, "PlainProduct", "视觉训练系统", {0, 220, 760, 96}, subheading).node();

    Pill(stage, "Shadow", {0, -412, 300, 44}, palette::kNight.WithAlpha(0.12f));
    Floats(Picture(stage, "Owl", "ui/owl", {0, -150, 480, 520}).node(), 8);
}

// Must run before Form copies LicencesToggle into LoginForm.
void AgreementRow(Node panel, Login& login) {
    Node row = login.Licences = Box(panel, "Licences", {0, 44, 680, 150, anchor::kBottom}, palette::kSand).node();
    login.LicencesToggle = CheckBox(row, "Agree", "我已阅读并同意", {24, -4, 630, 80, anchor::kTopLeft});
    login.LicencesToggle->onValueChanged.Add([&login](bool) { login.OnLicencesToggleChange(); });

    // Plain function pointers suffice here, because the AgreeLicense methods are static and need
    // no object.
    constexpr struct {
        const char *name, *text;
        float width;
        void (*open)();
    } kLinks[] = {{"UserAgreement", "《用户服务协议》", 190, AgreeLicense::ShowLicense},
                  {"PrivacyPolicy", "《隐私政策》", 156, AgreeLicense::ShowPrivacyPolicy},
                  {"ServiceKits", "《SDK目录》", 130, AgreeLicense::ShowSDK},
                  {"ProductLabel", "《产品标签》", 156, AgreeLicense::ShowProductLable}};
    // Places the links from left to right by their widths, 6 apart: they start at 14, 210, 372 and
    // 508, and the last ends at 664 in a row 680 wide. A longer text needs a new width, and the
    // sum must still fit.
    float x = 14;
    for (const auto& [name, text, width, open] : kLinks) {
        Link(row, name, text, {x, 6, width, 62, anchor::kBottomLeft}, open,
             {.size = 22, .color = palette::Darker(palette::kBlue, 0.25f)});
        x += width + 6;
    }
}

void Form(Node panel, LoginForm& form, Login& login) {
    Title(panel, "欢迎回来");
    form.accountInput = Field(panel, "Account", "请输入账号", {0, -104, 660, 100, anchor::kTop}, "icons/user");
    form.passwordInput = Field(panel, "Password", "请输入密码", {0, -224, 660, 100, anchor::kTop}, "icons/lock");
    // Submitting the password field does the same as the sign-in button.
    form.passwordInput->onSubmit.Add([&form](const std::string&) { form.OnLoginClick(); });

    form.RememberPassword = CheckBox(panel, "Remember", "记住密码", {-178, -334, 300, 90, anchor::kTop});
    form.ShowPassword = CheckBox(panel, "ShowPassword", "显示密码", {170, -334, 320, 90, anchor::kTop});
    form.ShowPassword->onValueChanged.Add([&form](bool) { form.OnToggleClickShowPassword(); });

    form.signIn =
        TextButton(panel, "SignIn", "登录", {0, -436, 660, 124, anchor::kTop}, [&form] { form.OnLoginClick(); });
    // Gets no action yet, since the panel it opens is built later, in BuildLogin.
    login.ForgetPasssword = Link(panel, "ForgotPassword", "忘记密码？", {0, -562, 360, 70, anchor::kTop}).node();
    AgreementRow(panel, login);
    form.LicencesToggle = login.LicencesToggle;
}

void ServerControls(Node root, Login& login) {
    auto& choice = Choice(root, "Server", {}, {130, 30, 400, 90, anchor::kBottomLeft});
    // DropdownServer sits on the dropdown's own node, because it finds the dropdown through
    // node().
    auto& servers = choice.node().Add<DropdownServer>();
    choice.onValueChanged.Add([&servers](int) { servers.OnServerSettingChange(); });

    // An invisible area in the bottom left corner that passes its clicks to Login, which switches
    // between server addresses after several of them.
    Node hidden = Group(root, "ServerSwitch", {0, 0, 110, 110, anchor::kBottomLeft});
    hidden.With<Image>(nullptr, colors::kClear).Add<Button>().onClick.Add([&login] { login.LogEnableButtonClick(); });
}

}  // namespace

// Returns the form to the caller, while Login and LoginKey are reached through the root.
// Login::OnCreated uses the logo, link and agreement fields, so each must be assigned before it
// runs.
LoginForm& BuildLogin(Node root, MainScene& scene) {
    auto& login = root.Add<Login>();
    auto& form = root.Add<LoginForm>();
    form.mainScene = scene;

    Backdrop(root, "backdrops/meadow");
    Logos(root, login);
    Form(Panel(root, "Form", {420, -30, 780, 840}), form, login);
    ServerControls(root, login);
    IconButton(root, "Quit", "icons/power", {-28, -22, 104, 104, anchor::kTopRight}, MainScene::OnQuitClick,
               palette::kRed);

    // Builds the hidden panel once and keeps its node in the listener, so later clicks show the
    // same panel again.
    login.ForgetPasssword.Get<Button>().onClick.Add([panel = FindPassword::Build(root)] { panel.Show(); });

    auto& keys = root.Add<LoginKey>();
    // LoginKey moves the focus between these two fields, so both must be set before it starts.
    keys.tbxAcc = form.accountInput;
    keys.tbxPwd = form.passwordInput;
    return form;
}

}  // namespace orvanta
