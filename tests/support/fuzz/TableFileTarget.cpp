/*
 * Seals fuzzer bytes into a table file and loads it into a fresh table. The first byte picks the
 * table type and the rest becomes the content. A std::exception from sealing or loading counts as
 * a refusal, not as a failure.
 */
#include <exception>
#include <tuple>

#include "engine/system/Settings.h"
#include "serialization/Serializer.h"
#include "support/basic/Folders.h"
#include "support/fuzz/FuzzTargets.h"
#include "tables/TableManager.h"
#include "tables/Tables.h"

namespace brimvale::test {
namespace {

using AllTables =
    std::tuple<Table<RowWave>, Table<RowMode>, Table<RowAvatar>, Table<RowConfig>, Table<RowIngameItem>,
               Table<RowArtifact>, Table<RowLocalize>, Table<RowItem>, Table<RowProduct>, Table<RowReward>,
               Table<RowMission>, Table<RowPass>, Table<RowAchieve>, Table<RowProgressStage>,
               Table<RowTutorial>, Table<RowTutorialStep>, Table<RowBanWord>, Table<RowCharacter>,
               Table<RowEffect>, Table<RowEventTimeControll>, Table<RowMap>>;

// A tuple index must be known at compile time, so the fold compares the runtime choice with each
// index and loads just the table that matches.
template <std::size_t... Index>
void LoadInto(std::size_t choice, const ByteArray& file, std::index_sequence<Index...>) {
    ((choice == Index ? (std::tuple_element_t<Index, AllTables>().LoadFromBinary(file), 0) : 0), ...);
}

} // namespace

// The bytes are a table file before its scramble, which a fuzzer could not learn its way through.
void FeedTableFile(std::string_view bytes) {
    if (bytes.empty()) return;
    [[maybe_unused]] static const bool keyed =
        (Settings::Load(BuildFolder() / "resources/settings.json"), true);
    constexpr std::size_t kCount = std::tuple_size_v<AllTables>;
    // The cast keeps bytes from 0x80 up from being negative where char is signed: 0xFF gives 255 %
    // 21 = 3, the RowConfig table.
    const std::size_t choice = static_cast<unsigned char>(bytes[0]) % kCount;
    try {
        const ByteArray file =
            Serializer::detail::Seal(ByteArray(bytes.substr(1)), false, true, TableManager::SECURE_KEY());
        LoadInto(choice, file, std::make_index_sequence<kCount>());
    } catch (const std::exception&) {
        // Refused with a message: what a damaged table file should get.
    }
}

} // namespace brimvale::test
