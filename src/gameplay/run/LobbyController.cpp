/*
 * Starts a run from the lobby and changes its grade, each only if the player can pay. GameStart
 * checks the level, its activation and the entry item in turn, then takes the payment, passes on
 * the reward rate and loads the scene. Changing the grade makes the same check on the item but
 * spends nothing.
 */
#include "gameplay/run/LobbyController.h"

#include <algorithm>

#include "core/GameManager.h"
#include "gameplay/run/CurrentMode.h"
#include "gameplay/run/MainController.h"
#include "gameplay/run/SceneController.h"
#include "localization/LocalizeManager.h"
#include "popups/UiSystemTextPopup.h"
#include "progression/difficulty/GameDifficultModeManager.h"
#include "progression/items/ItemManager.h"

namespace brimvale {

namespace {

/// The item that pays for the level, if the player holds enough of it; if not, the player is told.
Item* AffordableEntryItem(const RowMode& mode) {
    Item* item = GameManager::Instance().ItemManager().GetItem(mode.NeedProduct);
    // Only a shortage brings up the popup. An item that is not found skips this and is returned as
    // null, which callers treat as a refusal too.
    if (item && item->Value() < mode.NeedProductCount) {
        UiSystemTextPopup::ShowPopup(UiSystemTextPopup::kNotice, "NotEnough_Item",
                                     {LocalizeManager::GetLocalize(mode.NeedProduct)});
        return nullptr;
    }
    return item;
}

} // namespace

GameDifficultModeManager& LobbyController::DifficultModeManager() const {
    return GameManager::Instance().GameDifficultModeManager();
}

float LobbyController::RewardRate() const {
    // Throws when no level is chosen; GameStart has ruled that out before it gets here.
    return CurrentMode().ProductRate;
}

std::int64_t LobbyController::ConsumProduct() const {
    return DifficultModeManager().GetNeedProduction();
}

void LobbyController::GameStart() {
    const DifficultInfo* level = DifficultModeManager().GetCurrentDifficult();
    // Asks the manager directly, since CurrentMode would throw where this just gives up.
    if (!level) return;
    if (!level->IsActivate()) {
        UiSystemTextPopup::ShowPopup(UiSystemTextPopup::kNotice, ETextKey::System_2);
        return;
    }
    Item* item = AffordableEntryItem(level->Row());
    if (!item) return;

    // Nothing is spent until every check has passed.
    item->Consum(ConsumProduct());
    GameManager::Instance().MainController().SetRewardGrade(RewardRate());
    SceneController::LoadScene("Main");
}

void LobbyController::ChangeRewardRate(const DifficultInfo& targetDifficult, int targetGrade) {
    // The given difficulty serves only for this check; what changes below is the sub-difficulty.
    if (!AffordableEntryItem(targetDifficult.Row())) return;
    constexpr int kHighestGrade = kEnumCount<ESubDifficulty> - 1;
    // A grade of -1 becomes 0, and one past the end becomes the highest.
    DifficultModeManager().SetSubDifficulty(
        static_cast<ESubDifficulty>(std::clamp(targetGrade, 0, kHighestGrade)));
}

} // namespace brimvale
