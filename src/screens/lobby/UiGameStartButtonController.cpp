/*
 * Draws the start button from the current difficulty, the advertisement state and the ticket
 * count. The same UpdateUi answers Started and the registrations made in Created, so it takes
 * nothing from an event and reads its state afresh.
 */
#include "screens/lobby/UiGameStartButtonController.h"

#include <fmt/core.h>

#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "progression/items/ItemManager.h"
#include "progression/profile/UserProfileInfoManager.h"
#include "progression/shop/ProductInfo.h"
#include "screens/lobby/LobbyState.h"
#include "tables/TableConfig.h"

namespace brimvale {

void UiGameStartButtonController::Created() {
    const auto redraw = Bind<&UiGameStartButtonController::UpdateUi>(*this);
    FollowDifficulty(redraw);
    ObjectiveEvent<ProductInfo>::AddEvent(EObjectEvent::OnUpdateProduct, redraw);
    ObjectiveEvent<UserData::UserDataManager>::AddEvent(EObjectEvent::OnFinishedLoadCloudData, redraw);
}

void UiGameStartButtonController::UpdateUi() {
    const GameManager& game = GameManager::Instance();
    const bool isGem = Modes().CurrentMainDifficulty() == EDifficulty::gem;
    // One flag drives both objects, so exactly one of them is active.
    goGem->SetActive(isGem);
    goNormal->SetActive(!isGem);
    goAdblockButton->SetActive(!game.UserProfileInfoManager().IsAdblock());

    const Item* tickets = game.ItemManager().GetItem("dailyGemTicket");
    // A missing ticket item counts as 0, so with a daily count of 5 the text reads 0/5.
    tmpRemainPlayTime->text =
        fmt::format("{}/{}", tickets ? tickets->Value() : 0, TableConfig::GetInt(EConfig::DailyGemCount));
}

} // namespace brimvale
