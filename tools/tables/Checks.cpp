/*
 * Checks the loaded tables in three steps: each row by its own rules, then the rows that the game
 * needs by name, then whether each difficulty can be played. Findings go into the shared Problems
 * and do not end the run, so one pass reports them together. The tables must be loaded beforehand.
 */
#include "Checks.h"

#include "RowRules.h"

namespace brimvale::packer {
namespace {

template <class Row>
void RequireKeys(const Table<Row>& table, const std::vector<std::string_view>& keys, Problems& problems) {
    for (const std::string_view key : keys) {
        if (!table.ContainsKey(key)) problems.Add(table.kName, fmt::format("the game needs a row '{}'", key));
    }
}

template <NamedEnum E>
std::vector<std::string_view> NamesOf() {
    return {kEnumNames<E>.begin(), kEnumNames<E>.end()};
}

void CheckRowsThatCodeNames(Problems& problems) {
    RequireKeys(Tables::Config(), NamesOf<EConfig>(), problems);
    // Config holds two sets of keys: the EConfig settings and one row per difficulty.
    RequireKeys(Tables::Config(), NamesOf<EDifficulty>(), problems);
    RequireKeys(Tables::Item(),
                {"gold", "gem", "dailyGemTicket", "dailyArtifactAds", "dailyArtifactGold", "artifactKey"},
                problems);
    RequireKeys(Tables::ProgressStage(), {"User_Hard_Open", "User_Gem_Open", "User_Very_Hard_Open"},
                problems);
    if (Tables::Avatar().Count() == 0) problems.Add(TableAvatar::kName, "the game needs a first skin");
}

void CheckModeIsPlayable(EDifficulty mode, Problems& problems) {
    const auto isFirstLevel = [mode](const RowMode& row) {
        return row.MainDifficult == mode && row.SubDifficult == ESubDifficulty::level_1;
    };
    // Tested apart from the waves, so a mode that lacks both is reported twice.
    if (std::ranges::none_of(Tables::Mode(), isFirstLevel)) {
        problems.Add(TableMode::kName, fmt::format("the mode '{}' has no level_1", EnumName(mode)));
    }
    // The member pointer makes count compare each row's Mode with `mode`.
    if (std::ranges::count(Tables::Wave(), mode, &RowWave::Mode) == 0) {
        problems.Add(TableWave::kName, fmt::format("the mode '{}' has no waves", EnumName(mode)));
    }
}

} // namespace

void CheckTables(const SpriteNames& sprites, Problems& problems) {
    Tables::ForEach([&](const auto& table) {
        // Passes the table name and row index along, so a finding can say where it is.
        for (const auto& row : table) CheckRow(row, {problems, sprites, table.kName, row.Index});
    });
    CheckRowsThatCodeNames(problems);
    for (const EDifficulty mode : kEnumMembers<EDifficulty>) CheckModeIsPlayable(mode, problems);
}

} // namespace brimvale::packer
