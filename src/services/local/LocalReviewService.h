#pragma once

#include "services/ReviewService.h"

namespace brimvale {

/// There is no store to review the game in, so both steps complete without showing anything.
class LocalReviewService : public ReviewService {
public:
    Task<Flow> RequestReviewFlow() override {
        co_await NextFrame();
        co_return Flow{};
    }

    Task<ReviewError> LaunchReviewFlow(std::string) override {
        co_await NextFrame();
        co_return ReviewError::NoError;
    }
};

} // namespace brimvale
