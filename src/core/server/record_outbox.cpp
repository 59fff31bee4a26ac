#include "core/server/record_outbox.h"

#include <chrono>
#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <optional>
#include <thread>
#include <unordered_map>
#include <unordered_set>

#include "core/server/account_info.h"
#include "core/server/exchange.h"
#include "core/server/http_request.h"
#include "core/server/lapsed_login.h"
#include "core/server/record_bodies.h"
#include "core/server/records.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/platform/files.h"
#include "engine/platform/md5.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "treatment/treat_manager.h"

namespace orvanta {
namespace {

namespace fs = std::filesystem;
using Fate = RecordOutbox::Fate;
using Clock = std::chrono::steady_clock;

/// A kept record waits under this ending, and takes the other while its body goes out, so that a record whose run
/// ended then is known for one that the server may have.
constexpr std::string_view kWaiting = ".json", kGoingOut = ".sending";
constexpr int kUnauthorised = 401, kForbidden = 403, kRequestTimeout = 408, kTooManyRequests = 429,
              kFirstServerError = 500;
constexpr std::string_view kPaths[] = {kGameRecordPath, kCheckRecordPath, kAdminRecordPath};

struct Record {
    std::string path;
    Json body;
};

std::string Kept(const Record& record) { return Json::Object({{"path", record.path}, {"record", record.body}}).Dump(); }

/// What a sending needs of the main thread, taken there when it is asked for: the addresses, the token, and what a
/// record of the present owners looks like.
struct Dispatch {
    std::map<std::string, std::string, std::less<>> urls;
    /// A record goes with its owner's token, whatever the mode: the patient's, or the check-mode link's for the
    /// administrator's.
    std::vector<std::string> headers, adminHeaders;
    std::string token;
    float timeout = exchange::kTaskTimeout;
    RecordShapes shapes;
    /// The present user's, which names the folder of its records.
    std::string account;

