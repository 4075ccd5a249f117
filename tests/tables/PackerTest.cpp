/*
 * Checks that the table packer refuses faulty sources with messages that lead to the mistake. The
 * fixture copies the CSV files to a temporary folder; a test damages the copy through SetCell or
 * ReplaceFile, calls Pack and compares the complaints it returns, where an empty list means that
 * nothing was refused. The CSV reader is also tested directly, without the fixture.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "Csv.h"
#include "Packer.h"
#include "engine/base/Files.h"
#include "support/basic/Folders.h"

namespace brimvale::test {
namespace {

namespace fs = std::filesystem;
using packer::CsvRow;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// A copy of the game's sources, to make mistakes in.
class Packer : public testing::Test {
protected:
    // Without the recursive option, fs::copy takes the files directly inside data and leaves out
    // its subfolders.
    Packer() { fs::copy(SourceFolder() / "data", _folder.Path()); }

    std::vector<std::string> Pack() {
        return packer::PackTables({_folder.Path(), SourceFolder() / "art", _folder / "out"});
    }

    fs::path Source(const std::string& table) const { return _folder / (table + ".csv"); }

    /// Changes one cell of the row with the key, or of the first row, and returns the row's number.
    std::ptrdiff_t SetCell(const std::string& table, const std::string& key, const std::string& column,
                           const std::string& value) {
        std::vector<CsvRow> rows = packer::ParseCsv(ReadFile(Source(table)));
        // The search starts after the header, so an empty key stops at the first data row.
        const auto row = std::find_if(rows.begin() + 1, rows.end(),
                                      [&](auto& each) { return key.empty() || each[0] == key; });
        const std::ptrdiff_t index = row - rows.begin();
        // An unknown key makes index equal to rows.size(), and at throws; an unknown column does
        // the same in a row as long as the header. A misspelt case thus fails instead of changing
        // nothing.
        rows.at(index).at(std::ranges::find(rows[0], column) - rows[0].begin()) = value;

        std::string text;
        for (const CsvRow& cells : rows) {
            for (const std::string& cell : cells) {
                text += '"';
                // Every cell is quoted and its own quotes are doubled, so commas and line breaks
                // inside it survive: a"b is written as "a""b".
                for (const char c : cell) text.append(c == '"' ? 2 : 1, c);
                text += "\",";
            }
            text.back() = '\n';
        }
        ReplaceFile(Source(table), text);
        // Messages count rows from 1 with the header included, so the first data row, at index 1,
        // is row 2.
        return index + 1;
    }

    TempFolder _folder;
};

TEST_F(Packer, RefusesABadCellNamingFileRowAndColumn) {
    // An empty key stands for the first data row. The complaint is the part of the message that
    // follows the column's name.
    const struct {
        std::string table, key, column, value, complaint;
    } cases[] = {
        {"Mode", "", "MissionTime", "3O", "bad number '3O'"},
        {"Mode", "", "GoldAmount", "2.5", "bad number '2.5'"},
        {"Wave", "", "Mode", "hard", "'hard' is no member of EDifficulty"},
        {"Wave", "", "IsShowWarning", "yes", "'yes' is neither true nor false"},
        {"Item", "gem", "Key", "gold", "duplicate key 'gold'"},
        {"Item", "gem", "Key", "", "the key is missing"},
        {"Product", "", "RewardKey", "adblock,cake", "Reward.csv has no row 'cake'"},
        {"Product", "", "ProductType", "coin", "Item.csv has no row 'coin'"},
        {"Reward", "pass_hard", "RewardKey", "epic", "Pass.csv has no category 'epic'"},
        {"Pass", "", "P_Reward", "adblock", "the pass can only show items"},
        {"Mission", "", "MissionRewardValue", "1", "shows 1, but"},
        {"Avatar", "", "Desc", "face_99_D", "Localize.csv has no row 'face_99_D'"},
        {"Artifact", "", "Image", "teapot", "there is no sprite 'teapot'"},
        {"Wave", "", "MonsterType", "Line", "unknown keyword 'Line'"},
        {"Wave", "", "MonsterSpeedRange", " ", "the list is empty"},
        {"Wave", "", "SpawnCountRange", "1,,2", "bad number ''"},
        {"Wave", "", "SpawnConcurrency", "1,-1", "a burst cannot have -1 enemies"},
        {"Config", "DailyGemCount", "Value", "2.5", "bad number '2.5'"},
        {"Config", "DailyPlayTimeReward", "Value", "gold", "lists 1 rewards"},
        {"Config", "DailyPlayTimeRewardValue", "Value", "5", "lists 1 rewards"},
        {"ProgressStage", "", "Value", "gold", "'gold' is not an item and an amount"},
        {"Localize", "T_Sec", "Jp", "{1}秒", "the placeholders of 'T_Sec' differ"},
        {"Localize", "gold", "Zh", "", "'gold' is not translated"},
    };
    for (const auto& [table, key, column, value, complaint] : cases) {
        const std::string before = ReadFile(Source(table));
        const std::string row = std::to_string(SetCell(table, key, column, value));
        // ElementsAre allows this one message alone, so a mistake may not set off further
        // complaints. The first case expects "Mode.csv, row 2, column MissionTime: bad number
        // '3O'", where the value ends in a letter O.
        EXPECT_THAT(Pack(), ElementsAre(HasSubstr(table + ".csv, row " + row + ", column " + column + ": " +
                                                  complaint)));
        ReplaceFile(Source(table), before);
    }
    // Checked before the last Pack, which gets restored sources and may write its output.
    EXPECT_FALSE(fs::exists(_folder / "out"));
    EXPECT_THAT(Pack(), IsEmpty());
}

TEST_F(Packer, RefusesAFileOfTheWrongShape) {
    const std::pair<std::string, std::string> cases[] = {
        {"", "row 1 must be Key,Value"},
        {"Key,Amount\n", "row 1 must be Key,Value"},
        {"Key,Value\na,b\nc,gold,5\n", "row 3 has 3 cells instead of 2"},
        {"Key,Value\na,\"gold,5\n", "misplaced quote in row 2, column 2"},
        {"Key,Value\n", "the game needs a row 'User_Gem_Open'"},
    };
    for (const auto& [text, complaint] : cases) {
        ReplaceFile(Source("ProgressStage"), text);
        // Other complaints may stand beside this one, but the message itself must match in full.
        EXPECT_THAT(Pack(), Contains("ProgressStage.csv: " + complaint));
    }
    fs::remove(Source("ProgressStage"));
    EXPECT_THAT(Pack(), ElementsAre(HasSubstr("ProgressStage.csv")));
}

TEST_F(Packer, RefusesWavesThatAreUnfairOrMissing) {
    // Each value is valid alone; the single complaint comes from the two together.
    SetCell("Wave", "", "SpawnType", "near");
    SetCell("Wave", "", "IsShowWarning", "false");
    EXPECT_THAT(Pack(), ElementsAre(HasSubstr("row 2, column IsShowWarning: enemies that appear inside")));

    const std::string waves = ReadFile(Source("Wave"));
    // Keeps the header row alone, so no mode has a wave left.
    ReplaceFile(Source("Wave"), waves.substr(0, waves.find('\n')));
    EXPECT_THAT(Pack(), Contains("Wave.csv: the mode 'gem' has no waves"));
}

TEST(Csv, ReadsWhatSpreadsheetsSave) {
    // The input has a byte order mark, which is dropped, CRLF line ends, and a quoted cell holding
    // a comma, doubled quotes and a line break. The blank line gives a row without cells, while
    // the final comma, with no line end after it, gives two empty cells.
    EXPECT_THAT(packer::ParseCsv("\xEF\xBB\xBFKey,En\r\nx,\"a, \"\"b\"\"\nc\"\r\n\r\n,"),
                ElementsAre(CsvRow{"Key", "En"}, CsvRow{"x", "a, \"b\"\nc"}, CsvRow{}, CsvRow{"", ""}));
}

} // namespace
} // namespace brimvale::test
