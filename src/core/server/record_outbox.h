#pragma once

#include <string>

#include "engine/base/json.h"
#include "engine/net/http.h"

namespace orvanta {

/// Sends game and check records so that none is lost to a server that is away, and none arrives twice.
///
/// A record is written to its user's folder below "outbox" first and stays there until the server has answered
/// "10000". A server that is away, busy or down for maintenance (no connection, a connection lost before the body went
/// out, 408, 429, 5xx), or that does not take the token (401, 403), leaves it where it is, and it goes out, in its
/// order, before that user's next record, and at the latest after that user's next login. A reply with any other code
/// moves it to "outbox/refused", with the reply beside it, and it is not sent again by itself. Only when the whole body
/// went out and no answer came, or an answer that does not read, may the server have it: then it is logged whole and
/// not sent again. A kept record is read back only for its owner, and one that is not a record of its folder's owner is
/// set aside as refused. A record that a full disk keeps out of the folder waits in memory instead, and goes out at
/// the latest at the close. What waits also goes out on its own, as `SendWaiting` asks, without waiting for another
/// record.
struct RecordOutbox {
    /// What became of a record that was sent.
    enum class Fate { Delivered, Kept, Refused, Unconfirmed };

    /// Gives the record's response, or the failure that stopped the queue before its turn. The sending goes on when the
    /// waiting routine ends.
    static Task<HttpResponse> Send(std::string path, Json record, float timeout);

    static Fate FateOf(const HttpResponse& response);

    /// Keeps a record that is to go out later, with what it carries by then, as a game's is from its game-over card
    /// until the game is left: the next record of the same path and owner that is sent takes its place, and this run
    /// sends it in no other way. Holding it again rewrites it. One that a run leaves held waits as kept records do.
    static void Hold(std::string path, const Json& record);
    /// The held record waits for its owner's next one, as though this run had ended.
    static void Release();

    /// Sends what waits for the present user, and for the administrator of a check-mode link, in its order and behind
    /// whatever is on its way; nothing without a token. Whether anything waits.
    static bool SendWaiting();
    /// Whether anything of the present user's, or of the check-mode link administrator's, waits, kept or on its way,
    /// or may, as in a folder not yet looked at.
    static bool Waits();
    /// How many sendings in a row found the server away, and so how long to leave it before the next try.
    static int Failures();

    /// At the close: writes what waits in memory where there is room now, and otherwise sends it, waiting at most that
    /// many seconds for it and for whatever is on its way.
    static void Flush(float seconds);
};

}  // namespace orvanta
