#include "core/server/record_outbox.h"

#include <deque>
#include <map>

#include "core/server/account_info.h"
#include "core/server/exchange.h"
#include "core/server/http_request.h"
#include "core/server/record_bodies.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/platform/files.h"
#include "engine/platform/md5.h"

namespace orvanta {
namespace {

namespace fs = std::filesystem;

struct Record {
    std::string path;
    Json body;
};

struct Letter {
    /// Empty once the record may have reached the server, and while it is held in memory alone.
    fs::path file;
    fs::path folder;
    Record record;
    HttpMessage message;
    bool connected = false;
    std::shared_ptr<HttpResponse> response = std::make_shared<HttpResponse>();
};

/// The first is on its way.
std::deque<Letter> queue;

/// Records that could be neither sent nor kept, as on a full disk, by their owners' folders, oldest first. They are
/// kept or sent before their owner's next record.
std::vector<std::pair<fs::path, Record>> heldInMemory;

/// Two servers may give one id to different patients, so the account's name counts too.
fs::path FolderOfOwner(std::string_view path, const Json& record) {
    const std::string account = path == kAdminRecordPath ? "" : AccountInfo::Account;
    return DataFolder() / "outbox" / Md5Hex(Json::Array({record["userId"], account}).Dump());
}

/// By their numbers, which rise.
std::map<int64_t, fs::path> KeptFiles(const fs::path& folder) {
    std::map<int64_t, fs::path> files;
    std::error_code error;
    for (fs::directory_iterator entry(folder, error); !error && entry != fs::end(entry); entry.increment(error)) {
        const auto number = ParseInt(entry->path().stem().string());
        if (number && entry->path().extension() == ".json") files[*number] = entry->path();
    }
    return files;
}

bool IsQueued(const fs::path& file) { return std::ranges::find(queue, file, &Letter::file) != queue.end(); }

void Enqueue(fs::path file, fs::path folder, Record record, float timeout) {
    const std::string url = HttpRequest::create_url(record.path);
    HttpMessage message = exchange::Message("POST", url, record.body.Dump(), exchange::Token::Send, timeout);
    queue.push_back({std::move(file), std::move(folder), std::move(record), std::move(message)});
}

void EnqueueKept(const fs::path& file, float timeout) {
    const Json kept = Json::Parse(ReadFile(file).value_or(""));
    const std::string path = kept["path"].Text();
    const bool known = path == kGameRecordPath || path == kCheckRecordPath || path == kAdminRecordPath;
    if (known && kept["record"].isObject())
        Enqueue(file, file.parent_path(), {path, kept["record"]}, timeout);
    else
        Log::Error("The kept record " + file.string() + " is damaged and stays where it is.");
}

void SendFirst();

void OnFirstDone(const HttpResponse& response) {
    if (!response.ok()) Log::Warning("A record was not accepted: " + response.error);
    // Without a connection the others need not try: they stay kept, in their order.
    const bool stopsQueue = response.result == HttpResponse::Result::ConnectionError;
    do {
        Letter& letter = queue.front();
        *letter.response = response;
        if (stopsQueue && letter.file.empty() && !letter.connected)
            heldInMemory.emplace_back(std::move(letter.folder), std::move(letter.record));
        queue.pop_front();
    } while (stopsQueue && !queue.empty());
    if (!queue.empty()) SendFirst();
}

void SendFirst() {
    HttpMessage message = std::move(queue.front().message);
    message.onConnected = [] {
        std::error_code ignored;
        fs::remove(std::exchange(queue.front().file, {}), ignored);
        queue.front().connected = true;
    };
    message.onDone = OnFirstDone;
    Http::Send(std::move(message));
}

std::shared_ptr<HttpResponse> Post(std::string_view path, const Json& record, float timeout) {
    const bool idle = queue.empty();
    const fs::path folder = FolderOfOwner(path, record);
    int64_t lastNumber = 0;
    for (const auto& [number, file] : KeptFiles(folder)) {
        if (!IsQueued(file)) EnqueueKept(file, timeout);
        lastNumber = number;
    }

    // Those held in memory go first, and each is kept on disk where there is room now.
    std::vector<Record> records;
    for (auto& [owner, held] : heldInMemory)
        if (owner == folder) records.push_back(std::move(held));
    std::erase_if(heldInMemory, [&folder](const auto& held) { return held.first == folder; });
    records.push_back({std::string(path), record});
    for (Record& each : records) {
        fs::path file = folder / fmt::format("{}.json", lastNumber + 1);
        if (WriteFileAtomically(file, Json::Object({{"path", each.path}, {"record", each.body}}).Dump()))
            ++lastNumber;
        else
            file.clear();
        Enqueue(std::move(file), folder, std::move(each), timeout);
    }
    if (idle) SendFirst();
    return queue.back().response;
}

}  // namespace

Task<HttpResponse> RecordOutbox::Send(std::string path, Json record, float timeout) {
    const std::shared_ptr<HttpResponse> response = Post(path, record, timeout);
    co_await Until([&response] { return response->result != HttpResponse::Result::InProgress; });
    co_return *response;
}

}  // namespace orvanta
