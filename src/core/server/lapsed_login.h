#pragma once

#include <string>

#include "engine/net/http.h"

namespace orvanta {

/// A login that the server no longer takes: a 401 answer to a request that carried the present token, as when the
/// token has expired or the server has lost its sessions. Nothing that the child does in the lobby can work then, so
/// the main scene says so and goes back to the login form; what waits goes out after the next login.
struct LapsedLogin {
    /// Notes the answer to a request that carried `token`. One that carried an earlier token, or none, says nothing
    /// of the present login, and the check-only mode has no login to lose.
    static void Notice(const HttpResponse& response, const std::string& token);
    /// Whether the present login has lapsed and nobody has yet been asked to log in again.
    static bool Pending();
    /// Whether the answer is the server's word that the present login has lapsed, which the box says better than a
    /// request's failure.
    static bool Explains(const HttpResponse& response);
    /// Ends the session: the token goes, so that nothing more is sent with it until the next login.
    static void End();
};

}  // namespace orvanta
