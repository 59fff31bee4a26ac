/*
 * Runs HTTP requests through libcurl in two ways that share one set-up and one judgement of the
 * outcome. Requests sent from the main thread join a multi handle, which a system in the world's
 * input phase advances, or which a blocking caller advances itself in short waits. `SendHere`
 * instead performs a transfer of its own on the calling thread, outside that list. Either way
 * curl's callbacks move the bytes and can end the transfer, and the result is settled before
 * `onDone` or the caller sees it.
 */
#include "engine/net/http.h"

#include <curl/curl.h>
#include <fmt/format.h>

#include <atomic>
#include <chrono>
#include <fstream>

#include "engine/base/strings.h"
#include "engine/net/request_body.h"
#include "engine/scene/world.h"

namespace orvanta {

using Result = HttpResponse::Result;

// Everything one request needs while curl works on it. Curl holds its address as callback data, so
// it must stay in place until the easy handle is done.
struct HttpCall::Transfer {
    // `message` is declared before `body` and so is built first, which lets `body` take the pieces
    // out of it.
    explicit Transfer(HttpMessage sent) : message(std::move(sent)), body(std::move(message.body)) {}

    HttpMessage message;
    RequestBody body;
    HttpResponse response;
    std::ofstream download;
    uint64_t downloaded = 0;
    /// Where the free space on the download's disk is to be looked at next.
    uint64_t nextSpaceCheck = 0;
    float progress = 0;
    /// Set from another thread, it ends a transfer that `SendHere` holds.
    const std::atomic<bool>* stop = nullptr;
    // Curl does not copy this list. Being declared before `easy`, it is destroyed after it.
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headers{nullptr, curl_slist_free_all};
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> easy{curl_easy_init(), curl_easy_cleanup};
};

namespace {

using Transfer = HttpCall::Transfer;
using Clock = std::chrono::steady_clock;

// 32 MiB, for replies kept in memory; downloads to a file have bounds of their own.
constexpr size_t kMaxReplyBytes = 32 << 20;
constexpr long kUploadChunkBytes = 1 << 20;
constexpr long kMaxRedirects = 8;
constexpr long kLongestSilenceSeconds = 120;
constexpr int kWaitSliceMs = 20;
constexpr int kFirstErrorStatus = 300;  // a redirect that is still one at the end has not been followed
constexpr const char* kProtocols = "http,https";
/// A download looks at the free space on its disk after each so many bytes.
constexpr uint64_t kSpaceCheckBytes = 1 << 20;

// Not atomic, unlike the counter below, so it belongs to the one thread that sends blocking
// requests.
double blockedSeconds = 0;
/// Work of other threads that sends, or is about to send, requests of its own.
std::atomic<int> pendingElsewhere = 0;

double SecondsSince(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

/// Whether the next bytes of a download stay within its bounds. Those it breaks fail the transfer.
bool FitsDownload(Transfer& transfer, size_t count) {
    const HttpMessage& message = transfer.message;
    const uint64_t total = transfer.downloaded + count;
    curl_off_t announced = -1;
    curl_easy_getinfo(transfer.easy.get(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &announced);
    // One that announces more than it may have is refused at its first bytes. A reply with no length gives 0 or -1,
    // and an empty one writes nothing.
    const uint64_t bound = announced > 0 ? static_cast<uint64_t>(announced) : message.mostBytes;
    // The second test also covers replies without a length, whose bound is `mostBytes` itself.
    if (bound > message.mostBytes || total > bound) return false;
    // The mark starts at 0, so the first block is checked. If that has 16384 bytes, the next look
    // comes at 16384 + 1048576 = 1064960.
    if (message.keepFreeBytes > 0 && total >= transfer.nextSpaceCheck) {
        std::error_code error;
        const auto space = std::filesystem::space(message.downloadTo.parent_path(), error);
        if (error || space.available < message.keepFreeBytes + count) return false;
        transfer.nextSpaceCheck = total + kSpaceCheckBytes;
    }
    transfer.downloaded = total;
    return true;
}

// Any return other than `count` makes curl end the transfer with a write error, which `Judge`
// turns into a `DataProcessingError`. Curl passes a size of 1 as the unnamed argument, so `count`
// is in bytes.
size_t OnReplyBytes(char* bytes, size_t, size_t count, Transfer* transfer) {
    if (!transfer->message.downloadTo.empty()) {
        if (!FitsDownload(*transfer, count)) return 0;
        return transfer->download.write(bytes, static_cast<std::streamsize>(count)) ? count : 0;
    }
    // Tested before appending, so the body never grows past the limit.
    if (transfer->response.body.size() + count > kMaxReplyBytes) return 0;
    transfer->response.body.append(bytes, count);
    return count;
}

size_t OnBodyWanted(char* buffer, size_t, size_t capacity, Transfer* transfer) {
    const auto count = transfer->body.Read({buffer, capacity});
    // No count means that the body could not be read; 0 would tell curl that it has ended.
    if (!count) return CURL_READFUNC_ABORT;
    // The callback is taken out before it runs, so a body that is rewound and sent again does not
    // call it twice.
    if (transfer->body.atEnd())
        if (const auto notify = std::exchange(transfer->message.onBodyEnds, {})) Guarded({}, notify);
    return *count;
}

// Curl asks for this when it must send the body again, for instance after a redirect. Only a
// return to the very start is supported.
int OnRewind(Transfer* transfer, curl_off_t offset, int origin) {
    if (offset != 0 || origin != SEEK_SET) return CURL_SEEKFUNC_CANTSEEK;
    transfer->body.Rewind();
    return CURL_SEEKFUNC_OK;
}

int OnProgress(Transfer* transfer, curl_off_t total, curl_off_t received, curl_off_t, curl_off_t) {
    // The total is 0 while the length is unknown, and progress then stays where it was.
    if (total > 0) transfer->progress = static_cast<float>(received) / static_cast<float>(total);
    // A nonzero return aborts the transfer, which ends as a `ConnectionError`.
    return transfer->stop && transfer->stop->load() ? 1 : 0;
}

// Curl calls this before each request on a connection, so also after a redirect; emptying the
// callback keeps it to one call.
int OnConnected(Transfer* transfer, char*, char*, int, int) {
    if (const auto notify = std::exchange(transfer->message.onConnected, {})) Guarded({}, notify);
    return CURL_PREREQFUNC_OK;
}

void SetHeaders(Transfer& transfer) {
    // Left to itself, curl makes a large body wait for the server's leave, and only a large one.
    transfer.message.headers.emplace_back(transfer.message.bodyWhenAsked ? "Expect: 100-continue" : "Expect:");
    for (std::string header : transfer.message.headers) {
        // A line break inside a value would start another header: "A: x\r\nB: y" is sent as the
        // single line "A: xB: y".
        std::erase_if(header, [](char c) { return c == '\r' || c == '\n'; });
        // Appending returns the head of the whole list. The old head is released first, since
        // `reset` would otherwise free the list it has just been given.
        transfer.headers.reset(curl_slist_append(transfer.headers.release(), header.c_str()));
    }
    curl_easy_setopt(transfer.easy.get(), CURLOPT_HTTPHEADER, transfer.headers.get());
}

void SetBody(Transfer& transfer) {
    CURL* easy = transfer.easy.get();
    curl_easy_setopt(easy, CURLOPT_POST, 1L);
    // This changes only the word in the request line; the body still goes out as for a POST.
    if (transfer.message.method != "POST")
        curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, transfer.message.method.c_str());
    // A POST that a redirect turned into a GET would lose its body and still seem to succeed.
    curl_easy_setopt(easy, CURLOPT_POSTREDIR, long{CURL_REDIR_POST_301 | CURL_REDIR_POST_302});
    // Without a size, curl could not announce the length and would send the body in chunks.
    curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(transfer.body.size()));
    curl_easy_setopt(easy, CURLOPT_UPLOAD_BUFFERSIZE, kUploadChunkBytes);
    curl_easy_setopt(easy, CURLOPT_READFUNCTION, OnBodyWanted);
    curl_easy_setopt(easy, CURLOPT_READDATA, &transfer);
    curl_easy_setopt(easy, CURLOPT_SEEKFUNCTION, OnRewind);
    curl_easy_setopt(easy, CURLOPT_SEEKDATA, &transfer);
}

/// Like every file that the program keeps, it is its owner's alone, also where a leftover of another run stood.
void OpenDownload(Transfer& transfer) {
    transfer.download.open(transfer.message.downloadTo, std::ios::binary);
    std::error_code error;
    namespace fs = std::filesystem;
    // Set before curl delivers any bytes, so no content is written under wider permissions.
    fs::permissions(transfer.message.downloadTo, fs::perms::owner_read | fs::perms::owner_write, error);
    // The failed state makes the first write report an error, and `Conclude` sees it even when the
    // reply was empty.
    if (error) transfer.download.setstate(std::ios::failbit);
}

void Configure(Transfer& transfer) {
    CURL* easy = transfer.easy.get();
    const HttpMessage& message = transfer.message;
    curl_easy_setopt(easy, CURLOPT_URL, message.url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, kProtocols);
    // A request that began with https may not be redirected to plain http. The scheme is compared
    // in lower case because "HTTPS:" is as valid.
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR,
                     ToLower(message.url).starts_with("https:") ? "https" : kProtocols);
    // Curl reads its options as variadic arguments, so a flag must be passed as a `long`, not a
    // `bool`.
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, long{message.followRedirects});
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kMaxRedirects);
    // Curl must not use signals for its timeouts, as transfers also run on threads other than the
    // main one.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    // The empty string turns off proxies, also those set in the environment, which could not reach
    // this machine's own loopback address.
    if (message.url.starts_with("http://127.0.0.1:")) curl_easy_setopt(easy, CURLOPT_PROXY, "");
    // When a reused connection dies, curl sends the request again, though the server may have got it.
    curl_easy_setopt(easy, CURLOPT_FORBID_REUSE, 1L);
    // Milliseconds: 1.5 becomes 1500. To curl, 0 means no limit.
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(message.timeout * 1000));
    // Less than one byte a second for 120 seconds ends the transfer. Downloads get this in
    // addition to their timeout.
    if (message.timeout == 0 || !message.downloadTo.empty()) {
        curl_easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, 1L);
        curl_easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, kLongestSilenceSeconds);
    }
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, OnReplyBytes);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &transfer);
    // Curl calls the progress function only with this at 0, and `stop` is looked at nowhere else.
    curl_easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, OnProgress);
    curl_easy_setopt(easy, CURLOPT_XFERINFODATA, &transfer);
    curl_easy_setopt(easy, CURLOPT_PREREQFUNCTION, OnConnected);
    curl_easy_setopt(easy, CURLOPT_PREREQDATA, &transfer);
    SetHeaders(transfer);
    if (message.method != "GET") SetBody(transfer);
    if (!message.downloadTo.empty()) OpenDownload(transfer);
}