    static std::shared_ptr<const Dispatch> Now(float timeout, std::string_view also = kGameRecordPath) {
        auto dispatch = std::make_shared<Dispatch>();
        for (const std::string_view path : kPaths)
            dispatch->urls.emplace(path, HttpRequest::create_url(std::string(path)));
        dispatch->urls.emplace(also, HttpRequest::create_url(std::string(also)));
        dispatch->headers = exchange::JsonHeaders(exchange::Token::User);
        dispatch->adminHeaders = exchange::JsonHeaders(exchange::Token::Administrator);
        dispatch->token = AccountInfo::LoginToken;
        dispatch->timeout = timeout;
        dispatch->shapes = RecordShapes::Now();
        dispatch->account = AccountInfo::Account;
        return dispatch;
    }
};

/// Two servers may give one id to different patients, so the account's name counts too.
fs::path FolderOfOwner(std::string_view path, const Json& record, const std::string& account) {
    return DataFolder() / "outbox" /
           Md5Hex(Json::Array({record["userId"], path == kAdminRecordPath ? "" : account}).Dump());
}

fs::path FolderOfOwner(std::string_view path, const Json& record) {
    return FolderOfOwner(path, record, AccountInfo::Account);
}

fs::path RefusedFolder() { return DataFolder() / "outbox" / "refused"; }

void Forget(const fs::path& file) {
    std::error_code ignored;
    if (!file.empty()) fs::remove(file, ignored);
}

/// Gives the new name, or the old one where it cannot be renamed.
fs::path Rename(const fs::path& file, std::string_view ending) {
    if (file.empty() || file.extension() == ending) return file;
    const fs::path renamed = fs::path(file).replace_extension(ending);
    std::error_code failure;
    fs::rename(file, renamed, failure);
    return failure ? file : renamed;
}

void LogUnconfirmed(std::string_view content) {
    Log::Warning(
        fmt::format("A record went out whole and no answer that reads came, so the server may have it; it is not sent "
                    "again: {}",
                    content));
}

/// A name below the refused, without its ending, that no file there has: records set aside in turn, in this run or
/// in another, never take each other's place.
fs::path FreshRefusedName(const fs::path& folder, const fs::path& file) {
    static std::atomic<int> unnumbered = 0;
    const std::string number = file.empty() ? fmt::format("held{}", ++unnumbered) : file.stem().string();
    const auto now =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch());
    const std::string base = fmt::format("{}-{}-{}", folder.filename().string(), number, now.count());
    for (int copy = 1;; ++copy) {
        const fs::path name = RefusedFolder() / (copy == 1 ? base : fmt::format("{}-{}", base, copy));
        std::error_code unknown;
        if (!fs::exists(fs::path(name).concat(kWaiting), unknown) &&
            !fs::exists(fs::path(name).concat(".reply"), unknown))
            return name;
    }
}

/// Moves what a file of the folder holds, or would hold, to the refused, where the note of why goes beside it under
/// the same name and ".reply". Gives that name, or an empty one where it could not be moved.
fs::path SetAside(const fs::path& folder, const fs::path& file, const std::string& content) {
    const fs::path name = FreshRefusedName(folder, file);
    if (!WriteFileAtomically(fs::path(name).concat(kWaiting), content)) return {};
    Forget(file);
    return name;
}

void WriteNote(const fs::path& name, const std::string& note) {
    if (!name.empty()) WriteFileAtomically(fs::path(name).concat(".reply"), note);
}

fs::path WhereItLies(const fs::path& name, const fs::path& file) {
    return name.empty() ? file : fs::path(name).concat(kWaiting);
}

/// A file's name in the queue's books, whichever of the two endings it has now.
std::string Key(const fs::path& file) { return fs::path(file).replace_extension(kWaiting).native(); }

/// One record on its way, or waiting for its turn.
struct Letter {
    /// Empty while it is held in memory alone.
    fs::path file;
    fs::path folder;
    /// A kept one is read from its file when its turn comes, and checked then.
    std::optional<Record> record;
    std::shared_ptr<const Dispatch> dispatch;
    /// Whoever waits for the answer; filled on the main thread.
    std::shared_ptr<HttpResponse> response;
    std::string key = Key(file);
};

/// The kept files of an owner's folder, by their numbers, which rise, as a listing found them and as this run wrote
/// and settled them since.
struct Folder {
    std::map<int64_t, fs::path> files;
    /// Every file of a lower or the same number is on its way, waits in the queue, or is settled.
    int64_t queuedThrough = 0;
    bool listed = false;

    int64_t LastNumber() const {
        return files.empty() ? queuedThrough : std::max(queuedThrough, files.rbegin()->first);
    }
};

/// Kept, and sent only in the place of the next record of its path and owner.
struct HeldBack {
    fs::path file;
    fs::path folder;
    std::string path;
};

/// Sends the kept records one after another on a thread of its own, as fast as the server takes them, and does the
/// outbox's disk work there, so that a backlog of any size costs the main thread nothing. What the main thread must
/// learn (answers, log lines, a login that lapsed) it is handed as calls, which it makes at the start of each frame.
///
/// Everything below `mutex_` is shared; the worker holds it only between sendings and while it books, and the main
/// thread only to write a record or to ask.
class Courier {
public:
    static Courier& The() {
        static Courier courier;
        return courier;
    }

    Courier() {
        // The transport is made on the main thread, before any sending of the worker's.
        Http::inFlight();
        World::AddSystem(World::Phase::Input, [this] { Deliver(); });
        worker_ = std::thread([this] { Work(); });
    }

    ~Courier() {
        {
            const std::lock_guard lock(mutex_);
            quitting_ = true;
            stop_ = true;
        }
        wake_.notify_all();
        worker_.join();
    }

    using Job = std::function<void(std::unique_lock<std::mutex>&)>;

    std::mutex mutex_;
    std::map<fs::path, Folder> folders;
    std::optional<HeldBack> heldBack;
    /// Records that could be neither sent nor kept, as on a full disk, by their owners' folders, oldest first. They are
    /// kept or sent before their owner's next record, and at the latest at the close.
    std::vector<std::pair<fs::path, Record>> heldInMemory;
    /// Sendings in a row that found the server away, as the main thread last heard.
    int failures = 0;

