/*
 * Holds the action from SetCallback until the player answers: btnSelect runs it and then closes,
 * while btnClose closes and drops it unrun.
 */
#include "popups/UiLobbySelect.h"

#include <utility>

#include "engine/ui/Button.h"
#include "localization/LocalizeText.h"

namespace brimvale {

void UiLobbySelect::SetCallback(ETextKey question, std::function<void()> action) {
    localizeText->SetLocalizeInfo(question);
    _onSelectAction = std::move(action);
}

void UiLobbySelect::OnClickSelect() {
    // Taken out first, since the action may itself close this popup.
    if (const auto action = std::exchange(_onSelectAction, nullptr)) action();
    Close();
}

void UiLobbySelect::Close() {
    _onSelectAction = nullptr;
    // The qualified call reaches the base version, which destroys the object; a plain Close()
    // would call this override again without end.
    UiDepthPopup::Close();
}

void UiLobbySelect::Created() {
    btnClose->onClick.Add(Bind<&UiLobbySelect::Close>(*this));
    btnSelect->onClick.Add(Bind<&UiLobbySelect::OnClickSelect>(*this));
}

} // namespace brimvale
