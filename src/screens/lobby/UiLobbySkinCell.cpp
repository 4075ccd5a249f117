/*
 * Draws one skin and hands a click to the panel, which browses to it without wearing it. UpdateUi
 * reads the owned and worn states afresh from the avatar data, so the cell keeps no copy that
 * could go stale. It runs from Initialize, on an avatar event and whenever the panel redraws its
 * cells.
 */
#include "screens/lobby/UiLobbySkinCell.h"

#include "core/GameManager.h"
#include "core/events/ObjectiveEvent.h"
#include "core/utility/SpriteControl.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "progression/skins/AvatarManager.h"
#include "screens/lobby/UiLobbySkin.h"

namespace brimvale {

void UiLobbySkinCell::Created() {
    ObjectiveEvent<AvatarInfo>::AddEvent(EObjectEvent::OnUpdateAvatarInfo,
                                         Bind<&UiLobbySkinCell::OnUpdateAvatarInfo>(*this));
}

void UiLobbySkinCell::Destroyed() {
    ObjectiveEvent<AvatarInfo>::RemoveEvent(EObjectEvent::OnUpdateAvatarInfo,
                                            Bind<&UiLobbySkinCell::OnUpdateAvatarInfo>(*this));
    btn->onClick.Remove(Bind<&UiLobbySkinCell::OnClick>(*this));
}

void UiLobbySkinCell::Initialize(UiLobbySkin& parant, AvatarInfo& info) {
    btn->onClick.Add(Bind<&UiLobbySkinCell::OnClick>(*this));
    Parant = parant;
    Info = info;
    goSelect->SetActive(false);
    UpdateUi();
}

void UiLobbySkinCell::UpdateUi() {
    // Events are heard from Created on, before Initialize has set the skin.
    if (!Info) return;
    imgAvatar->sprite = SpriteControl::GetSprite(Info->Row().Thumnail);
    // Worn is decided by address, so Info must refer to the manager's own object and not to a
    // copy.
    goSelect->SetActive(&GameManager::Instance().AvatarManager().CurrentPlayerbleAvatar() == Info.Get());
    goOwn->SetActive(!Info->IsOwn());
}

void UiLobbySkinCell::OnClick() {
    if (Parant) Parant->OnClickCell(*this);
}

} // namespace brimvale
