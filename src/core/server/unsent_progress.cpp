/*
 * Holds the day's unsent progress reports in memory and in progress.json, and lays them over a
 * plan. All functions share the one list behind AllUnsent, which is filled from the file at its
 * first use. Keep and Forget find the present user's entry through OwnOf, change the list and
 * write it out whole with Save. ProjectProgress supplies the order by which a report replaces
 * another, is forgotten or overrides the plan.
 */
#include "core/server/unsent_progress.h"

#include <cmath>
#include <limits>

#include "core/server/account_info.h"
#include "core/server/stages.h"
#include "engine/base/log.h"
#include "engine/platform/files.h"
#include "engine/scene/time.h"

namespace orvanta {
namespace {

namespace fs = std::filesystem;

// The user and the day stand beside the report because the list can hold entries of several users.
struct Unsent {
    int userId = 0;
    std::string account;
    std::string day;
    Json report;
};

fs::path ProgressFile() { return DataFolder() / "progress.json"; }
std::string Today() { return Time::Now().Format("%Y-%m-%d"); }
int ProjectOf(const Json& report) { return report["projectId"].Int(); }

/// The present user's, of today.
bool IsOwn(const Unsent& unsent) {
    // Entries of other users are passed over, not removed, and Save writes them back.
    return unsent.userId == AccountInfo::id && unsent.account == AccountInfo::Account && unsent.day == Today();
}

/// A report as this application makes them; the file may have been damaged or written by hand.
bool IsReport(const Json& report) {
    const Json &status = report["eyeCompletedStatus"], &completed = report["completed"];
    // A number written as text is refused before any conversion is tried.
    const std::optional<float> seconds = report["treatTime"].isText() ? std::nullopt : report["treatTime"].TryFloat();
    // Infinity would pass the test for >= 0, and OfReport uses it for a module not begun, hence
    // the test for finite seconds. Projects start at 1, so the default 0 of OwnReports excludes
    // none of the reports read here.
    return report.isObject() && ProjectOf(report) >= 1 && ProjectOf(report) <= kStageCount && seconds &&
           std::isfinite(*seconds) && *seconds >= 0 && !status.isText() && status.TryInt() &&
           (completed == Json(true) || completed == Json(false));
}

/// Read from the data folder at its first use in a folder; a report of another day is of a plan that is gone.
std::vector<Unsent>& AllUnsent() {
    // Callers change this list in place through the reference; erasing or adding makes iterators
    // into it invalid.
    static std::vector<Unsent> unsent;
    static fs::path readFrom;
    // Comparing the path at each call makes a change of data folder drop the old folder's list and
    // read the new one.
    if (readFrom == ProgressFile()) return unsent;
    readFrom = ProgressFile();
    unsent.clear();
    const Json kept = Json::Parse(ReadFile(readFrom, kMostSettingsBytes).value_or(""));
    for (const Json& entry : kept["reports"].items()) {
        // Skipped entries are not in the list, so the next Save removes them from the file.
        if (entry["day"].Text() != Today()) continue;
        // Checked entry by entry, so a damaged one does not cost the others.
        if (IsReport(entry["report"]))
            unsent.push_back({entry["userId"].Int(), entry["account"].Text(), entry["day"].Text(), entry["report"]});
        else
            Log::Error("A kept progress report is damaged and dropped: " + entry.Dump());
    }
    return unsent;
}

/// A report of another day is of a plan that is gone.
void Save() {
    Json reports = Json::Array();
    // The day is tested here again because a run that goes past midnight still has the entries of
    // the day before in its list.
    for (const Unsent& unsent : AllUnsent())
        if (unsent.day == Today())
            reports.Append(Json::Object({{"userId", unsent.userId},
                                         {"account", unsent.account},
                                         {"day", unsent.day},
                                         {"report", unsent.report}}));
    // After a failed write the list in memory still holds everything, and the next Save tries all
    // of it again.
    if (!WriteFileAtomically(ProgressFile(), Json::Object({{"reports", reports}}).Dump()))
        Log::Error("The progress still to be reported could not be kept: " + reports.Dump());
}

/// The present user's report of the project, or the end.
std::vector<Unsent>::iterator OwnOf(int project) {
    // There is at most one match, since Keep erases the old entry before adding the new. The
    // iterator holds only until the list next changes.
    return std::ranges::find_if(
        AllUnsent(), [project](const Unsent& unsent) { return IsOwn(unsent) && ProjectOf(unsent.report) == project; });
}

bool IsKept(std::vector<Unsent>::iterator unsent) { return unsent != AllUnsent().end(); }

}  // namespace

// 0 s left without completion becomes infinity, the whole module still ahead; 0 s with completion
// stays 0.
ProjectProgress ProjectProgress::OfReport(const Json& report) {
    const bool completed = report["completed"].Bool();
    const float seconds = report["treatTime"].Float();
    return {completed, report["eyeCompletedStatus"].Int(),
            seconds <= 0 && !completed ? std::numeric_limits<float>::infinity() : seconds};
}

// The same rule as for a report, so that the two can be compared.
ProjectProgress ProjectProgress::OfPlan(const TreatManager::TreatPlan& project) {
    const bool fresh = project.treatTime <= 0 && !project.completed;
    return {project.completed, project.eyeCompletedStatus,
            fresh ? std::numeric_limits<float>::infinity() : static_cast<float>(project.treatTime)};
}

// The first difference decides. Equal progress is not further in either direction, and the callers
// rely on that.
bool ProjectProgress::IsFurtherThan(const ProjectProgress& other) const {
    if (completed != other.completed) return completed;
    if (eyeCompletedStatus != other.eyeCompletedStatus) return eyeCompletedStatus > other.eyeCompletedStatus;
    return secondsLeft < other.secondsLeft;
}

Json UnsentProgress::Keep(Json report) {
    if (const auto kept = OwnOf(ProjectOf(report)); IsKept(kept)) {
        // With 3570 s left kept and 3580 offered, the kept report is returned and nothing is
        // written. On a tie the new one replaces it.
        if (ProjectProgress::OfReport(kept->report).IsFurtherThan(ProjectProgress::OfReport(report)))
            return kept->report;
        // The replacement is added at the end, so the order is that of the last keeping.
        AllUnsent().erase(kept);
    }
    AllUnsent().push_back({AccountInfo::id, AccountInfo::Account, Today(), report});
    Save();
    return report;
}

// If 3580 was sent and 3570 has been kept meanwhile, the answer to 3580 leaves 3570 waiting.
void UnsentProgress::Forget(const Json& report) {
    const auto kept = OwnOf(ProjectOf(report));
    if (!IsKept(kept) || ProjectProgress::OfReport(kept->report).IsFurtherThan(ProjectProgress::OfReport(report)))
        return;
    AllUnsent().erase(kept);
    Save();
}

std::vector<Json> UnsentProgress::OwnReports(int exceptProject) {
    // A list of its own, so a caller can Forget reports while going through it.
    std::vector<Json> reports;
    for (const Unsent& unsent : AllUnsent())
        if (IsOwn(unsent) && ProjectOf(unsent.report) != exceptProject) reports.push_back(unsent.report);
    return reports;
}

void UnsentProgress::LayOver(std::vector<TreatManager::TreatPlan>& plan) {
    for (TreatManager::TreatPlan& project : plan) {
        const auto unsent = OwnOf(project.Projectid);
        // On a tie the plan stands. A plan with 0 s left and no completion counts as not begun, so
        // a report with 3580 left overrides it.
        if (!IsKept(unsent) ||
            !ProjectProgress::OfReport(unsent->report).IsFurtherThan(ProjectProgress::OfPlan(project)))
            continue;
        const Json& report = unsent->report;
        project.completed = report["completed"].Bool();
        project.eyeCompletedStatus = report["eyeCompletedStatus"].Int();
        // Whole seconds, as a plan gives them.
        project.treatTime = report["treatTime"].Int();
    }
}

}  // namespace orvanta
