/*
 * Shows a localized text in the Text component of its object. The setters store a key and
 * parameters, then call UpdateUi, which also runs on enabling and on a change of language; it
 * switches the font first and then writes the text.
 */
#include "localization/LocalizeText.h"

#include "core/events/ObjectiveEvent.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "localization/FontChangeManagerExtention.h"
#include "localization/LocalizeManager.h"

namespace brimvale {

void LocalizeText::SetLocalizeInfo(ETextKey member, TextParameters parameters) {
    key = EnumName(member);
    SetLocalizeInfo(key, std::move(parameters));
}

void LocalizeText::SetLocalizeInfo(std::string_view name, TextParameters parameters) {
    // A name that is no member gives None, and _givenName then carries it to ShownKey.
    textKey = ParseEnum<ETextKey>(name).value_or(ETextKey::None);
    _givenName = name;
    paramters = std::move(parameters);
    UpdateUi();
}

void LocalizeText::SetParams(TextParameters parameters) {
    // A label that is known only by a string has no member to go back to.
    if (textKey != ETextKey::None) key = EnumName(textKey);
    paramters = std::move(parameters);
    UpdateUi();
}

void LocalizeText::UpdateUi() {
    // Looked up on first need, and again on later calls as long as none was found.
    if (!_tmpText) _tmpText = Object().Get<Text>();
    if (!_tmpText) return;
    FontChangeManagerExtention::UpdateForLocalize(*_tmpText);
    _tmpText->text = LocalizeManager::GetLocalize(ShownKey(), paramters);
}

void LocalizeText::Created() {
    ObjectiveEvent<Country>::AddEvent(EObjectEvent::OnChangeCountryLanguage,
                                      Bind<&LocalizeText::UpdateUi>(*this));
}

std::string LocalizeText::ShownKey() const {
    if (!key.empty()) return key;
    // With no key set, a real member beats _givenName, which serves only while textKey is None.
    return textKey == ETextKey::None && !_givenName.empty() ? _givenName : EnumName(textKey);
}

} // namespace brimvale
