#include "engine/base/Files.h"
#include "services/ServicesFixture.h"

namespace brimvale::test {
namespace {

using Services::Authentication;
using Services::Games;

class Accounts : public ServicesFixture {
protected:
    std::optional<LeaderboardEntry> OwnScore(const std::string& board) {
        std::optional<LeaderboardEntry> entry = LeaderboardEntry{"not answered", "", 0, 0};
        Games().LoadPlayerScore(board, [&](auto answer) { entry = answer; });
        Frame();
        return entry;
    }
};

TEST_F(Accounts, ACodeIsGoodOnceAndOnlyWhileItIsFresh) {
    const LocalServices services = Installation("ann");
    EXPECT_EQ(NewCode(), "") << "not authenticated yet";
    EXPECT_EQ(Games().PlayerId(), "");
    ASSERT_EQ(Authenticate(), SignInStatus::Success);

    const std::string code = NewCode();
    const std::string other = NewCode();
    EXPECT_NE(code, other);
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) {
        EXPECT_EQ(ReadFile(entry).find(code), std::string::npos) << entry;
    }

    for (const char* guess : {"", "ann", "' OR 1=1 --"}) {
        EXPECT_THROW(Finish(Authentication().SignIn(guess)), AuthenticationError) << guess;
    }
    EXPECT_NO_THROW(Finish(Authentication().SignIn(code)));
    EXPECT_THROW(Finish(Authentication().SignIn(code)), AuthenticationError);

    Database(file).Run("UPDATE codes SET expires = expires - 601");
    EXPECT_THROW(Finish(Authentication().SignIn(other)), AuthenticationError);
}

TEST_F(Accounts, TheLeaderboardKeepsEachPlayersBestAndRanksIt) {
    const std::pair<const char*, int> rivals[] = {{"bo", 90}, {"cy", 40}, {"di", 10}};
    for (const auto& [player, score] : rivals) {
        const LocalServices rival = Installation(player);
        Authenticate();
        Games().ReportScore(score, "times");
    }

    const LocalServices services = Installation("ann");
    Games().ReportScore(1000, "times");
    Authenticate();
    EXPECT_FALSE(OwnScore("times")) << "a report before authentication counts for nobody";

    Games().ReportScore(40, "times");
    Games().ReportScore(25, "times");
    Games().ReportScore(500, "another");
    const LeaderboardEntry entry = OwnScore("times").value();
    EXPECT_EQ(entry.name, "Name of ann");
    EXPECT_EQ(entry.score, 40);
    EXPECT_EQ(entry.rank, 2);

    Games().ReportScore(91, "times");
    EXPECT_EQ(OwnScore("times").value().rank, 1);
}

TEST_F(Accounts, ADamagedFileFailsTheSignInAndIsLeftAsItWas) {
    const std::string junk(4096, 'x');
    ReplaceFile(file, junk);
    const LocalServices services = Installation("ann");

    EXPECT_EQ(Authenticate(), SignInStatus::InternalError);
    EXPECT_THROW(Finish(Authentication().SignIn("code")), RequestFailedError);
    EXPECT_FALSE(OwnScore("times"));
    EXPECT_EQ(ReadFile(file), junk);
}

} // namespace
} // namespace brimvale::test
