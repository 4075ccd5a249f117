#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "popups/IDepthUi.h"
#include "popups/IUiCaller.h"

/// The stack of open popups. The newest is drawn on top, and is the one that the back key closes.
namespace brimvale::UiDepthManager {

/// The parent of new popups: the current scene's canvas, or null while there is none.
SceneObject* Root();
void SetRoot(SceneObject& root);

/// Opens the template "Prefab/Ui/" + name.
SceneObject& ShowPopup(std::string_view name);

/// The same, giving the popup's component: `ShowPopup<UiLobbySelect>("LobbyPopupCommon")`.
template <class Popup>
Popup& ShowPopup(std::string_view name) {
    return ShowPopup(name).Require<Popup>();
}

void OnClosePopup(SceneObject& popup);
void OnBack();

/// Oldest first.
const std::vector<Ref<SceneObject>>& PopupList();

/// Despite its name, true exactly when no popup is open.
bool IsUsedPopup();

/// The screen must be a component, or otherwise Tracked; it is forgotten when it is destroyed.
void AddUiCaller(IUiCaller& screen);
void RemoveUiCaller(IUiCaller& screen);
void UpdateUi();

} // namespace brimvale::UiDepthManager
