#pragma once

#include <string>

#include "engine/base/Enum.h"
#include "engine/scene/Task.h"

namespace brimvale {

BRIMVALE_ENUM(ReviewError, NoError, StoreNotFound, InvalidRequest, InternalError)

/// Asks the player to review the game, in two steps.
class ReviewService {
public:
    struct Flow {
        ReviewError error = ReviewError::NoError;
        std::string token;
    };

    virtual ~ReviewService() = default;

    virtual Task<Flow> RequestReviewFlow() = 0;
    virtual Task<ReviewError> LaunchReviewFlow(std::string token) = 0;
};

} // namespace brimvale
