#pragma once

#include <atomic>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/scene/routine.h"

namespace orvanta {

struct HttpResponse {
    enum class Result { InProgress, Success, ConnectionError, ProtocolError, DataProcessingError };

    Result result = Result::InProgress;
    int status = 0;
    std::string body;
    /// Why it failed, in words that may be shown.
    std::string error;
    /// The whole body went out, so a server that gave no answer may still have taken it.
    bool bodySent = false;

    bool ok() const { return result == Result::Success; }
};

/// Only http and https are spoken, also after a redirect. Certificates and host names are verified.
struct HttpMessage {
    /// Bytes, or a file that is streamed in their place.
    using Piece = std::variant<std::string, std::filesystem::path>;

    std::string method = "GET";
    std::string url;
    /// Each "Name: value". A redirect never takes "Authorization" to another host.
    std::vector<std::string> headers;
    std::vector<Piece> body;
    /// Real seconds for the whole exchange. At 0 only a long silence ends it.
    float timeout = 120;
    bool followRedirects = true;
    /// When set, the reply goes into this file, which is removed unless the request succeeds.
    std::filesystem::path downloadTo;
    /// The body goes out only once the server has asked for it ("Expect: 100-continue"), so that a connection lost
    /// before then has certainly not delivered it. A server that never asks gets it after a second.
    bool bodyWhenAsked = false;
    /// Called once, when the connection stands and before the first byte is sent.
    std::function<void()> onConnected;
    /// Called once, just before the last bytes of the body are handed to the connection.
    std::function<void()> onBodyEnds;
    std::function<void(const HttpResponse&)> onDone;
};

/// A request that has been sent. Dropping the handle does not end it.
class HttpCall {
public:
    struct Transfer;
    explicit HttpCall(std::shared_ptr<Transfer> transfer) : transfer_(std::move(transfer)) {}

    bool done() const;
    const HttpResponse& response() const;
    /// How much of the reply has arrived, 0..1.
    float progress() const;
    /// Ends it as a connection error. Harmless when it is done.
    void Abort() const;
    /// `co_await call.Done();`
    Wait Done() const;

private:
    std::shared_ptr<Transfer> transfer_;
};

/// The transport. Everything happens on the main thread: requests advance at the start of each frame.
struct Http {
    static HttpCall Send(HttpMessage message);
    /// Holds the frame until the request is done.
    static HttpResponse SendBlocking(HttpMessage message);

    /// Sends on the calling thread, which it holds until the answer, for a thread that sends one request after
    /// another; `onDone` is not called. Setting `stop` ends it as a lost connection, within a second. The transport
    /// must have been used once on the main thread first, as `inFlight` uses it.
    static HttpResponse SendHere(HttpMessage message, const std::atomic<bool>& stop);
    /// Work of another thread that sends, or is about to send, requests through `SendHere`. `inFlight` counts it, so
    /// that whoever waits for the requests in flight waits for it too. Safe on any thread.
    static void CountPending(int change);

    /// With the work that `CountPending` counts.
    static int inFlight();
    /// For a program on a virtual clock: waits until nothing is in flight, at most that many real seconds.
    /// False when something still is.
    static bool WaitUntilIdle(float seconds = 150);

    /// Called many times a second during a blocking request, so that the window can answer the desktop.
    /// Returning false (the user has closed the window) abandons the request.
    static inline std::function<bool()> whileBlocking;
    /// The real seconds spent in blocking requests since the last call. The main loop drops them.
    static double TakeBlockedSeconds();
};

/// Makes a text safe as a query value or as one piece of a path. Letters, digits and "-._~" stay as they are, unless
/// the whole text is "." or "..".
std::string PercentEncode(std::string_view text);

}  // namespace orvanta
