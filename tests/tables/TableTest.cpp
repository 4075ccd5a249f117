/*
 * Tests tables from several sides: sample files decoded, encoded again and damaged byte by byte,
 * rows built by hand, and the packed resources of the build. Loading takes no key as an argument,
 * so the key has to be in Settings first, which is why SampleTables writes and loads a settings
 * file. Settings, Resources and Tables are shared by the process, so each test sets up what it
 * needs.
 */
#include <gmock/gmock.h>

#include <list>
#include <nlohmann/json.hpp>
#include <set>

#include "engine/base/Files.h"
#include "engine/system/Resources.h"
#include "engine/system/Settings.h"
#include "serialization/Serializer.h"
#include "support/basic/Folders.h"
#include "tables/Tables.h"

namespace brimvale::test {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;
using testing::HasSubstr;
using testing::ThrowsMessage;

template <class T>
Json CellOf(const T& value) {
    return value;
}

// A plain function wins over the template on an equal match. Absent text becomes a JSON null and
// so stays distinct from empty text.
Json CellOf(const std::optional<std::string>& text) {
    return text ? Json(*text) : Json();
}

/// Loads tables with the key of the sample files.
class SampleTables : public testing::Test {
protected:
    SampleTables() {
        ReplaceFile(_folder / "settings.json", Json{{"tableKey", _key}}.dump());
        Settings::Load(_folder / "settings.json");
    }

    template <class T>
    std::string Encode(const T& rows) const {
        // These are the arguments the packer passes too, so the bytes can be compared with a
        // packed file.
        return Serializer::Serialize(rows, false, true, _key);
    }

    template <class Row>
    void ExpectRoundTrip(const std::string& name) {
        Table<Row> table;
        table.LoadFromPath(Fixture("tables/" + name + ".bytes"));

        // Starts as null and becomes an array when first indexed by number. A gap in the row
        // indexes would leave nulls and fail the comparison, and since ordered_json keeps the
        // order of columns, swapped columns fail too.
        Json rows;
        for (const Row& row : table) {
            ForEachField(row, [&](std::string_view column, const auto& value) {
                rows[row.Index][std::string(column)] = CellOf(value);
            });
        }
        EXPECT_EQ(rows, _expected.at(name));
        EXPECT_EQ(Encode(std::list(table.begin(), table.end())),
                  ReadFile(Fixture("tables/" + name + ".bytes")));
    }

