#pragma once

#include <vector>

#include "engine/base/Ref.h"
#include "engine/scene/Task.h"
#include "services/GamesService.h"

namespace brimvale {

class AccountStore;

/// The games service, in the account file. As a phone knows its owner, it is told who the player is.
class LocalGamesService : public GamesService, public Tracked {
public:
    struct Player {
        std::string id;
        std::string name;
    };

    /// The screen lists this many of the best, and the player wherever they stand.
    static constexpr int kListedPlaces = 50;

    LocalGamesService(AccountStore& store, Player player) : _store(store), _player(std::move(player)) {}

    void Activate() override {}
    void Authenticate(std::function<void(SignInStatus)> done) override;

    /// Every code is a new one, refresh or not.
    void RequestServerSideAccess(bool forceRefresh, std::function<void(std::string code)> done) override;

    std::string PlayerId() const override { return _isAuthenticated ? _player.id : ""; }
    std::string DisplayName() const override { return _isAuthenticated ? _player.name : ""; }

    void ReportScore(std::int64_t score, const std::string& leaderboardId) override;
    void LoadPlayerScore(const std::string& leaderboardId,
                         std::function<void(std::optional<LeaderboardEntry>)> done) override;
    void ShowLeaderboard(const std::string& leaderboardId) override;

private:
    using Standings = std::vector<LeaderboardEntry>;

    /// Hands `done` the result of `job(database, player id)`, or nothing after a failure.
    template <class Job, class Done>
    void Request(Job job, Done done);

    AccountStore& _store;
    const Player _player;
    bool _isAuthenticated = false;
};

} // namespace brimvale
