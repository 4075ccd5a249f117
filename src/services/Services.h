#pragma once

#include <stdexcept>
#include <vector>

#include "services/AdService.h"
#include "services/AuthenticationService.h"
#include "services/CloudStore.h"
#include "services/GamesService.h"
#include "services/ReviewService.h"

/// Where the game finds the online services, whoever implements them.
namespace brimvale::Services {

/// While this lives, its service is the one that the game uses, unless a newer one is provided; afterwards
/// the newest that still lives is again. They may end in any order.
template <class Service>
class Provided {
public:
    explicit Provided(Service& service) : _service(service) { Stack().push_back(this); }
    Provided(const Provided&) = delete;
    Provided& operator=(const Provided&) = delete;
    ~Provided() { std::erase(Stack(), this); }

    static Service& Current() {
        if (Stack().empty()) throw std::logic_error("An online service was used before it was provided");
        return Stack().back()->_service;
    }

private:
    static std::vector<Provided*>& Stack() {
        static std::vector<Provided*> providers;
        return providers;
    }

    Service& _service;
};

inline GamesService& Games() {
    return Provided<GamesService>::Current();
}
inline AuthenticationService& Authentication() {
    return Provided<AuthenticationService>::Current();
}
inline CloudStore& Cloud() {
    return Provided<CloudStore>::Current();
}
inline AdService& Ads() {
    return Provided<AdService>::Current();
}
inline ReviewService& Review() {
    return Provided<ReviewService>::Current();
}

} // namespace brimvale::Services
