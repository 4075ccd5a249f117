#pragma once

#include <optional>
#include <string>

namespace brimvale {
class Database;
}

/// The codes by which the games service vouches for a player. Each is random, good once and for ten minutes,
/// and stored only as its digest.
namespace brimvale::AuthorizationCodes {

std::string Issue(Database& database, const std::string& playerId);

/// Spends the code and gives the player it was made for, or nothing if it is no good.
std::optional<std::string> Redeem(Database& database, const std::string& code);

} // namespace brimvale::AuthorizationCodes
