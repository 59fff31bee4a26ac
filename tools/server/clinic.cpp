/*
 * Keeps a clinic's patients, sessions, trainings, progress and records in an SQLite database,
 * while plans, recovery codes and the counts of wrong tries live in memory. `Now` is the clock for
 * all of it, and the day it gives is part of the key of sessions, logins, trainings and progress,
 * so a new day starts these afresh without any clean-up. A training moves on in a circle: `Plan`
 * shows the current one, `NoteProgress` fills it in, and `BeginTraining` opens the next once all
 * of it is completed. Seed values are filed only for patients whom the database does not yet hold.
 */
#include "tools/server/clinic.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <random>

#include "engine/base/date_time.h"
#include "engine/platform/md5.h"
#include "tools/server/passwords.h"

namespace orvanta::stand_in {
namespace {

// Named apart from the schema because `UpgradeProgress` builds the same table.
constexpr const char* kProgressTable =
    "CREATE TABLE IF NOT EXISTS progress (account TEXT, day TEXT, training INTEGER, project INTEGER,"
    " seconds_left INTEGER, completed INTEGER, eye_status INTEGER, PRIMARY KEY (account, day, training, project))";

// Run at each start, which `IF NOT EXISTS` allows. It also leaves an older `progress` table as it
// is, so a change of columns needs a step such as `UpgradeProgress`.
constexpr const char* kSchema[] = {
    "CREATE TABLE IF NOT EXISTS patients (account TEXT PRIMARY KEY, verifier TEXT)",
    "CREATE TABLE IF NOT EXISTS logins (account TEXT, day TEXT)",
    "CREATE TABLE IF NOT EXISTS sessions (digest TEXT PRIMARY KEY, account TEXT, day TEXT)",
    kProgressTable,
    // The training of the day that is under way, where it is not the first.
    "CREATE TABLE IF NOT EXISTS trainings (account TEXT, day TEXT, number INTEGER, PRIMARY KEY (account, day))",
    "CREATE TABLE IF NOT EXISTS records (id INTEGER PRIMARY KEY, kind INTEGER, account TEXT, name TEXT,"
    " score INTEGER, time TEXT, body TEXT)",
    // For what the lookups ask: a patient's records and last checks, a game's best scores, a day's logins. An index's
    // entries of one key lie in the order of their ids, the order in which the records came.
    "CREATE INDEX IF NOT EXISTS records_by_owner ON records (kind, account, name)",
    "CREATE INDEX IF NOT EXISTS records_by_game ON records (kind, name, account, score)",
    "CREATE INDEX IF NOT EXISTS logins_by_day ON logins (account, day)",
};

// Indexed by a project's stage, from 0 to 4; `at` in `Plan` throws for any other.
constexpr std::array kProjectNames{"同时视", "融合视", "立体视", "视觉精细", "视觉刺激"};

using std::chrono::hours;
using std::chrono::minutes;

// The 5th wrong password waits 1 minute, the 6th 2 and the 10th 32; the 11th would wait 64 and is
// held to the hour.
constexpr Attempts::Rule kPasswordRule{.free = 5, .firstWait = minutes(1), .longestWait = hours(1)};
// Here the 5th wrong code waits 15 minutes and the 11th 16 hours; from the 12th on it is a day.
constexpr Attempts::Rule kCodeRule{.free = 5, .firstWait = minutes(15), .longestWait = hours(24)};
constexpr auto kCodeLife = minutes(10);
constexpr size_t kCodesAnHour = 3;

std::string NewToken() {
    std::random_device random;
    // Padding each 32-bit draw to eight digits keeps a token at 32 characters.
    return fmt::format("{:08x}{:08x}{:08x}{:08x}", random(), random(), random(), random());
}

/// What is stored in place of a token, which would be enough to act for its patient.
std::string TokenDigest(const std::string& token) { return Md5Hex("session:" + token); }

/// A database of the time when a day held one training keeps its progress as that of the day's first.
void UpgradeProgress(const Database& database) {
    const Json columns = database.Run("SELECT name FROM pragma_table_info('progress')");
    // No columns means that there is no such table yet, and a `training` column that the work is
    // done.
    if (columns.items().empty() ||
        std::ranges::any_of(columns.items(), [](auto& c) { return c["name"] == "training"; }))
        return;
    // In one transaction, so that a stop halfway leaves the old table under its old name. The
    // rename must come before the new table, which `IF NOT EXISTS` would otherwise skip.
    database.Run("BEGIN");
    database.Run("ALTER TABLE progress RENAME TO progress_of_one_training");
    database.Run(kProgressTable);
    // Filled by position: the order here must stay that of the columns in `kProgressTable`, with 1
    // as the training.
    database.Run(
        "INSERT INTO progress SELECT account, day, 1, project, seconds_left, completed, eye_status"
        " FROM progress_of_one_training");
    database.Run("DROP TABLE progress_of_one_training");
    database.Run("COMMIT");
}

// `all_of` is true of an empty list, so without the first test a patient with no plan would count
// as having completed a training.
bool AllCompleted(const Json& plan) {
    return !plan.items().empty() && std::ranges::all_of(plan.items(), [](auto& p) { return p["completed"].Bool(); });
}

/// The two acuity scenes are one check.
std::string CheckOf(const std::string& scene) { return scene == "visualchack1" ? "visualchack" : scene; }

}  // namespace

Clinic::Clinic(const std::string& database, Json seedValues)
    : seed(std::move(seedValues)), database_(database), passwordTries_(kPasswordRule), codeTries_(kCodeRule) {
    UpgradeProgress(database_);
    for (const char* table : kSchema) database_.Run(table);
    const Json stored = database_.Run("SELECT account, verifier FROM patients");
    for (const Json& row : stored.items()) {
        if (const std::string wrapped = Wrapped(row["verifier"].Text()); !wrapped.empty())
            database_.Run("UPDATE patients SET verifier = ? WHERE account = ?", {wrapped, row["account"]});
    }
    // Plans are not in the database and are set at each start. The row and the checks are added
    // only once, or each restart would file the same checks again.
    for (const Json& patient : seed["patients"].items()) {
        const std::string account = patient["account"].Text();
        plans_[account] = patient["plan"];
        if (database_.Run("SELECT 1 FROM patients WHERE account = ?", {account})[0]) continue;
        database_.Run("INSERT INTO patients VALUES (?, '')", {account});
        for (const Json& check : patient["checks"].items()) FileCheck(account, check);
    }
    if (!administrator().empty()) administratorToken_ = NewToken();
}

// `ahead` moves days, waits and the lapse of codes together.
Clock::time_point Clinic::Now() const { return Clock::now() + ahead; }

std::string Clinic::Today() const {
    const auto sinceEpoch = std::chrono::duration_cast<std::chrono::milliseconds>(Now().time_since_epoch());
    return DateTime{sinceEpoch.count()}.Format("%Y-%m-%d");
}

const Json& Clinic::Patient(const std::string& account) const {
    // Static, since a reference to it is returned. Otherwise the reference points into `seed` and
    // holds only while that is unchanged.
    static const Json kNobody;
    for (const Json& patient : seed["patients"].items())
        if (patient["account"].Text() == account) return patient;
    return kNobody;
}

// An unknown account and a wrong password both give an empty verdict, but only the wrong password
// is counted. The wait is looked at before the password, so during it even the right one is
// refused, and a try made then does not lengthen it.
Clinic::Verdict Clinic::TryPassword(const std::string& account, const std::string& digest) {
    if (!Patient(account)) return {};
    // One try of an account at a time, so that tries side by side cannot pass the count.
    const std::lock_guard trying(PasswordMutex(account));
    if (const auto wait = passwordTries_.Wait(account, Now()); wait.count() > 0) return {.wait = wait};
    const Json rows = database_.Run("SELECT verifier FROM patients WHERE account = ?", {account});
    const Match match = Matches(rows[0]["verifier"].Text(), account, digest, Patient(account)["password"].Text());
    if (match == Match::No) {
        passwordTries_.Wrong(account, Now());
        return {};
    }
    // The digest is at hand only during a try, so this is where an earlier form of verifier can be
    // replaced by a new one.
    if (match == Match::YesButEarlier)
        database_.Run("UPDATE patients SET verifier = ? WHERE account = ?", {NewVerifier(digest), account});
    passwordTries_.Right(account);
    return {.right = true};
}

// `codesMutex_` is held for the lookup alone and is free again before the caller locks the
// account's mutex, so the two are not held together here.
std::mutex& Clinic::PasswordMutex(const std::string& account) {
    const std::lock_guard lock(codesMutex_);
    return passwordMutexes_[account];
}

// The verifier is made from the password's MD5 in hex, the same form in which `TryPassword`
// expects its digest. `REPLACE` serves whether or not the account has a row.
void Clinic::SetPassword(const std::string& account, const std::string& password) {
    database_.Run("REPLACE INTO patients VALUES (?, ?)", {account, NewVerifier(Md5Hex(password))});
}

// The token itself goes only to the caller; the table gets its digest, by which `AccountOf` finds
// the session again.
std::string Clinic::OpenSession(const std::string& account) {
    const std::string token = NewToken();
    // A session lasts for the day of its login, so that the table holds no more than a day's.
    database_.Run("DELETE FROM sessions WHERE day <> ?", {Today()});
    database_.Run("INSERT INTO sessions VALUES (?, ?, ?)", {TokenDigest(token), account, Today()});
    // One row for each login, which `LoginsToday` counts.
    database_.Run("INSERT INTO logins VALUES (?, ?)", {account, Today()});
    return token;
}

// The day is part of the question because yesterday's rows stay in the table until the next login
// removes them.
std::string Clinic::AccountOf(const std::string& token) const {
    if (token.empty()) return "";
    const Json rows =
        database_.Run("SELECT account FROM sessions WHERE digest = ? AND day = ?", {TokenDigest(token), Today()});
    return rows[0]["account"].Text();
}

void Clinic::EndSessions(const std::string& account) {
    database_.Run("DELETE FROM sessions WHERE account = ?", {account});
}

int Clinic::LoginsToday(const std::string& account) const {
    const Json rows =
        database_.Run("SELECT count(*) AS n FROM logins WHERE account = ? AND day = ?", {account, Today()});
    return rows[0]["n"].Int();
}

// An unknown account gets true and no entry, so true does not show that the account exists. For a
// known one, true also uses up one of the hour's requests, so this is to be called once for each.
// After requests at 10:00, 10:10 and 10:20 the next is granted at 11:00, when the first drops out.
bool Clinic::MayAskForCode(const std::string& account) {
    if (!Patient(account)) return true;
    const std::lock_guard lock(codesMutex_);
    if (codeTries_.Wait(account, Now()).count() > 0) return false;
    std::deque<Clock::time_point>& asked = recoveries_[account].asked;
    while (!asked.empty() && asked.front() <= Now() - hours(1)) asked.pop_front();
    if (asked.size() >= kCodesAnHour) return false;
    asked.push_back(Now());
    return true;
}

// Replaces the account's former code, so only the latest can be redeemed. The count of wrong tries
// is left alone and runs on from one code to the next. The limits are not looked at here but in
// `MayAskForCode`.
std::string Clinic::NewRecoveryCode(const std::string& account) {
    const std::lock_guard lock(codesMutex_);
    Recovery& recovery = recoveries_[account];
    recovery.lapses = Now() + kCodeLife;
    // Padded with zeros to six digits: 42 becomes "000042".
    return recovery.code = fmt::format("{:06}", std::random_device()() % 1'000'000);
}

bool Clinic::RedeemRecoveryCode(const std::string& account, const std::string& code) {
    if (!Patient(account)) return false;
    const std::lock_guard lock(codesMutex_);
    if (codeTries_.Wait(account, Now()).count() > 0) return false;
    Recovery& recovery = recoveries_[account];
    // A code that was used or dropped is empty, and the first test keeps an empty entry from
    // matching it. A lapsed code counts as a wrong try even when its digits are right.
    const bool right = !recovery.code.empty() && recovery.lapses > Now() && recovery.code == code;
    if (right) {
        codeTries_.Right(account);
        recovery.code.clear();
    } else if (codeTries_.Wrong(account, Now()) >= kCodeRule.free) {
        // From the 5th wrong try on the code is dropped, and `MayAskForCode` gives no leave for
        // another until the wait is over. Only a right code resets the count, so a 6th wrong try
        // after that drops the new code at once.
        recovery.code.clear();
    }
    return right;
}

// The first training of a day has no row, hence the default of 1.
int Clinic::Training(const std::string& account) const {
    return database_.Run("SELECT number FROM trainings WHERE account = ? AND day = ?", {account, Today()})[0]["number"]
        .Int(1);
}

// With the second training under way this is 1, and 2 once its whole plan is completed.
int Clinic::TrainingsDone(const std::string& account) const {
    return Training(account) - 1 + int{AllCompleted(Plan(account))};
}

// A patient's own number can only lower the common one: with a common 3, an own 2 gives 2, while 5
// or 0 leaves it at 3.
int Clinic::DailyLimit(const std::string& account) const {
    const int count = seed["baseConfig"]["treatCount"].Int(), own = Patient(account)["maxPalyCount"].Int();
    return own != 0 && own < count ? own : count;
}

// Does nothing while the current training is unfinished or the day's limit is reached. After the
// first is completed `done` is 1 and a row with 2 is written. A second login that also worked out
// 2 finds the number at 2 rather than 1, and its update changes nothing.
void Clinic::BeginTraining(const std::string& account) {
    const int done = TrainingsDone(account);
    if (done < Training(account) || done >= DailyLimit(account)) return;
    // Unless a login beside this one has opened it already.
    database_.Run(
        "INSERT INTO trainings VALUES (?1, ?2, ?3) ON CONFLICT DO UPDATE SET number = ?3 WHERE number = ?3 - 1",
        {account, Today(), done + 1});
}

// Joins the plan in memory with today's progress in the current training. A project without a
// progress row shows its full time and is not completed, so opening the next training gives a
// fresh plan without any rows being changed.
Json Clinic::Plan(const std::string& account) const {
    Json items = Json::Array();
    if (!plans_.contains(account)) return items;
    const int training = Training(account);
    for (const Json& project : plans_.at(account).items()) {
        // Stages count from 0 and ids from 1, so stage 2 has id 3. `NoteProgress` stores the
        // `projectId` it is given, which must be this id for the row to be found.
        const int stage = project["stage"].Int(), id = stage + 1, seconds = project["seconds"].Int();
        const Json done =
            database_.Run("SELECT * FROM progress WHERE account = ? AND day = ? AND training = ? AND project = ?",
                          {account, Today(), training, id})[0];
        items.Append(Json::Object({
            {"id", id},
            {"userId", Patient(account)["id"]},
            {"project", Json::Object({{"id", id}, {"projectName", kProjectNames.at(stage)}})},
            {"durationTime", seconds},
            {"treatTime", done["seconds_left"].Int(seconds)},
            {"completed", done["completed"].Bool()},
            {"trainEyeType", project["eyes"].Text("双眼")},
            {"eyeCompletedStatus", done["eye_status"].Int()},
        }));
    }
    return items;
}

// Progress is stored by project id, which comes from the stage alone, so old rows would make the
// same stages of the new plan look begun or completed. With the day's training number gone too,
// the patient starts again at the first.
void Clinic::SetPlan(const std::string& account, Json projects) {
    plans_[account] = std::move(projects);
    database_.Run("DELETE FROM progress WHERE account = ?", {account});
    database_.Run("DELETE FROM trainings WHERE account = ?", {account});
}

// The first report of a project inserts its row and later ones update it, until it is completed.
// After that the row stays as it is, so a late report cannot reopen the project.
void Clinic::NoteProgress(const std::string& account, const Json& report) {
    database_.Run(
        "INSERT INTO progress VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7)"
        " ON CONFLICT DO UPDATE SET seconds_left = ?5, completed = ?6, eye_status = ?7 WHERE NOT completed",
        {account, Today(), Training(account), report["projectId"].Int(), report["treatTime"].Int(),
         report["completed"].Bool(), report["eyeCompletedStatus"].Int()});
}

// The whole record goes into `body`, which is what the readers give back; the other columns serve
// searching and ranking. Only the `name` column joins the two acuity scenes, so the body keeps the
// scene's own `checkName`.
void Clinic::File(Kind kind, const std::string& account, const Json& record) {
    const std::string name = kind == Kind::Game ? record["gameName"].Text() : CheckOf(record["checkName"].Text());
    database_.Run(
        "INSERT INTO records (kind, account, name, score, time, body) VALUES (?, ?, ?, ?, ?, ?)",
        {static_cast<int>(kind), account, name, record["score"].Int(), record["logoutTime"].Text(), record.Dump()});
}

// Stamps its own copy with the start of today, so a check from the seed bears the day on which it
// was filed.
void Clinic::FileCheck(const std::string& account, Json check) {
    const std::string time = Today() + " 00:00:00";
    File(Kind::Check, account, check.Set("checkMode", "0").Set("loginTime", time).Set("logoutTime", time));
}

void Clinic::DropChecks(const std::string& account) {
    database_.Run("DELETE FROM records WHERE kind = ? AND account = ?", {static_cast<int>(Kind::Check), account});
}

// Oldest first, the order in which `CheckReport` takes its checks.
std::vector<Json> Clinic::Records(Kind kind, const std::string& account) const {
    const Json rows = database_.Run("SELECT body FROM records WHERE kind = ? AND account = ? ORDER BY id",
                                    {static_cast<int>(kind), account});
    std::vector<Json> records;
    for (const Json& row : rows.items()) records.push_back(Json::Parse(row["body"].Text()));
    return records;
}

// Newest first, unlike `Records`: a `first` of 20 and a `count` of 10 give the 21st to 30th
// latest. `total` counts all of the owner's records of this kind, not just the page.
Json Clinic::RecordPage(Kind kind, const std::string& account, int first, int count) const {
    const Json::List owner{static_cast<int>(kind), account};
    const Json rows =
        database_.Run("SELECT body FROM records WHERE kind = ? AND account = ? ORDER BY id DESC LIMIT ? OFFSET ?",
                      {owner[0], owner[1], count, first});
    Json page = Json::Array();
    for (const Json& row : rows.items()) page.Append(Json::Parse(row["body"].Text()));
    const int total =
        database_.Run("SELECT count(*) AS n FROM records WHERE kind = ? AND account = ?", owner)[0]["n"].Int();
    return Json::Object({{"total", total}, {"data", page}});
}

// The highest id is the check filed last, whatever time it bears. Either acuity scene finds the
// latest of both.
Json Clinic::LastCheck(const std::string& account, const std::string& checkName) const {
    const Json rows =
        database_.Run("SELECT body FROM records WHERE kind = ? AND account = ? AND name = ? ORDER BY id DESC LIMIT 1",
                      {static_cast<int>(Kind::Check), account, CheckOf(checkName)});
    return Json::Parse(rows[0]["body"].Text());
}

// The inner query keeps one row for each account. It relies on a rule of SQLite: beside a lone
// `max`, a plain column such as `time` comes from the row that holds the maximum, so `createTime`
// is that of the best score. Equal scores share a rank, as in 1, 1, 3 for 90, 90 and 80, with the
// earlier time listed first.
Json Clinic::Ranking(const std::string& gameName, int count) const {
    return database_.Run(
        "SELECT rank() OVER (ORDER BY score DESC) AS rank, * FROM"
        " (SELECT account AS name, max(score) AS score, time AS createTime FROM records"
        "  WHERE kind = ? AND records.name = ? GROUP BY account)"
        " ORDER BY score DESC, createTime LIMIT ?",
        {static_cast<int>(Kind::Game), gameName, count});
}

}  // namespace orvanta::stand_in
