/*
 * Runs SQL statements on SQLite and hands their rows back as JSON. Run asks Connection for a
 * handle, which Open makes on first use and the map keeps until the destructor; it then prepares,
 * binds, steps and finalizes within the one call. Failures to open, prepare or step end in Fail,
 * which throws with the connection's last message.
 */
#include "tools/server/database.h"

#include <sqlite3.h>

#include <memory>
#include <stdexcept>

namespace orvanta::stand_in {
namespace {

/// How long a write waits for another to end before it fails.
constexpr int kBusyMilliseconds = 10'000;

// An integer column becomes a number; other types come as SQLite's text for them. A NULL gives no
// text, so its name is missing from the row.
Json ReadRow(sqlite3_stmt* statement) {
    Json row = Json::Object();
    for (int i = 0; i < sqlite3_column_count(statement); ++i) {
        const char* name = sqlite3_column_name(statement, i);
        if (sqlite3_column_type(statement, i) == SQLITE_INTEGER)
            row.Set(name, int64_t{sqlite3_column_int64(statement, i)});
        else if (const unsigned char* text = sqlite3_column_text(statement, i))
            row.Set(name, reinterpret_cast<const char*>(text));
    }
    return row;
}

[[noreturn]] void Fail(sqlite3* connection) {
    throw std::runtime_error(std::string("The database failed: ") + sqlite3_errmsg(connection));
}

}  // namespace

Database::Database(const std::string& file) : file_(file), inMemory_(file.empty() || file == ":memory:") {
    // Kept in the file: every later connection to it reads beside the writes.
    if (!inMemory_) Run("PRAGMA journal_mode = WAL");
}

Database::~Database() {
    for (const auto& [thread, connection] : connections_) sqlite3_close_v2(connection);
}

sqlite3* Database::Open() const {
    sqlite3* opened = nullptr;
    // The one connection to a database in memory is shared by threads, so SQLite must serialize
    // its use. A file's connection stays with its thread and needs no such lock.
    const int flags =
        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | (inMemory_ ? SQLITE_OPEN_FULLMUTEX : SQLITE_OPEN_NOMUTEX);
    const int status = sqlite3_open_v2(file_.c_str(), &opened, flags, nullptr);
    // SQLite may give a handle even when opening fails. Owned from here, it is closed as Fail's
    // exception unwinds, after the message was read from it.
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection(opened, sqlite3_close_v2);
    if (status != SQLITE_OK) Fail(opened);
    sqlite3_busy_timeout(opened, kBusyMilliseconds);
    return connection.release();
}

sqlite3* Database::Connection() const {
    const std::lock_guard lock(mutex_);
    // A database in memory lives as long as its one connection.
    const std::thread::id owner = inMemory_ ? std::thread::id() : std::this_thread::get_id();
    // If Open throws, the entry stays null and the next call tries again.
    auto& connection = connections_[owner];
    if (!connection) connection = Open();
    return connection;
}

Json Database::Run(const char* sql, const Json::List& arguments) const {
    sqlite3* connection = Connection();
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(connection, sql, -1, &statement, nullptr) != SQLITE_OK) Fail(connection);
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> finalizer(statement, sqlite3_finalize);

    // SQLite numbers parameters from 1. SQLITE_TRANSIENT makes it copy the text, which need not
    // outlive the call.
    for (int index = 1; const Json& argument : arguments) {
        if (argument.isText())
            sqlite3_bind_text(statement, index++, argument.Text().c_str(), -1, SQLITE_TRANSIENT);
        else
            sqlite3_bind_int(statement, index++, argument.Int(argument.Bool()));
    }

    Json rows = Json::Array();
    int status;
    while ((status = sqlite3_step(statement)) == SQLITE_ROW) rows.Append(ReadRow(statement));
    if (status != SQLITE_DONE) Fail(connection);
    return rows;
}

}  // namespace orvanta::stand_in
