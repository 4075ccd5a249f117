#pragma once

#include <optional>

#include "services/AuthenticationService.h"

namespace brimvale {

class AccountStore;

/// Signs in whichever player an authorization code of the account store was made for.
class LocalAuthentication : public AuthenticationService {
public:
    explicit LocalAuthentication(AccountStore& store) : _store(store) {}

    void Initialize() override;
    Task<> SignIn(std::string authorizationCode) override;

    const std::optional<std::string>& SignedInPlayer() const { return _player; }

private:
    AccountStore& _store;
    std::optional<std::string> _player;
};

} // namespace brimvale
