#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/json.h"
#include "engine/scene/routine.h"

namespace orvanta {

// The three ways to ask the treatment server. They share the URL, the JSON bodies and the bearer token, and differ in
// how the caller waits and in what it sees of a failure. A missing reply is an empty text, or a null `Json`.

/// A failed request of the task-based layer, with the transport's words.
struct RequestError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The blocking and the task-based layer. Both always send the token, and both notice a forced logout.
struct HttpRequest {
    /// Base URL, path and the common query.
    static std::string create_url(std::string_view path);

    // Blocking: the frame waits, up to 120 s. A failure shows a box and gives the fallback.

    /// `query` is an object or null.
    static std::string HttpGet(const Json& query, std::string_view path);
    /// `method` is "POST" or "PUT". Gives the reply when it is a JSON object.
    static Json HttpPost(const Json& body, std::string_view path, std::string_view method = "POST");
    static std::string http_get(std::string url, std::string fallback = "");
    static std::string http_post(std::string url, std::string json, std::string fallback = "");
    static std::string http_put(std::string url, std::string json, std::string fallback = "");

    // Task-based: up to 30 s. A failure shows nothing and throws `RequestError`.

    static Task<std::string> HttpGetAsync(Json query, std::string path);
    static Task<Json> HttpPostAsync(Json body, std::string path, std::string method = "POST");
    static Task<std::string> http_get_async(std::string url);
    static Task<std::string> http_post_async(std::string url, std::string json);
    static Task<std::string> http_put_async(std::string url, std::string json);

    // Multipart uploads; they block, and show no box.

    /// Throws `RequestError`.
    static std::string HttpPostUpFile(const std::vector<std::filesystem::path>& files, std::string_view path,
                                      const Json& fields = {});
    /// Streams a log file to a full URL. Throws `RequestError`.
    static std::string Execute(const std::filesystem::path& file, std::string url);
    /// `Execute`, with an empty text for any failure.
    static std::string UploadLog(const std::filesystem::path& file, std::string url);
};

/// The resumable layer: up to 120 s. A failure shows a fixed English text and leaves the fallback as the reply.
///
///     const Json reply = co_await HTTPAPI::GET("animationUrl");
///
/// Each gives the reply when it is a JSON object, else null.
struct HTTPAPI {
    /// Of the request that finished last: read them before the next wait.
    static inline std::string RESULT;
    /// 0 after a success, 1 after a failure.
    static inline int ERROR_STATE = 0;

    static Task<Json> GET(std::string path, std::string fallback = "", bool useBearToken = true);
    static Task<Json> POST(std::string path, std::string json, std::string fallback = "", bool useBearToken = true);
    static Task<Json> PUT(std::string path, std::string json, std::string fallback = "", bool useBearToken = true);
    /// `POST` for a game or check record, which is kept for later when the server cannot be reached.
    static Routine PostRecord(std::string path, Json record);

    static std::string CreateURL(std::string_view path) { return HttpRequest::create_url(path); }
};

}  // namespace orvanta
