#pragma once

#include <vector>

#include "localization/Country.h"
#include "popups/UiDepthPopup.h"

namespace brimvale {

class Button;
class UiButton;

/// One button for each language. A choice takes effect at once, and the popup stays open.
class UiLanguageSelect : public UiDepthPopup {
public:
    std::vector<Ref<Button>> btnClose;
    Ref<UiButton> btnKr;
    Ref<UiButton> btnEn;
    Ref<UiButton> btnZh;
    Ref<UiButton> btnJp;

    void OnSelectKr() { SelectCountry(Country::Korean); }
    void OnSelectEn() { SelectCountry(Country::En); }
    void OnSelectZh() { SelectCountry(Country::Zh); }
    void OnSelectJp() { SelectCountry(Country::Jp); }
    void SelectCountry(Country country);
    void UpdateUi();

private:
    void Created() override;
    void Started() override;
    void Enabled() override { UpdateUi(); }
};

} // namespace brimvale
