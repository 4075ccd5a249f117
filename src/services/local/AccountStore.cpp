#include "services/local/AccountStore.h"

namespace brimvale {
namespace {

constexpr Database::Sql kTables[] = {
    "CREATE TABLE IF NOT EXISTS players (id TEXT PRIMARY KEY, name TEXT NOT NULL)",
    ("CREATE TABLE IF NOT EXISTS codes (digest BLOB PRIMARY KEY, player TEXT NOT NULL,"
     " expires INTEGER NOT NULL)"),
    ("CREATE TABLE IF NOT EXISTS scores (board TEXT, player TEXT, score INTEGER NOT NULL,"
     " PRIMARY KEY (board, player))"),
    // Every save replaces the row, and AUTOINCREMENT never gives a number twice: that is the write lock.
    ("CREATE TABLE IF NOT EXISTS items (lock INTEGER PRIMARY KEY AUTOINCREMENT, area TEXT NOT NULL,"
     " key TEXT NOT NULL, value NOT NULL, UNIQUE (area, key))"),
    "CREATE TABLE IF NOT EXISTS files (area TEXT, key TEXT, content BLOB NOT NULL, PRIMARY KEY (area, key))",
};

} // namespace

void AccountStore::Prepare() {
    _worker.Run([this] { Opened(); });
}

Database& AccountStore::Opened() {
    if (_database) return *_database;

    std::error_code shownByTheOpening;
    std::filesystem::create_directories(_file.parent_path(), shownByTheOpening);
    Database database(_file);
    // With a write-ahead log a commit needs no flush to stay whole, and readers never wait for a writer.
    database.Run("PRAGMA journal_mode = WAL");
    database.Run("PRAGMA synchronous = NORMAL");
    database.Transact([&] {
        for (const Database::Sql& table : kTables) database.Run(table);
    });
    return _database.emplace(std::move(database));
}

} // namespace brimvale
