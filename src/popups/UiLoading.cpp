/*
 * Opens another overlay from the LoadingScene template at each call, even if one is up.
 */
#include "popups/UiLoading.h"

#include "popups/UiDepthManager.h"

namespace brimvale {

UiLoading& UiLoading::ShowUiLoading() {
    return UiDepthManager::ShowPopup<UiLoading>("LoadingScene");
}

} // namespace brimvale
