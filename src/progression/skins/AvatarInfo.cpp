/*
 * Changes a skin's ownership and raises OnUpdateAvatarInfo each time, whether the skin was bought,
 * given or loaded.
 */
#include "progression/skins/AvatarInfo.h"

#include "core/GameManager.h"
#include "core/events/ObjectiveEvent.h"
#include "progression/items/ItemManager.h"

namespace brimvale {

void AvatarInfo::SetOwn(bool) {
    _isOwn = true;
    UpdateInfo();
}

bool AvatarInfo::TryBuy() {
    Item* payment = GameManager::Instance().ItemManager().GetItem(_row.Product);
    // The price is consumed before the skin is given, so a missing item or a failed payment leaves
    // ownership as it was.
    if (!payment || !payment->TryConsum(_row.Price)) return false;
    SetOwn(true);
    return true;
}

void AvatarInfo::UpdateInfo() {
    ObjectiveEvent<AvatarInfo>::OnEvent(EObjectEvent::OnUpdateAvatarInfo, {this});
}

void AvatarInfo::LoadData(const AvatarInfoData& data) {
    _isOwn = data.io;
    UpdateInfo();
}

} // namespace brimvale
