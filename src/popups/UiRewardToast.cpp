/*
 * Opens the toast, fills its fixed set of cells from the given lines and plays a sound.
 */
#include "popups/UiRewardToast.h"

#include "core/sound/SoundManager.h"
#include "popups/UiDepthManager.h"
#include "popups/UiRewardToastCell.h"

namespace brimvale {

UiRewardToast& UiRewardToast::ShowPopup(const std::vector<ToastInfo>& lines) {
    auto& toast = UiDepthManager::ShowPopup<UiRewardToast>("System_Message");
    for (std::size_t i = 0; i < toast.cells.size(); ++i) {
        UiRewardToastCell& cell = *toast.cells[i];
        // With 5 cells and 2 lines, cells 0 and 1 are filled and cells 2 to 4 are hidden; with no
        // lines all are hidden.
        const bool shown = i < lines.size();
        cell.Object().SetActive(shown);
        if (shown) cell.UpdateUi(lines[i].Sprite(), lines[i].Text());
    }
    SoundManager::ActiveSound("Item_Purchase_5");
    return toast;
}

} // namespace brimvale
