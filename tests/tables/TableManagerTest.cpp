/*
 * Runs the download code on real files: building paths, packing and unpacking archives, and
 * deciding whether a version must be fetched. The fixture points the device's data folder at a
 * temporary one, so each test works in a folder of its own.
 */
#include <gtest/gtest.h>

#include "engine/base/Files.h"
#include "engine/system/Device.h"
#include "support/basic/Folders.h"
#include "support/basic/LogCapture.h"
#include "tables/TableManager.h"
#include "tables/ZipArchive.h"

namespace brimvale::test {
namespace {

namespace fs = std::filesystem;
using namespace TableManager;

class DownloadedTables : public testing::Test {
protected:
    // Members are built before this body runs, so _folder already has its path.
    DownloadedTables() { Device::SetDataFolder(_folder.Path()); }

    TempFolder _folder;
};

TEST_F(DownloadedTables, PathsStayInTheVersionFolder) {
    // A blank name gives the folder itself. "..b" is an ordinary name, while "a/../../x" climbs
    // one level too far.
    EXPECT_EQ(GetPath(3, " "), _folder / "Table/3");
    EXPECT_EQ(GetPath(3, "a/../..b"), _folder / "Table/3/..b");
    for (const char* path : {"..", "../4/x", "a/../../x", "/x"}) {
        EXPECT_THROW(GetPath(3, path), std::invalid_argument) << path;
    }
}

TEST_F(DownloadedTables, AnArchiveCarriesOnlyTheTableFiles) {
    const fs::path source = PrepareDownloadFolder(1);
    const std::string content(40'000, '\xfe');
    // Decoys: a folder named like a table file, with a file inside, and a name that has .bytes
    // only in the middle.
    fs::create_directory(source / "old.bytes");
    for (const char* name : {"a.bytes", "a.bytes.txt", "old.bytes/b.bytes"})
        ReplaceFile(source / name, content);
    ReplaceFile(GetPath(2), "a file where the folder should be");

    CreateZip(source, GetPath(2, ZIP_FILE_NAME));
    ExtractZip(GetPath(2, ZIP_FILE_NAME));

    EXPECT_EQ(ReadFile(GetPath(2, "a.bytes")), content);
    // The one entry is a.bytes, so the archive itself must be gone after unpacking.
    EXPECT_EQ(std::distance(fs::directory_iterator(GetPath(2)), {}), 1);

    // Preparing version 1 again must empty it, or the files from above would be packed here.
    CreateZip(PrepareDownloadFolder(1), GetPath(1, ZIP_FILE_NAME));
    ExtractZip(GetPath(1, ZIP_FILE_NAME));
    EXPECT_TRUE(fs::is_empty(GetPath(1)));
}

TEST_F(DownloadedTables, ABadArchiveIsKeptAndNothingIsUnpacked) {
    const fs::path archive = PrepareDownloadFolder(1) / ZIP_FILE_NAME;
    // The good entry is listed first, so an unpacker that checked names one by one while writing
    // would leave it behind.
    for (const std::string& name : {std::string("z/../../escaped"), GetPath(0).string()}) {
        ZipArchive::Write(archive, {{"+first.bytes", "x"}, {name, "x"}});
        EXPECT_THROW(ExtractZip(archive), std::invalid_argument) << name;
    }
    fs::resize_file(archive, 40);
    EXPECT_THROW(ExtractZip(archive), std::runtime_error);

    EXPECT_TRUE(fs::exists(archive));
    // The two entries are the folder of version 1 and the archive in it.
    EXPECT_EQ(std::distance(fs::recursive_directory_iterator(DownloadPath()), {}), 2);
}

TEST_F(DownloadedTables, EveryVersionButANegativeOneNeedsADownload) {
    LogCapture log;
    // The server's version comes first, then the local one.
    EXPECT_FALSE(IsRequireDownload(-1, 0));
    EXPECT_TRUE(log.Has("local:0 server:-1"));

    PrepareDownloadFolder(3);
    // A folder without files does not count as data.
    EXPECT_FALSE(HasDownloadData(3));
    EXPECT_TRUE(IsRequireDownload(3, 0));
    EXPECT_TRUE(log.Errors().empty());

    ReplaceFile(GetPath(3, "a.bytes"), "x");
    // Having a file changes what is logged, not the answer.
    EXPECT_TRUE(IsRequireDownload(3, 0));
    EXPECT_TRUE(log.Has("need Check sum"));
}

} // namespace
} // namespace brimvale::test
