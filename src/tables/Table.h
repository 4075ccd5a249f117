#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "tables/IRow.h"

namespace brimvale {

/// Read-only rows, in file order and by key. Table.cpp instantiates it for every row type, which keeps the
/// serializer out of this header.
template <class TRow>
class Table {
public:
    using Row = TRow;
    using RowsByKey = std::unordered_map<std::string_view, const Row*>;

    /// "Wave" for the table of `RowWave`.
    static constexpr std::string_view kName = Row::kRecordName.substr(std::string_view("Row").size());

    Table() = default;
    Table(const Table&) = delete;
    Table& operator=(const Table&) = delete;
    virtual ~Table() = default;

    const std::vector<Row>& List() const { return _list; }
    const RowsByKey& Dictionary() const { return _dictionary; }
    int Count() const { return static_cast<int>(_list.size()); }
    auto begin() const { return _list.begin(); }
    auto end() const { return _list.end(); }

    const Row* Get(std::string_view key) const;
    bool ContainsKey(std::string_view key) const { return Get(key) != nullptr; }

    /// No row past the end; a negative index throws std::out_of_range.
    const Row* ElementAt(int index) const;

    /// The resource path has no extension: "Table/TableWave". A failure names the file.
    void LoadFromResources(std::string_view path);
    void LoadFromPath(const std::filesystem::path& path);
    void LoadFromBinary(std::string_view bytes);

    /// Replaces the content. Throws at the first row whose key is missing or taken.
    void Load(std::vector<Row> rows);

protected:
    virtual void OnAfterLoad() {}

private:
    std::vector<Row> _list;
    RowsByKey _dictionary; // points into _list
};

} // namespace brimvale
