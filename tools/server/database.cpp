#include "tools/server/database.h"

#include <sqlite3.h>

#include <stdexcept>

namespace orvanta::stand_in {
namespace {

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

}  // namespace

Database::Database(const std::string& file) : connection_(nullptr, sqlite3_close) {
    sqlite3* opened = nullptr;
    const int status = sqlite3_open(file.c_str(), &opened);
    connection_.reset(opened);
    if (status != SQLITE_OK) Fail();
}

Json Database::Run(const char* sql, const Json::List& arguments) const {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(connection_.get(), sql, -1, &statement, nullptr) != SQLITE_OK) Fail();
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> finalizer(statement, sqlite3_finalize);

    for (int index = 1; const Json& argument : arguments) {
        if (argument.isText())
            sqlite3_bind_text(statement, index++, argument.Text().c_str(), -1, SQLITE_TRANSIENT);
        else
            sqlite3_bind_int(statement, index++, argument.Int(argument.Bool()));
    }

    Json rows = Json::Array();
    int status;
    while ((status = sqlite3_step(statement)) == SQLITE_ROW) rows.Append(ReadRow(statement));
    if (status != SQLITE_DONE) Fail();
    return rows;
}

void Database::Fail() const {
    throw std::runtime_error(std::string("The database failed: ") + sqlite3_errmsg(connection_.get()));
}

}  // namespace orvanta::stand_in
