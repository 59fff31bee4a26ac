/*
 * Carries a test from startup through login into a scene and out again, on top of `Driver`'s
 * verbs. `Enter` calls `Boot` and `Login` as needed, so the `Use` functions, which change the
 * settings, server, arguments or asset folder, have to come before it. A step that does not arrive
 * throws `DriveError`, while wrong results are reported as ordinary test failures.
 */
#include "core/localisation/tips_controller.h"
#include "core/settings/edata.h"
#include "core/startup/loading.h"
#include "engine/assets/bundle.h"
#include "engine/base/log.h"
#include "engine/platform/files.h"
#include "mainscene/frame/ui_frame.h"
#include "tests/support/app_test.h"
#include "treatment/qz_controller.h"
#include "treatment/training_clock.h"
#include "treatment/treat_manager.h"

namespace orvanta {
namespace {

[[noreturn]] void Fail(std::string_view problem) {
    throw DriveError(fmt::format("{}. On screen: {}", problem, fmt::join(Driver::Texts(), " | ")));
}

int FirstStageOf(const std::string& scene) {
    for (const Driver::ListedScene& listed : Driver::Scenes())
        if (listed.name == scene) return listed.stages.front();
    throw DriveError("No stage lists the scene " + scene);
}

}  // namespace

AppTest::AppTest() { Log::SetConsoleLevel(Log::Level::Warning); }

void AppTest::TearDown() {
    // Cleared first, so that faults logged while the world is taken down are counted too.
    World::Clear();
    EXPECT_THAT(Log::TakeFaults(), testing::IsEmpty());
    for (const std::string& text : TipsController::TakeUntranslated()) ADD_FAILURE() << "No English for: " << text;
}

void AppTest::UseEnglish() { Edata::SetData("lang", "en"); }

void AppTest::UseOfflineEdition() { server().SetEdition("QZ-1B"); }

void AppTest::UseCheckOnlyMode() { options.arguments.push_back(server().CheckLink()); }

std::filesystem::path AppTest::UseCopyOfBundles() {
    const auto copy = DataFolder() / "bundles";
    std::filesystem::create_directories(copy);
    for (const auto& bundle : std::filesystem::directory_iterator(AssetFolder() / "bundles"))
        std::filesystem::create_symlink(bundle, copy / bundle.path().filename());
    // Comes after the loop, which needs `AssetFolder()` to name the original bundles; switched
    // earlier, the loop would list the copy itself.
    SetAssetFolder(DataFolder());
    return copy;
}

void AppTest::Login(const std::string& account) {
    if (!booted()) Boot();
    for (const StandInServer::Account& known : server().accounts())
        if (known.name == account) Driver::Login(known.name, known.password);
    if (!TreatManager::IsLogin) Fail("Could not log in as " + account);
}

void AppTest::Enter(const std::string& scene, std::optional<int> stage) {
    if (!booted()) Boot();
    if (Loading::softWareType == SoftwareType::Online && !TreatManager::IsLogin) Login();
    // The optional is tested, not its number, so stage 0 counts as chosen.
    Driver::Enter(scene, stage ? *stage : FirstStageOf(scene));
    if (SceneName() == "mainscene") Fail("Could not enter " + scene);
    StepFrames();
}

void AppTest::Leave() {
    The<UIFrame>().OnBtnQuitClick();
    Settle();
}

int AppTest::Score() { return TreatManager::LastGameScore; }

bool AppTest::ClockRuns() { return FilePath::IsPLAY; }

void AppTest::PressLevelButton() { Tap(QZController::UI->levelCompletePanel.Find("Panel/Button")); }

void AppTest::ExpectTheEnd(std::string_view title, const std::string& shot, int score) {
    EXPECT_TRUE(ShowsText(title)) << "the game-over card says \"" << title << '"';
    EXPECT_FALSE(ClockRuns()) << "the training clock stops at the end";
    SaveShot(shot);
    // The shot comes before this because leaving takes the card away, and the records are read
    // after it because `Leave` waits for the uploads.
    Leave();
    const std::vector<Json> records = server().GameRecords();
    ASSERT_FALSE(records.empty()) << "the game's record reaches the server";
    EXPECT_EQ(records.at(0)["score"].Int(), score);
}

void AppTest::SaveShot(const std::string& name) {
    // The cases of a parameterised test run side by side, and each keeps its own picture.
    const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
    const std::string_view testName = test.name();
    const std::string_view parameter = testName.substr(testName.rfind('/') + 1);
    // In a case `Ends/frog`, `end` becomes `end_frog`, while `end_frog` stays as it is. Outside
    // parameterised tests `value_param()` is null, and the name is kept.
    const bool ownName = !test.value_param() || name.ends_with(parameter);
    const std::string file = ownName ? name : fmt::format("{}_{}", name, parameter);
    const auto folder = ProgramFolder().parent_path() / "shots";
    std::filesystem::create_directories(folder);
    WriteShot(folder / (file + ".png"));
}

}  // namespace orvanta