    /// Runs on the worker, after what was asked before, with the lock held, which it may leave for a while.
    void Do(Job job) {
        {
            const std::lock_guard lock(mutex_);
            jobs_.push_back(std::move(job));
            Http::CountPending(1);
        }
        wake_.notify_all();
    }

    /// With the lock held: for the main thread, at the start of its next frame.
    void Tell(std::function<void()> call) {
        const std::lock_guard told(toMainMutex_);
        toMain_.push_back(std::move(call));
    }

    /// With the lock held.
    Folder& FolderAt(const fs::path& folder) {
        Folder& found = folders[folder];
        if (!found.listed) Take(found, Listing(folder));
        return found;
    }

    /// The numbered files of a folder, by their numbers; the lock need not be held.
    /// A folder's numbered files, by their numbers and under their waiting names, and which of them have the other
    /// ending; the lock need not be held.
    struct Listed {
        std::map<int64_t, fs::path> files;
        std::vector<fs::path> goingOut;
    };
    static Listed Listing(const fs::path& path) {
        Listed listed;
        std::error_code error;
        for (fs::directory_iterator entry(path, error); !error && entry != fs::end(entry); entry.increment(error)) {
            const fs::path& file = entry->path();
            const auto number = ParseInt(file.stem().string());
            if (!number || (file.extension() != kWaiting && file.extension() != kGoingOut)) continue;
            if (file.extension() == kGoingOut) listed.goingOut.push_back(file);
            listed.files.emplace(*number, fs::path(file).replace_extension(kWaiting));
        }
        return listed;
    }

    /// With the lock held: takes the listing as the folder's kept files, with those written since it was made. Those
    /// that went out whole in an earlier run are settled here.
    void Take(Folder& folder, Listed listed) {
        folder.listed = true;
        for (const fs::path& file : listed.goingOut) {
            if (queued_.contains(Key(file))) continue;
            const std::string content = ReadFile(file, kMostSettingsBytes).value_or(file.string());
            Tell([content] { LogUnconfirmed(content); });
            Forget(file);
            if (const auto number = ParseInt(file.stem().string())) listed.files.erase(*number);
        }
        const int64_t highest = listed.files.empty() ? 0 : listed.files.rbegin()->first;
        for (auto& [number, file] : folder.files)
            if (number > highest) listed.files.emplace(number, std::move(file));
        folder.files = std::move(listed.files);
    }

    /// Sends the listed files behind what is on its way, those that are not yet, in their order. The letters are made
    /// without the lock, and queued in batches, so that the main thread never waits for the lock for long.
    void EnqueueListed(const fs::path& path, const Listed& listed, const std::shared_ptr<const Dispatch>& dispatch,
                       std::unique_lock<std::mutex>& lock) {
        constexpr size_t kBatch = 256;
        constexpr auto kPause = std::chrono::microseconds(50);
        lock.unlock();
        std::vector<Letter> letters;
        letters.reserve(listed.files.size());
        for (const auto& [number, file] : listed.files)
            letters.push_back({file, path, std::nullopt, dispatch, nullptr});
        lock.lock();
        for (size_t i = 0; i < letters.size(); ++i) {
            Folder& folder = folders[path];
            // A mutex does not take turns: without a pause the worker would have it back before the main thread
            // woke to it.
            if (i % kBatch == kBatch - 1) {
                lock.unlock();
                std::this_thread::sleep_for(kPause);
                lock.lock();
            }
            Letter& letter = letters[i];
            const bool held = heldBack && heldBack->file == letter.file;
            const bool settled = !folder.files.contains(ParseInt(letter.file.stem().string()).value_or(0));
            if (!queued_.contains(letter.key) && !held && !settled) Enqueue(std::move(letter));
        }
        Folder& folder = folders[path];
        if (!listed.files.empty()) folder.queuedThrough = std::max(folder.queuedThrough, listed.files.rbegin()->first);
    }

