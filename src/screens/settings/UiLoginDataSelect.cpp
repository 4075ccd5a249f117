/*
 * Turns the choice between local and cloud progress into one manager call, then closes the popup.
 * The close buttons call Close alone, so leaving that way makes neither choice.
 */
#include "screens/settings/UiLoginDataSelect.h"

#include "core/GameManager.h"
#include "engine/ui/Button.h"
#include "progression/profile/UserProfileInfoManager.h"
#include "saves/UserDataManager.h"

namespace brimvale {

void UiLoginDataSelect::Created() {
    for (const Ref<Button>& button : btnClose) button->onClick.Add(Bind<&UiLoginDataSelect::Close>(*this));
    btnClient->onClick.Add(Bind<&UiLoginDataSelect::OnClickClientData>(*this));
    btnCloud->onClick.Add(Bind<&UiLoginDataSelect::OnClickCloudData>(*this));
}

void UiLoginDataSelect::OnClickClientData() {
    // Choosing the device only sets the synchronization flag; no progress is loaded here.
    GameManager::Instance().UserProfileInfoManager().SetSynchronization(true);
    Close();
}

void UiLoginDataSelect::OnClickCloudData() {
    GameManager::Instance().UserDataManager().LoadCloudData(nullptr);
    Close();
}

} // namespace brimvale
