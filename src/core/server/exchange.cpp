/*
 * Builds the messages for the server, reads its replies and masks secrets in the bodies it logs.
 * Message logs a request and attaches the token, and ReadOrThrow turns the response into text or a
 * RequestError. WithoutSecrets works in two passes: it masks values by their key and remembers
 * them, then masks remembered values wherever else they stand. That list is shared by all
 * requests, so a secret seen in one is masked in later ones.
 */
#include "core/server/exchange.h"

#include <deque>

#include "core/dialogs/message_box.h"
#include "core/server/account_info.h"
#include "core/server/http_request.h"
#include "core/server/lapsed_login.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/platform/application.h"

namespace orvanta::exchange {
namespace {

constexpr size_t kMaxLoggedBytes = 8192;

// The text is cut before it is masked, so a quoted text may lack its end, which EndOfQuoted allows
// for.
void LogText(std::string_view text) { Log::Info(WithoutSecrets(text.substr(0, kMaxLoggedBytes))); }

/// Just past the quoted text that opens at `start`, or the end where it is cut short.
size_t EndOfQuoted(std::string_view text, size_t start) {
    for (size_t i = start + 1; i < text.size(); ++i) {
        // Skips the character after a backslash, so an escaped quote does not end the text: "a\"b"
        // ends at 6, not at 4.
        if (text[i] == '\\')
            ++i;
        else if (text[i] == '"')
            return i + 1;
    }
    return text.size();
}

size_t SkipBlanks(std::string_view text, size_t start) {
    // At the end of the text the search gives npos. The minimum turns it into the size, which
    // substr accepts, while a larger position would throw.
    return std::min(text.find_first_not_of(" \t\r\n", start), text.size());
}

size_t EndOfValue(std::string_view text, size_t start) {
    if (text.substr(start).starts_with('"')) return EndOfQuoted(text, start);
    // A number or a word such as null ends before the next comma or brace, which stays in the log.
    return std::min(text.find_first_of(",}", start), text.size());
}

// Looks for parts of the key in any case, so LoginToken and newPwd both count.
bool NamesSecret(std::string_view key) {
    const std::string lower = ToLower(key);
    return Contains(lower, "password") || Contains(lower, "pwd") || Contains(lower, "token") || Contains(lower, "jwt");
}

/// Shorter ones would mask common words and numbers all through the log.
constexpr size_t kShortestMaskedValue = 4;
constexpr size_t kMostRememberedSecrets = 32;

/// Values that have been secret once, masked wherever they come again: in a reply that echoes them, in a message.
std::deque<std::string> remembered;

/// A quoted JSON text as it is meant, or else as it stands.
std::string Unquoted(std::string_view value) {
    const Json text = Json::Parse(value);
    return text.isText() ? text.Text() : std::string(Trim(value));
}

std::string WithoutValue(std::string text, const std::string& secret) {
    if (secret.size() < kShortestMaskedValue) return text;
    // The same secret may stand plain, escaped inside JSON, or percent-encoded in an address. Dump
    // adds quotes, which are cut off: a"bc is also sought as a\"bc.
    const std::string escaped = Json(secret).Dump();
    for (const std::string& form : {secret, escaped.substr(1, escaped.size() - 2), PercentEncode(secret)})
        text = Replace(text, form, "***");
    return text;
}

}  // namespace

void KeepOutOfLogs(std::string_view secret) {
    if (secret.size() < kShortestMaskedValue || std::ranges::count(remembered, secret) > 0) return;
    remembered.emplace_back(secret);
    // The oldest value goes when a 33rd arrives.
    if (remembered.size() > kMostRememberedSecrets) remembered.pop_front();
}

std::string WithoutSecrets(std::string_view text) {
    std::string safe;
    // Each pass takes one quoted text off the front. From {"token":"abcd1","id":5} the first pass
    // writes {"token":"***" and leaves ,"id":5} for the next, with abcd1 remembered.
    for (size_t quote; (quote = text.find('"')) != text.npos;) {
        const size_t end = EndOfQuoted(text, quote);
        const size_t next = SkipBlanks(text, end);
        const bool secret = text.substr(next).starts_with(':') && NamesSecret(text.substr(quote, end - quote));
        safe += text.substr(0, end);
        // A quoted text that is no secret key is copied as it stands, be it a key or a value.
        if (!secret) {
            text.remove_prefix(end);
            continue;
        }
        safe += R"(:"***")";
        const size_t value = SkipBlanks(text, next + 1);
        const size_t valueEnd = EndOfValue(text, value);
        KeepOutOfLogs(Unquoted(text.substr(value, valueEnd - value)));
        text.remove_prefix(valueEnd);
    }
    safe += text;
    // A server may also quote a secret in a message, and a text need not be JSON at all.
    for (const std::string& value : remembered) safe = WithoutValue(std::move(safe), value);
    // The login token is masked apart from the list, since it may never have been put there or may
    // have been pushed out.
    return WithoutValue(std::move(safe), AccountInfo::LoginToken);
}

std::string BearerHeader() { return "Authorization: Bearer " + AccountInfo::LoginToken; }

std::vector<std::string> JsonHeaders(Token token) {
    std::vector<std::string> headers{"Content-Type: application/json"};
    if (token == Token::Send) headers.push_back(BearerHeader());
    return headers;
}

void LogRequest(std::string_view method, std::string_view url, std::string_view json) {
    Log::Info(fmt::format("{} {}", method, url));
    // Message gives a GET no body, so there is none to log.
    if (method != "GET") LogText(json);
}

HttpMessage Message(std::string method, std::string url, std::string json, Token token, float timeout) {
    // Has to come before the moves below, which empty the method, address and body.
    LogRequest(method, url, json);
    HttpMessage message{.method = std::move(method), .url = std::move(url), .timeout = timeout};
    if (message.method != "GET") {
        message.headers.emplace_back("Content-Type: application/json");
        message.body.emplace_back(std::move(json));
    }
    if (token == Token::Send) {
        message.headers.push_back(BearerHeader());
        // Keeps a copy of the token that this request carries, because another login may have
        // replaced AccountInfo::LoginToken by the time the response arrives.
        message.onDone = [sent = AccountInfo::LoginToken](const HttpResponse& response) {
            LapsedLogin::Notice(response, sent);
        };
    }
    return message;
}

// Returns the whole reply; only the logged copy is cut and masked.
std::string ReadReply(const HttpResponse& response) {
    std::string reply = EncodeUtf8(DecodeUtf8(response.body));
    LogText(reply);
    return reply;
}

// The notice is searched for in the whole text, whatever its field, and the reply is still
// returned to the caller.
std::string ReadWatchedReply(const HttpResponse& response) {
    std::string reply = ReadReply(response);
    if (Contains(reply, "有人在其他地方登录"))
        MessageBox::ShowMessageBox("有人在其他地方登录，您被迫下线", Application::Quit);
    return reply;
}

// Only a response that is ok is searched for the notice of another login. Otherwise the body's
// message, if there is one, is logged before the throw, as the exception carries just the
// transport's error.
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
