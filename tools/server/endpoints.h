/*
 * Declares the step between the HTTP server and the clinic: a described request in, a status and
 * JSON out.
 */
#pragma once

#include "tools/server/clinic.h"
#include "tools/server/stand_in_server.h"

namespace orvanta::stand_in {

struct Reply {
    int status = 200;
    Json body;
};

/// The server's whole API.
Reply Answer(Clinic& clinic, const StandInServer::Request& request, const StandInServer::Options& options);

}  // namespace orvanta::stand_in
