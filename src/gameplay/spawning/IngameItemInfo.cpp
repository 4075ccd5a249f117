/*
 * Connects a row of the item table to the pickups that carry its key. Initialize subscribes to
 * that key's event and Dispose unsubscribes; in between, each pickup shows an animation, starts
 * the row's effect on the picker and opens a popup.
 */
#include "gameplay/spawning/IngameItemInfo.h"

#include "core/GameManager.h"
#include "core/events/ObjectiveEvent.h"
#include "core/utility/SpriteControl.h"
#include "gameplay/effects/EffecManager.h"
#include "gameplay/effects/EffectAnimationObject.h"
#include "gameplay/spawning/DropItem.h"
#include "popups/UiSystemTextPopup.h"
#include "tables/rows/RunRows.h"

namespace brimvale {

void IngameItemInfo::Initialize() {
    ObjectiveEvent<DropItem>::AddEvent(DropItem::EventKey(_row->Key),
                                       Bind<&IngameItemInfo::GetDropItem>(*this));
}

void IngameItemInfo::Dispose() {
    ObjectiveEvent<DropItem>::RemoveEvent(DropItem::EventKey(_row->Key),
                                          Bind<&IngameItemInfo::GetDropItem>(*this));
}

void IngameItemInfo::GetDropItem(const EventData<DropItem>& event) {
    // The picker is the second object that DropItem puts in the event. If it is not an
    // ITargetAble, the effect has no one to act on and nothing is shown.
    auto* picker = event.Other<ITargetAble>();
    if (!picker) return;
    EffectAnimationObject::ShowAt("F_ItemGet", picker->Transform());
    GameManager::Instance().EffectManager().ActivateItem(_row->Effect, *picker);
    UiSystemTextPopup::ShowPopup(UiSystemTextPopup::kPickup, _row->Desc,
                                 SpriteControl::GetSprite(_row->Path));
}

} // namespace brimvale
