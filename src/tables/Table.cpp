/*
 * Loads table rows and indexes them by key. Resource and file loading both pass their bytes to
 * LoadFromBinary, which deserializes them and hands the rows to Load; that fills the list and the
 * dictionary, then calls OnAfterLoad. Failures on the first two routes are rethrown with the
 * file's name, while direct callers of the other two get the bare message.
 */
#include "tables/Table.h"

#include <fmt/core.h>

#include <iterator>
#include <list>
#include <stdexcept>

#include "engine/base/Files.h"
#include "engine/system/Resources.h"
#include "serialization/Serializer.h"
#include "tables/TableManager.h"
#include "tables/Tables.h"

namespace brimvale {
namespace {

template <class Row>
void LoadNamingFile(Table<Row>& table, std::string_view bytes, std::string_view file) {
    try {
        table.LoadFromBinary(bytes);
    } catch (const std::exception& failure) {
        throw std::runtime_error(fmt::format("Cannot load the table {}: {}", file, failure.what()));
    }
}

} // namespace

template <class TRow>
const TRow* Table<TRow>::Get(std::string_view key) const {
    const auto found = _dictionary.find(key);
    return found == _dictionary.end() ? nullptr : found->second;
}

template <class TRow>
const TRow* Table<TRow>::ElementAt(int index) const {
    if (index < 0) throw std::out_of_range(fmt::format("Table{} has no row {}", kName, index));
    return index < Count() ? &_list[index] : nullptr;
}

template <class TRow>
void Table<TRow>::LoadFromResources(std::string_view path) {
    // The path comes without an extension, so "Table/TableWave" gets a dot and TableManager::EXT
    // added.
    const std::string file = fmt::format("{}.{}", path, TableManager::EXT);
    LoadNamingFile(*this, Resources::ReadBytes(file), file);
}

template <class TRow>
void Table<TRow>::LoadFromPath(const std::filesystem::path& path) {
    LoadNamingFile(*this, ReadFile(path), path.string());
}

template <class TRow>
void Table<TRow>::LoadFromBinary(std::string_view bytes) {
    auto rows =
        Serializer::DeSerialize<std::list<Row>>(ByteArray(bytes), false, true, TableManager::SECURE_KEY());
    // The serializer fills a list, and the move iterators carry its rows into the vector without
    // copying them.
    Load({std::move_iterator(rows.begin()), std::move_iterator(rows.end())});
}

// The dictionary's keys view each row's Key and its values point at the rows, so the list must not
// grow, shrink or be reordered after this loop. The old entries are cleared first because
// replacing the list would leave them dangling.
template <class TRow>
void Table<TRow>::Load(std::vector<Row> rows) {
    _dictionary.clear();
    _list = std::move(rows);
    for (int index = 0; Row & row : _list) {
        if (row.Key.empty()) throw std::runtime_error(fmt::format("row {} has no key", index));
        if (!_dictionary.emplace(row.Key, &row).second) {
            throw std::runtime_error(fmt::format("row {} repeats the key '{}'", index, row.Key));
        }
        // Counted from zero and raised only after the checks, so an error in the third row speaks
        // of row 2.
        row.Index = index++;
    }
    OnAfterLoad();
}

// The member definitions are in this source file, so a new row type needs its own line here or its
// users will not link.
template class Table<RowWave>;
template class Table<RowMode>;
template class Table<RowAvatar>;
template class Table<RowConfig>;
template class Table<RowIngameItem>;
template class Table<RowArtifact>;
template class Table<RowLocalize>;
template class Table<RowItem>;
template class Table<RowProduct>;
template class Table<RowReward>;
template class Table<RowMission>;
template class Table<RowPass>;
template class Table<RowAchieve>;
template class Table<RowProgressStage>;
template class Table<RowTutorial>;
template class Table<RowTutorialStep>;
template class Table<RowBanWord>;
template class Table<RowCharacter>;
template class Table<RowEffect>;
template class Table<RowEventTimeControll>;
template class Table<RowMap>;

} // namespace brimvale