    /// With the lock held: the folder's kept files above the mark that are not on their way yet go behind what is, in
    /// their order. The held one waits for its owner's next record.
    void EnqueueKept(const fs::path& path, Folder& folder, const std::shared_ptr<const Dispatch>& dispatch,
                     std::unique_lock<std::mutex>& lock) {
        Listed above;
        above.files.insert(folder.files.upper_bound(folder.queuedThrough), folder.files.end());
        EnqueueListed(path, above, dispatch, lock);
    }

    /// With the lock held: a file of the folder, also one below the mark, unless it is on its way already.
    void EnqueueFile(const fs::path& path, const fs::path& file, const std::shared_ptr<const Dispatch>& dispatch) {
        if (!queued_.contains(Key(file))) Enqueue({file, path, std::nullopt, dispatch, nullptr});
    }

    /// With the lock held: writes records of the folder as its next kept files. Each gives the answer that its sending
    /// will get; one that cannot be written waits in `unfiled` instead, to be sent from memory.
    std::shared_ptr<HttpResponse> Write(const fs::path& path, Folder& folder, std::vector<Record> records,
                                        std::vector<Letter>& unfiled, const std::shared_ptr<const Dispatch>& dispatch) {
        std::shared_ptr<HttpResponse> last;
        for (Record& each : records) {
            last = std::make_shared<HttpResponse>();
            int64_t number = folder.LastNumber() + 1;
            fs::path file = path / fmt::format("{}{}", number, kWaiting);
            // A file that another hand put there since the last look is not overwritten; the next look finds it.
            for (std::error_code unknown; fs::exists(file, unknown);)
                file = path / fmt::format("{}{}", ++number, kWaiting);
            if (WriteFileAtomically(file, Kept(each))) {
                folder.files.emplace(number, file);
                waiters_[Key(file)] = last;
            } else {
                unfiled.push_back({{}, path, std::move(each), dispatch, last});
            }
        }
        return last;
    }

    /// With the lock held: the answer to the sending of a kept file goes to `response`.
    void AwaitFile(const fs::path& file, std::shared_ptr<HttpResponse> response) {
        waiters_[Key(file)] = std::move(response);
    }

    /// With the lock held.
    std::vector<Record> TakeHeld(const fs::path& folder) {
        std::vector<Record> records;
        for (auto& [owner, held] : heldInMemory)
            if (owner == folder) records.push_back(std::move(held));
        std::erase_if(heldInMemory, [&folder](const auto& held) { return held.first == folder; });
        return records;
    }

    /// With the lock held: sends these of the folder, which could not be written, after its kept files.
    void EnqueueUnfiled(const fs::path& path, std::vector<Letter> unfiled,
                        const std::shared_ptr<const Dispatch>& dispatch, std::unique_lock<std::mutex>& lock) {
        EnqueueKept(path, folders[path], dispatch, lock);
        for (Letter& letter : unfiled) Enqueue(std::move(letter));
    }

    /// With the lock held: whether anything of the folder waits, kept or on its way.
    bool Waits(const fs::path& path) {
        const Folder& folder = folders[path];
        const size_t held = heldBack && heldBack->folder == path ? 1 : 0;
        return !folder.listed || folder.files.size() > held || inQueue_[path] > 0 ||
               std::ranges::any_of(heldInMemory, [&path](const auto& held) { return held.first == path; });
    }

    /// Main thread: makes the calls that the worker has handed over.
    void Deliver() {
        std::vector<std::function<void()>> calls;
        {
            const std::lock_guard told(toMainMutex_);
            calls.swap(toMain_);
        }
        for (const auto& call : calls) call();
    }

    /// Main thread, at the close: waits at most that long for what is on its way, and then ends it as a lost
    /// connection, so that its file says whether it went out whole.
    void Drain(float seconds) {
        const auto end = Clock::now() + std::chrono::duration<float>(seconds);
        {
            std::unique_lock lock(mutex_);
            idle_.wait_until(lock, end, [this] { return jobs_.empty() && queue_.empty(); });
            if (!queue_.empty() || !jobs_.empty()) stop_ = true;
            idle_.wait(lock, [this] { return !sending_ && jobs_.empty(); });
            stop_ = false;
        }
        wake_.notify_all();
        Deliver();
    }

private:
    /// With the lock held: counts the queue as pending requests while it is not empty.
    void Count() {
        const bool busy = !queue_.empty();
        if (busy == counted_) return;
        counted_ = busy;
        Http::CountPending(busy ? 1 : -1);
    }

