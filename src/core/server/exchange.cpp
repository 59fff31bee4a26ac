#include "core/server/exchange.h"

#include "core/dialogs/message_box.h"
#include "core/server/account_info.h"
#include "core/server/http_request.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/platform/application.h"

namespace orvanta::exchange {
namespace {

constexpr size_t kMaxLoggedBytes = 8192;

void LogText(std::string_view text) { Log::Info(WithoutSecrets(text.substr(0, kMaxLoggedBytes))); }

/// Just past the quoted text that opens at `start`, or the end where it is cut short.
size_t EndOfQuoted(std::string_view text, size_t start) {
    for (size_t i = start + 1; i < text.size(); ++i) {
        if (text[i] == '\\')
            ++i;
        else if (text[i] == '"')
            return i + 1;
    }
    return text.size();
}

size_t SkipBlanks(std::string_view text, size_t start) {
    return std::min(text.find_first_not_of(" \t\r\n", start), text.size());
}

size_t EndOfValue(std::string_view text, size_t start) {
    if (text.substr(start).starts_with('"')) return EndOfQuoted(text, start);
    return std::min(text.find_first_of(",}", start), text.size());
}

bool NamesSecret(std::string_view key) {
    const std::string lower = ToLower(key);
    return Contains(lower, "password") || Contains(lower, "pwd") || Contains(lower, "token");
}

}  // namespace

std::string WithoutSecrets(std::string_view text) {
    std::string safe;
    for (size_t quote; (quote = text.find('"')) != text.npos;) {
        const size_t end = EndOfQuoted(text, quote);
        const size_t next = SkipBlanks(text, end);
        const bool secret = text.substr(next).starts_with(':') && NamesSecret(text.substr(quote, end - quote));
        safe += text.substr(0, end);
        if (secret) safe += R"(:"***")";
        text.remove_prefix(secret ? EndOfValue(text, SkipBlanks(text, next + 1)) : end);
    }
    safe += text;
    // A server may also quote the token in a message.
    return AccountInfo::LoginToken.empty() ? safe : Replace(safe, AccountInfo::LoginToken, "***");
}

std::string BearerHeader() { return "Authorization: Bearer " + AccountInfo::LoginToken; }

HttpMessage Message(std::string method, std::string url, std::string json, Token token, float timeout) {
    Log::Info(method + " " + url);
    HttpMessage message{.method = std::move(method), .url = std::move(url), .timeout = timeout};
    if (message.method != "GET") {
        LogText(json);
        message.headers.emplace_back("Content-Type: application/json");
        message.body.emplace_back(std::move(json));
    }
    if (token == Token::Send) message.headers.push_back(BearerHeader());
    return message;
}

std::string ReadReply(const HttpResponse& response) {
    std::string reply = EncodeUtf8(DecodeUtf8(response.body));
    LogText(reply);
    return reply;
}

std::string ReadWatchedReply(const HttpResponse& response) {
    std::string reply = ReadReply(response);
    if (Contains(reply, "有人在其他地方登录"))
        MessageBox::ShowMessageBox("有人在其他地方登录，您被迫下线", Application::Quit);
    return reply;
}

std::string ReadOrThrow(const HttpResponse& response) {
    if (response.ok()) return ReadWatchedReply(response);
    if (const Json message = Json::Parse(response.body)["message"]) Log::Error(WithoutSecrets(message.Text()));
    Log::Error(response.error);
    throw RequestError(response.error);
}

void ShowFailure(std::string text) {
    MessageBox::ShowMessageBox(std::move(text), {}, {}, MessageBox::Style::OKAndClose);
}

}  // namespace orvanta::exchange
