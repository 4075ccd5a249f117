/*
 * Connects the close buttons to the popup's Close on creation, and on destruction disconnects
 * those that are still present.
 */
#include "screens/lobby/UiLobbyShop.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"

namespace brimvale {

void UiLobbyShop::Created() {
    for (const Ref<Button>& button : btnClose) button->onClick.Add(Bind<&UiLobbyShop::Close>(*this));
}

void UiLobbyShop::Destroyed() {
    for (const Ref<Button>& button : btnClose) {
        if (button) button->onClick.Remove(Bind<&UiLobbyShop::Close>(*this));
    }
}

} // namespace brimvale