// Fills in the response. A failure of the transfer comes before the status, so a 404 whose body
// could not be stored is a `DataProcessingError`, while one that arrived whole is a
// `ProtocolError`.
void Judge(Transfer& transfer, CURLcode code) {
    HttpResponse& response = transfer.response;
    long status = 0;
    curl_easy_getinfo(transfer.easy.get(), CURLINFO_RESPONSE_CODE, &status);
    response.status = static_cast<int>(status);
    curl_off_t sent = 0;
    curl_easy_getinfo(transfer.easy.get(), CURLINFO_SIZE_UPLOAD_T, &sent);
    // An empty body of a POST counts as sent, 0 bytes of 0, even if the connection was never made.
    response.bodySent = transfer.message.method != "GET" && static_cast<uint64_t>(sent) == transfer.body.size();

    if (code == CURLE_WRITE_ERROR || code == CURLE_BAD_CONTENT_ENCODING) {
        response.result = Result::DataProcessingError;
        response.error = curl_easy_strerror(code);
    } else if (code != CURLE_OK) {
        response.result = Result::ConnectionError;
        response.error = curl_easy_strerror(code);
    } else if (status >= kFirstErrorStatus) {
        response.result = Result::ProtocolError;
        response.error = fmt::format("HTTP error {}", status);
    } else {
        response.result = Result::Success;
        // A reply of unknown length never moved the progress, so success completes it.
        transfer.progress = 1;
    }
}

