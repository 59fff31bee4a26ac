#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/json.h"
#include "engine/net/http.h"

/// What the request layers share.
namespace orvanta::exchange {

inline constexpr float kTimeout = 120, kTaskTimeout = 30;

enum class Token { Omit, Send };

std::string BearerHeader();
/// The headers of a request that carries JSON, and the token where it is sent.
std::vector<std::string> JsonHeaders(Token token);
/// Logs a request as `Message` does.
void LogRequest(std::string_view method, std::string_view url, std::string_view json);
/// Logs it too. Every method but GET carries `json`. One that carries the token also tells `LapsedLogin` of its
/// answer, from its `onDone`, which a caller that sets its own must keep calling.
HttpMessage Message(std::string method, std::string url, std::string json, Token token, float timeout);

/// Logs the reply of a successful request and gives it as valid UTF-8.
std::string ReadReply(const HttpResponse& response);
/// `ReadReply`, which also notices that the account has logged in elsewhere.
std::string ReadWatchedReply(const HttpResponse& response);
/// The end of a task-based request: `ReadWatchedReply`, or a `RequestError`.
std::string ReadOrThrow(const HttpResponse& response);

/// A box with OK and Close, and no icon.
void ShowFailure(std::string text);

/// The text without the values of members that are named like a password or a token, and without the token and every
/// such value seen before, wherever they stand, also escaped. It need not be whole JSON.
std::string WithoutSecrets(std::string_view text);
/// Also masks this wherever `WithoutSecrets` meets it, as the password that was typed.
void KeepOutOfLogs(std::string_view secret);

}  // namespace orvanta::exchange
