#pragma once

#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "engine/base/json.h"
#include "tools/server/database.h"

namespace orvanta::stand_in {

/// What the server knows: the seed, and what has happened since. Patients go by their account names.
class Clinic {
public:
    enum class Kind { Game, Check };

    Clinic(const std::string& database, Json seedValues);

    Json seed;
    /// The calendar's lead over the wall clock.
    int daysAhead = 0;

    /// The seed's entry; null for an unknown account.
    const Json& Patient(const std::string& account) const;

    bool PasswordMatches(const std::string& account, const std::string& digest) const;
    void SetPassword(const std::string& account, const std::string& password);
    /// Counts a login and gives its token, which holds for the rest of the day, also over a restart.
    std::string OpenSession(const std::string& account);
    /// Empty for a token that no login of today has given out.
    std::string AccountOf(const std::string& token) const;
    int LoginsToday(const std::string& account) const;
    /// Six digits that replace the account's earlier ones. They allow one try.
    std::string NewRecoveryCode(const std::string& account);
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
    /// The number of the day's present training, from 1.
    int Training(const std::string& account) const;
    /// How many trainings a day holds: the clinic's number, or the patient's own where it is lower.
    int DailyLimit(const std::string& account) const;

    Database database_;
    std::map<std::string, Json> plans_;
    /// Guards the codes, which requests change side by side.
    std::mutex codesMutex_;
    std::map<std::string, std::string> recoveryCodes_;
};

}  // namespace orvanta::stand_in
