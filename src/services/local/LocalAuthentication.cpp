/*
 * Signs a player in by redeeming an authorization code in the account store and keeping the player
 * it yields.
 */
#include "services/local/LocalAuthentication.h"

#include "services/local/AccountStore.h"
#include "services/local/AuthorizationCodes.h"

namespace brimvale {
namespace {

// A database failure becomes a RequestFailedError, while a refused code comes back as an empty
// result for SignIn to judge.
Task<std::optional<std::string>> Redeem(AccountStore& store, const std::string& code) {
    return store.Run([code](Database& database) { return AuthorizationCodes::Redeem(database, code); },
                     [](const DatabaseError& failure) { return RequestFailedError(failure.what()); });
}

} // namespace

void LocalAuthentication::Initialize() {
    _store.Prepare();
}

Task<> LocalAuthentication::SignIn(std::string authorizationCode) {
    const std::optional<std::string> player = co_await Redeem(_store, authorizationCode);
    if (!player) throw AuthenticationError("The authorization code is unknown, spent or out of date");
    _player = player;
}

} // namespace brimvale
