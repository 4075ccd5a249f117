/*
 * Declares a question popup with a confirm button and a close button; its user opens it and then
 * calls SetCallback.
 */
#pragma once

#include <functional>

#include "localization/ETextKey.h"
#include "popups/UiDepthPopup.h"

namespace brimvale {

class Button;
class LocalizeText;

/// Asks the player to confirm an action.
class UiLobbySelect : public UiDepthPopup {
public:
    Ref<Button> btnClose;
    Ref<Button> btnSelect;
    Ref<LocalizeText> localizeText;

    void SetCallback(ETextKey question, std::function<void()> action);
    void OnClickSelect();
    void Close() override;

private:
    void Created() override;

    // Empty before SetCallback and again once run or dropped; while it is empty, confirming just
    // closes the popup.
    std::function<void()> _onSelectAction;
};

} // namespace brimvale
