/*
 * Runs the player's identity, scores and leaderboards on the account database. Authenticate enrols
 * the player and sets the flag that makes PlayerId give out the id. The other calls go through
 * Request, which passes that id to a database job and starts a Deliver routine to await it and
 * call back. A failure is logged there and reaches the callback as an empty optional, so callers
 * see no exception from the job.
 */
#include "services/local/LocalGamesService.h"

#include "engine/base/Log.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"
#include "services/local/AccountStore.h"
#include "services/local/AuthorizationCodes.h"
#include "services/local/LeaderboardScreen.h"

namespace brimvale {
namespace {

// Calls done once the request has ended, with the result or, after a standard exception, with
// nothing. The call stands outside the try block, so an exception from done itself is not logged
// as a service failure.
template <class Result, class Done>
Routine Deliver(Task<Result> request, Done done) {
    std::optional<Result> result;
    try {
        result = co_await std::move(request);
    } catch (const std::exception& failure) {
        Log::Warning("Games service failure: {}", failure.what());
    }
    done(std::move(result));
}

/// The first places of a leaderboard, and the player's own.
std::vector<LeaderboardEntry> ReadStandings(Database& database, const std::string& board,
                                            const std::string& player, std::int64_t places) {
    // rank lets ties share a number, while place is unique and breaks ties by player id. Scores
    // 90, 80, 80, 70 get ranks 1, 2, 2, 4 and places 1, 2, 3, 4, so a limit of 2 cuts between the
    // tied rows. The limit applies outside the window query, so a player in place 70 still comes
    // back, as the last row and with their true rank.
    const auto rows = database.Run(
        "SELECT player, name, score, rank FROM ("
        "  SELECT player, name, score, rank() OVER (ORDER BY score DESC) AS rank,"
        "    row_number() OVER (ORDER BY score DESC, player) AS place"
        "  FROM scores JOIN players ON id = player WHERE board = ?"
        ") WHERE place <= ? OR player = ? ORDER BY place",
        {board, places, player});

    std::vector<LeaderboardEntry> standings;
    standings.reserve(rows.size());
    for (const Database::Row& row : rows) {
        standings.push_back({row.Get<std::string>(0), row.Get<std::string>(1), row.Get<std::int64_t>(2),
                             static_cast<int>(row.Get<std::int64_t>(3))});
    }
    return standings;
}

} // namespace

// The player id is read at the call, not when the job runs, so a request made before Authenticate
// has succeeded fails even if that finishes in the meantime.
template <class Job, class Done>
void LocalGamesService::Request(Job job, Done done) {
    auto request = _store.Run([job = std::move(job), player = PlayerId()](Database& database) {
        if (player.empty()) throw std::runtime_error("the player is not authenticated");
        return job(database, player);
    });
    World::Current().Routines().Start(*this, Deliver(std::move(request), std::move(done)));
}

void LocalGamesService::Authenticate(std::function<void(SignInStatus)> done) {
    auto enrolment = _store.Run([player = _player](Database& database) {
        return database.Run("REPLACE INTO players VALUES (?, ?)", {player.id, player.name});
    });
    // Only whether the enrolment succeeded matters, not its rows. A failed repeat also clears an
    // earlier success. The flag is set before done is called, so done can already make requests.
    const auto report = [this, done = std::move(done)](const auto& enrolled) {
        _isAuthenticated = enrolled.has_value();
        done(_isAuthenticated ? SignInStatus::Success : SignInStatus::InternalError);
    };
    World::Current().Routines().Start(*this, Deliver(std::move(enrolment), report));
}

void LocalGamesService::RequestServerSideAccess(bool, std::function<void(std::string)> done) {
    Request(&AuthorizationCodes::Issue,
            [done = std::move(done)](const std::optional<std::string>& code) { done(code.value_or("")); });
}

// Keeps the higher score on a conflict: with 900 stored, reporting 700 changes nothing. The caller
// is not told of a failure, which is only logged.
void LocalGamesService::ReportScore(std::int64_t score, const std::string& leaderboardId) {
    const auto keepBest = [score, leaderboardId](Database& database, const std::string& player) {
        return database.Run(
            "INSERT INTO scores VALUES (?, ?, ?)"
            " ON CONFLICT DO UPDATE SET score = max(score, excluded.score)",
            {leaderboardId, player, score});
    };
    Request(keepBest, [](const auto&) {});
}

void LocalGamesService::LoadPlayerScore(const std::string& leaderboardId,
                                        std::function<void(std::optional<LeaderboardEntry>)> done) {
    // Places count from 1, so a limit of 0 leaves just the player's own row, still ranked against
    // the whole board.
    const auto read = [leaderboardId](Database& database, const std::string& player) {
        return ReadStandings(database, leaderboardId, player, 0);
    };
    Request(read, [done = std::move(done)](const std::optional<Standings>& own) {
        // A failed request and a player without a score both give nothing.
        done(own && !own->empty() ? std::optional(own->front()) : std::nullopt);
    });
}

void LocalGamesService::ShowLeaderboard(const std::string& leaderboardId) {
    // The screen goes up before the standings are read, and the player may close it meanwhile, so
    // the reference is tested again when the answer comes.
    const Ref screen = Instantiate(LeaderboardScreen::kTemplate).Require<LeaderboardScreen>();
    const auto read = [leaderboardId](Database& database, const std::string& player) {
        return ReadStandings(database, leaderboardId, player, kListedPlaces);
    };
    Request(read, [this, screen](const std::optional<Standings>& standings) {
        if (screen) screen->Show(standings, _player.id);
    });
}

} // namespace brimvale
