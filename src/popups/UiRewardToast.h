#pragma once

#include <vector>

#include "popups/TimedPopup.h"
#include "popups/ToastInfo.h"

namespace brimvale {

class UiRewardToastCell;

/// Shows for a moment what the player has just been granted.
class UiRewardToast : public TimedPopup {
public:
    std::vector<Ref<UiRewardToastCell>> cells;

    /// Lines beyond the number of cells are not shown.
    static UiRewardToast& ShowPopup(const std::vector<ToastInfo>& lines);
};

} // namespace brimvale
