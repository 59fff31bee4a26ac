/*
 * Serves the API over HTTP on this machine and lets its owner script how the server misbehaves.
 * State owns the library's server, the thread it listens in, the journal and the Clinic. A request
 * passes through Serve in a fixed order: delay, journal, going away, canned reply, and only then
 * Answer. Two locks divide the state, one for the journal and the scripted behaviour and one for
 * the clinic; no code here holds both at once. Stop undoes Listen, and SetReachable uses the two
 * to take the server down and bring it back on the same port.
 */
#include "tools/server/stand_in_server.h"

#include <httplib.h>

#include <condition_variable>
#include <deque>
#include <mutex>
#include <shared_mutex>
#include <thread>
#include <utility>

#include "engine/base/strings.h"
#include "engine/platform/files.h"
#include "tools/server/endpoints.h"

namespace orvanta {
namespace {

using stand_in::Clinic;
using Manner = StandInServer::CannedReply::Manner;

constexpr const char* kHost = "127.0.0.1";
constexpr const char* kJsonType = "application/json";
constexpr size_t kMaxBodyBytes = 16 << 20;
/// The journal keeps the head of a larger body or part, and forgets its oldest requests beyond either bound.
constexpr size_t kJournaledBodyBytes = 4 << 20, kJournalBytes = 64 << 20, kJournalLength = 10'000;
/// Each request has a thread, up to this many at once, so that connections that send nothing hold up no other.
constexpr size_t kMostConnections = 512;
/// How long a request may wait for its first byte, and then for each further one.
constexpr time_t kPatienceSeconds = 3;

std::string Head(const std::string& text) { return text.substr(0, kJournaledBodyBytes); }

// The path is what the pattern caught after "/api/". Header names are lowered because HTTP ignores
// their case and the handlers look them up in lower case. Of a query key that comes twice the
// first value stays, of a header the last.
StandInServer::Request Describe(const httplib::Request& request) {
    StandInServer::Request described{
        .method = request.method, .path = request.matches[1], .target = request.target, .body = Head(request.body)};
    described.query.insert(request.params.begin(), request.params.end());
    for (const auto& [name, value] : request.headers) described.headers[ToLower(name)] = value;
    for (const auto& [name, part] : request.files)
        described.parts[part.filename.empty() ? name : part.filename] = Head(part.content);
    return described;
}

/// Roughly what a journaled request holds.
size_t BytesOf(const StandInServer::Request& request) {
    size_t bytes = request.target.size() + request.body.size();
    for (const auto& [name, value] : request.headers) bytes += name.size() + value.size();
    for (const auto& [name, part] : request.parts) bytes += name.size() + part.size();
    return bytes;
}

/// A thread for each connection, up to a limit; the threads stay until the server stops.
class Workers : public httplib::TaskQueue {
public:
    void enqueue(std::function<void()> job) override {
        {
            const std::lock_guard lock(mutex_);
            jobs_.push_back(std::move(job));
            // Idle threads may not have woken yet for jobs queued before this one, so the two
            // counts are compared. With one idle thread, a first job starts none; a second that
            // arrives before the thread wakes makes 2 > 1 and starts another.
            if (jobs_.size() > idle_ && threads_.size() < kMostConnections) threads_.emplace_back([this] { Work(); });
        }
        wake_.notify_one();
    }

    void shutdown() override {
        {
            const std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        wake_.notify_all();
        // Joined without the lock, which the workers need to finish their jobs and to see that
        // they should stop.
        for (std::thread& thread : threads_) thread.join();
    }

private:
    /// Also the jobs that were queued before the server stopped.
    void Work() {
        // The lock is held except while a job runs, so the queue and the idle count change
        // together.
        std::unique_lock lock(mutex_);
        for (;;) {
            ++idle_;
            wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
            --idle_;
            // Reached with an empty queue only when stopping, so what was queued is still worked
            // off first.
            if (jobs_.empty()) return;
            const std::function<void()> job = std::move(jobs_.front());
            jobs_.pop_front();
            lock.unlock();
            job();
            lock.lock();
        }
    }

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::function<void()>> jobs_;
    std::vector<std::thread> threads_;
    size_t idle_ = 0;
    bool stopping_ = false;
};

// A reply that is not whole announces one byte more than it has: a body of 10 bytes is announced
// as 11. The provider sends the 10 and reports failure, so the connection breaks off and the
// client sees a truncated answer. The provider runs after this function has returned, hence its
// own copy of the body.
void Write(const StandInServer::CannedReply& reply, httplib::Response& response) {
    response.status = reply.status;
    for (const auto& [name, value] : reply.headers) response.set_header(name, value);
    if (reply.manner == Manner::Whole) return response.set_content(reply.body, kJsonType);
    response.set_content_provider(reply.body.size() + 1, kJsonType,
                                  [body = reply.body](size_t, size_t, httplib::DataSink& sink) {
                                      sink.write(body.data(), body.size());
                                      return false;
                                  });
}

}  // namespace

// What the public methods work on. The options are declared before the clinic because members are
// built in that order and the clinic is opened from them; a seed that was not given is replaced by
// the default one.
struct StandInServer::State {
    explicit State(Options given)
        : options(std::move(given)), clinic(options.database, options.seed ? options.seed : DefaultSeed()) {}

