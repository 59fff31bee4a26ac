#include "core/server/todays_progress.h"

#include <cmath>
#include <limits>

#include "core/server/account_info.h"
#include "core/server/game_param.h"
#include "core/server/stages.h"
#include "engine/base/log.h"
#include "engine/platform/files.h"
#include "engine/scene/time.h"

namespace orvanta {
namespace {

namespace fs = std::filesystem;
using Standing = TodaysProgress::Standing;

/// More than any module lasts: a kept report that says more is no report of this application's.
constexpr float kMostSecondsLeft = 24 * 60 * 60;

/// As the account's file writes them; a file of an earlier version has only waiting reports, and no word of it.
constexpr std::string_view kStandingNames[] = {"waiting", "taken", "refused"};

struct Entry {
    int userId = 0;
    std::string account;
    std::string day;
    /// The day's training that the report is of, from 1: a day may hold several, each of the whole plan.
    int training = 1;
    Json report;
    Standing standing = Standing::Waiting;
};

fs::path AccountFile() { return DataFolder() / "progress.json"; }
std::string Today() { return Time::Now().Format("%Y-%m-%d"); }
int ProjectOf(const Json& report) { return report["projectId"].Int(); }
/// The one after those that the server had finished at the login.
int PresentTraining() { return GameParam::todayFinishCount + 1; }

/// The present user's, of today's present training.
bool IsOwn(const Entry& entry) {
    return entry.userId == AccountInfo::id && entry.account == AccountInfo::Account && entry.day == Today() &&
           entry.training == PresentTraining();
}

/// A report as this application makes them; the file may have been damaged or written by hand.
bool IsReport(const Json& report) {
    const Json& seconds = report["treatTime"];
    const auto left = seconds.isText() ? std::nullopt : seconds.TryFloat();
    const auto project = report["projectId"].TryWhole(), status = report["eyeCompletedStatus"].TryWhole();
    const Json& completed = report["completed"];
    return report.isObject() && project && *project >= 1 && *project <= kStageCount && left && std::isfinite(*left) &&
           *left >= 0 && *left <= kMostSecondsLeft && status && *status >= eye_rule::kNoEyeDone &&
           *status <= eye_rule::kBothEyesDone && (completed == Json(true) || completed == Json(false));
}

std::optional<Standing> StandingOf(const Json& entry) {
    if (!entry["standing"]) return Standing::Waiting;
    const auto named = std::ranges::find(kStandingNames, entry["standing"].Text());
    if (named == std::end(kStandingNames)) return std::nullopt;
    return static_cast<Standing>(named - std::begin(kStandingNames));
}

/// An entry as this application writes them, of today; one of another day is of a plan that is gone. One of an
/// earlier version, which knew of one training a day, is of the first.
std::optional<Entry> ReadEntry(const Json& entry) {
    const auto userId = entry["userId"].TryWhole();
    const auto standing = StandingOf(entry);
    const auto training = entry["training"] ? entry["training"].TryWhole() : 1;
    if (!userId || !entry["account"].isText() || !standing || !training || *training < 1 ||
        !IsReport(entry["report"])) {
        Log::Error("A kept progress report is damaged and dropped: " + entry.Dump());
        return std::nullopt;
    }
    return Entry{*userId, entry["account"].Text(), entry["day"].Text(), *training, entry["report"], *standing};
}

/// Read from the data folder at its first use in a folder.
std::vector<Entry>& Entries() {
    static std::vector<Entry> entries;
    static fs::path readFrom;
    if (readFrom == AccountFile()) return entries;
    readFrom = AccountFile();
    entries.clear();
    const Json kept = Json::Parse(ReadFile(readFrom, kMostSettingsBytes).value_or(""));
    for (const Json& entry : kept["reports"].items()) {
        if (entry["day"].Text() != Today()) continue;
        if (auto read = ReadEntry(entry)) entries.push_back(std::move(*read));
    }
    return entries;
}

/// Only today's: those of another day are of a plan that is gone.
void Save() {
    Json reports = Json::Array();
    for (const Entry& entry : Entries())
        if (entry.day == Today())
            reports.Append(Json::Object({{"userId", entry.userId},
                                         {"account", entry.account},
                                         {"day", entry.day},
                                         {"training", entry.training},
                                         {"report", entry.report},
                                         {"standing", kStandingNames[static_cast<int>(entry.standing)]}}));
    if (!WriteFileAtomically(AccountFile(), Json::Object({{"reports", reports}}).Dump()))
        Log::Error("Today's progress could not be kept: " + reports.Dump());
}

/// The present user's entry of the project, or the end.
std::vector<Entry>::iterator OwnOf(int project) {
    return std::ranges::find_if(
        Entries(), [project](const Entry& entry) { return IsOwn(entry) && ProjectOf(entry.report) == project; });
}

bool IsKept(std::vector<Entry>::iterator entry) { return entry != Entries().end(); }

const TreatManager::TreatPlan* ItemOf(const std::vector<TreatManager::TreatPlan>& plan, int project) {
    const auto item = std::ranges::find(plan, project, &TreatManager::TreatPlan::Projectid);
    return item == plan.end() ? nullptr : &*item;
}

/// Why the entry has no place beside the server's item, or null where it has.
const char* Misfit(const Entry& entry, const TreatManager::TreatPlan& item) {
    if (entry.report["treatTime"].Float() > static_cast<float>(item.DurationTime))
        return "it leaves more time than the module lasts, so it is of another plan";
    const bool passed = !ProjectProgress::OfReport(entry.report).IsFurtherThan(ProjectProgress::OfPlan(item));
    if (entry.standing == Standing::Waiting && passed) return "the server's plan is as far or further";
    return nullptr;
}

}  // namespace

ProjectProgress ProjectProgress::OfReport(const Json& report) {
    const bool completed = report["completed"].Bool();
    const float seconds = report["treatTime"].Float();
    return {completed, report["eyeCompletedStatus"].Int(),
            seconds <= 0 && !completed ? std::numeric_limits<float>::infinity() : seconds};
}

ProjectProgress ProjectProgress::OfPlan(const TreatManager::TreatPlan& project) {
    const bool fresh = project.treatTime <= 0 && !project.completed;
    return {project.completed, project.eyeCompletedStatus,
            fresh ? std::numeric_limits<float>::infinity() : static_cast<float>(project.treatTime)};
}

bool ProjectProgress::IsFurtherThan(const ProjectProgress& other) const {
    if (completed != other.completed) return completed;
    if (eyeCompletedStatus != other.eyeCompletedStatus) return eyeCompletedStatus > other.eyeCompletedStatus;
    return secondsLeft < other.secondsLeft;
}

void TodaysProgress::Keep(Json report) {
    if (const auto kept = OwnOf(ProjectOf(report)); IsKept(kept)) {
        if (!ProjectProgress::OfReport(report).IsFurtherThan(ProjectProgress::OfReport(kept->report))) return;
        Entries().erase(kept);
    }
    Entries().push_back({AccountInfo::id, AccountInfo::Account, Today(), PresentTraining(), std::move(report)});
    Save();
}

void TodaysProgress::Settle(const Json& report, Standing standing) {
    const auto kept = OwnOf(ProjectOf(report));
    if (!IsKept(kept) || kept->report != report || kept->standing == standing) return;
    kept->standing = standing;
    Save();
}

std::vector<Json> TodaysProgress::Waiting(int lastProject) {
    std::vector<Json> reports;
    std::optional<Json> last;
    for (const Entry& entry : Entries()) {
        if (!IsOwn(entry) || entry.standing != Standing::Waiting) continue;
        if (ProjectOf(entry.report) == lastProject)
            last = entry.report;
        else
            reports.push_back(entry.report);
    }
    if (last) reports.push_back(std::move(*last));
    return reports;
}

void TodaysProgress::Reconcile(const std::vector<TreatManager::TreatPlan>& serverPlan) {
    const auto dropped = std::erase_if(Entries(), [&serverPlan](const Entry& entry) {
        const TreatManager::TreatPlan* item = IsOwn(entry) ? ItemOf(serverPlan, ProjectOf(entry.report)) : nullptr;
        const char* misfit = item ? Misfit(entry, *item) : nullptr;
        if (misfit)
            Log::Warning(fmt::format("A progress report of today is dropped, as {}: {}", misfit, entry.report.Dump()));
        return misfit != nullptr;
    });
    if (dropped > 0) Save();
}

void TodaysProgress::LayOver(std::vector<TreatManager::TreatPlan>& plan) {
    for (TreatManager::TreatPlan& project : plan) {
        const auto kept = OwnOf(project.Projectid);
        if (!IsKept(kept) || !ProjectProgress::OfReport(kept->report).IsFurtherThan(ProjectProgress::OfPlan(project)))
            continue;
        const Json& report = kept->report;
        project.completed = report["completed"].Bool();
        project.eyeCompletedStatus = report["eyeCompletedStatus"].Int();
        // Whole seconds, as a plan gives them.
        project.treatTime = report["treatTime"].Int();
    }
}

}  // namespace orvanta
