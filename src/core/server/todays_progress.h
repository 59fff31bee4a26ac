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

/// The tablet's account of today: for each user, the progress reports that it made in the day's present training, at
/// most one a project, the furthest, with what the server made of it. A day may hold several trainings, each of the
/// whole plan; the present one is the one after those that the login said were finished, and the reports of an
/// earlier one are neither laid over the plan nor sent. A report waits until the server has answered it; taken or
/// refused, it stays for the day. The plan that the lobby shows, that the next round starts from and that the next
/// report is made from is the server's latest plan with the account laid over it wherever the account is further, so
/// a plan that cannot be fetched or read never brings back time already trained, and a completed project stays
/// completed.
///
/// The account lies in the data folder, so that a run that ends first, as a flat battery ends it, leaves what waits
/// for the next login of that day. A report holds the seconds left, not those trained, so sending one again counts
/// nothing twice.
struct TodaysProgress {
    /// What the server made of a report.
    enum class Standing { Waiting, Taken, Refused };

    /// Keeps the present user's report in the place of the one of its project, unless that one is as far or further:
    /// a later report never takes a completion back. A report kept anew waits to be sent.
    static void Keep(Json report);
    /// The server has answered the report: it is not sent again, unless a further one has been kept meanwhile.
    static void Settle(const Json& report, Standing standing);
    /// The present user's reports that wait to be sent, oldest first, but for the project's, which comes last.
    static std::vector<Json> Waiting(int lastProject = 0);
    /// Squares the present user's account with a plan that the server has just given. A report that waits and that
    /// the plan has passed is stale: the user trained further elsewhere, and it is dropped unsent. A report that does
    /// not fit the plan's item, with more seconds left than its module lasts, is of another plan and dropped too.
    static void Reconcile(const std::vector<TreatManager::TreatPlan>& serverPlan);
    /// Lays the present user's reports over the plan, where they are further than it.
    static void LayOver(std::vector<TreatManager::TreatPlan>& plan);
};

}  // namespace orvanta
