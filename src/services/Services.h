#pragma once

#include <stdexcept>
#include <utility>

#include "services/AdService.h"
#include "services/AuthenticationService.h"
#include "services/CloudStore.h"
#include "services/GamesService.h"
#include "services/ReviewService.h"

/// Where the game finds the online services, whoever implements them.
namespace brimvale::Services {

/// While this lives, its service is the one that the game uses; afterwards the one before it is again.
template <class Service>
class Provided {
public:
    explicit Provided(Service& service) : _previous(std::exchange(_current, &service)) {}
    Provided(const Provided&) = delete;
    Provided& operator=(const Provided&) = delete;
    ~Provided() { _current = _previous; }

    static Service& Current() {
        if (!_current) throw std::logic_error("An online service was used before it was provided");
        return *_current;
    }

private:
    inline static Service* _current = nullptr;
    Service* _previous;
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
