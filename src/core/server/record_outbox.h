#pragma once

#include <string>

#include "engine/base/json.h"
#include "engine/net/http.h"

namespace orvanta {

/// Sends game and check records so that none is lost to a dead network, and none arrives twice.
///
/// A record is written to its user's folder below "outbox" first, and deleted at the moment when a connection stands:
/// from then on the server may have it. What a failure or the program's end leaves there goes out, oldest first, before
/// that user's next record. A record that a full disk keeps out of the folder waits in memory instead.
struct RecordOutbox {
    /// Gives the record's response, or the failure that stopped the queue before its turn. The sending goes on when the
    /// waiting routine ends.
    static Task<HttpResponse> Send(std::string path, Json record, float timeout);
};

}  // namespace orvanta
