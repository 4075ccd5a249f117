/*
 * Keeps cloud items and files as rows of the account database, each under an area name and a key.
 * The public methods hand a job to Request, which works out the area name, runs the job through
 * the account store and turns database failures into CloudError. Items carry write locks that Save
 * and Delete can check first; files have none. The checks run inside the jobs, so their errors
 * arise when the job runs and not at the call.
 */
#include "services/local/LocalCloudStore.h"

#include "services/local/AccountStore.h"
#include "services/local/LocalAuthentication.h"

namespace brimvale {
namespace {

using Row = Database::Row;

void CheckKey(const std::string& key) {
    if (key.empty() || key.size() > LocalCloudStore::kLongestKey) {
        throw CloudError(CloudFailure::Validation, "a key is empty or too long");
    }
}

// Reads column 0, so a query whose rows come here must select or return the lock first.
std::string LockOf(const Row& row) {
    return std::to_string(row.Get<std::int64_t>(0));
}

// Without a lock the write is unconditional. With one, the item must exist and still carry it: if
// the row now has lock 7, a caller holding "6" is refused, and so is one whose item has been
// deleted.
void CheckLock(Database& database, const std::string& area, const std::string& key,
               const std::optional<std::string>& writeLock) {
    if (!writeLock) return;
    const auto rows = database.Run("SELECT lock FROM items WHERE area = ? AND key = ?", {area, key});
    if (rows.empty() || LockOf(rows.front()) != *writeLock) {
        throw CloudError(CloudFailure::Validation, "the write lock of " + key + " is not the current one");
    }
}

// The database value holds 64-bit integers and doubles, so the smaller types are widened, which
// loses nothing.
Database::Value ToStored(const CloudValue& value) {
    if (const auto* whole = std::get_if<std::int32_t>(&value)) return std::int64_t{*whole};
    if (const auto* real = std::get_if<float>(&value)) return double{*real};
    return std::get<std::string>(value);
}

// Undoes the widening of ToStored by narrowing to the item types; the casts are exact for values
// that were stored through it.
CloudValue FromStored(const Row& row, std::size_t column) {
    const Database::Value& value = row.values[column];
    if (const auto* whole = std::get_if<std::int64_t>(&value)) return static_cast<std::int32_t>(*whole);
    if (const auto* real = std::get_if<double>(&value)) return static_cast<float>(*real);
    return row.Get<std::string>(column);
}

// The statement must give back a row for the file it touches, since no rows is taken to mean no
// such file. It binds the area first and the key second.
Row RunOnFile(Database& database, Database::Sql statement, const std::string& area, const std::string& key) {
    auto rows = database.Run(statement, {area, key});
    if (rows.empty()) throw CloudError(CloudFailure::Other, "there is no file " + key);
    return std::move(rows.front());
}

CloudFileInfo ToFileInfo(const Row& row) {
    return {row.Get<std::string>(0), static_cast<std::size_t>(row.Get<std::int64_t>(1))};
}

} // namespace

// The return type is deduced, so this definition has to stay above the methods that call it. The
// area name is fixed at the call, and a later sign-in does not redirect a job already under way.
// With player "p1" signed in, custom id "x" gives "custom/x" and no custom id gives "player/p1".
template <class Job>
auto LocalCloudStore::Request(const CloudArea& area, Job job) {
    // The prefixes keep a custom id from ever naming a player's area.
    std::optional<std::string> name;
    if (const auto& player = _authentication.SignedInPlayer()) {
        name = area.customId ? "custom/" + *area.customId : "player/" + *player;
    }
    return _store.Run(
        [name, job = std::move(job)](Database& database) {
            // The name is also unset for a custom area when nobody is signed in, so custom areas
            // need a player too.
            if (!name) throw CloudError(CloudFailure::Other, "no player is signed in");
            return job(database, *name);
        },
        [](const DatabaseError& failure) {
            return CloudError(failure.IsBusy() ? CloudFailure::RateLimit : CloudFailure::Other,
                              failure.what());
        });
}

Task<std::vector<std::string>> LocalCloudStore::ListKeys(CloudArea area) {
    return Request(area, [](Database& database, const std::string& name) {
        std::vector<std::string> keys;
        for (const Row& row : database.Run("SELECT key FROM items WHERE area = ? ORDER BY key", {name})) {
            keys.push_back(row.Get<std::string>(0));
        }
        return keys;
    });
}

// Reads the whole area and filters here. An absent set means every item, an empty set means none,
// and a requested key that is not stored is simply left out of the result.
Task<CloudItems> LocalCloudStore::Load(CloudArea area, std::optional<std::set<std::string>> keys) {
    return Request(area, [keys = std::move(keys)](Database& database, const std::string& name) {
        CloudItems items;
        for (const Row& row : database.Run("SELECT lock, key, value FROM items WHERE area = ?", {name})) {
            const auto& key = row.Get<std::string>(1);
            if (!keys || keys->contains(key)) items[key] = {FromStored(row, 2), LockOf(row)};
        }
        return items;
    });
}

Task<CloudStore::WriteLocks> LocalCloudStore::Save(CloudArea area, CloudItems items) {
    return Request(area, [items = std::move(items)](Database& database, const std::string& name) {
        WriteLocks locks;
        // Each check comes just before its own write, so a bad third item fails after two have
        // been written. The transaction is what ties them together.
        database.Transact([&] {
            for (const auto& [key, item] : items) {
                CheckKey(key);
                CheckLock(database, name, key, item.writeLock);
                // The lock is not among the inserted columns, so the database supplies it and
                // RETURNING reads back the one the caller needs for its next conditional save.
                const auto saved =
                    database.Run("REPLACE INTO items (area, key, value) VALUES (?, ?, ?) RETURNING lock",
                                 {name, key, ToStored(item.value)});
                locks[key] = LockOf(saved.at(0));
            }
        });
        return locks;
    });
}

// Works on the player's own area. Deleting a missing key without a lock is no error; with a lock,
// CheckLock refuses it.
Task<> LocalCloudStore::Delete(std::string key, std::optional<std::string> writeLock) {
    return Request({}, [key, writeLock](Database& database, const std::string& name) {
        database.Transact([&] {
            CheckLock(database, name, key, writeLock);
            database.Run("DELETE FROM items WHERE area = ? AND key = ?", {name, key});
        });
    });
}

// Clears the items only; the player's files stay.
Task<> LocalCloudStore::DeleteAll() {
    return Request({}, [](Database& database, const std::string& name) {
        database.Run("DELETE FROM items WHERE area = ?", {name});
    });
}

Task<std::vector<CloudFileInfo>> LocalCloudStore::ListFiles() {
    return Request({}, [](Database& database, const std::string& name) {
        std::vector<CloudFileInfo> files;
        // Asks for the length in the query, so listing does not fetch the contents.
        for (const Row& row :
             database.Run("SELECT key, length(content) FROM files WHERE area = ? ORDER BY key", {name})) {
            files.push_back(ToFileInfo(row));
        }
        return files;
    });
}

Task<CloudFileInfo> LocalCloudStore::FileInfo(std::string key) {
    return Request({}, [key](Database& database, const std::string& name) {
        return ToFileInfo(RunOnFile(
            database, "SELECT key, length(content) FROM files WHERE area = ? AND key = ?", name, key));
    });
}

Task<> LocalCloudStore::SaveFile(std::string key, Bytes content) {
    return Request({}, [key, content = std::move(content)](Database& database, const std::string& name) {
        CheckKey(key);
        database.Run("REPLACE INTO files VALUES (?, ?, ?)", {name, key, content});
    });
}

Task<CloudStore::Bytes> LocalCloudStore::LoadFile(std::string key) {
    return Request({}, [key](Database& database, const std::string& name) -> Bytes {
        return RunOnFile(database, "SELECT content FROM files WHERE area = ? AND key = ?", name, key)
            .Get<Bytes>(0);
    });
}

// RETURNING gives RunOnFile a row to see, so deleting a missing file is an error, unlike deleting
// a missing item.
Task<> LocalCloudStore::DeleteFile(std::string key) {
    return Request({}, [key](Database& database, const std::string& name) {
        RunOnFile(database, "DELETE FROM files WHERE area = ? AND key = ? RETURNING key", name, key);
    });
}

} // namespace brimvale
