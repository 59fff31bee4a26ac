#include "core/server/record_outbox.h"

#include <chrono>
#include <deque>
#include <map>
#include <optional>

#include "core/server/account_info.h"
#include "core/server/exchange.h"
#include "core/server/http_request.h"
#include "core/server/record_bodies.h"
#include "core/server/records.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/platform/files.h"
#include "engine/platform/md5.h"
#include "engine/scene/time.h"
#include "treatment/treat_manager.h"

namespace orvanta {
namespace {

namespace fs = std::filesystem;
using Fate = RecordOutbox::Fate;

/// A kept record waits under this ending, and takes the other while its body goes out, so that a record whose run
/// ended then is known for one that the server may have.
constexpr std::string_view kWaiting = ".json", kGoingOut = ".sending";
constexpr int kUnauthorised = 401, kForbidden = 403, kRequestTimeout = 408, kTooManyRequests = 429,
              kFirstServerError = 500;

struct Record {
    std::string path;
    Json body;
};

struct Letter {
    /// Empty while it is held in memory alone.
    fs::path file;
    fs::path folder;
    Record record;
    HttpMessage message;
    std::optional<HttpCall> call;
    std::shared_ptr<HttpResponse> response = std::make_shared<HttpResponse>();
};

/// The first is on its way.
std::deque<Letter> queue;

/// Kept, and sent only in the place of the next record of its path and owner.
struct HeldBack {
    fs::path file;
    fs::path folder;
    std::string path;
};
std::optional<HeldBack> heldBack;

/// Sendings in a row that found the server away.
int failures = 0;

/// Records that could be neither sent nor kept, as on a full disk, by their owners' folders, oldest first. They are
/// kept or sent before their owner's next record, and at the latest at the close.
std::vector<std::pair<fs::path, Record>> heldInMemory;

fs::path Outbox() { return DataFolder() / "outbox"; }
fs::path RefusedFolder() { return Outbox() / "refused"; }

/// Two servers may give one id to different patients, so the account's name counts too.
fs::path FolderOfOwner(std::string_view path, const Json& record) {
    const std::string account = path == kAdminRecordPath ? "" : AccountInfo::Account;
    return Outbox() / Md5Hex(Json::Array({record["userId"], account}).Dump());
}

std::string Kept(const Record& record) { return Json::Object({{"path", record.path}, {"record", record.body}}).Dump(); }

bool IsQueued(const fs::path& file) { return std::ranges::find(queue, file, &Letter::file) != queue.end(); }
bool IsHeldBack(const fs::path& file) { return heldBack && heldBack->file == file; }

/// Gives the new name, or the old one where it cannot be renamed.
fs::path Rename(const fs::path& file, std::string_view ending) {
    if (file.empty() || file.extension() == ending) return file;
    const fs::path renamed = fs::path(file).replace_extension(ending);
    std::error_code failure;
    fs::rename(file, renamed, failure);
    return failure ? file : renamed;
}

void Forget(const fs::path& file) {
    std::error_code ignored;
    if (!file.empty()) fs::remove(file, ignored);
}

void LogUnconfirmed(std::string_view content) {
    Log::Warning(
        fmt::format("A record went out whole and no answer that reads came, so the server may have it; it is not sent "
                    "again: {}",
                    content));
}

/// By their numbers, which rise. Those that went out whole in an earlier run are settled here.
std::map<int64_t, fs::path> KeptFiles(const fs::path& folder) {
    std::map<int64_t, fs::path> files;
    std::error_code error;
    for (fs::directory_iterator entry(folder, error); !error && entry != fs::end(entry); entry.increment(error)) {
        const fs::path& file = entry->path();
        const auto number = ParseInt(file.stem().string());
        if (!number) continue;
        if (file.extension() == kGoingOut && !IsQueued(file)) {
            LogUnconfirmed(ReadFile(file, kMostSettingsBytes).value_or(file.string()));
            Forget(file);
        } else if (file.extension() == kWaiting || file.extension() == kGoingOut) {
            files[*number] = file;
        }
    }
    return files;
}

void Enqueue(fs::path file, fs::path folder, Record record, float timeout) {
    const std::string url = HttpRequest::create_url(record.path);
    HttpMessage message = exchange::Message("POST", url, record.body.Dump(), exchange::Token::Send, timeout);
    message.bodyWhenAsked = true;
    queue.push_back({std::move(file), std::move(folder), std::move(record), std::move(message)});
}

/// A name below the refused, without its ending, that no file there has: records set aside in turn, in this run or
/// in another, never take each other's place.
fs::path FreshRefusedName(const fs::path& folder, const fs::path& file) {
    static int unnumbered = 0;
    const std::string number = file.empty() ? fmt::format("held{}", ++unnumbered) : file.stem().string();
    const std::string base =
        fmt::format("{}-{}-{}", folder.filename().string(), number, Time::Now().Format("%Y%m%d%H%M%S"));
    for (int copy = 1;; ++copy) {
        const fs::path name = RefusedFolder() / (copy == 1 ? base : fmt::format("{}-{}", base, copy));
        std::error_code unknown;
        if (!fs::exists(fs::path(name).concat(kWaiting), unknown) &&
            !fs::exists(fs::path(name).concat(".reply"), unknown))
            return name;
    }
}

/// Moves what a file of the folder holds, or would hold, to the refused, with a note of why beside it, for whoever
/// looks into it. Gives where it lies now: in the refused, or where it was if it could not be moved.
fs::path SetAside(const fs::path& folder, const fs::path& file, const std::string& content, const std::string& note) {
    const fs::path name = FreshRefusedName(folder, file);
    const fs::path kept = fs::path(name).concat(kWaiting);
    if (!WriteFileAtomically(kept, content) || !WriteFileAtomically(fs::path(name).concat(".reply"), note)) return file;
    Forget(file);
    return kept;
}

void SetAsideRefused(const Letter& letter, const HttpResponse& response) {
    const std::string reply = fmt::format("HTTP {}\n{}", response.status, response.body);
    const fs::path kept = SetAside(letter.folder, letter.file, Kept(letter.record), reply);
    Log::Warning(fmt::format("The server did not take a record ({}); it is kept as {} and not sent again by itself.",
                             exchange::WithoutSecrets(reply), kept.string()));
}

/// A file that was damaged or written by hand goes to no one, and above all not to whoever is logged in.
void EnqueueKept(const fs::path& file, float timeout) {
    const std::string text = ReadFile(file, kMostSettingsBytes).value_or("");
    const Json kept = Json::Parse(text);
    const std::string path = kept["path"].Text();
    const Json& record = kept["record"];
    if (IsRecordBody(path, record) && FolderOfOwner(path, record) == file.parent_path())
        return Enqueue(file, file.parent_path(), {path, record}, timeout);
    const fs::path setAside = SetAside(file.parent_path(), file, text, "not a record of its folder's owner");
    Log::Error(fmt::format("The kept record {} is not a record of its folder's owner; it is kept as {}.", file.string(),
                           setAside.string()));
}

void SendFirst();

void OnFirstDone(const HttpResponse& response) {
    const Fate fate = RecordOutbox::FateOf(response);
    if (!response.ok()) Log::Warning("A record was not accepted: " + response.error);
    // A server that is away will not take the others either: they stay kept, in their order.
    const bool stopsQueue = fate == Fate::Kept;
    failures = stopsQueue ? failures + 1 : 0;
    {
        Letter& letter = queue.front();
        switch (fate) {
            case Fate::Delivered: Forget(letter.file); break;
            case Fate::Refused: SetAsideRefused(letter, response); break;
            case Fate::Unconfirmed:
                LogUnconfirmed(Kept(letter.record));
                Forget(letter.file);
                break;
            case Fate::Kept: letter.file = Rename(letter.file, kWaiting); break;
        }
    }
    do {
        Letter& letter = queue.front();
        *letter.response = response;
        if (stopsQueue && letter.file.empty()) heldInMemory.emplace_back(letter.folder, std::move(letter.record));
        queue.pop_front();
    } while (stopsQueue && !queue.empty());
    if (!queue.empty()) SendFirst();
}

void SendFirst() {
    HttpMessage message = std::move(queue.front().message);
    message.onBodyEnds = [] { queue.front().file = Rename(queue.front().file, kGoingOut); };
    message.onDone = [watch = std::move(message.onDone)](const HttpResponse& response) {
        if (watch) watch(response);
        OnFirstDone(response);
    };
    queue.front().call = Http::Send(std::move(message));
}

/// The folders whose kept records may go out now, under the present token: the user's, and the check-mode link
/// administrator's.
std::vector<fs::path> PresentOwners() {
    std::vector<fs::path> owners{FolderOfOwner(kGameRecordPath, Json::Object({{"userId", AccountInfo::id}}))};
    if (!TreatManager::admin_acc.empty())
        owners.push_back(FolderOfOwner(kAdminRecordPath, Json::Object({{"userId", TreatManager::admin_acc}})));
    return owners;
}

/// Also sends the folder's kept records where it is a present owner's; another's wait for their owner.
int64_t LastNumber(const fs::path& folder, float timeout) {
    const bool present = std::ranges::count(PresentOwners(), folder) > 0;
    int64_t lastNumber = 0;
    for (const auto& [number, file] : KeptFiles(folder)) {
        if (present && !IsQueued(file) && !IsHeldBack(file)) EnqueueKept(file, timeout);
        lastNumber = number;
    }
    return lastNumber;
}

/// Those held in memory for the folder, with room on the disk now for some of them.
void EnqueueHeld(const fs::path& folder, std::vector<Record> records, int64_t lastNumber, float timeout) {
    for (Record& each : records) {
        fs::path file = folder / fmt::format("{}{}", lastNumber + 1, kWaiting);
        if (WriteFileAtomically(file, Kept(each)))
            ++lastNumber;
        else
            file.clear();
        Enqueue(std::move(file), folder, std::move(each), timeout);
    }
}

std::vector<Record> TakeHeld(const fs::path& folder) {
    std::vector<Record> records;
    for (auto& [owner, held] : heldInMemory)
        if (owner == folder) records.push_back(std::move(held));
    std::erase_if(heldInMemory, [&folder](const auto& held) { return held.first == folder; });
    return records;
}

/// The file of the record held back for the path and the owner's folder, which gives it up; empty when there is none.
fs::path TakeHeldBack(std::string_view path, const fs::path& folder) {
    if (!heldBack || heldBack->path != path || heldBack->folder != folder) return {};
    return std::exchange(heldBack, std::nullopt)->file;
}

/// Everything of the owner's that waits, kept or held in memory, behind whatever is on its way.
void SendAllOf(const fs::path& owner) {
    const bool idle = queue.empty();
    EnqueueHeld(owner, TakeHeld(owner), LastNumber(owner, exchange::kTaskTimeout), exchange::kTaskTimeout);
    if (idle && !queue.empty()) SendFirst();
}

std::shared_ptr<HttpResponse> Post(std::string_view path, const Json& record, float timeout) {
    const bool idle = queue.empty();
    const fs::path folder = FolderOfOwner(path, record);
    std::vector<Record> records = TakeHeld(folder);
    Record sent{std::string(path), record};
    // A held record gives its file, and so its turn among the kept, to this one.
    const fs::path placed = TakeHeldBack(path, folder);
    const bool rewritten = !placed.empty() && WriteFileAtomically(placed, Kept(sent));
    if (!rewritten) Forget(placed);
    const int64_t lastNumber = LastNumber(folder, timeout);
    const auto letter = rewritten ? std::ranges::find(queue, placed, &Letter::file) : queue.end();
    std::shared_ptr<HttpResponse> response = letter == queue.end() ? nullptr : letter->response;
    if (!response) {
        if (rewritten) Forget(placed);
        records.push_back(std::move(sent));
    }
    EnqueueHeld(folder, std::move(records), lastNumber, timeout);
    if (!response) response = queue.back().response;
    if (idle) SendFirst();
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
    const fs::path folder = FolderOfOwner(path, record);
    if (heldBack && (heldBack->path != path || heldBack->folder != folder)) Release();
    if (!heldBack) {
        const std::map<int64_t, fs::path> kept = KeptFiles(folder);
        const int64_t number = kept.empty() ? 1 : kept.rbegin()->first + 1;
        heldBack = {folder / fmt::format("{}{}", number, kWaiting), folder, std::move(path)};
    }
    // Where it cannot be written, the record goes out when it is sent, and a run that ends first loses it.
    if (WriteFileAtomically(heldBack->file, Kept({heldBack->path, record}))) return;
    std::error_code missing;
    if (!fs::exists(heldBack->file, missing)) heldBack.reset();
}

void RecordOutbox::Release() { heldBack.reset(); }

bool RecordOutbox::SendWaiting() {
    if (AccountInfo::LoginToken.empty()) return false;
    bool waiting = false;
    for (const fs::path& owner : PresentOwners()) {
        SendAllOf(owner);
        waiting =
            waiting || std::ranges::any_of(queue, [&owner](const Letter& letter) { return letter.folder == owner; });
    }
    return waiting;
}

int RecordOutbox::Failures() { return failures; }

void RecordOutbox::Flush(float seconds) {
    const auto start = std::chrono::steady_clock::now();
    std::vector<fs::path> owners;
    for (const auto& [owner, held] : heldInMemory)
        if (std::ranges::find(owners, owner) == owners.end()) owners.push_back(owner);
    for (const fs::path& owner : owners) SendAllOf(owner);

    const auto left = [&start, seconds] {
        return seconds - std::chrono::duration<float>(std::chrono::steady_clock::now() - start).count();
    };
    while (!queue.empty() && left() > 0) Http::WaitUntilIdle(left());
    // What is still on its way is settled as a lost connection, so that its file says whether it went out whole.
    while (!queue.empty() && queue.front().call && !queue.front().call->done()) queue.front().call->Abort();
    for (const auto& [owner, held] : std::exchange(heldInMemory, {}))
        Log::Error("A record could be neither kept nor sent, and is lost: " + Kept(held));
}

}  // namespace orvanta