    /// With the lock held. A kept file's letter takes the answer that whoever wrote it waits for.
    void Enqueue(Letter letter) {
        if (!letter.file.empty()) {
            const std::string& key = letter.key;
            queued_.insert(key);
            if (const auto waiter = waiters_.find(key); waiter != waiters_.end()) {
                letter.response = std::move(waiter->second);
                waiters_.erase(waiter);
            }
        }
        if (!letter.response) letter.response = std::make_shared<HttpResponse>();
        ++inQueue_[letter.folder];
        queue_.push_back(std::move(letter));
        Count();
    }

    /// With the lock held.
    Letter PopFirst() {
        Letter first = std::move(queue_.front());
        queue_.pop_front();
        --inQueue_[first.folder];
        queued_.erase(first.key);
        return first;
    }

    void Work() {
        std::unique_lock lock(mutex_);
        for (;;) {
            wake_.wait(lock, [this] { return quitting_ || !jobs_.empty() || (!queue_.empty() && !stop_); });
            if (quitting_) return;
            if (!jobs_.empty()) {
                const Job job = std::move(jobs_.front());
                jobs_.pop_front();
                job(lock);
                Http::CountPending(-1);
            } else {
                SendFirst(lock);
            }
            Count();
            idle_.notify_all();
        }
    }

    /// With the lock held, which it leaves while the record goes out.
    void SendFirst(std::unique_lock<std::mutex>& lock) {
        Letter& letter = queue_.front();
        if (!letter.record && !ReadKept(letter, lock)) return;
        const Dispatch& dispatch = *letter.dispatch;
        HttpMessage message{
            .method = "POST",
            .url = dispatch.urls.find(letter.record->path)->second,
            .headers = letter.record->path == kAdminRecordPath ? dispatch.adminHeaders : dispatch.headers,
            .body = {letter.record->body.Dump()},
            .timeout = dispatch.timeout,
            .bodyWhenAsked = true};
        Tell([url = message.url, body = std::get<std::string>(message.body[0])] {
            exchange::LogRequest("POST", url, body);
        });
        // On the worker, which alone changes the queue's first letter: the disk work is done without the lock.
        message.onBodyEnds = [this, file = letter.file] {
            const fs::path renamed = Rename(file, kGoingOut);
            const std::lock_guard going(mutex_);
            queue_.front().file = renamed;
        };
        sending_ = true;
        lock.unlock();
        const HttpResponse response = Http::SendHere(std::move(message), stop_);
        lock.lock();
        sending_ = false;
        Settle(response, lock);
    }

    /// With the lock held: a file that was damaged or written by hand goes to no one, and above all not to whoever is
    /// logged in. Whether it is a record to send.
    bool ReadKept(Letter& letter, std::unique_lock<std::mutex>& lock) {
        // Only the worker changes the queue's first letter, so it is read and checked without the lock.
        lock.unlock();
        const std::string text = ReadFile(letter.file, kMostSettingsBytes).value_or("");
        const Json kept = Json::Parse(text);
        Record record{kept["path"].Text(), kept["record"]};
        const Dispatch& dispatch = *letter.dispatch;
        const bool sound = dispatch.urls.contains(record.path) && dispatch.shapes.Fit(record.path, record.body) &&
                           FolderOfOwner(record.path, record.body, dispatch.account) == letter.folder;
        lock.lock();
        if (sound) {
            letter.record = std::move(record);
            return true;
        }
        const Letter first = PopFirst();
        Unlist(first.folder, first.file);
        const fs::path name = SetAside(first.folder, first.file, text);
        WriteNote(name, "not a record of its folder's owner");
        Tell([file = first.file, kept = WhereItLies(name, first.file)] {
            Log::Error(fmt::format("The kept record {} is not a record of its folder's owner; it is kept as {}.",
                                   file.string(), kept.string()));
        });
        return false;
    }

