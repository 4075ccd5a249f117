/*
 * Gives the program one shared instance of each table, and one place that lists them all. An
 * accessor such as `Wave()` goes through `Instance`, which creates the table on first use.
 * `ForEach` hands the same instances to a visitor, which is how both load functions fill them, so
 * loading has to come before any read that expects rows.
 */
#pragma once

#include <filesystem>

#include "tables/Table.h"
#include "tables/TableConfig.h"
#include "tables/rows/CollectionRows.h"
#include "tables/rows/EconomyRows.h"
#include "tables/rows/GoalRows.h"
#include "tables/rows/ReservedRows.h"
#include "tables/rows/RunRows.h"
#include "tables/rows/TextRows.h"
#include "tables/rows/TutorialRows.h"

namespace brimvale {

using TableWave = Table<RowWave>;
using TableMode = Table<RowMode>;
using TableAvatar = Table<RowAvatar>;
using TableIngameItem = Table<RowIngameItem>;
using TableArtifact = Table<RowArtifact>;
using TableLocalize = Table<RowLocalize>;
using TableItem = Table<RowItem>;
using TableProduct = Table<RowProduct>;
using TableReward = Table<RowReward>;
using TableMission = Table<RowMission>;
using TablePass = Table<RowPass>;
using TableAchieve = Table<RowAchieve>;
using TableProgressStage = Table<RowProgressStage>;
using TableTutorial = Table<RowTutorial>;
using TableTutorialStep = Table<RowTutorialStep>;

using TableBanWord = Table<RowBanWord>;
using TableCharacter = Table<RowCharacter>;
using TableEffect = Table<RowEffect>;
using TableEventTimeControll = Table<RowEventTimeControll>;
using TableMap = Table<RowMap>;

/// The game's sixteen tables. They are empty until loaded at start-up, and do not change afterwards.
class Tables {
public:
    static TableWave& Wave() { return Instance<TableWave>(); }
    static TableMode& Mode() { return Instance<TableMode>(); }
    static TableAvatar& Avatar() { return Instance<TableAvatar>(); }
    // Has a class of its own instead of a plain alias, so that the typed reads come with the
    // table.
    static TableConfig& Config() { return Instance<TableConfig>(); }
    static TableIngameItem& IngameItem() { return Instance<TableIngameItem>(); }
    static TableArtifact& Artifact() { return Instance<TableArtifact>(); }
    static TableLocalize& Localize() { return Instance<TableLocalize>(); }
    static TableItem& Item() { return Instance<TableItem>(); }
    static TableProduct& Product() { return Instance<TableProduct>(); }
    static TableReward& Reward() { return Instance<TableReward>(); }
    static TableMission& Mission() { return Instance<TableMission>(); }
    static TablePass& Pass() { return Instance<TablePass>(); }
    static TableAchieve& Achieve() { return Instance<TableAchieve>(); }
    static TableProgressStage& ProgressStage() { return Instance<TableProgressStage>(); }
    static TableTutorial& Tutorial() { return Instance<TableTutorial>(); }
    static TableTutorialStep& TutorialStep() { return Instance<TableTutorialStep>(); }

    /// Both stop at the first table that is missing or damaged, with a failure that names its file.
    static void LoadFromResources();
    // When a table fails, those before it in the order stay loaded and those after it are not
    // touched.
    static void LoadFromPath(const std::filesystem::path& path);

    /// Calls visit(table) for each table, in loading order.
    template <class Visitor>
    static void ForEach(Visitor&& visit) {
        // Folding over the comma operator runs the visits strictly from left to right, and an
        // exception from one skips the rest. The tables differ in type, so a visitor has to accept
        // them all, as a lambda with an `auto&` parameter does.
        const auto each = [&](auto&... tables) { (visit(tables), ...); };
        // A new table needs a place in this list as well as an accessor, or the load functions
        // will pass it by.
        each(Wave(), Mode(), Avatar(), Config(), IngameItem(), Artifact(), Localize(), Item(), Product(),
             Reward(), Mission(), Pass(), Achieve(), ProgressStage(), Tutorial(), TutorialStep());
    }

private:
    // There is one static for each type `T`, so two accessors that named the same table type would
    // share one table. The language guards the first construction against concurrent calls, but
    // not later use of the table.
    template <class T>
    static T& Instance() {
        static T table;
        return table;
    }
};

} // namespace brimvale
