/*
 * Checks how one user's progress reports of a day are ordered, kept, answered and laid over the
 * server's plan. A report goes in through Keep, is listed by Waiting until Settle records an
 * answer, and goes on raising the plan after that. The fixture gives each test a data folder of
 * its own and sets the global account and finish count, on which it depends whose report, and of
 * which training, counts. The last test writes the kept file by hand and changes folders so that
 * it is read anew.
 */
#include "core/server/todays_progress.h"

#include <gtest/gtest.h>

#include "core/server/account_info.h"
#include "core/server/game_param.h"
#include "engine/platform/files.h"
#include "engine/scene/time.h"

namespace orvanta {
namespace {

namespace fs = std::filesystem;
using Plan = TreatManager::TreatPlan;
using Standing = TodaysProgress::Standing;

TEST(ProjectProgress, TheFurtherIsTheOneOfWhichMoreWasTrained) {
    using P = ProjectProgress;
    // Infinity stands for a module not yet begun: any finite number of seconds left is less, so
    // any begun module of the same eye is further.
    constexpr float kFresh = std::numeric_limits<float>::infinity();
    struct Case {
        P a, b;
        bool aIsFurther;
    };
    // Each progress reads as completed, eyes done, seconds left. The second row, with equal sides,
    // pins that the comparison is strict.
    const Case cases[] = {
        {{false, 0, 3570}, {false, 0, 3580}, true},
        {{false, 0, 3580}, {false, 0, 3580}, false},
        {{false, 0, 3590}, {false, 0, 3580}, false},
        // A completion is never undone by time left, nor the right eye's end by the left eye's fresh module.
        {{true, 0, 0}, {false, 0, 37}, true},
        {{false, 0, 37}, {true, 0, 0}, false},
        {{false, 1, kFresh}, {false, 0, 30}, true},
        {{false, 1, 50}, {false, 1, kFresh}, true},
        {{true, 2, 0}, {false, 1, 10}, true},
    };
    // The values are printed with a failure because the loop's line number alone would not tell
    // which row failed.
    for (const Case& each : cases)
        EXPECT_EQ(each.a.IsFurtherThan(each.b), each.aIsFurther)
            << each.a.completed << each.a.eyeCompletedStatus << " " << each.a.secondsLeft << " against "
            << each.b.completed << each.b.eyeCompletedStatus << " " << each.b.secondsLeft;
}

TEST(ProjectProgress, AModuleNotYetBegunHasAllOfItsTimeLeft) {
    // No seconds left without completion means that nothing has been trained, not that the module
    // is over.
    const Json fresh = Json::Object({{"projectId", 2}, {"treatTime", 0}, {"completed", false}});
    // Half a second of a 600 s module is enough: 599.5 left is less than the infinity that a fresh
    // report gets.
    EXPECT_TRUE(ProjectProgress::OfReport(Json::Object({{"projectId", 2}, {"treatTime", 599.5f}}))
                    .IsFurtherThan(ProjectProgress::OfReport(fresh)));
    // A fresh report and a fresh plan both come to infinity, so neither is further, although only
    // the plan knows the 600 s.
    Plan plan{.DurationTime = 600, .treatTime = 0};
    EXPECT_FALSE(ProjectProgress::OfReport(fresh).IsFurtherThan(ProjectProgress::OfPlan(plan)));
    // With completion the same 0 is taken as it stands and no longer turned into infinity.
    plan.completed = true;
    EXPECT_EQ(ProjectProgress::OfPlan(plan).secondsLeft, 0);
}

/// A user of its own, in a data folder of its own.
class TodaysProgressTest : public testing::Test {
protected:
    TodaysProgressTest() {
        // mkdtemp writes the name it chose over the six X's, so the pattern has to be a string
        // that can be changed.
        std::string pattern = fs::temp_directory_path() / "orvanta-progress-XXXXXX";
        if (!mkdtemp(pattern.data())) throw std::runtime_error("Cannot make the folder " + pattern);
        SetDataFolder(folder_ = pattern);
        // The hand-written entries of the last test carry this id and account; change them
        // together.
        AccountInfo::id = 7;
        AccountInfo::Account = "demo";
        // The count is global and one test raises it, so it is put back before each test.
        GameParam::todayFinishCount = 0;
    }
    // With the error code, a folder that cannot be removed does not throw out of the destructor.
    ~TodaysProgressTest() override {
        std::error_code ignored;
        fs::remove_all(folder_, ignored);
    }

