/*
 * Runs the cloud save operations against a local installation of the services and checks the
 * stored values, the results and the log lines. Failed operations on single keys and files are
 * logged and give an empty result, while clearing everything throws to its caller. The tests sign
 * in first, and each Finish waits for one operation to end before the next depends on it.
 */
#include <gmock/gmock.h>

#include <sstream>

#include "saves/CloudOperations.h"
#include "saves/UserDataManager.h"
#include "services/ServicesFixture.h"
#include "support/basic/LogCapture.h"

namespace brimvale::test {
namespace {

namespace Operations = UserData::CloudOperations;
using Services::Cloud;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::MatchesRegex;

class CloudOperations : public ServicesFixture {
protected:
    // Reads through the cloud service itself, so a value is checked independently of the
    // operations under test. A key that is not stored makes at() throw.
    CloudValue Stored(const std::string& key) {
        return Finish(Cloud().Load({}, std::set{key})).at(key).value;
    }

    // Declared before log, so the services are installed before capturing starts and outlive it.
    const LocalServices services = Installation("ann");
    LogCapture log;
};

TEST_F(CloudOperations, KeepKeysAndSayWhatTheyDid) {
    SignIn();
    // The text decides the stored type: "42" becomes a whole number and "1.5" a real one, while "4
    // 2" is not a number as a whole and stays text.
    Finish(Operations::ForceSaveSingleData("whole", "42"));
    Finish(Operations::ForceSaveSingleData("real", "1.5"));
    Finish(Operations::ForceSaveSingleData("text", "4 2"));
    EXPECT_EQ(Stored("whole"), CloudValue(42));
    EXPECT_EQ(Stored("real"), CloudValue(1.5f));
    EXPECT_EQ(Stored("text"), CloudValue("4 2"));
    EXPECT_TRUE(log.Has("Successfully saved whole:42 with updated write lock "));

    // A save returns the new write lock. Saving 6 with the first lock succeeds and makes that lock
    // stale, so saving 7 and deleting with it are both refused, each logs a validation error, and
    // gold stays at 6.
    const std::optional<std::string> lock = Finish(Operations::SaveObjectData("gold", 5, std::nullopt));
    ASSERT_TRUE(lock);
    EXPECT_TRUE(log.Has("Successfully saved gold:5 with updated write lock " + *lock));
    EXPECT_TRUE(Finish(Operations::SaveObjectData("gold", 6, lock)));
    EXPECT_FALSE(Finish(Operations::SaveObjectData("gold", 7, lock))) << "the lock is stale now";
    Finish(Operations::DeleteSpecificData("gold", lock));
    EXPECT_EQ(Stored("gold"), CloudValue(6));
    EXPECT_THAT(log.Errors(), ElementsAre(HasSubstr("Validation"), HasSubstr("Validation")));

    Finish(Cloud().Save({"news"}, {{"today", {"rain", {}}}, {"later", {"sun", {}}}}));
    Finish(Operations::ListAllCustomKeys("news"));
    // Keys are listed in sorted order, not in the order they were saved.
    EXPECT_TRUE(log.Has("Keys count for custom ID news: 2\nKeys: later, today"));
    Finish(Operations::RetrieveAllCustomData("news"));
    EXPECT_TRUE(log.Has("2 elements loaded from custom Id news!"));
    EXPECT_TRUE(log.Has("Key: today, Value: rain"));

    Finish(Operations::ForceDeleteSpecificData("gold"));
    EXPECT_TRUE(log.Has("Successfully deleted gold"));
    Finish(Operations::RetrieveEverything());
    // With gold deleted, whole, real and text remain; the two news entries belong to a custom ID
    // and do not count.
    EXPECT_TRUE(log.Has("3 elements loaded!"));
    EXPECT_TRUE(log.Has("Key: real, Value: 1.5"));
}

TEST_F(CloudOperations, KeepFilesAndGiveNothingForAMissingOne) {
    SignIn();
    Finish(Operations::SaveFileBytes("photo", {1, 2, 3}));
    std::istringstream stream("four");
    Finish(Operations::SaveFileStream("note", stream));
    EXPECT_EQ(log.Count("File saved!"), 2);

    Finish(Operations::ListAllFiles());
    EXPECT_TRUE(log.Has("Metadata loaded for all files!"));
    EXPECT_TRUE(log.Has("Key: photo, File Size: 3"));
    Finish(Operations::GetFileMetadata("note"));
    EXPECT_TRUE(log.Has("File metadata loaded!"));
    EXPECT_TRUE(log.Has("Key: note, File Size: 4"));

    EXPECT_EQ(Finish(Operations::LoadFileBytes("photo")), CloudStore::Bytes({1, 2, 3}));
    const std::unique_ptr<std::istream> opened = Finish(Operations::LoadFileStream("note"));
    ASSERT_TRUE(opened);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(*opened), {}), "four");
    EXPECT_EQ(log.Count("File loaded!"), 2);

    Finish(Operations::DeleteFile("photo"));
    EXPECT_TRUE(log.Has("File deleted!"));
    EXPECT_FALSE(Finish(Operations::LoadFileBytes("photo")));
    EXPECT_FALSE(Finish(Operations::LoadFileStream("photo")));
    // These are the only errors of the whole test, one for each load of the deleted photo.
    EXPECT_THAT(log.Errors(), ElementsAre(MatchesRegex(".*Other.*"), MatchesRegex(".*Other.*")));
}

TEST_F(CloudOperations, ClearingEverythingPassesOnItsFailures) {
    UserData::UserDataManager saves;
    // Must come before SignIn, since the missing player is what makes the clearing fail.
    EXPECT_THROW(Finish(saves.ClearAllSaveDataAsync()), CloudError) << "no player is signed in";

    SignIn();
    Finish(Cloud().Save({}, {{"gold", {1, {}}}}));
    Finish(saves.ClearAllSaveDataAsync());
    EXPECT_TRUE(Finish(Cloud().ListKeys({})).empty());
    EXPECT_TRUE(log.Has("All cloud save data has been cleared."));
}

} // namespace
} // namespace brimvale::test
