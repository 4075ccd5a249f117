#pragma once

#include <stdexcept>
#include <string>

#include "engine/scene/Task.h"

namespace brimvale {

/// A request that did not reach its service, or that the service could not answer.
class RequestFailedError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A sign-in that the service refused.
class AuthenticationError : public RequestFailedError {
public:
    using RequestFailedError::RequestFailedError;
};

/// Signs the player in for the cloud store.
class AuthenticationService {
public:
    virtual ~AuthenticationService() = default;

    /// Begins to ready this service and the cloud store, and returns at once.
    virtual void Initialize() = 0;

    /// Spends an authorization code of the games service. Fails with one of the two errors above.
    virtual Task<> SignIn(std::string authorizationCode) = 0;
};

} // namespace brimvale
