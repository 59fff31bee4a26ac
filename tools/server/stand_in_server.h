#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/json.h"

namespace orvanta {

/// Stands in for a clinic's treatment server, for demonstrations and tests. It listens on the loopback address and
/// answers on threads of its own, from construction to destruction. Paths are those below "/api/".
class StandInServer {
public:
    struct Options {
        /// 0 takes a free one.
        int port = 0;
        /// An SQLite file that keeps records and progress between runs.
        std::string database = ":memory:";
        /// Accounts, plans, edition and the like. Null takes `DefaultSeed`.
        Json seed;
        /// A folder that is served below "/media/", where the seed's videos may point.
        std::string media;
        /// Told what a real server would send by SMS.
        std::function<void(const std::string&)> log;
    };

    struct Account {
        std::string name;
        std::string password;
    };

    struct Request {
        std::string method;
        std::string path;
        /// As it was sent: "/api/baseConfig?version=45&...".
        std::string target;
        std::map<std::string, std::string> query;
        /// By their names in lower case.
        std::map<std::string, std::string> headers;
        /// The head of a body larger than 4 MiB.
        std::string body;
        /// Of a multipart body, by file name or else by field name; the head of a larger one, as of the body.
        std::map<std::string, std::string> parts;

        Json json() const { return Json::Parse(body); }
    };

    struct CannedReply {
        /// `CutShort` closes the connection before the announced length; `Silent` never answers.
        enum class Manner { Whole, CutShort, Silent };

        std::string body;
        int status = 200;
        std::map<std::string, std::string> headers;
        Manner manner = Manner::Whole;
    };

    struct Project {
        /// 0..4
        int stage = 0;
        int seconds = 300;
        std::string eyes = "双眼";
    };

    /// Throws when the port is taken or the database cannot be opened.
    explicit StandInServer(Options options);
    StandInServer();
    ~StandInServer();

    /// `seed.json`, with the accounts "demo" (checks on file) and "newcomer" (none).
    static Json DefaultSeed();

    /// The base URL, ending in "/api/".
    std::string url() const;
    int port() const;
    /// Those of the seed, in its order: the first is the demonstration account.
    std::vector<Account> accounts() const;
    /// The seed's administrator, who files the check-only mode's records.
    std::string administrator() const;
    /// The link that opens the application's check-only mode for the administrator, with a token that this server
    /// gives out once, as it starts. Empty when the seed names no administrator.
    std::string CheckLink() const;

    // What has happened, oldest first. The journal keeps the last 10,000 requests, or fewer where they would hold more
    // than 64 MiB.

    std::vector<Request> requests() const;
    std::vector<Request> RequestsTo(const std::string& path) const;
    void ClearRequests();
    /// The bodies as they were uploaded.
    std::vector<Json> GameRecords(const std::string& account = "demo") const;
    std::vector<Json> CheckRecords(const std::string& account = "demo") const;
    /// The plan items of the day's present training, as the application gets them.
    Json Plan(const std::string& account = "demo") const;

    // Setting the scene

    /// Also forgets today's trainings and their progress.
    void SetPlan(const std::vector<Project>& projects, const std::string& account = "demo");
    /// Files a result as the newest of its check.
    void AddCheck(const std::string& checkName, const std::string& result, const std::string& details,
                  const std::string& account = "demo");
    void ClearChecks(const std::string& account = "demo");
    void SetEdition(const std::string& name);
    /// A disabled account logs in with "available" "0" and no token, and the tokens that it holds do not work.
    void SetDisabled(const std::string& account, bool disabled = true);
    void SetBaseConfig(const std::string& key, Json value);
    /// Moves the server's calendar on.
    void AdvanceDays(int days);
    /// Moves the server's clock on: its calendar, and the waits after wrong passwords and codes.
    void AdvanceClock(std::chrono::seconds time);

    /// Each request for the path waits so long, once it has been read, before it is handled and answered.
    void SetLatency(const std::string& path, std::chrono::milliseconds latency);
    /// Answers every request for the path like this, whatever its method and token.
    void SetReply(const std::string& path, CannedReply reply);
    void ClearReplies();
    /// While it is not, connections are refused. Port and state stay.
    void SetReachable(bool reachable);
    /// The next request for the path finds the server going away: it is journaled, neither handled nor answered, and
    /// the connection closes. Every later connection is refused until `SetReachable(true)`.
    void GoAwayAt(const std::string& path);

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace orvanta
