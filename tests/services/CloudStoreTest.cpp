/*
 * Checks the cloud store of a local installation: refusal before sign-in, round trips of values
 * and files, sharing between devices, write locks and a busy database. Each test but the first
 * signs in, then passes requests to Finish, which runs frames until the task ends and returns its
 * result or throws its failure. Installations share one account file, so a test can act as several
 * devices or players.
 */
#include <gmock/gmock.h>

#include "services/ServicesFixture.h"

namespace brimvale::test {
namespace {

using Services::Cloud;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

class CloudStoreTest : public ServicesFixture {
protected:
    std::string Save(const std::string& key, CloudValue value, std::optional<std::string> lock = {}) {
        return Finish(Cloud().Save({}, {{key, {std::move(value), std::move(lock)}}})).at(key);
    }

    CloudValue Stored(const std::string& key) {
        return Finish(Cloud().Load({}, std::set{key})).at(key).value;
    }

    // Gives nothing when the request succeeds; an exception other than CloudError passes through
    // and fails the test.
    template <class T>
    std::optional<CloudFailure> FailureOf(Task<T> request) {
        try {
            Finish(std::move(request));
        } catch (const CloudError& failure) {
            return failure.Kind();
        }
        return std::nullopt;
    }

    // Destroyed before the base's members, so the installation ends before its file's folder is
    // deleted.
    const LocalServices services = Installation("ann");
};

TEST_F(CloudStoreTest, RefusesAPlayerWhoIsNotSignedIn) {
    Authenticate();
    EXPECT_EQ(FailureOf(Cloud().ListKeys({})), CloudFailure::Other);
    EXPECT_EQ(FailureOf(Cloud().Load({"news"}, {})), CloudFailure::Other);
    EXPECT_EQ(FailureOf(Cloud().SaveFile("photo", {1})), CloudFailure::Other);
}

TEST_F(CloudStoreTest, GivesValuesBackAsTheyWereSaved) {
    SignIn();
    // The explicit length 3 keeps the zero byte, where a bare literal would end at "a". The text
    // "42" and the number 42 must stay distinct.
    const CloudValue values[] = {"", "42", std::string("a\0b", 3), "'); DROP TABLE items; -- 금", 42, -0.1f};
    for (const CloudValue& value : values) {
        Save("it's a key", value);
        EXPECT_EQ(Stored("it's a key"), value);
    }
    Save("other", 1);
    // An absent key is left out of the answer instead of failing the load.
    EXPECT_EQ(Finish(Cloud().Load({}, std::set<std::string>{"other", "absent"})).size(), 1u);
    EXPECT_EQ(Finish(Cloud().Load({}, std::nullopt)).size(), 2u);
}

TEST_F(CloudStoreTest, OnePlayersDevicesShareAndOtherPlayersSeeOnlyCustomAreas) {
    SignIn();
    Save("gold", 5);
    Finish(Cloud().SaveFile("photo", {1}));
    Finish(Cloud().Save({"news"}, {{"today", {"rain", {}}}}));
    {
        // Services gives this installation until the block ends, so the calls inside act as bo.
        const LocalServices stranger = Installation("bo");
        SignIn();
        EXPECT_THAT(Finish(Cloud().ListKeys({})), IsEmpty());
        EXPECT_THAT(Finish(Cloud().ListKeys({"ann"})), IsEmpty());
        EXPECT_THAT(Finish(Cloud().ListFiles()), IsEmpty());
        EXPECT_THAT(Finish(Cloud().ListKeys({"news"})), ElementsAre("today"));
        // Must leave ann's data alone: her second device still reads 5 below.
        Finish(Cloud().DeleteAll());
    }
    {
        const LocalServices secondDevice = Installation("ann");
        SignIn();
        EXPECT_EQ(Stored("gold"), CloudValue(5));
        Save("gold", 6);
    }
    EXPECT_EQ(Stored("gold"), CloudValue(6));
}

TEST_F(CloudStoreTest, AStaleLockOrABadKeyChangesNothing) {
    SignIn();
    const std::string stale = Save("gold", 1);
    const std::string current = Save("gold", 2, stale);

    // The batch is all or nothing: gem is acceptable by itself, but must not be stored when gold's
    // lock is refused.
    EXPECT_EQ(FailureOf(Cloud().Save({}, {{"gem", {9, {}}}, {"gold", {3, stale}}})),
              CloudFailure::Validation);
    EXPECT_EQ(FailureOf(Cloud().Delete("gold", stale)), CloudFailure::Validation);
    EXPECT_EQ(FailureOf(Cloud().Save({}, {{"", {1, {}}}})), CloudFailure::Validation);
    EXPECT_THAT(Finish(Cloud().ListKeys({})), ElementsAre("gold"));
    EXPECT_EQ(Stored("gold"), CloudValue(2));

    Finish(Cloud().Delete("gold", current));
    EXPECT_THAT(Finish(Cloud().ListKeys({})), IsEmpty());
    EXPECT_NE(Save("gold", 4), current) << "a lock never comes back";
}

TEST_F(CloudStoreTest, ALockedFileIsARateLimitThatPasses) {
    SignIn();
    // A second connection keeps the file locked while its transaction runs, so the save inside
    // fails and the one after it succeeds.
    Database holder(file);
    holder.Transact([&] {
        EXPECT_EQ(FailureOf(Cloud().Save({}, {{"gold", {1, {}}}})), CloudFailure::RateLimit);
    });
    Save("gold", 2);
    EXPECT_EQ(Stored("gold"), CloudValue(2));
}

TEST_F(CloudStoreTest, KeepsFilesByteForByte) {
    SignIn();
    for (const CloudStore::Bytes& content : {CloudStore::Bytes{}, CloudStore::Bytes{0, 255, 0}}) {
        Finish(Cloud().SaveFile("photo", content));
        EXPECT_EQ(Finish(Cloud().LoadFile("photo")), content);
        EXPECT_EQ(Finish(Cloud().FileInfo("photo")).size, content.size());
    }
    Finish(Cloud().DeleteFile("photo"));
    EXPECT_EQ(FailureOf(Cloud().LoadFile("photo")), CloudFailure::Other);
}

} // namespace
} // namespace brimvale::test
