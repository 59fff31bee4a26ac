#include "core/server/lapsed_login.h"

#include "core/server/account_info.h"
#include "core/startup/loading.h"
#include "engine/base/log.h"

namespace orvanta {
namespace {

constexpr int kUnauthorised = 401;

/// The token that the server refused; empty while it has refused none of this login's.
std::string refused;

}  // namespace

void LapsedLogin::Notice(const HttpResponse& response, const std::string& token) {
    if (response.status != kUnauthorised || token.empty() || token != AccountInfo::LoginToken) return;
    if (Loading::softWareType == SoftwareType::CheckOnly || Pending()) return;
    Log::Warning("The server no longer takes this login; the patient is asked to log in again.");
    refused = token;
}

bool LapsedLogin::Pending() { return !refused.empty() && refused == AccountInfo::LoginToken; }

bool LapsedLogin::Explains(const HttpResponse& response) { return response.status == kUnauthorised && Pending(); }

void LapsedLogin::End() {
    refused.clear();
    AccountInfo::LoginToken.clear();
}

}  // namespace orvanta
