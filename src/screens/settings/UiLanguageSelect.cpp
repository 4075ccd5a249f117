/*
 * Switches the game's language from four buttons and lights the one in use. A click goes through
 * SelectCountry to the LocalizeManager, and UpdateUi then reads the language back from there, so
 * the popup keeps no copy of the choice.
 */
#include "screens/settings/UiLanguageSelect.h"

#include "engine/ui/Button.h"
#include "localization/LocalizeManager.h"
#include "screens/widgets/UiButton.h"

namespace brimvale {

void UiLanguageSelect::Created() {
    for (const Ref<Button>& button : btnClose) button->onClick.Add(Bind<&UiLanguageSelect::Close>(*this));
}

void UiLanguageSelect::Started() {
    btnKr->Button().onClick.Add(Bind<&UiLanguageSelect::OnSelectKr>(*this));
    btnEn->Button().onClick.Add(Bind<&UiLanguageSelect::OnSelectEn>(*this));
    btnZh->Button().onClick.Add(Bind<&UiLanguageSelect::OnSelectZh>(*this));
    btnJp->Button().onClick.Add(Bind<&UiLanguageSelect::OnSelectJp>(*this));
}

// The language is set first because UpdateUi asks the manager for it; the other way round would
// light the old button.
void UiLanguageSelect::SelectCountry(Country country) {
    LocalizeManager::SetLanguage(country);
    UpdateUi();
}

// At most one button is lit; a language outside these four leaves them all unlit.
void UiLanguageSelect::UpdateUi() {
    const Country current = LocalizeManager::Country();
    btnKr->SetActivate(current == Country::Korean);
    btnEn->SetActivate(current == Country::En);
    btnZh->SetActivate(current == Country::Zh);
    btnJp->SetActivate(current == Country::Jp);
}

} // namespace brimvale
