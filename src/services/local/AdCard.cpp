/*
 * Runs the card's countdown: Created notes the start, and each Tick lets UpdateUi work out the
 * time watched and refresh the widgets. Close reports through the closed signal whether the
 * countdown had reached zero.
 */
#include "services/local/AdCard.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"

namespace brimvale {

void AdCard::Created() {
    ServiceScreen::Created();
    btnContinue->onClick.Add(Bind<&AdCard::Close>(*this));
    // An interstitial opens just as the arena gives way to the lobby.
    Object().KeepAcrossScenes();
    _openedAt = Time::RealNow();
    UpdateUi();
}

void AdCard::Tick() {
    UpdateUi();
    ServiceScreen::Tick();
}

void AdCard::Close() {
    if (Object().IsBeingDestroyed()) return;
    ServiceScreen::Close();
    closed.Raise(_secondsLeft == 0);
}

void AdCard::UpdateUi() {
    const double watched = std::min(Time::RealNow() - _openedAt, kSeconds);
    progress->SetValue(static_cast<float>(watched / kSeconds));

    // Rounding up holds 0 back until the full time has passed: after 2.5 of 3 seconds it still
    // gives 1.
    const int secondsLeft = static_cast<int>(std::ceil(kSeconds - watched));
    // The field starts at -1, so the first call always gets past this.
    if (secondsLeft == std::exchange(_secondsLeft, secondsLeft)) return;
    showSecondsLeft(secondsLeft);
    goCounting->SetActive(secondsLeft > 0);
    goFinished->SetActive(secondsLeft == 0);
    btnClose->SetInteractable(secondsLeft == 0 || _format == AdFormat::Rewarded);
}

} // namespace brimvale
