#pragma once

#include <chrono>
#include <deque>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "engine/base/json.h"
#include "tools/server/attempts.h"
#include "tools/server/database.h"

namespace orvanta::stand_in {

/// What the server knows: the seed, and what has happened since. Patients go by their account names.
class Clinic {
public:
    enum class Kind { Game, Check };

    Clinic(const std::string& database, Json seedValues);

    Json seed;
    /// The clock's lead over the wall clock.
    std::chrono::seconds ahead{};

    /// The wall clock's time, with `ahead`.
    Clock::time_point Now() const;

    /// The seed's entry; null for an unknown account.
    const Json& Patient(const std::string& account) const;

    struct Verdict {
        bool right = false;
        /// While the account waits, no password is tried.
        std::chrono::seconds wait{};
    };
    /// A few wrong passwords in a row make the account wait, longer with each one after.
    Verdict TryPassword(const std::string& account, const std::string& digest);
    void SetPassword(const std::string& account, const std::string& password);
    /// Counts a login and gives its token, which holds for the rest of the day, also over a restart.
    std::string OpenSession(const std::string& account);
    /// Empty for a token that no login of today has given out.
    std::string AccountOf(const std::string& token) const;
    /// Every token of the account stops working.
    void EndSessions(const std::string& account);
    int LoginsToday(const std::string& account) const;

    /// The seed's, who files the check-only mode's records.
    std::string administrator() const { return seed["administrator"].Text(); }
    /// Given out once, when the clinic opens; empty when the seed names no administrator.
    const std::string& administratorToken() const { return administratorToken_; }

    /// Counts a request for a code, whether one is sent or not. False when the account has asked too often of late,
    /// or waits after wrong codes.
    bool MayAskForCode(const std::string& account);
    /// Six digits that replace the account's earlier ones, for some minutes.
    std::string NewRecoveryCode(const std::string& account);
    /// Wrong codes count across codes: after a few, the code is void and the account waits before it may ask again.
    bool RedeemRecoveryCode(const std::string& account, const std::string& code);

    /// The plan items of the day's present training.
    Json Plan(const std::string& account) const;
    /// `projects` has the form of a patient's "plan" in the seed. Also forgets the trainings of the day.
    void SetPlan(const std::string& account, Json projects);
    /// Once the present training is finished, opens the next one, with a fresh plan, while the day has room for it.
    void BeginTraining(const std::string& account);
    /// The trainings of today that are finished.
    int TrainingsDone(const std::string& account) const;
    void NoteProgress(const std::string& account, const Json& report);

    void File(Kind kind, const std::string& account, const Json& record);
    /// Files a check of the form that the seed has, as made just now.
    void FileCheck(const std::string& account, Json check);
    void DropChecks(const std::string& account);
    /// Oldest first.
    std::vector<Json> Records(Kind kind, const std::string& account) const;
    /// `count` of the records after the `first` newest, newest first, as "data", with the "total".
    Json RecordPage(Kind kind, const std::string& account, int first, int count) const;
    /// Null when there is none.
    Json LastCheck(const std::string& account, const std::string& checkName) const;
    /// Each patient's best score, the highest first.
    Json Ranking(const std::string& gameName, int count) const;

private:
    std::string Today() const;
    std::mutex& PasswordMutex(const std::string& account);
    /// The number of the day's present training, from 1.
    int Training(const std::string& account) const;
    /// How many trainings a day holds: the clinic's number, or the patient's own where it is lower.
    int DailyLimit(const std::string& account) const;

    Database database_;
    std::map<std::string, Json> plans_;
    struct Recovery {
        std::string code;
        Clock::time_point lapses;
        /// The times of the requests for a code in the last hour.
        std::deque<Clock::time_point> asked;
    };

    /// Guards the codes and the counts of wrong tries, which requests change side by side.
    std::mutex codesMutex_;
    std::map<std::string, Recovery> recoveries_;
    Attempts passwordTries_, codeTries_;
    /// Each account's, for its tries of a password.
    std::map<std::string, std::mutex> passwordMutexes_;
    std::string administratorToken_;
};

}  // namespace orvanta::stand_in
