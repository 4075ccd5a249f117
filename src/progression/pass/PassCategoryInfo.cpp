/*
 * Sets whether a category is purchased and announces its key, even when the value is unchanged.
 */
#include "progression/pass/PassCategoryInfo.h"

#include "core/events/ObjectiveEvent.h"

namespace brimvale {

void PassCategoryInfo::SetPurchase(bool isPurchase) {
    _isPurchased = isPurchase;
    UpdateInfo();
}

void PassCategoryInfo::UpdateInfo() const {
    ObjectiveEvent<std::string>::OnEvent(EObjectEvent::OnUpdatePass, {_key});
}

} // namespace brimvale
