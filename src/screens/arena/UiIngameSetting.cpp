/*
 * Adds a hold on game time to the settings popup: creation requests time 0 under this object as
 * requester, and destruction cancels that same request. The give-up button's handler is bound and
 * unbound alongside.
 */
#include "screens/arena/UiIngameSetting.h"

#include "core/GameManager.h"
#include "engine/ui/Button.h"
#include "gameplay/run/TimeConroller.h"

namespace brimvale {

void UiIngameSetting::Created() {
    SettingsPopup::Created();
    btnGiveUp->onClick.Add(Bind<&UiIngameSetting::OnClickGiveUp>(*this));
    GameManager::Instance().TimeConroller().Request(*this, 0);
}

void UiIngameSetting::Destroyed() {
    GameManager::Instance().TimeConroller().CancleRequest(*this);
    SettingsPopup::Destroyed();
    btnGiveUp->onClick.Remove(Bind<&UiIngameSetting::OnClickGiveUp>(*this));
}

} // namespace brimvale
