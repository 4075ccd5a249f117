/*
 * Defines rows as plain structs that `Tables.h` wraps in aliases such as `TableMap`, while
 * `Tables` has no accessor for them and `ForEach` does not visit them.
 */
#pragma once

#include <cstdint>
#include <string>

#include "tables/ColumnEnums.h"
#include "tables/IRow.h"

// Rows that the file format knows, but of which the game loads no table.
namespace brimvale {

struct RowBanWord : IRow {
    std::string Key;

    BRIMVALE_FIELDS(RowBanWord, Key)
};

struct RowCharacter : IRow {
    std::string Key;
    std::string Name;
    std::string Monster;
    // The zero initialisers here and below keep a row that has not been filled from holding
    // indeterminate numbers.
    std::int64_t HP = 0;
    std::int64_t ATK = 0;
    std::int64_t DEF = 0;
    std::int64_t SPEED = 0;
    std::string Prefabs;
    std::string Icon;
    bool IsSpecial = false;
    std::string SpecialMonsterTag;

    BRIMVALE_FIELDS(RowCharacter, Key, Name, Monster, HP, ATK, DEF, SPEED, Prefabs, Icon, IsSpecial,
                    SpecialMonsterTag)
};

struct RowEffect : IRow {
    std::string Key;
    std::string Name;
    // The empty braces give the enum's zero value, whether or not a member has that value.
    EEffectFunction EffectEnumKey{};

    BRIMVALE_FIELDS(RowEffect, Key, Name, EffectEnumKey)
};

struct RowEventTimeControll : IRow {
    std::string Key;
    std::int64_t StartDate = 0;
    std::int64_t EndDate = 0;

    BRIMVALE_FIELDS(RowEventTimeControll, Key, StartDate, EndDate)
};

struct RowMap : IRow {
    std::string Key;
    std::string Name;
    std::string PrefabPath;

    BRIMVALE_FIELDS(RowMap, Key, Name, PrefabPath)
};

} // namespace brimvale