    /// With the lock held: the file no longer waits in its folder.
    void Unlist(const fs::path& path, const fs::path& file) {
        if (const auto number = ParseInt(file.stem().string()); number && !file.empty())
            folders[path].files.erase(*number);
    }

    /// With the lock held: what became of the first letter, and of the rest where the server is away.
    void Settle(const HttpResponse& response, std::unique_lock<std::mutex>& lock) {
        const Fate fate = RecordOutbox::FateOf(response);
        // A server that is away will not take the others either: they stay kept, in their order.
        const bool stopsQueue = fate == Fate::Kept;
        Letter first = PopFirst();
        // Its disk work without the lock: no other thread looks at a letter that has left the queue.
        lock.unlock();
        switch (fate) {
            case Fate::Delivered: Forget(first.file); break;
            case Fate::Unconfirmed:
                Tell([content = Kept(*first.record)] { LogUnconfirmed(content); });
                Forget(first.file);
                break;
            case Fate::Refused: {
                // Moved at once, so that no listing finds it again; the reply is masked on the main thread, which
                // knows the secrets.
                const fs::path name = SetAside(first.folder, first.file, Kept(*first.record));
                Tell([name, kept = WhereItLies(name, first.file), response] { NoteRefused(name, kept, response); });
                break;
            }
            case Fate::Kept: first.file = Rename(first.file, kWaiting); break;
        }
        lock.lock();
        if (fate != Fate::Kept) Unlist(first.folder, first.file);
        const std::string token = first.dispatch->token;
        std::vector<std::shared_ptr<HttpResponse>> waiters{first.response};
        std::vector<std::pair<fs::path, Record>> unfiled;
        if (first.file.empty() && first.record && stopsQueue) unfiled.emplace_back(first.folder, *first.record);
        if (stopsQueue) {
            // The rest stay kept, and are answered alike. Taken out at once and gone through without the lock, so
            // that a backlog of any size keeps the main thread waiting for no time.
            std::deque<Letter> rest;
            rest.swap(queue_);
            std::unordered_set<std::string>().swap(queued_);
            inQueue_.clear();
            for (auto& [path, folder] : folders) folder.queuedThrough = 0;
            lock.unlock();
            waiters.reserve(rest.size() + 1);
            for (Letter& letter : rest) {
                waiters.push_back(std::move(letter.response));
                if (letter.file.empty() && letter.record)
                    unfiled.emplace_back(letter.folder, std::move(*letter.record));
            }
            std::deque<Letter>().swap(rest);
            lock.lock();
            for (auto& held : unfiled) heldInMemory.push_back(std::move(held));
        }
        Tell([waiters = std::move(waiters), response, stopsQueue, token] {
            if (!response.ok()) Log::Warning("A record was not accepted: " + response.error);
            Courier::The().failures = stopsQueue ? Courier::The().failures + 1 : 0;
            LapsedLogin::Notice(response, token);
            for (const auto& waiter : waiters) *waiter = response;
        });
    }

    static void NoteRefused(const fs::path& name, const fs::path& kept, const HttpResponse& response) {
        const std::string reply = exchange::WithoutSecrets(fmt::format("HTTP {}\n{}", response.status, response.body));
        WriteNote(name, reply);
        Log::Warning(
            fmt::format("The server did not take a record ({}); it is kept as {} and not sent again by itself.", reply,
                        kept.string()));
    }