    // Must stay above _key, which is initialised from it: members are built in the order they are
    // declared.
    const Json _expected = Json::parse(ReadFile(Fixture("tables/tables.json")));
    const std::string _key = _expected.at("key");
    TempFolder _folder;
};

TEST_F(SampleTables, DecodeToTheirRowsAndEncodeToTheSameBytes) {
    ExpectRoundTrip<RowProduct>("TableProduct");
    ExpectRoundTrip<RowWave>("TableWave");
}

TEST_F(SampleTables, DamageGivesRowsOrAFailure) {
    // A failure says what it could not read, that the list is absent, or which row's key is wrong.
    std::set<std::string> unclear;
    // Collects odd messages in a set, so one that turns up thousands of times is shown once.
    const auto expectClear = [&](const std::runtime_error& failure) {
        const std::string_view message = failure.what();
        if (!message.starts_with("Could not deserialize ") && !message.starts_with("row ") &&
            !message.ends_with(" is absent")) {
            unclear.emplace(message);
        }
    };
    const std::string file = ReadFile(Fixture("tables/TableProduct.bytes"));
    TableProduct table;
    int loaded = 0;
    // Keeps what the many loads may print out of the test's output.
    testing::internal::CaptureStdout();
    for (std::size_t at = 0; at < file.size(); ++at) {
        try {
            // Cutting at 0 gives an empty file and the last cut lacks one byte; none of these may
            // load.
            table.LoadFromBinary(file.substr(0, at));
            unclear.insert("cut at " + std::to_string(at) + " loads");
        } catch (const std::runtime_error& failure) {
            expectClear(failure);
        }

        // XOR with 1 to 255 gives each other value the byte could have, and never the original.
        for (int flip = 1; flip < 256; ++flip) {
            std::string changed = file;
            changed[at] = static_cast<char>(changed[at] ^ flip);
            try {
                // Only std::runtime_error is caught, so any other exception, such as one for an
                // absurd length, ends the test as a failure.
                table.LoadFromBinary(changed);
                ++loaded;
                // Damaged bytes may still decode, but then the key lookup must lead to the very
                // rows that the table holds.
                for (const RowProduct& row : table) EXPECT_EQ(table.Get(row.Key), &row);
            } catch (const std::runtime_error& failure) {
                expectClear(failure);
            }
        }
    }
    testing::internal::GetCapturedStdout();
    EXPECT_THAT(unclear, testing::IsEmpty());
    // Without a single successful load, the lookup check above would not have run at all.
    EXPECT_GT(loaded, 0);
}

TEST_F(SampleTables, AnEmptyListLoadsButAnAbsentListOrRowDoesNot) {
    using Rows = std::list<std::optional<RowProduct>>;
    TableProduct table;
    // Loads a row first, so that the empty list has something to replace.
    table.LoadFromBinary(Encode(Rows{RowProduct{.Key = "gift"}}));
    table.LoadFromBinary(Encode(Rows{}));
    EXPECT_EQ(table.Count(), 0);
    EXPECT_FALSE(table.ContainsKey("gift"));

    // Rows can express an absent row but not an absent list, so that case is made by flipping one
    // bit of the encoded bytes.
    std::string absentList = Encode(Rows{});
    absentList[0] ^= 1;
    EXPECT_THROW(table.LoadFromBinary(absentList), std::runtime_error);
    EXPECT_THROW(table.LoadFromBinary(Encode(Rows{std::nullopt})), std::runtime_error);
}

TEST(Table, FindsRowsByKeyAndPositionAndRefusesBadKeys) {
    TableMap table;
    table.Load({{.Key = "valley"}, {.Key = "cave"}});
    EXPECT_EQ(table.Get("cave"), table.ElementAt(1));
    EXPECT_EQ(table.Get("cave")->Index, 1);
    // Keys are matched by case. A position past the end gives a null that callers must test for,
    // while a negative one throws.
    EXPECT_EQ(table.Get("Cave"), nullptr);
    EXPECT_EQ(table.ElementAt(2), nullptr);
    EXPECT_THROW(table.ElementAt(-1), std::out_of_range);

    EXPECT_THROW(table.Load({{.Key = "cave"}, {.Key = "cave"}}), std::runtime_error);
    EXPECT_THROW(table.Load({RowMap{}}), std::runtime_error);
}

TEST(RowAchieve, KeepsItsTiersOnlyOnceTheyParse) {
    RowAchieve row;
    // The trailing comma leaves an empty piece, which is no number. The failed call must not leave
    // a result behind, or the second call would return it instead of parsing the new text.
    row.TargetValue = "10,";
    EXPECT_THROW(row.TargetValueParams(), std::invalid_argument);
    row.TargetValue = "10 , 50, 100";
    EXPECT_THAT(row.TargetValueParams(), testing::ElementsAre(10, 50, 100));
}

TEST(PackedTables, LoadFromTheResources) {
    Resources::Open(BuildFolder() / "resources");
    // Has to come before the tables, which are decoded with the key from these settings.
    Settings::Load(BuildFolder() / "resources/settings.json");
    Tables::LoadFromResources();

    Tables::ForEach([](const auto& table) { EXPECT_GT(table.Count(), 0) << table.kName; });
    EXPECT_EQ(Tables::Mode().ElementAt(0)->NeedProductCount, 0)
        << "a player with no gold must be able to play";
}

TEST(PackedTables, LoadingStopsAtABadFileAndNamesIt) {
    const TempFolder folder;
    // Works on a copy, so the damage below does not reach the build's own resources.
    fs::copy(BuildFolder() / "resources/Table", folder / "Table");
    Settings::Load(BuildFolder() / "resources/settings.json");
    const auto namesTheFile = ThrowsMessage<std::runtime_error>(HasSubstr("TableAvatar.bytes"));

    fs::resize_file(folder / "Table/TableAvatar.bytes", 100);
    Resources::Open(folder.Path());
    EXPECT_THAT([] { Tables::LoadFromResources(); }, namesTheFile);
    EXPECT_THAT([&] { Tables::LoadFromPath(folder / "Table"); }, namesTheFile);

    // A missing file must be reported by name just like a damaged one.
    fs::remove(folder / "Table/TableAvatar.bytes");
    EXPECT_THAT([] { Tables::LoadFromResources(); }, namesTheFile);

    // Shows where loading stopped: Mode has its rows by then, while Config is left empty, whatever
    // an earlier test had put there.
    EXPECT_GT(Tables::Mode().Count(), 0);
    EXPECT_EQ(Tables::Config().Count(), 0);
}

} // namespace
} // namespace brimvale::test