    // `left` is the seconds still to train, so a smaller number means more progress.
    static Json Report(int project, float left, bool completed = false, int eyes = 0) {
        return Json::Object(
            {{"projectId", project}, {"treatTime", left}, {"completed", completed}, {"eyeCompletedStatus", eyes}});
    }
    static Plan Item(int project, int duration, int left) {
        return {.Projectid = project, .DurationTime = duration, .treatTime = left};
    }
    /// The server's plan with the account laid over it.
    static std::vector<Plan> Shown(std::vector<Plan> serverPlan) {
        // Reconcile has to see the server's own figures; after LayOver the plan would already
        // carry those of the reports. The plan is taken by value, so the caller's stays as it was.
        TodaysProgress::Reconcile(serverPlan);
        TodaysProgress::LayOver(serverPlan);
        return serverPlan;
    }

    fs::path folder_;
};

TEST_F(TodaysProgressTest, AReportTheServerAnsweredStaysLaidOverAndIsNotSentAgain) {
    // Each answer gets a project of its own, so that what the first pass keeps cannot affect the
    // second.
    for (const auto& [project, standing] : {std::pair{4, Standing::Taken}, std::pair{5, Standing::Refused}}) {
        const Json report = Report(project, 3580);
        TodaysProgress::Keep(report);
        TodaysProgress::Settle(report, standing);
        // Both answers end the waiting, a refusal as well as an acceptance.
        EXPECT_TRUE(TodaysProgress::Waiting().empty());
        // The plan that stays is the one from before the round.
        EXPECT_EQ(Shown({Item(project, 3600, 0)})[0].treatTime, 3580);
        // A later report of the project waits again; an earlier one is no news.
        TodaysProgress::Keep(Report(project, 3590));
        // 3590 s left is less trained than the 3580 already answered, so nothing new is there to
        // send.
        EXPECT_TRUE(TodaysProgress::Waiting().empty());
        TodaysProgress::Keep(Report(project, 3570));
        EXPECT_EQ(TodaysProgress::Waiting().size(), 1u);
        // Settled so that the next pass begins with nothing waiting.
        TodaysProgress::Settle(Report(project, 3570), Standing::Taken);
    }
}

TEST_F(TodaysProgressTest, AWaitingReportGivesWayToAPlanThatKnowsBetter) {
    // Three ways to lose against the plan: 3580 s left against 1000, 500 left against a
    // completion, and 3580 left in a module that now lasts only 1800. The third plan is fresh, so
    // by order of progress alone the report would win; it goes because it has more left than the
    // whole module.
    TodaysProgress::Keep(Report(4, 3580));
    TodaysProgress::Keep(Report(3, 500));
    TodaysProgress::Keep(Report(2, 3580));
    // Trained further elsewhere, completed at the clinic, and shortened there.
    const std::vector<Plan> shown =
        Shown({Item(4, 3600, 1000), {.Projectid = 3, .DurationTime = 600, .completed = true}, Item(2, 1800, 0)});
    // The message is evaluated only on failure, when there is a first report to index.
    EXPECT_TRUE(TodaysProgress::Waiting().empty()) << TodaysProgress::Waiting()[0].Dump();
    EXPECT_EQ(shown[0].treatTime, 1000);
    EXPECT_TRUE(shown[1].completed);
    // The shortened module stays unbegun instead of taking over 3580.
    EXPECT_EQ(shown[2].treatTime, 0);
}

TEST_F(TodaysProgressTest, TheReportsOfTheDaysFirstTrainingHaveNoPlaceInItsSecond) {
    // One report of the first training is answered and one still waits, so both kinds are tried
    // against the second.
    TodaysProgress::Keep(Report(4, 0, true));
    TodaysProgress::Settle(Report(4, 0, true), Standing::Taken);
    TodaysProgress::Keep(Report(5, 30));
    // The next login: the server counts the first training finished and hands the plan out afresh.
    GameParam::todayFinishCount = 1;
    // Both projects come back fresh at 300 s. The old completion and the old 30 s left would each
    // be further than that, so only telling the trainings apart keeps them out.
    const std::vector<Plan> shown = Shown({Item(4, 300, 0), Item(5, 300, 0)});
    EXPECT_FALSE(shown[0].completed);
    EXPECT_EQ(shown[1].treatTime, 0);
    EXPECT_TRUE(TodaysProgress::Waiting().empty());

    // A report made during the second training counts for it at once: 200 s left is laid over the
    // fresh 300.
    TodaysProgress::Keep(Report(4, 200));
    EXPECT_EQ(Shown({Item(4, 300, 0)})[0].treatTime, 200);
    // A login that finds the first training still open, its last report not yet in, sends that report.
    GameParam::todayFinishCount = 0;
    // The report of project 5 was held back, not deleted, and returns with the count. Project 4 is
    // absent: its completion was answered, and its 200 s belong to the second training.
    ASSERT_EQ(TodaysProgress::Waiting().size(), 1u);
    EXPECT_EQ(TodaysProgress::Waiting()[0], Report(5, 30));
}

TEST_F(TodaysProgressTest, TheProjectOfTheRoundGoesLast) {
    // Kept in the order 2, 4, 5; naming 4 moves it to the end and leaves the others in their
    // order.
    for (const int project : {2, 4, 5}) TodaysProgress::Keep(Report(project, 100));
    std::vector<int> order;
    for (const Json& report : TodaysProgress::Waiting(4)) order.push_back(report["projectId"].Int());
    EXPECT_EQ(order, (std::vector{2, 5, 4}));
}

TEST_F(TodaysProgressTest, AKeptReportThatNoRunOfOursWroteIsDropped) {
    // The entries are of today, so that the damage alone can be the reason for dropping one.
    const std::string today = Time::Now().Format("%Y-%m-%d");
    // In the format, the doubled braces are literal ones and each {} is filled in. `more` takes
    // the place of the user id field, which lets a row damage that field or add others after it.
    const auto entry = [&today](std::string_view report, std::string_view more = R"("userId":7)") {
        return fmt::format(R"({{{},"account":"demo","day":"{}","report":{}}})", more, today, report);
    };
    // Its entry names neither a standing nor a training, so it also shows that both may be absent.
    const std::string good = R"({"projectId":4,"treatTime":3580,"completed":false,"eyeCompletedStatus":0})";
    // Each row spoils one field and leaves the others well formed, so a failure points at the
    // check for that field.
    const std::pair<const char*, std::string> damaged[] = {
        {"a week left", entry(R"({"projectId":4,"treatTime":99999,"completed":false,"eyeCompletedStatus":0})")},
        {"far too long", entry(R"({"projectId":4,"treatTime":1e30,"completed":false,"eyeCompletedStatus":0})")},
        {"less than none", entry(R"({"projectId":4,"treatTime":-1,"completed":false,"eyeCompletedStatus":0})")},
        {"seconds as text", entry(R"({"projectId":4,"treatTime":"30","completed":false,"eyeCompletedStatus":0})")},
        {"no eye of ours", entry(R"({"projectId":4,"treatTime":30,"completed":false,"eyeCompletedStatus":7})")},
        {"an eye before the first",
         entry(R"({"projectId":4,"treatTime":30,"completed":false,"eyeCompletedStatus":-3})")},
        {"the eye as text", entry(R"({"projectId":4,"treatTime":30,"completed":false,"eyeCompletedStatus":"1"})")},
        {"the project as text", entry(R"({"projectId":"4","treatTime":30,"completed":false,"eyeCompletedStatus":0})")},
        {"a part of a project", entry(R"({"projectId":4.7,"treatTime":30,"completed":false,"eyeCompletedStatus":0})")},
        {"no such project", entry(R"({"projectId":6,"treatTime":30,"completed":false,"eyeCompletedStatus":0})")},
        {"completion as text", entry(R"({"projectId":4,"treatTime":30,"completed":"no","eyeCompletedStatus":0})")},
        {"the user as text", entry(good, R"("userId":"7")")},
        {"no such standing", entry(good, R"("userId":7,"standing":"lost")")},
        {"no such training", entry(good, R"("userId":7,"training":0)")},
        {"the training as text", entry(good, R"("userId":7,"training":"1")")},
    };
    for (const auto& [name, text] : damaged) {
        // A new folder for each row, so that the reports kept from the row before do not answer
        // for this one.
        SetDataFolder(folder_ / name);
        // The damaged entry comes first: reading has to go on past it to reach the good one.
        ASSERT_TRUE(WriteFileAtomically(DataFolder() / "progress.json",
                                        fmt::format(R"({{"reports":[{},{}]}})", text, entry(good))));
        const std::vector<Json> waiting = TodaysProgress::Waiting();
        // Stops here on a wrong count, since the next line indexes the first report.
        ASSERT_EQ(waiting.size(), 1u) << name;
        EXPECT_EQ(waiting[0], Json::Parse(good)) << name;
        EXPECT_EQ(Shown({Item(4, 3600, 0)})[0].treatTime, 3580) << name;
    }
}

}  // namespace
}  // namespace orvanta
