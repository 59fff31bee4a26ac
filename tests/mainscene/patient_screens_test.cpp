#include <future>

#include "core/deployment.h"
#include "core/gaze/eye_tracer.h"
#include "core/settings/edata.h"
#include "core/settings/setting.h"
#include "engine/audio/audio.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/platform/files.h"
#include "engine/platform/preferences.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/input_field.h"
#include "engine/ui/screen_space.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "mainscene/login/login.h"
#include "mainscene/main_scene.h"
#include "stereo/stereo_controller.h"
#include "tests/support/app_test.h"

namespace orvanta {
namespace {

class PatientScreens : public AppTest {
protected:
    /// Presses, and waits for what pops up.
    void Press(std::string_view control) {
        Tap(control);
        Step(0.5f);
    }

    // Empties the field first, as the tests fill the same field more than once and a second text
    // would otherwise join the first.
    void Fill(std::string_view field, std::string text) {
        FindControl(field).Get<InputField>().text.clear();
        Tap(field);
        Type(std::move(text));
    }

    void Choose(std::string_view list, const std::string& option) {
        Press(list);
        // Takes the first text in the whole scene that equals the option exactly, so a label
        // elsewhere with the same words could be tapped instead. The failure below is reached only
        // when nothing matches.
        for (const Text* text : World::FindAll<Text>())
            if (text->text == option) return Tap(text->node());
        FAIL() << option << " is not offered";
    }

    void Answer(const std::string& message) {
        EXPECT_TRUE(ShowsText(message)) << message;
        CloseBoxes();
    }

    // Goes from the language to the server and ends once the sign-in control is there. An
    // assertion that fails here leaves only this helper, not the calling test.
    void FinishGuide(const char* language) {
        Press(language);
        SaveShot("guide");
        Press("Language/Go");
        EXPECT_FALSE(FindControl("Asia"));
        Press("China");
        Press("Server/Go");
        ASSERT_TRUE(StepUntil([] { return static_cast<bool>(FindControl("SignIn")); }));
    }

