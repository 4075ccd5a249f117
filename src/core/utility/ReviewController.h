#pragma once

#include "engine/scene/Task.h"

namespace brimvale {

/// Asks the player for a store review, once per installation, after a few finished runs.
class ReviewController {
public:
    /// The preference that is 1 once the player has been asked.
    static constexpr const char* kAskedPreference = "review";

    static void Initialize();
    static ReviewController& Instance();

    /// Counts a finished run.
    void OnProgress();
    void RequestReview();

private:
    int _conditionCount = 0;
};

} // namespace brimvale
