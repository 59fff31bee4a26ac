#include "core/server/http_request.h"

#include "core/localisation/tips_controller.h"
#include "core/server/exchange.h"
#include "core/server/lapsed_login.h"
#include "core/server/record_outbox.h"
#include "core/settings/setting.h"
#include "core/startup/loading.h"
#include "core/tools/extensions.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/platform/device.h"

namespace orvanta {
namespace {

using exchange::Token;

std::string WithQuery(std::string target, const Json& query) {
    for (const auto& [key, value] : query.members()) {
        target += Contains(target, "?") ? '&' : '?';
        target += PercentEncode(key) + '=' + PercentEncode(value.Text());
    }
    return target;
}

std::string BodyText(const Json& body) { return body ? body.Dump() : ""; }
bool CarriesBody(std::string_view method) { return method == "POST" || method == "PUT"; }

void LogFailure(const HttpResponse& response, std::string_view fallback) {
    Log::Error(fallback.empty() ? response.error : fmt::format("{}; using instead: {}", response.error, fallback));
}

std::string SendBlocking(std::string_view method, std::string url, std::string json, std::string fallback) {
    const HttpResponse response = Http::SendBlocking(
        exchange::Message(std::string(method), std::move(url), std::move(json), Token::Send, exchange::kTimeout));
    if (response.ok()) return exchange::ReadWatchedReply(response);

    if (!LapsedLogin::Explains(response))
        exchange::ShowFailure(method == "POST" ? Json::Parse(response.body)["message"].Text(response.error)
                                               : response.error);
    LogFailure(response, fallback);
    return fallback;
}

Task<std::string> SendAsTask(std::string method, std::string url, std::string json) {
    const HttpCall call = Http::Send(exchange::Message(method, url, json, Token::Send, exchange::kTaskTimeout));
    co_await call.Done();
    co_return exchange::ReadOrThrow(call.response());
}

const char* FailureText(HttpResponse::Result result) {
    switch (result) {
        case HttpResponse::Result::ConnectionError: return "ConnectionError : Failed to communicate with the server";
        case HttpResponse::Result::ProtocolError: return "ProtocolError : The server returned an error response";
        case HttpResponse::Result::DataProcessingError:
            return "DataProcessingError : The request succeeded in communicating with the server,but encountered an "
                   "error when processing the received data";
        default: return "InProgress :  The request hasn't finished yet.";
    }
}

void HandResponse(const HttpResponse& response, const std::string& fallback) {
    HTTPAPI::ERROR_STATE = response.ok() ? 0 : 1;
    HTTPAPI::RESULT = response.ok() ? exchange::ReadReply(response) : fallback;
    if (response.ok()) return;
    if (!LapsedLogin::Explains(response)) exchange::ShowFailure(FailureText(response.result));
    LogFailure(response, fallback);
}

Task<Json> SendResumable(std::string method, std::string path, std::string json, std::string fallback, bool bearer) {
    const Token token = bearer ? Token::Send : Token::Omit;
    const HttpCall call =
        Http::Send(exchange::Message(method, HTTPAPI::CreateURL(path), json, token, exchange::kTimeout));
    co_await call.Done();
    HandResponse(call.response(), fallback);
    co_return Extensions::ToHashtble(HTTPAPI::RESULT);
}

}  // namespace

std::string HttpRequest::create_url(std::string_view path) {
    const std::string& device = Device().uniqueId;
    const Json common = Json::Object({{"version", Loading::version},
                                      {"plateform", Loading::name_plateform},
                                      {"device_token", device.empty() ? "0" : device},
                                      {"os", Loading::name_os},
                                      {"lang", TipsController::curr_words_key}});
    return WithQuery(Setting::CurrentServerURL + std::string(path), common);
}

std::string HttpRequest::HttpGet(const Json& query, std::string_view path) {
    return http_get(create_url(WithQuery(std::string(path), query)));
}

Json HttpRequest::HttpPost(const Json& body, std::string_view path, std::string_view method) {
    if (!CarriesBody(method)) return {};
    return Extensions::ToHashtble(SendBlocking(method, create_url(path), BodyText(body), ""));
}

std::string HttpRequest::http_get(std::string url, std::string fallback) {
    return SendBlocking("GET", std::move(url), "", std::move(fallback));
}

std::string HttpRequest::http_post(std::string url, std::string json, std::string fallback) {
    return SendBlocking("POST", std::move(url), std::move(json), std::move(fallback));
}

std::string HttpRequest::http_put(std::string url, std::string json, std::string fallback) {
    return SendBlocking("PUT", std::move(url), std::move(json), std::move(fallback));
}

Task<std::string> HttpRequest::HttpGetAsync(Json query, std::string path) {
    return http_get_async(create_url(WithQuery(std::move(path), query)));
}

Task<Json> HttpRequest::HttpPostAsync(Json body, std::string path, std::string method) {
    if (!CarriesBody(method)) co_return Json();
    const std::string reply = co_await SendAsTask(method, create_url(path), BodyText(body));
    co_return Extensions::ToHashtble(reply);
}

Task<std::string> HttpRequest::http_get_async(std::string url) { return SendAsTask("GET", std::move(url), ""); }

Task<std::string> HttpRequest::http_post_async(std::string url, std::string json) {
    return SendAsTask("POST", std::move(url), std::move(json));
}

Task<std::string> HttpRequest::http_put_async(std::string url, std::string json) {
    return SendAsTask("PUT", std::move(url), std::move(json));
}

Task<Json> HTTPAPI::GET(std::string path, std::string fallback, bool useBearToken) {
    return SendResumable("GET", std::move(path), "", std::move(fallback), useBearToken);
}

Task<Json> HTTPAPI::POST(std::string path, std::string json, std::string fallback, bool useBearToken) {
    return SendResumable("POST", std::move(path), std::move(json), std::move(fallback), useBearToken);
}

Task<Json> HTTPAPI::PUT(std::string path, std::string json, std::string fallback, bool useBearToken) {
    return SendResumable("PUT", std::move(path), std::move(json), std::move(fallback), useBearToken);
}

Routine HTTPAPI::PostRecord(std::string path, Json record) {
    const HttpResponse response = co_await RecordOutbox::Send(path, record, exchange::kTimeout);
    HandResponse(response, "");
}

}  // namespace orvanta