    static Json Stored() { return Json::Parse(ReadFile(Edata::File()).value()); }
};

TEST_F(PatientScreens, SettingsTakeEffectAreStoredAndCanBeReset) {
    Deployment::globalEdition = true;
    Boot();
    FinishGuide("Chinese");
    Login();
    Press("Settings");
    // The tap lands on the slider's middle, hence the volume of 0.5 below.
    Tap("Music/Slider");
    EXPECT_NEAR(Audio::Playing().at(0).volume, 0.5, 0.02);
    Choose("Glasses/Choice", "右绿左红");
    Choose("Language/Choice", "English");
    Press("Sure");
    EXPECT_EQ(SteroController::modelType, 2);
    EXPECT_EQ(Stored()["rendermodel"].Text(), "2");
    EXPECT_EQ(Stored()["lang"].Text(), "en");
    EXPECT_NEAR(Stored()["Real_Sound_BG"].Float(), 0.5, 0.02);

    // Written past the settings screen, to show that the reset clears the preferences as well as
    // the stored settings.
    Preferences::SetInt("best", 5);
    Press("Settings");
    EXPECT_TRUE(ShowsText("Right green, left red"));
    EXPECT_TRUE(ShowsText("High"));  // the quality that the built-in settings name
    SaveShot("settings");
    Press("Reset");
    EXPECT_FALSE(Preferences::HasKey("best"));
    EXPECT_EQ(SteroController::modelType, 0);
    EXPECT_EQ(Stored()["Real_Sound_BG"].Text(), "0.7");
    // The reset brings the guide back, and only finishing it again leads to the login.
    FinishGuide("English");
    EXPECT_EQ(Stored()["init"].Text(), "yes");
    Login();
}

TEST_F(PatientScreens, TheDevelopersPanelSwitchesTheLogCleansItAndPicksTheServer) {
    Edata::SetData("AtlaType", "0");
    Login();
    Press("Settings");
    // The stored "0" shows as entry 1, the second in the list, so the stored number is not the
    // entry's index.
    EXPECT_EQ(FindControl("Quality/Choice").Get<Dropdown>().value, 1);
    Press("OpenSettingPanel");
    const Rect slider = ScreenRect(FindControl("Row6/Slider"));
    // Four units inside the right edge still hits the slider and moves it to its upper end; a tap
    // on its middle would not.
    Tap(Vec2{slider.max().x - 4, slider.center().y});
    EXPECT_EQ(Stored()["EnableLog"].Text(), "1");
    EXPECT_TRUE(ShowsText("已开启"));

    ASSERT_TRUE(WriteFileAtomically(DataFolder() / "lg.txt", "a line"));
    // The order matters: the first press removes the file just written, and the second finds none.
    for (const char* answer : {"已清理", "没有日志"}) {
        Press("CleanLog");
        EXPECT_TRUE(ShowsText(answer)) << answer;
        CloseBoxes();
    }
    EXPECT_FALSE(std::filesystem::exists(DataFolder() / "lg.txt"));
    Press("Server2");
    EXPECT_EQ(Setting::CurrentServerURL, Setting::URLServerChinaIP);
    Press("Server1");
    EXPECT_EQ(Setting::CurrentServerURL, Setting::URLServerChina);
    SaveShot("developer_panel");
    Press("SettingPanel/Close");
    EXPECT_TRUE(FindControl("OpenSettingPanel"));
}

TEST_F(PatientScreens, SettingsSurviveARestart) {
    Deployment::globalEdition = true;
    // The child process below shares no memory with this one afterwards, so the settings can come
    // across only through this folder.
    options.data = testing::TempDir() + "settings_" + std::to_string(getpid());
    const auto earlierRun = [this] {
        Boot();
        FinishGuide("Chinese");
        Login();
        Press("Settings");
        Tap("Music/Slider");
        Choose("Glasses/Choice", "右绿左红");
        Choose("Language/Choice", "English");
        Press("Sure");
        // Ends the child without destructors or exit handlers, so the settings must already be on
        // disk by now. Returning instead would fail the exit assertion.
        std::_Exit(0);
    };
    ASSERT_EXIT(earlierRun(), testing::ExitedWithCode(0), "");

    // No guide is walked through this time: the stored settings must lead straight to the login.
    Boot();
    Setting::CurrentServerURL = server().url();  // The stored one was the earlier run's stand-in.
    Login();
    EXPECT_TRUE(ShowsText("Start training"));
    EXPECT_EQ(SteroController::modelType, 2);
    EXPECT_NEAR(Audio::Playing().at(0).volume, 0.5, 0.02);
    // Found through its argument's type, a std::filesystem path.
    remove_all(DataFolder());
}

TEST_F(PatientScreens, TheClientEditionOffersOnePairOfGlassesAndNoCheckRecords) {
    Deployment::vkdEdition = true;
    Login();
    Press("Settings");
    EXPECT_TRUE(ShowsText("红蓝眼镜（右蓝）"));
    EXPECT_FALSE(FindControl("Language/Choice"));
    Press("Sure");
    Press("Face");
    EXPECT_TRUE(FindControl("Tabs/Version"));
    EXPECT_FALSE(FindControl("Tabs/CheckRecord"));
}

TEST_F(PatientScreens, TheAgreementsAnswerReachesTheLoginForm) {
    UseEnglish();
    Boot();
    // Agreeing comes first, so that the second pass shows a refusal taking an earlier consent
    // back.
    for (bool agreed : {true, false}) {
        Press("Licences/PrivacyPolicy");
        EXPECT_TRUE(ShowsText("Sent to your clinic's server"));
        SaveShot("agreement");
        Press(agreed ? "YES" : "NO");
        // The qualified name is needed because Login alone means the fixture's method here.
        EXPECT_EQ(The<orvanta::Login>().LicencesToggle->isOn, agreed);
        EXPECT_EQ(Preferences::GetString("IsAgreeLicense"), agreed ? "true" : "false");
    }
}

TEST_F(PatientScreens, ARecoveredPasswordLogsInAndStaysOutOfTheLog) {
    // Static, because the listener captures nothing and stays registered when the test body ends.
    static std::string log;
    Log::Listen([](Log::Level, std::string_view line) { log += line; });
    // Declared before the clinic, whose callback refers to it, and so destroyed after it. A
    // promise takes one value only: a second logged line would throw.
    std::promise<std::string> message;
    const StandInServer clinic({.log = [&message](const std::string& line) { message.set_value(line); }});
    options.server = clinic.url();
    Boot();
    Press("ForgotPassword");
    Fill("zhanghao", "demo");
    // Ten digits, which are refused; the eleven further down are accepted.
    Fill("Phone", "1380000000");
    Press("GetCode");
    Answer("提示：请输入正确的手机号码！");
    Fill("Phone", "13800000001");
    Press("GetCode");
    Answer("提示：验证码已发送！");
    EXPECT_FALSE(FindControl("GetCode"));
    SaveShot("recovery");

    Fill("InputCode", "12a456");
    Press("Next1");
    Answer("提示：验证码格式不正确！");
    // The code is the last word of the line that the clinic logged. The wait ends only when that
    // line has come.
    Fill("InputCode", Split(message.get_future().get(), " ").back());
    Press("Next1");
    Fill("NewPassword", "fresh-secret");
    // Both passwords end in "-secret", so the one search of the log at the end covers them both.
    Fill("ConfirmPassword", "other-secret");
    Press("Next2");
    Answer("提示：两次密码输入不相同！");
    Fill("ConfirmPassword", "fresh-secret");
    Press("Next2");
    Press("Done");

    Driver::Login("demo", "fresh-secret");
    EXPECT_EQ(MainScene::toState, MainScene::kLobby);
    EXPECT_FALSE(Contains(log, "-secret"));
}

TEST_F(PatientScreens, TrainingRecordsComeInPagesOfTwelve) {
    UseEnglish();
    const Json record =
        Json::Object({{"type", "Stereopsis"}, {"gameName", "a game"}, {"loginTime", "2026-01-02 03:04:05"}});
    // A total of 25 at twelve a page makes three pages: 12, 12 and 1. The reply holds the same
    // single record whichever page is asked for.
    const Json content = Json::Object({{"total", 25}, {"data", Json::Array().Append(record)}});
    server().SetReply("gameRecord", {.body = Json::Object({{"content", content}}).Dump()});
    Login();
    Press("Face");
    Press("Tabs/TrainingRecords");
    for (int i = 0; i < 3; ++i) Press("DownPage");
    EXPECT_THAT(Texts(), testing::IsSupersetOf({"3/3", "25", "a game"}));
    // Opening the tab asks once and the first two presses once each; the third press, on the last
    // page, asks for nothing.
    EXPECT_EQ(server().RequestsTo("gameRecord").size(), 3u);
    Press("Tabs/Version");
    EXPECT_TRUE(ShowsText(StandInServer::DefaultSeed()["release"]["version"].Text()));
    SaveShot("version");
}

TEST_F(PatientScreens, ACheckRecordOpensItsReport) {
    UseEnglish();
    Login();
    Press("Face");
    Press("Tabs/CheckRecord");
    SaveShot("check_records");
    Press("Row/Time");
    EXPECT_TRUE(ShowsText("A demonstration report"));
    Press("CheckReport/Panel/Close");

    // Changed after the first report was closed, so the second opening passes only if it asks the
    // server again. Each eye has six values, one for each entry of the standard list.
    server().SetReply("checkRecordReport", {.body = R"({"visionResult": {"standardList": [1.5, 3, 6, 9, 12, 15],
        "left": [40, 90, 120, 80, 40, 20], "right": [60, 120, 200, 140, 70, 30]}, "fusionResult": {"fk_2": "4.5°"}})"});
    Press("Row/Time");
    EXPECT_TRUE(ShowsText("4.5°") && !ShowsText("A demonstration report"));
    EXPECT_TRUE(World::Find("Curves/Graph/Graph"));
    SaveShot("check_report");
}

TEST_F(PatientScreens, AGazeThatDwellsPressesAButtonAndAGlanceDoesNot) {
    Login();
    const Vec2 button = ScreenPointOf(FindControl("Settings"));
    QZEyeTracer::Report(button);
    // A glance of three frames, then a look elsewhere for half a second, in which a press that was
    // still pending would show.
    StepFrames(3);
    QZEyeTracer::Report({900, 700});
    Step(0.5f);
    EXPECT_FALSE(FindControl("Sure"));
    QZEyeTracer::Report(button);
    // One report is enough: the gaze counts as resting on the button while the time passes.
    Step(0.6f);
    EXPECT_TRUE(FindControl("Sure"));
}

}  // namespace
}  // namespace orvanta
