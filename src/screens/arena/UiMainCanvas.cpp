/*
 * Ties the arena's screen parts to the run. Creation makes this object the popup root, writes the
 * mission time into the goal text and subscribes to the end of play. Initialize passes the player
 * manager on to the result and stamina views, which the result screen needs before it can be
 * drawn. Each tick then places the stick.
 */
#include "screens/arena/UiMainCanvas.h"

#include "core/GameManager.h"
#include "core/events/ObjectiveEvent.h"
#include "engine/base/Numbers.h"
#include "engine/ui/Placement.h"
#include "gameplay/run/InputController.h"
#include "gameplay/run/MainController.h"
#include "localization/LocalizeText.h"
#include "popups/UiDepthManager.h"
#include "screens/arena/UiResult.h"
#include "screens/arena/UiStaminaViewer.h"

namespace brimvale {

void UiMainCanvas::Created() {
    UiDepthManager::SetRoot(Object());
    const float missionTime = GameManager::Instance().MainController().GetMissionTime();
    localizeMissionTime->SetLocalizeInfo(ETextKey::Start_Mission_Desc,
                                         {FormatNumber(missionTime, {.grouped = true})});
    ObjectiveEvent<Player>::AddEvent(EObjectEvent::OnGamePlayFinished,
                                     Bind<&UiMainCanvas::OnShowResult>(*this));
}

void UiMainCanvas::Destroyed() {
    ObjectiveEvent<Player>::RemoveEvent(EObjectEvent::OnGamePlayFinished,
                                        Bind<&UiMainCanvas::OnShowResult>(*this));
}

void UiMainCanvas::Initialize(PlayerManager& playerManager) {
    uiResult->Initialize(playerManager);
    uiStaminaViewer->Initialize(playerManager);
}

void UiMainCanvas::Tick() {
    // All three conditions must hold in the same frame; as soon as one fails, the stick is hidden.
    const bool steering = GameManager::Instance().MainController().IsEnableController() &&
                          UiDepthManager::IsUsedPopup() && InputController::IsMouseDown();
    joystick->SetActive(steering);
    if (!steering) return;

    const Vec3 pressedAt = InputController::InputMouseDown();
    SetScreenPosition(*joystickBg, pressedAt);
    // The handle is offset from the press point by the drag: pressed at (200, 300) and dragged by
    // (40, 0), it sits at (240, 300).
    SetScreenPosition(*handle, pressedAt + InputController::InputMouseDistance());
}

void UiMainCanvas::OnShowResult() {
    uiResult->Object().SetActive(true);
    uiResult->UpdateUi();
}

} // namespace brimvale
