/*
 * Opens the template that fits the message type, then sets its icon, font and localized text. The
 * shorter overloads end in the one that takes an icon. The popup starts its animation when
 * created, and the base class closes it when that animation stops.
 */
#include "popups/UiSystemTextPopup.h"

#include "engine/graphics/Animation.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "localization/FontChangeManagerExtention.h"
#include "localization/LocalizeManager.h"
#include "popups/UiDepthManager.h"

namespace brimvale {
namespace {

std::string_view TemplateOf(int type) {
    switch (type) {
        case UiSystemTextPopup::kNotice: return "System_Message2";
        case UiSystemTextPopup::kPickup: return "System_Message3";
        default: return "System_Message";
    }
}

} // namespace

UiSystemTextPopup& UiSystemTextPopup::ShowPopup(int type, ETextKey key, const TextParameters& parameters) {
    // The enumerator's name serves as the text key, and the nullptr selects the overload with an
    // icon.
    return ShowPopup(type, EnumName(key), nullptr, parameters);
}

UiSystemTextPopup& UiSystemTextPopup::ShowPopup(int type, std::string_view key,
                                                const TextParameters& parameters) {
    return ShowPopup(type, key, nullptr, parameters);
}

UiSystemTextPopup& UiSystemTextPopup::ShowPopup(int type, std::string_view key, const Sprite* icon,
                                                const TextParameters& parameters) {
    auto& popup = UiDepthManager::ShowPopup<UiSystemTextPopup>(TemplateOf(type));
    // Text-only calls pass null here, which clears a sprite that the template came with.
    if (popup.imgIcon) popup.imgIcon->sprite = icon;
    FontChangeManagerExtention::UpdateForLocalize(*popup.tmpMessage);
    popup.tmpMessage->text = LocalizeManager::GetLocalize(key, parameters);
    return popup;
}

void UiSystemTextPopup::Created() {
    // This has to start before the first tick, since TimedPopup closes a popup whose animation is
    // not playing.
    anim->Play();
}

} // namespace brimvale
