#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/base/Enum.h"

namespace brimvale {

BRIMVALE_ENUM(SignInStatus, Success, InternalError, Canceled)

/// A player's place on a leaderboard, over all time and among all players.
struct LeaderboardEntry {
    std::string playerId;
    std::string name;
    std::int64_t score = 0;
    int rank = 0; // from 1; equal scores share a rank
};

/// Knows who is playing, and keeps the leaderboards. Callbacks run on the main thread in a later frame, by
/// which time the caller may be gone: capture a Ref, not `this`.
class GamesService {
public:
    virtual ~GamesService() = default;

    /// Readies the service; calling it again does no harm.
    virtual void Activate() = 0;

    virtual void Authenticate(std::function<void(SignInStatus)> done) = 0;

    /// Hands out a code with which the authentication service signs this player in, once. The code is empty
    /// if none could be made.
    virtual void RequestServerSideAccess(bool forceRefresh, std::function<void(std::string code)> done) = 0;

    // Both are empty until the player is authenticated.
    virtual std::string PlayerId() const = 0;
    virtual std::string DisplayName() const = 0;

    /// The leaderboard keeps the player's best. A failure is only logged.
    virtual void ReportScore(std::int64_t score, const std::string& leaderboardId) = 0;

    /// Gives nothing after a failure, or if the player has no score there.
    virtual void LoadPlayerScore(const std::string& leaderboardId,
                                 std::function<void(std::optional<LeaderboardEntry>)> done) = 0;

    virtual void ShowLeaderboard(const std::string& leaderboardId) = 0;
};

} // namespace brimvale
