/*
 * Passes its own object to the popup stack, which unlists and then destroys it.
 */
#include "popups/UiDepthPopup.h"

#include "popups/UiDepthManager.h"

namespace brimvale {

void UiDepthPopup::Close() {
    UiDepthManager::OnClosePopup(Object());
}

} // namespace brimvale