    std::thread worker_;
    std::condition_variable wake_, idle_;
    std::deque<Job> jobs_;
    /// Apart from the others, so that the main thread never waits for the worker's books to take its calls.
    std::mutex toMainMutex_;
    std::vector<std::function<void()>> toMain_;
    /// The first is on its way while `sending_`.
    std::deque<Letter> queue_;
    /// The files of the queue, so that a file is never queued twice, and how many letters each folder has there.
    std::unordered_set<std::string> queued_;
    std::map<fs::path, int> inQueue_;
    /// The answers that the writers of kept files wait for, until their letters are queued.
    std::unordered_map<std::string, std::shared_ptr<HttpResponse>> waiters_;
    /// Ends the sending in hand and keeps the worker from the next, at the close.
    std::atomic<bool> stop_ = false;
    bool quitting_ = false;
    bool sending_ = false;
    /// The queue is counted as pending requests.
    bool counted_ = false;
};

/// The folders whose kept records may go out now, under the present token: the user's, and the check-mode link
/// administrator's.
std::vector<fs::path> PresentOwners() {
    std::vector<fs::path> owners{FolderOfOwner(kGameRecordPath, Json::Object({{"userId", AccountInfo::id}}))};
    if (!TreatManager::admin_acc.empty())
        owners.push_back(FolderOfOwner(kAdminRecordPath, Json::Object({{"userId", TreatManager::admin_acc}})));
    return owners;
}

/// Writes the record as the owner's next kept one, where a record held back gives it its place, and has the worker
/// send it behind what of the owner's waits. Gives its answer to come.
std::shared_ptr<HttpResponse> Post(std::string_view path, const Json& body, float timeout) {
    Courier& courier = Courier::The();
    const auto dispatch = Dispatch::Now(timeout, path);
    const fs::path owner = FolderOfOwner(path, body);
    std::vector<Letter> unfiled;
    std::shared_ptr<HttpResponse> response;
    fs::path placed;
    {
        const std::lock_guard lock(courier.mutex_);
        Folder& folder = courier.FolderAt(owner);
        std::vector<Record> records = courier.TakeHeld(owner);
        Record sent{std::string(path), body};
        // A held record gives its file, and so its turn among the kept, to this one.
        const bool held = courier.heldBack && courier.heldBack->path == path && courier.heldBack->folder == owner;
        if (held) placed = std::exchange(courier.heldBack, std::nullopt)->file;
        if (!placed.empty() && WriteFileAtomically(placed, Kept(sent))) {
            courier.Write(owner, folder, std::move(records), unfiled, dispatch);
            response = std::make_shared<HttpResponse>();
            courier.AwaitFile(placed, response);
        } else {
            if (!placed.empty()) {
                Forget(placed);
                if (const auto number = ParseInt(placed.stem().string())) folder.files.erase(*number);
            }
            placed.clear();
            records.push_back(std::move(sent));
            response = courier.Write(owner, folder, std::move(records), unfiled, dispatch);
        }
    }
    courier.Do(
        [&courier, owner, placed, dispatch, unfiled = std::move(unfiled)](std::unique_lock<std::mutex>& lock) mutable {
            courier.FolderAt(owner);
            courier.EnqueueUnfiled(owner, std::move(unfiled), dispatch, lock);
            // Below the mark where it was held while the others went.
            if (!placed.empty()) courier.EnqueueFile(owner, placed, dispatch);
        });
    return response;
}

}  // namespace

Task<HttpResponse> RecordOutbox::Send(std::string path, Json record, float timeout) {
    const std::shared_ptr<HttpResponse> response = Post(path, record, timeout);
    co_await Until([&response] { return response->result != HttpResponse::Result::InProgress; });
    co_return *response;
}

RecordOutbox::Fate RecordOutbox::FateOf(const HttpResponse& response) {
    using Result = HttpResponse::Result;
    if (response.result == Result::InProgress) return Fate::Kept;
    if (response.result == Result::ConnectionError) return response.bodySent ? Fate::Unconfirmed : Fate::Kept;
    const int status = response.status;
    if (status == kRequestTimeout || status == kTooManyRequests || status >= kFirstServerError) return Fate::Kept;
    // A token that has expired or been revoked says nothing of the record, which goes out with the next token.
    if (status == kUnauthorised || status == kForbidden) return Fate::Kept;
    if (!response.ok()) return Fate::Refused;
    // An answer that does not read, such as a proxy's page, may come from a server that stored the record.
    const Json reply = Json::Parse(response.body);
    if (!reply.isObject()) return Fate::Unconfirmed;
    return IsSuccess(reply) ? Fate::Delivered : Fate::Refused;
}

