/*
 * Sends files and fields to a server as one multipart form and returns the reply. A Form is built
 * up part by part, may be given more headers or a timeout through its message, and is used up by
 * Send. Failures travel as RequestError; UploadLog alone turns them into a log line and an empty
 * result.
 */
#include "core/deployment.h"
#include "core/server/exchange.h"
#include "core/server/http_request.h"
#include "core/settings/setting.h"
#include "engine/base/log.h"
#include "engine/scene/time.h"

namespace orvanta {
namespace {

// 1800, half an hour in seconds.
constexpr float kLogUploadTimeout = 30 * 60;

/// A multipart/form-data POST.
class Form {
public:
    explicit Form(std::string url) {
        constexpr int64_t kTicksPerMillisecond = 10'000, kTicksBefore1970 = 621'355'968'000'000'000;
        // The boundary is the present time in hexadecimal, at 10,000 ticks to the millisecond. It
        // must be the same in the header and before each part, so it is made once.
        boundary_ = fmt::format("----{:x}", Time::Now().milliseconds * kTicksPerMillisecond + kTicksBefore1970);
        message = {.method = "POST",
                   .url = std::move(url),
                   .headers = {exchange::BearerHeader(), "Content-Type: multipart/form-data; boundary=" + boundary_},
                   // A redirect could take the upload's access token to another host.
                   .followRedirects = false};
    }

    void AddFile(const std::filesystem::path& file, std::string_view name) {
        std::error_code ignored;
        // Looked for before the part is added, so a missing file ends the upload before anything
        // is sent.
        if (!is_regular_file(file, ignored)) throw RequestError("There is no file " + file.string());
        AddPart(fmt::format("name=\"file\"; filename=\"{}\"\r\nContent-Type: application/octet-stream", Quotable(name)),
                file);
    }

    void AddField(std::string_view name, std::string value) {
        AddPart(fmt::format("name=\"{}\"", Quotable(name)), std::move(value));
    }

    std::string Send() {
        // The two dashes after the boundary end the form; without them the receiver would expect
        // another part.
        message.body.emplace_back("--" + boundary_ + "--\r\n");
        // The message is moved away, so a form can be sent only once.
        const HttpResponse response = Http::SendBlocking(std::move(message));
        if (!response.ok()) throw RequestError(response.error);
        return exchange::ReadReply(response);
    }

    HttpMessage message;

private:
    // A quote would end the quoted name early and a line break would begin a new header line. Thus
    // a"b.txt is sent as ab.txt.
    static std::string Quotable(std::string_view name) {
        std::string safe(name);
        std::erase_if(safe, [](char c) { return c == '"' || c == '\r' || c == '\n'; });
        return safe;
    }

    // A part is three pieces: its head, the content and a line break that the next boundary needs
    // before it. The content can be text or the path of a file.
    void AddPart(std::string_view description, HttpMessage::Piece content) {
        message.body.emplace_back(
            fmt::format("--{}\r\nContent-Disposition: form-data; {}\r\n\r\n", boundary_, description));
        message.body.push_back(std::move(content));
        message.body.emplace_back(std::string("\r\n"));
    }

    std::string boundary_;
};

}  // namespace

std::string HttpRequest::HttpPostUpFile(const std::vector<std::filesystem::path>& files, std::string_view path,
                                        const Json& fields) {
    Form form(Setting::CurrentServerURL + std::string(path));
    form.message.headers.insert(
        form.message.headers.end(),
        {"Accept: text/html,application/xhtml+xml,application/xml;q=0.9,image/webp,*/*;q=0.8", "Connection: keep-alive",
         "User-Agent: Mozilla/5.0 (Windows NT 6.1; WOW64) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/31.0.1650.57 "
         "Safari/537.36"});
    // The files all go under the field name "file", told apart by their file names.
    for (const std::filesystem::path& file : files) form.AddFile(file, file.filename().string());
    for (const auto& [name, value] : fields.members()) form.AddField(name, value.Text());
    return form.Send();
}

// Takes a complete address, unlike HttpPostUpFile, which puts the current server in front of its
// path.
std::string HttpRequest::Execute(const std::filesystem::path& file, std::string url) {
    Form form(std::move(url));
    form.message.timeout = kLogUploadTimeout;
    form.message.headers.push_back("X-Access-Token: " + Deployment::logUploadToken);
    // The receiver sees this name, whatever the file is called here.
    form.AddFile(file, "log.txt");
    return form.Send();
}

std::string HttpRequest::UploadLog(const std::filesystem::path& file, std::string url) {
    // Only RequestError is caught here; an exception of another kind still reaches the caller.
    try {
        return Execute(file, std::move(url));
    } catch (const RequestError& error) {
        Log::Error(error.what());
        return {};
    }
}

}  // namespace orvanta
