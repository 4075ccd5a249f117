/*
 * Finds or adds a button on its own object at creation and ties it to OnClick, which reads
 * popupPath at the click, so the path may be set later.
 */
#include "popups/UiBtnShowDepth.h"

#include "core/extensions/QuilmExtensions.h"
#include "engine/ui/Button.h"
#include "popups/UiDepthManager.h"

namespace brimvale {

void UiBtnShowDepth::OnClick() {
    UiDepthManager::ShowPopup(popupPath);
}

void UiBtnShowDepth::Created() {
    btn = QuilmExtensions::GetOrAddComponent<Button>(Object());
    btn->transition = Button::Transition::None;
    btn->onClick.Add(Bind<&UiBtnShowDepth::OnClick>(*this));
}

} // namespace brimvale
