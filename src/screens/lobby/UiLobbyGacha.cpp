#include "screens/lobby/UiLobbyGacha.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace brimvale {

void UiLobbyGacha::Created() {
    for (const Ref<Button>& button : btnClose) button->onClick.Add(Bind<&UiLobbyGacha::Close>(*this));
    btnCallback->onClick.Add(Bind<&UiLobbyGacha::OnClickCallback>(*this));
}

void UiLobbyGacha::Destroyed() {
    for (const Ref<Button>& button : btnClose) {
        if (button) button->onClick.Remove(Bind<&UiLobbyGacha::Close>(*this));
    }
    btnCallback->onClick.Remove(Bind<&UiLobbyGacha::OnClickCallback>(*this));
}

void UiLobbyGacha::SetPopup(const Sprite* sprite, std::function<void()> action) {
    imgIcon->sprite = sprite;
    _callback = std::move(action);
    goMore->SetActive(static_cast<bool>(_callback));
}

void UiLobbyGacha::OnClickCallback() {
    // Closing destroys this popup at the end of the frame, so the action is taken out first.
    const std::function<void()> action = _callback;
    Close();
    if (action) action();
}

} // namespace brimvale
