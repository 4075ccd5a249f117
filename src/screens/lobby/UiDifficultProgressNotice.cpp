/*
 * Looks up a progress condition by its key, writes the required amount as text and destroys its
 * own object once the condition is met. The text is rewritten when the language changes.
 */
#include "screens/lobby/UiDifficultProgressNotice.h"

#include "core/GameManager.h"
#include "core/events/ObjectiveEvent.h"
#include "core/utility/ParseUtility.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "localization/LocalizeManager.h"
#include "progression/profile/UserProfileInfoManager.h"

namespace brimvale {

void UiDifficultProgressNotice::Started() {
    _condition = GameManager::Instance().UserProfileInfoManager().UserGameProgressManager().GetCondition(
        progressStageKey);
    // Without a text only the description is skipped; Tick still watches the condition. UpdateUi
    // relies on this check, as it uses the condition untested.
    if (!_condition || !tmpDesc) return;
    UpdateUi();
    ObjectiveEvent<Country>::AddEvent(EObjectEvent::OnChangeCountryLanguage,
                                      Bind<&UiDifficultProgressNotice::UpdateUi>(*this));
}

// Gold claimed in the lobby can meet the condition too, and nothing announces that.
void UiDifficultProgressNotice::Tick() {
    if (_condition && _condition->IsComplete()) Object().Destroy();
}

void UiDifficultProgressNotice::UpdateUi() {
    const std::vector<std::string> itemAndAmount = ParseUtility::ToStringArray(_condition->Row().Value);
    // The second part is the amount: from "gold" and "500" the text becomes 500 and the localized
    // word.
    if (itemAndAmount.size() < 2) return;
    tmpDesc->text = itemAndAmount[1] + " " + LocalizeManager::GetLocalize(ETextKey::Savings);
}

} // namespace brimvale