/// The response of a transfer that has ended with `code`; a download that failed leaves no file.
void Conclude(Transfer& transfer, CURLcode code) {
    const bool downloading = !transfer.message.downloadTo.empty();
    // Closing flushes, so a full disk may show only here and must be known before judging. A
    // stream that was never opened would fail on closing, hence the condition.
    if (downloading) transfer.download.close();
    Judge(transfer, code == CURLE_OK && transfer.download.fail() ? CURLE_WRITE_ERROR : code);
    std::error_code ignored;
    if (downloading && !transfer.response.ok()) std::filesystem::remove(transfer.message.downloadTo, ignored);
}

// Owns the multi handle and the requests on it. `active_` shares each transfer, which is why one
// goes on after its `HttpCall` is dropped.
class Transport {
public:
    Transport() {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        multi_ = curl_multi_init();
        World::AddSystem(World::Phase::Input, [this] { Advance(); });
    }

    ~Transport() {
        while (!active_.empty()) {
            // The callback is dropped first, so that ending the leftovers runs no caller's code
            // during destruction.
            active_.back()->message.onDone = {};
            Finish(active_.back(), CURLE_ABORTED_BY_CALLBACK);
        }
        // Comes last, after `Finish` has taken each easy handle off.
        curl_multi_cleanup(multi_);
    }

    int inFlight() const { return static_cast<int>(active_.size()); }

    HttpCall Start(HttpMessage message) {
        // The transfer lives on the heap, so growth of the vector does not move what curl points
        // to.
        const auto transfer = active_.emplace_back(std::make_shared<Transfer>(std::move(message)));
        Configure(*transfer);
        curl_multi_add_handle(multi_, transfer->easy.get());
        return HttpCall(transfer);
    }

