#pragma once

#include "services/Services.h"
#include "services/local/AccountStore.h"
#include "services/local/LocalAdService.h"
#include "services/local/LocalAuthentication.h"
#include "services/local/LocalCloudStore.h"
#include "services/local/LocalGamesService.h"
#include "services/local/LocalReviewService.h"

namespace brimvale {

/// Provides all five services from this machine, for as long as it lives.
class LocalServices {
public:
    /// Follows the settings accountStore and playerId. Left empty, they mean a file in the data folder and a
    /// player who belongs to this installation.
    LocalServices();

    LocalServices(std::filesystem::path accountFile, LocalGamesService::Player player);

private:
    AccountStore _store;
    LocalGamesService _games;
    LocalAuthentication _authentication{_store};
    LocalCloudStore _cloud{_store, _authentication};
    LocalAdService _ads;
    LocalReviewService _review;

    Services::Provided<GamesService> _providedGames{_games};
    Services::Provided<AuthenticationService> _providedAuthentication{_authentication};
    Services::Provided<CloudStore> _providedCloud{_cloud};
    Services::Provided<AdService> _providedAds{_ads};
    Services::Provided<ReviewService> _providedReview{_review};
};

} // namespace brimvale
