#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

struct sqlite3;

namespace brimvale {

class DatabaseError : public std::runtime_error {
public:
    DatabaseError(const std::string& reason, bool isBusy) : std::runtime_error(reason), _isBusy(isBusy) {}

    /// Someone else holds the file; a later try may work.
    bool IsBusy() const { return _isBusy; }

private:
    bool _isBusy;
};

/// One connection to an SQLite file, for one thread at a time. Every failure is a DatabaseError.
class Database {
public:
    using Blob = std::vector<std::uint8_t>;
    using Value = std::variant<std::monostate, std::int64_t, double, std::string, Blob>;

    struct Row {
        std::vector<Value> values;

        /// A value of another type is a failure: SQLite lets anyone store anything in any column.
        template <class T>
        const T& Get(std::size_t column) const {
            if (const T* value = std::get_if<T>(&values.at(column))) return *value;
            throw DatabaseError("a stored value has the wrong type", false);
        }
    };

    /// A statement's text. Only a literal converts to one, so data can get in only as a parameter.
    struct Sql {
        consteval Sql(const char* literal) : text(literal) {}
        const char* text;
    };

    /// Creates the file if it is missing.
    explicit Database(const std::filesystem::path& file);

    /// Runs one statement and gives the rows that it yields.
    std::vector<Row> Run(Sql statement, const std::vector<Value>& parameters = {});

    /// Keeps all that the work changes or, if it fails, none of it.
    void Transact(const std::function<void()>& work);

private:
    void Check(int status) const;

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> _connection;
};

} // namespace brimvale
