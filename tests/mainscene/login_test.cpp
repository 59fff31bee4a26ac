#include "core/deployment.h"
#include "core/settings/edata.h"
#include "core/settings/setting.h"
#include "engine/base/log.h"
#include "engine/platform/files.h"
#include "engine/platform/md5.h"
#include "engine/platform/preferences.h"
#include "engine/ui/input_field.h"
#include "mainscene/login/login_form.h"
#include "tests/mainscene/main_screen_fixture.h"

namespace orvanta {
namespace {

using testing::HasSubstr;
using testing::Not;

constexpr char kLoginPath[] = "login_20240220";

using LoginScreen = MainScreenTest;

TEST_F(LoginScreen, SendsOnlyASoundForm) {
    Boot();
    // The first five forms are refused before anything is sent; the last two are sound and reach
    // the server. The Chinese password has 5 characters but 15 bytes in UTF-8, so its refusal
    // shows that the length is counted in characters.
    const struct {
        std::string account, password, box;
    } cases[] = {{"", "", "请输入账号"},
                 {std::string(16, 'a'), "123456", "账号长度必须在15位以内"},
                 {"demo", "", "请输入密码"},
                 {"demo", "密码密码密", "密码长度在6到15位"},
                 {"demo", std::string(16, 'p'), "密码长度在6到15位"},
                 {std::string(15, 'a'), "123456", "警告:账号或密码错误"},
                 {" demo ", std::string(15, 'p'), "警告:账号或密码错误"}};
    for (const auto& [account, password, box] : cases) {
        Driver::Login(account, password);
        EXPECT_EQ(BoxText(), box) << account << " / " << password;
    }

    const auto sent = server().RequestsTo(kLoginPath);
    ASSERT_EQ(sent.size(), 2u);
    // The second request is the last case: the spaces round the account are gone, and the password
    // travels as its MD5 digest.
    const Json body = sent[1].json();
    EXPECT_EQ(body["email"].Text(), "demo");
    EXPECT_EQ(body["password"].Text(), Md5Hex(std::string(15, 'p')));
    // This field holds JSON packed into a string, so it has to be parsed a second time.
    EXPECT_EQ(Json::Parse(body["sysInfo"].Text())["userID"].Text(), "demo");
    EXPECT_FALSE(sent[1].headers.contains("authorization"));
}

TEST_F(LoginScreen, EveryRefusalLeavesTheFormReadyForAnotherTry) {
    Boot();
    // Wraps the content in a successful reply. The code is a number here, while the lobby's canned
    // login sends it as text; both forms must be understood.
    const auto accepted = [](const std::string& content) { return R"({"code":10000,"content":{)" + content + "}}"; };
    // The first four replies each pass one more check than the one before: account enabled, case
    // present, plan present, and finally flags that are all right with no data behind them.
    const std::pair<StandInServer::CannedReply, const char*> cases[] = {
        {{accepted(R"("available":"0","haveCaseInfo":0)")}, "账号已停用"},
        {{accepted(R"("available":"1","haveCaseInfo":0,"haveTreatPlan":0)")}, "没有病例"},
        {{accepted(R"("available":"1","haveCaseInfo":1,"haveTreatPlan":0)")}, "没有训练方案"},
        {{accepted(R"("available":"1","haveCaseInfo":1,"haveTreatPlan":1)")}, "数据有误"},
        {{"<html>"}, "数据有误"},
        {{"", 500}, "ProtocolError"}};
    for (const auto& [reply, box] : cases) {
        server().SetReply(kLoginPath, reply);
        Driver::Login();
        EXPECT_THAT(BoxText(), HasSubstr(box));
        EXPECT_EQ(MainScene::toState, MainScene::kLogin);
    }
    // With the server's own answers back, the same form must get through without a restart.
    server().ClearReplies();
    Login();
    EXPECT_TRUE(FindControl("GoTrain"));
}

TEST_F(LoginScreen, AsksForTheAgreementAndGoesOnByKeyboardAndGamepad) {
    Boot();
    Step(0.1f);
    // Nothing is tapped first, so the account field must already have the focus, and Tab must lead
    // on to the password.
    Type("demo");
    PressKey(Key::Tab);
    Type(server().accounts().front().password);
    Pad(kA);
    EXPECT_THAT(BoxText(), HasSubstr("用户服务协议"));
    EXPECT_THAT(server().RequestsTo(kLoginPath), testing::IsEmpty());
    // The first press only brought up the agreement, with nothing sent; this one accepts it and
    // carries the login through.
    Pad(kA);
    Settle();
    EXPECT_EQ(MainScene::toState, MainScene::kLobby);
}

TEST_F(LoginScreen, RemembersThePasswordOutsideTheDataFolderAndTheLog) {
    static std::string written;
    Log::Listen([](Log::Level, std::string_view line) { written += line; });
    const std::string password = server().accounts().front().password;
    Boot();
    Tap("Remember");
    Login();
    Tap("Logout");
    EXPECT_EQ(The<LoginForm>().accountInput->text, "demo");
    EXPECT_EQ(The<LoginForm>().passwordInput->text, password);
    // The field holds the password, yet the screen must not show it until ShowPassword is tapped.
    EXPECT_FALSE(ShowsText(password));
    Tap("ShowPassword");
    EXPECT_TRUE(ShowsText(password));

    // Writes the preferences out now, so that the search below covers them.
    Preferences::Save();
    for (const auto& entry : std::filesystem::recursive_directory_iterator(DataFolder()))
        if (entry.is_regular_file()) written += ReadFile(entry).value_or("");
    // Finding this key proves that the search read the stored login; without it the two checks
    // below could pass on an empty text.
    EXPECT_THAT(written, HasSubstr("ORVAccount"));
    EXPECT_THAT(written, Not(HasSubstr(password)));
    EXPECT_THAT(written, Not(HasSubstr(Md5Hex(password))));

    Tap("Remember");
    Login();
    Tap("Logout");
    // Joining both texts checks in one comparison that neither field was filled in.
    EXPECT_EQ(The<LoginForm>().accountInput->text + The<LoginForm>().passwordInput->text, "");
}

TEST_F(LoginScreen, ChoosesAmongTheDeploymentsServers) {
    Deployment::Parse(R"({"serverIpUrl": "http://127.0.0.1:3/api/", "servers": [
        {"name": "North", "url": "http://127.0.0.1:1/api/"}, {"name": "South", "url": "http://127.0.0.1:2/api/"}]})");
    // The index counts from 0, so 1 selects the second server. It is stored before the boot, which
    // is when it is read.
    Edata::SetData("ServerIndex", "1");
    Boot();
    EXPECT_EQ(Setting::CurrentServerURL, "http://127.0.0.1:2/api/");

    // An index past the end of the list falls back to the first server listed, not to the separate
    // serverIpUrl. The main scene is reloaded to make the choice again.
    Edata::SetData("ServerIndex", "7");
    SceneManager::reload_main();
    Settle();
    EXPECT_EQ(Setting::CurrentServerURL, "http://127.0.0.1:1/api/");

    for (int click = 0; click < 4; ++click) Tap("ServerSwitch");
    EXPECT_EQ(BoxText(), "USE IP REQUEST!");
    EXPECT_EQ(Setting::CurrentServerURL, Setting::URLServerChinaIP);
}

}  // namespace
}  // namespace orvanta