    void Listen();
    void Stop();
    void Serve(const httplib::Request& request, httplib::Response& response);
    /// True when the server has gone away; it then leaves the request unanswered.
    bool GoesAway(const Request& request);

    Options options;
    // Null while the server is stopped, which Stop and SetReachable use as the test. After
    // GoesAway it is still set, until Stop clears it.
    std::unique_ptr<httplib::Server> http;
    std::thread listener;

    /// Guards what the clinic holds beside its database (the seed, the calendar, the plans): requests share it, and
    /// a test's change to the scene takes it alone.
    std::shared_mutex clinicMutex;
    Clinic clinic;

    /// Guards all below.
    std::mutex mutex;
    std::deque<Request> journal;
    // The sum of BytesOf over the journal; whoever changes one must change the other.
    size_t journalBytes = 0;
    std::map<std::string, CannedReply> canned;
    std::map<std::string, std::chrono::milliseconds> latency;
    // Ends the wait of silent requests. Listen sets it back, or silent replies would end at once
    // after a restart.
    bool stopping = false;
    /// Wakes the requests that are being left without an answer.
    std::condition_variable silenceEnds;
    /// The path at which the server is to go away, and whether it has.
    std::string awayAt;
    bool away = false;
    /// Stops the listener for a request that cannot wait for it to end.
    std::thread stopper;
};

// Sets up a fresh library server, binds it and returns once it accepts requests. Throws when the
// port cannot be had, before the old state is touched or a thread started.
void StandInServer::State::Listen() {
    auto server = std::make_unique<httplib::Server>();
    const auto serve = [this](const httplib::Request& in, httplib::Response& out) { Serve(in, out); };
    constexpr const char* kApi = "/api/(.*)";
    server->Get(kApi, serve).Post(kApi, serve).Put(kApi, serve);
    // One request for a connection, so that its thread is free again after the answer instead of
    // waiting for a next request.
    server->set_payload_max_length(kMaxBodyBytes).set_tcp_nodelay(true).set_keep_alive_max_count(1);
    server->set_keep_alive_timeout(kPatienceSeconds).set_read_timeout(kPatienceSeconds, 0);
    server->new_task_queue = [] { return new Workers; };
    server->set_mount_point("/media", options.media.empty() ? (ProgramFolder() / "media").string() : options.media);
    // The library's own options would let two servers share a port.
    socket_t listening = INVALID_SOCKET;
    // Called while binding, which is within this function, so the reference to the local is still
    // good. It also keeps the socket for the call to listen below.
    server->set_socket_options([&listening](socket_t socket) {
        const int on = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        listening = socket;
    });

    // A port chosen by the system is stored in the options. A later Listen therefore binds the
    // same one, and an address handed out earlier keeps working.
    const bool bound = options.port == 0 ? (options.port = server->bind_to_any_port(kHost)) > 0
                                         : server->bind_to_port(kHost, options.port);
    if (!bound) throw std::runtime_error(fmt::format("Port {} is taken", options.port));
    // The library's queue of connections not yet accepted is short: those beyond it would wait for the client to try
    // again, seconds later.
    ::listen(listening, SOMAXCONN);
    // No request runs at this point, so the lock is not needed.
    stopping = away = false;
    http = std::move(server);
    listener = std::thread([this] { http->listen_after_bind(); });
    // Until then a request to stop would be ignored.
    while (!http->is_running()) std::this_thread::yield();
}

// May be called when the server is already stopped, and then returns early. A request that is
// sleeping through its latency is waited for, since joining the listener includes the workers.
void StandInServer::State::Stop() {
    std::thread started;
    {
        const std::lock_guard lock(mutex);
        started = std::move(stopper);
    }
    // The stopper uses the server, so it must have ended before the server is destroyed. It is
    // moved out under the lock but joined outside it, as requests need the lock to finish.
    if (started.joinable()) started.join();
    if (!http) return;
    {
        const std::lock_guard lock(mutex);
        stopping = true;
    }
    // Without this, a request held by a silent reply would keep its worker, and the join below
    // would not return.
    silenceEnds.notify_all();
    http->stop();
    listener.join();
    http.reset();
}

// Called with the mutex held. Once away, requests to other paths are cut short too, until Listen
// resets the flag.
bool StandInServer::State::GoesAway(const Request& request) {
    if (!away && (awayAt.empty() || request.path != awayAt)) return false;
    // The exchange lets only the first request through, so the stopper is started once; assigning
    // to a thread that is still joinable would end the program.
    if (!std::exchange(away, true)) {
        awayAt.clear();
        stopping = true;
        silenceEnds.notify_all();
        stopper = std::thread([this] { http->stop(); });
    }
    return true;
}

void StandInServer::State::Serve(const httplib::Request& incoming, httplib::Response& response) {
    const Request request = Describe(incoming);
    std::unique_lock lock(mutex);
    if (const auto wait = latency.find(request.path); wait != latency.end()) {
        // Copied, because the entry may change once the lock is released. The lock is given up for
        // the sleep, so that a slow path holds up no other.
        const auto delay = wait->second;
        lock.unlock();
        std::this_thread::sleep_for(delay);
        lock.lock();
    }
    // Entered before the server goes away or a canned reply is given, so that a test finds those
    // requests in the journal too.
    journal.push_back(request);
    journalBytes += BytesOf(request);
    // The 10,001st request pushes out the oldest. The bound on bytes never removes the newest
    // request, whatever its size.
    while (journal.size() > kJournalLength || (journal.size() > 1 && journalBytes > kJournalBytes)) {
        journalBytes -= BytesOf(journal.front());
        journal.pop_front();
    }

    if (GoesAway(request)) return Write({.manner = Manner::CutShort}, response);

    if (canned.contains(request.path)) {
        // A copy, since waiting releases the lock and ClearReplies may remove the entry meanwhile.
        const CannedReply reply = canned.at(request.path);
        if (reply.manner == Manner::Silent)
            silenceEnds.wait(lock, [&] { return stopping || !canned.contains(request.path); });
        return Write(reply, response);
    }
    // Released before the clinic's lock is taken: a slow handler must not block the journal, and
    // the two locks cannot wait for each other.
    lock.unlock();
    const std::shared_lock reading(clinicMutex);
    const stand_in::Reply reply = stand_in::Answer(clinic, request, options);
    Write({reply.body.Dump(), reply.status}, response);
}

StandInServer::StandInServer(Options options) : state_(std::make_unique<State>(std::move(options))) {
    state_->Listen();
}

StandInServer::StandInServer() : StandInServer(Options{}) {}
// The threads refer to the state, so they have to end before it is freed.
StandInServer::~StandInServer() { state_->Stop(); }

Json StandInServer::DefaultSeed() {
    return Json::Parse(
#include "default_seed.inc"
    );
}

std::string StandInServer::url() const { return fmt::format("http://{}:{}/api/", kHost, port()); }
// Listen has replaced a 0 by the port in use before the constructor returns.
int StandInServer::port() const { return state_->options.port; }

std::vector<StandInServer::Account> StandInServer::accounts() const {
    const std::shared_lock lock(state_->clinicMutex);
    std::vector<Account> all;
    for (const Json& patient : state_->clinic.seed["patients"].items())
        all.push_back({patient["account"].Text(), patient["password"].Text()});
    return all;
}

std::string StandInServer::administrator() const {
    const std::shared_lock lock(state_->clinicMutex);
    return state_->clinic.administrator();
}

std::string StandInServer::CheckLink() const {
    const std::shared_lock lock(state_->clinicMutex);
    const Clinic& clinic = state_->clinic;
    if (clinic.administratorToken().empty()) return "";
    return fmt::format("orvanta://Check?token={}&account={}", clinic.administratorToken(), clinic.administrator());
}

std::vector<StandInServer::Request> StandInServer::requests() const {
    const std::lock_guard lock(state_->mutex);
    return {state_->journal.begin(), state_->journal.end()};
}

// Filters its own copy, so the lock is held only while the journal is copied.
std::vector<StandInServer::Request> StandInServer::RequestsTo(const std::string& path) const {
    std::vector<Request> found = requests();
    std::erase_if(found, [&path](const Request& request) { return request.path != path; });
    return found;
}

void StandInServer::ClearRequests() {
    const std::lock_guard lock(state_->mutex);
    state_->journal.clear();
    // Left as it was, the sum would count requests that are gone, and Serve would drop new ones
    // too early.
    state_->journalBytes = 0;
}

std::vector<Json> StandInServer::GameRecords(const std::string& account) const {
    const std::shared_lock lock(state_->clinicMutex);
    return state_->clinic.Records(Clinic::Kind::Game, account);
}

std::vector<Json> StandInServer::CheckRecords(const std::string& account) const {
    const std::shared_lock lock(state_->clinicMutex);
    return state_->clinic.Records(Clinic::Kind::Check, account);
}

Json StandInServer::Plan(const std::string& account) const {
    const std::shared_lock lock(state_->clinicMutex);
    return state_->clinic.Plan(account);
}

void StandInServer::SetPlan(const std::vector<Project>& projects, const std::string& account) {
    Json plan = Json::Array();
    for (const Project& project : projects)
        plan.Append(Json::Object({{"stage", project.stage}, {"seconds", project.seconds}, {"eyes", project.eyes}}));
    // Taken alone, because the clinic keeps plans in memory, where requests read them under the
    // shared lock.
    const std::lock_guard lock(state_->clinicMutex);
    state_->clinic.SetPlan(account, plan);
}

void StandInServer::AddCheck(const std::string& checkName, const std::string& result, const std::string& details,
                             const std::string& account) {
    // Shared is enough although this writes: the record goes to the database, which has its own
    // guard.
    const std::shared_lock lock(state_->clinicMutex);
    state_->clinic.FileCheck(account,
                             Json::Object({{"checkName", checkName}, {"checkResult", result}, {"details", details}}));
}

void StandInServer::ClearChecks(const std::string& account) {
    const std::shared_lock lock(state_->clinicMutex);
    state_->clinic.DropChecks(account);
}

void StandInServer::SetEdition(const std::string& name) {
    const std::lock_guard lock(state_->clinicMutex);
    state_->clinic.seed.Set("edition", name);
}

void StandInServer::SetDisabled(const std::string& account, bool disabled) {
    const std::lock_guard lock(state_->clinicMutex);
    Json& seed = state_->clinic.seed;
    // The list is built anew from copies and put in place of the old one. An account that matches
    // no patient leaves the seed with the same content.
    Json patients = Json::Array();
    for (Json patient : seed["patients"].items())
        patients.Append(patient["account"].Text() == account ? patient.Set("disabled", disabled) : patient);
    seed.Set("patients", patients);
}

void StandInServer::SetBaseConfig(const std::string& key, Json value) {
    const std::lock_guard lock(state_->clinicMutex);
    Json& seed = state_->clinic.seed;
    // Changes a copy of the configuration and stores it back, so the other keys keep their values.
    seed.Set("baseConfig", Json(seed["baseConfig"]).Set(key, std::move(value)));
}

void StandInServer::AdvanceDays(int days) { AdvanceClock(std::chrono::days(days)); }

// Steps add up: AdvanceDays(1) twice puts the clock 48 hours ahead.
void StandInServer::AdvanceClock(std::chrono::seconds time) {
    const std::lock_guard lock(state_->clinicMutex);
    state_->clinic.ahead += time;
}

// Holds for later requests to the path until ClearReplies. Requests already waiting on a silent
// reply go on waiting, since the path still has an entry.
void StandInServer::SetReply(const std::string& path, CannedReply reply) {
    const std::lock_guard lock(state_->mutex);
    state_->canned[path] = std::move(reply);
}

void StandInServer::SetLatency(const std::string& path, std::chrono::milliseconds latency) {
    const std::lock_guard lock(state_->mutex);
    state_->latency[path] = latency;
}

// Also lets go the requests that a silent reply is holding. Latencies stay as they are.
void StandInServer::ClearReplies() {
    const std::lock_guard lock(state_->mutex);
    state_->canned.clear();
    state_->silenceEnds.notify_all();
}

// Takes effect with the next request to the path; an empty path calls it off.
void StandInServer::GoAwayAt(const std::string& path) {
    const std::lock_guard lock(state_->mutex);
    state_->awayAt = path;
}

void StandInServer::SetReachable(bool reachable) {
    bool away = false;
    {
        // A block of its own, because Stop takes the same lock.
        const std::lock_guard lock(state_->mutex);
        away = state_->away;
        state_->awayAt.clear();
    }
    // A server that went away by itself has stopped listening but still has its thread and object.
    // Stop clears these, so that the next line can start it again; one that is up and wanted stays
    // untouched.
    if (!reachable || away) state_->Stop();
    if (reachable && !state_->http) state_->Listen();
}

}  // namespace orvanta
