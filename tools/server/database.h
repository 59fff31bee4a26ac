#pragma once

#include <map>
#include <mutex>
#include <string>
#include <thread>

#include "engine/base/json.h"

struct sqlite3;

namespace orvanta::stand_in {

/// An SQLite database whose arguments and rows are JSON values. Failures throw. It may be used from any thread.
///
/// A file is opened once for each thread that uses it, in write-ahead mode, so that reads go on beside a write and
/// writes wait for each other only as long as each takes. A database in memory is one connection, shared.
class Database {
public:
    explicit Database(const std::string& file);
    ~Database();
    Database(const Database&) = delete;

    /// Runs one statement. Gives a list of rows, each an object by column name.
    Json Run(const char* sql, const Json::List& arguments = {}) const;

private:
    sqlite3* Open() const;
    /// This thread's.
    sqlite3* Connection() const;

    std::string file_;
    bool inMemory_;
    /// Guards the map, not the connections, of which each thread uses only its own.
    mutable std::mutex mutex_;
    mutable std::map<std::thread::id, sqlite3*> connections_;
};

}  // namespace orvanta::stand_in