void RecordOutbox::Hold(std::string path, const Json& record) {
    Courier& courier = Courier::The();
    const fs::path owner = FolderOfOwner(path, record);
    const std::lock_guard lock(courier.mutex_);
    std::optional<HeldBack>& heldBack = courier.heldBack;
    if (heldBack && (heldBack->path != path || heldBack->folder != owner)) heldBack.reset();
    Folder& folder = courier.FolderAt(owner);
    if (!heldBack) {
        int64_t number = folder.LastNumber() + 1;
        for (std::error_code unknown; fs::exists(owner / fmt::format("{}{}", number, kWaiting), unknown);) ++number;
        heldBack = {owner / fmt::format("{}{}", number, kWaiting), owner, std::move(path)};
    }
    // Where it cannot be written, the record goes out when it is sent, and a run that ends first loses it.
    if (WriteFileAtomically(heldBack->file, Kept({heldBack->path, record}))) {
        if (const auto number = ParseInt(heldBack->file.stem().string())) folder.files.emplace(*number, heldBack->file);
        return;
    }
    std::error_code missing;
    if (!fs::exists(heldBack->file, missing)) heldBack.reset();
}

void RecordOutbox::Release() {
    Courier& courier = Courier::The();
    const std::lock_guard lock(courier.mutex_);
    courier.heldBack.reset();
}

bool RecordOutbox::SendWaiting() {
    if (AccountInfo::LoginToken.empty()) return false;
    Courier& courier = Courier::The();
    const auto dispatch = Dispatch::Now(exchange::kTaskTimeout);
    const std::vector<fs::path> owners = PresentOwners();
    bool waiting = false;
    {
        const std::lock_guard lock(courier.mutex_);
        waiting = std::ranges::any_of(owners, [&courier](const fs::path& owner) { return courier.Waits(owner); });
    }
    courier.Do([&courier, owners, dispatch](std::unique_lock<std::mutex>& lock) {
        for (const fs::path& owner : owners) {
            // Listed afresh, for what an earlier run or another hand left, and without the lock, which the main
            // thread may want meanwhile.
            lock.unlock();
            const Courier::Listed listed = Courier::Listing(owner);
            Courier::Listed taken = listed;
            lock.lock();
            Folder& folder = courier.folders[owner];
            courier.Take(folder, std::move(taken));
            std::vector<Letter> unfiled;
            courier.Write(owner, folder, courier.TakeHeld(owner), unfiled, dispatch);
            courier.EnqueueListed(owner, listed, dispatch, lock);
            courier.EnqueueUnfiled(owner, std::move(unfiled), dispatch, lock);
        }
    });
    return waiting;
}

bool RecordOutbox::Waits() {
    Courier& courier = Courier::The();
    const std::vector<fs::path> owners = PresentOwners();
    const std::lock_guard lock(courier.mutex_);
    return std::ranges::any_of(owners, [&courier](const fs::path& owner) { return courier.Waits(owner); });
}

int RecordOutbox::Failures() { return Courier::The().failures; }

void RecordOutbox::Flush(float seconds) {
    Courier& courier = Courier::The();
    const auto dispatch = Dispatch::Now(exchange::kTaskTimeout);
    std::vector<fs::path> owners;
    {
        const std::lock_guard lock(courier.mutex_);
        for (const auto& [owner, held] : courier.heldInMemory)
            if (std::ranges::find(owners, owner) == owners.end()) owners.push_back(owner);
    }
    courier.Do([&courier, owners, dispatch](std::unique_lock<std::mutex>& lock) {
        for (const fs::path& owner : owners) {
            std::vector<Letter> unfiled;
            courier.Write(owner, courier.FolderAt(owner), courier.TakeHeld(owner), unfiled, dispatch);
            courier.EnqueueUnfiled(owner, std::move(unfiled), dispatch, lock);
        }
    });
    courier.Drain(seconds);
    const std::lock_guard lock(courier.mutex_);
    for (const auto& [owner, held] : std::exchange(courier.heldInMemory, {}))
        Log::Error("A record could be neither kept nor sent, and is lost: " + Kept(held));
}

}  // namespace orvanta
