/*
 * Counts finished runs and, from the third on, starts a routine that asks for a review unless the
 * preference says it was done. The routine has two awaited steps: it requests a flow, then
 * launches it with the token from that flow. An error at either step is logged and ends the
 * attempt.
 */
#include "core/utility/ReviewController.h"

#include "core/utility/ExCoroutine.h"
#include "engine/base/Log.h"
#include "engine/system/Preferences.h"
#include "services/Services.h"

namespace brimvale {
namespace {

constexpr int kRunsBeforeAsking = 3;

Routine AskForReview() {
    ReviewService& service = Services::Review();
    const ReviewService::Flow flow = co_await service.RequestReviewFlow();
    if (flow.error != ReviewError::NoError) {
        Log::Error("RequestReviewFlow failed: {}", EnumName(flow.error));
        co_return;
    }

    Task<ReviewError> launch = service.LaunchReviewFlow(flow.token);
    const ReviewError error = co_await launch;
    if (error != ReviewError::NoError) {
        Log::Error("LaunchReviewFlow failed: {}", EnumName(error));
    } else {
        Log::Info("Review flow finished successfully!");
    }
}

} // namespace

void ReviewController::Initialize() {
    // Resets the count to 0; the preference stays as it was.
    Instance() = ReviewController();
}

ReviewController& ReviewController::Instance() {
    static ReviewController instance;
    return instance;
}

void ReviewController::OnProgress() {
    if (++_conditionCount >= kRunsBeforeAsking) RequestReview();
}

void ReviewController::RequestReview() {
    if (Preferences::GetInt(kAskedPreference) == 1) return;
    // Set first: a flow that fails is not tried again.
    Preferences::SetInt(kAskedPreference, 1);
    ExCoroutine::ExStartCoroutine(AskForReview());
}

} // namespace brimvale
