#pragma once

#include <memory>
#include <string>

#include "engine/base/json.h"

struct sqlite3;

namespace orvanta::stand_in {

/// An SQLite database whose arguments and rows are JSON values. Failures throw.
class Database {
public:
    explicit Database(const std::string& file);

    /// Runs one statement. Gives a list of rows, each an object by column name.
    Json Run(const char* sql, const Json::List& arguments = {}) const;

private:
    [[noreturn]] void Fail() const;

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection_;
};

}  // namespace orvanta::stand_in
