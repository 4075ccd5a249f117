/*
 * Shows the thumbnail of the current avatar, at the start and again on each avatar event. The
 * event only triggers the redraw; the skin itself is always read from the AvatarManager.
 */
#include "screens/widgets/UiPlayerSkinImage.h"

#include "core/GameManager.h"
#include "core/events/ObjectiveEvent.h"
#include "core/utility/SpriteControl.h"
#include "engine/ui/Image.h"
#include "progression/skins/AvatarManager.h"

namespace brimvale {

void UiPlayerSkinImage::Created() {
    ObjectiveEvent<AvatarInfo>::AddEvent(EObjectEvent::OnUpdateAvatarInfo,
                                         Bind<&UiPlayerSkinImage::UpdateUi>(*this));
}

void UiPlayerSkinImage::UpdateUi() {
    const AvatarInfo& skin = GameManager::Instance().AvatarManager().CurrentPlayerbleAvatar();
    imgSkin->sprite = SpriteControl::GetSprite(skin.Row().Thumnail);
}

} // namespace brimvale
