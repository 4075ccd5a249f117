/*
 * Switches the panel between missions and achievements through a single flag, toggle. The tab
 * clicks set it and call UpdateUi, which derives the title, both viewers and the purchase mark
 * from it, so the viewers are given opposite states. Started makes the first draw, after Created
 * has chosen the mission tab.
 */
#include "screens/lobby/UiLobbyQuest.h"

#include "core/GameManager.h"
#include "core/events/EReddotKey.h"
#include "core/events/ObjectiveEvent.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "localization/LocalizeText.h"
#include "progression/profile/UserProfileInfoManager.h"
#include "screens/lobby/UiLobbyQuestViewer.h"

namespace brimvale {

void UiLobbyQuest::Created() {
    toggle = true;
    for (const Ref<Button>& button : btnClose) button->onClick.Add(Bind<&UiLobbyQuest::Close>(*this));
    btnQuest->onClick.Add(Bind<&UiLobbyQuest::OnClickQuest>(*this));
    btnAchieve->onClick.Add(Bind<&UiLobbyQuest::OnClickAchieve>(*this));
}

void UiLobbyQuest::Enabled() {
    // Showing the panel is enough to put the dot out; no mission is checked for an unclaimed
    // reward.
    ObjectiveEvent<EReddotKey>::OnEvent(EObjectEvent::OnDisableReddot, {EReddotKey::Mission});
}

void UiLobbyQuest::Destroyed() {
    for (const Ref<Button>& button : btnClose) {
        // An entry may be empty by teardown, though Created needs them all set.
        if (button) button->onClick.Remove(Bind<&UiLobbyQuest::Close>(*this));
    }
    btnQuest->onClick.Remove(Bind<&UiLobbyQuest::OnClickQuest>(*this));
    btnAchieve->onClick.Remove(Bind<&UiLobbyQuest::OnClickAchieve>(*this));
}

void UiLobbyQuest::OnClickQuest() {
    toggle = true;
    UpdateUi();
}

void UiLobbyQuest::OnClickAchieve() {
    toggle = false;
    UpdateUi();
}

void UiLobbyQuest::UpdateUi() {
    localizeTitle->SetLocalizeInfo(toggle ? ETextKey::T_Dec_2 : ETextKey::T_Dec_6);
    uiQuest->SetActivate(toggle);
    uiAchieve->SetActivate(!toggle);
    // Needs both the upgrade and the mission tab, so it stays hidden over the achievements.
    goIsPurchase->SetActive(GameManager::Instance().UserProfileInfoManager().IsQuestUpgrade() && toggle);
}

} // namespace brimvale
