/*
 * Wraps an SQLite connection: Run prepares a statement, binds its parameters through Binder, steps
 * through the rows and copies each column into a Value. Transact brackets a piece of work, whose
 * Run calls use the same connection, between BEGIN and COMMIT or ROLLBACK. Check turns a failed
 * result code into an exception.
 */
#include "services/local/Database.h"

#include <sqlite3.h>

namespace brimvale {
namespace {

/// Long enough for another game's commit, short enough that a locked file does not delay quitting.
constexpr int kBusyMilliseconds = 250;

/// Binds without copying: the parameters outlive the statement.
struct Binder {
    sqlite3_stmt* statement;
    int index;

    int operator()(std::monostate) const { return sqlite3_bind_null(statement, index); }
    int operator()(std::int64_t number) const { return sqlite3_bind_int64(statement, index, number); }
    int operator()(double number) const { return sqlite3_bind_double(statement, index, number); }
    int operator()(const std::string& text) const {
        return sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
    }
    int operator()(const Database::Blob& blob) const {
        // An empty vector has no address, and a null address would bind NULL.
        if (blob.empty()) return sqlite3_bind_zeroblob(statement, index, 0);
        return sqlite3_bind_blob64(statement, index, blob.data(), blob.size(), SQLITE_STATIC);
    }
};

template <class Bytes>
Bytes ReadBytes(sqlite3_stmt* statement, int column) {
    // The pointer is fetched before the size, and it is null for an empty blob, which then gives
    // an empty result.
    const auto* first =
        static_cast<const typename Bytes::value_type*>(sqlite3_column_blob(statement, column));
    return first ? Bytes(first, first + sqlite3_column_bytes(statement, column)) : Bytes();
}

Database::Value ReadColumn(sqlite3_stmt* statement, int column) {
    switch (sqlite3_column_type(statement, column)) {
        case SQLITE_INTEGER: return std::int64_t{sqlite3_column_int64(statement, column)};
        case SQLITE_FLOAT: return sqlite3_column_double(statement, column);
        case SQLITE_TEXT: return ReadBytes<std::string>(statement, column);
        case SQLITE_BLOB: return ReadBytes<Database::Blob>(statement, column);
        default: return {};
    }
}

} // namespace

Database::Database(const std::filesystem::path& file) : _connection(nullptr, sqlite3_close) {
    sqlite3* opened = nullptr;
    const int status = sqlite3_open(file.c_str(), &opened);
    // SQLite usually hands out a connection even when opening fails; owning it first lets Check
    // read its message and still gets it closed.
    _connection.reset(opened);
    Check(status);
    sqlite3_busy_timeout(opened, kBusyMilliseconds);
}

std::vector<Database::Row> Database::Run(Sql statement, const std::vector<Value>& parameters) {
    sqlite3_stmt* prepared = nullptr;
    Check(sqlite3_prepare_v2(_connection.get(), statement.text, -1, &prepared, nullptr));
    // Finalizes the statement on each way out, including a throw from Check.
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> owner(prepared, sqlite3_finalize);

    int index = 0;
    // SQLite numbers parameters from 1, hence the increment before use.
    for (const Value& parameter : parameters) Check(std::visit(Binder{prepared, ++index}, parameter));

    std::vector<Row> rows;
    int status = SQLITE_OK;
    while ((status = sqlite3_step(prepared)) == SQLITE_ROW) {
        Row& row = rows.emplace_back();
        for (int column = 0; column < sqlite3_column_count(prepared); ++column) {
            row.values.push_back(ReadColumn(prepared, column));
        }
    }
    // The loop also ends on an error, and then the throw drops the rows gathered so far.
    Check(status);
    return rows;
}

void Database::Transact(const std::function<void()>& work) {
    // Takes the write lock at the start, so a file held by another writer fails here, before the
    // work has run. It stands outside the try because there is then nothing to roll back.
    Run("BEGIN IMMEDIATE");
    try {
        work();
        Run("COMMIT");
    } catch (...) {
        // Called directly instead of through Run, so that a failing rollback cannot replace the
        // exception being rethrown.
        sqlite3_exec(_connection.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

void Database::Check(int status) const {
    if (status == SQLITE_OK || status == SQLITE_DONE) return;
    throw DatabaseError(sqlite3_errmsg(_connection.get()), status == SQLITE_BUSY || status == SQLITE_LOCKED);
}

} // namespace brimvale