    void Advance() {
        if (active_.empty()) return;
        int count = 0;
        curl_multi_perform(multi_, &count);
        while (const CURLMsg* news = curl_multi_info_read(multi_, &count)) {
            const auto found = std::ranges::find(active_, news->easy_handle, [](auto& t) { return t->easy.get(); });
            // The result is passed by value, because removing the handle in `Finish` invalidates
            // `news`.
            Finish(*found, news->data.result);
        }
    }

    /// Sleeps until a socket has news, but not for long.
    void WaitAndAdvance() {
        // Unlike `curl_multi_wait`, this sleeps even without a socket, so waiting for another
        // thread's work does not spin.
        curl_multi_poll(multi_, nullptr, 0, kWaitSliceMs, nullptr);
        Advance();
    }

    // Takes its own share of the transfer: callers pass elements of `active_`, which the next line
    // erases.
    void Finish(std::shared_ptr<Transfer> transfer, CURLcode code) {
        std::erase(active_, transfer);
        Conclude(*transfer, code);
        curl_multi_remove_handle(multi_, transfer->easy.get());
        // Frees curl's side now, though a kept `HttpCall` may hold the transfer and its response
        // much longer.
        transfer->easy.reset();
        // Runs last, when the transfer is off the list and `done()` is true, so the callback may
        // send further requests.
        if (const auto onDone = std::exchange(transfer->message.onDone, {}))
            Guarded({}, [&] { onDone(transfer->response); });
    }

private:
    CURLM* multi_;
    std::vector<std::shared_ptr<Transfer>> active_;
};

// Built on first use, which also registers the system that advances it.
Transport& TheTransport() {
    static Transport transport;
    return transport;
}

}  // namespace

bool HttpCall::done() const { return transfer_->response.result != Result::InProgress; }
const HttpResponse& HttpCall::response() const { return transfer_->response; }
float HttpCall::progress() const { return transfer_->progress; }

void HttpCall::Abort() const {
    // The check keeps `Finish` from running twice on one transfer. An aborted request still gets
    // its `onDone`.
    if (!done()) TheTransport().Finish(transfer_, CURLE_ABORTED_BY_CALLBACK);
}

Wait HttpCall::Done() const {
    // The condition holds a copy of the handle, so the transfer lives as long as the wait.
    return Until([call = *this] { return call.done(); });
}

HttpCall Http::Send(HttpMessage message) { return TheTransport().Start(std::move(message)); }

HttpResponse Http::SendBlocking(HttpMessage message) {
    const auto start = Clock::now();
    const HttpCall call = Send(std::move(message));
    while (!call.done()) {
        // This advances every request on the transport, so callbacks of others may run during the
        // wait.
        TheTransport().WaitAndAdvance();
        // Aborting makes `done()` true, which ends the loop.
        if (whileBlocking && !whileBlocking()) call.Abort();
    }
    blockedSeconds += SecondsSince(start);
    return call.response();
}

HttpResponse Http::SendHere(HttpMessage message, const std::atomic<bool>& stop) {
    Transfer transfer(std::move(message));
    // Must be set before the transfer is performed, as `OnProgress` skips a null pointer.
    transfer.stop = &stop;
    Configure(transfer);
    Conclude(transfer, curl_easy_perform(transfer.easy.get()));
    return transfer.response;
}

// Increases and decreases must balance; with one left over, `inFlight` never returns to 0 and
// `WaitUntilIdle` uses up its time.
void Http::CountPending(int change) { pendingElsewhere += change; }

int Http::inFlight() { return TheTransport().inFlight() + pendingElsewhere.load(); }

bool Http::WaitUntilIdle(float seconds) {
    const auto start = Clock::now();
    while (inFlight() > 0 && SecondsSince(start) < seconds) TheTransport().WaitAndAdvance();
    // Asked again, so work that finished just as the time ran out still counts as idle.
    return inFlight() == 0;
}

double Http::TakeBlockedSeconds() { return std::exchange(blockedSeconds, 0); }

std::string PercentEncode(std::string_view text) {
    constexpr std::string_view kPlain = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~";
    // These two name steps in a path, so their dots are encoded as well: ".." becomes "%2E%2E".
    const bool movesInPath = text == "." || text == "..";
    std::string encoded;
    // Goes byte by byte, so "é" becomes "%C3%A9" and "a/b" becomes "a%2Fb".
    for (const char c : text) {
        if (!movesInPath && kPlain.find(c) != kPlain.npos)
            encoded += c;
        else
            encoded += fmt::format("%{:02X}", static_cast<unsigned char>(c));
    }
    return encoded;
}

}  // namespace orvanta
