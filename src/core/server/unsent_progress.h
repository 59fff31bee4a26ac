#pragma once

#include <vector>

#include "engine/base/json.h"
#include "treatment/treat_manager.h"

namespace orvanta {

/// How far a project has come today, as a progress report or the plan says it. Of two, the further is the one of
/// which more has been trained: a completed project, then a later eye, then fewer seconds left in the module.
struct ProjectProgress {
    bool completed = false;
    int eyeCompletedStatus = eye_rule::kNoEyeDone;
    /// Of the module in progress. A module not yet begun, which the plan gives as 0 s left and not completed, has all
    /// of its time left, however long that is.
    float secondsLeft = 0;

    static ProjectProgress OfReport(const Json& report);
    static ProjectProgress OfPlan(const TreatManager::TreatPlan& project);
    bool IsFurtherThan(const ProjectProgress& other) const;
};

/// Progress reports that have not reached the server yet, at most one for each project of a user, with the day that
/// they are of. They stay in the data folder until the server has them, so that a run that ends first, as a flat
/// battery ends it, leaves them for the next login of that day. A report holds the seconds left, not those trained,
/// so sending one again counts nothing twice.
///
/// Until the server has a report, the plan is the server's with the report laid over it: the lobby shows what was
/// trained, the next module starts there and the next report is made from it, and a completed project stays completed.
struct UnsentProgress {
    /// Keeps the present user's report of today in the place of the one of its project, unless that one is further;
    /// a later report never takes a completion back. Gives the report that stands, which is the one to send.
    static Json Keep(Json report);
    /// The server has the report: it is forgotten, unless a further one has been kept meanwhile.
    static void Forget(const Json& report);
    /// The present user's reports of today, oldest first, but for the project's.
    static std::vector<Json> OwnReports(int exceptProject = 0);
    /// Lays the present user's reports of today over the plan, where they are further than it.
    static void LayOver(std::vector<TreatManager::TreatPlan>& plan);
};

}  // namespace orvanta
