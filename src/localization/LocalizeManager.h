#pragma once

#include <string>
#include <string_view>

#include "localization/Country.h"
#include "localization/ETextKey.h"
#include "localization/LocalizeInfo.h"

/// The current language, and the texts in it.
namespace brimvale::LocalizeManager {

/// Chooses the stored language, or else the device's, and reads the Localize table.
void Initialize();

brimvale::Country Country();

/// Stores the choice, raises OnChangeCountryLanguage and redraws the registered screens.
void SetLanguage(brimvale::Country country);

/// Takes a language code such as "ko". One that the game does not speak gives English.
void SetCountryForSystemLanguage(std::string_view language);

/// A missing key is logged, and gives the empty text.
std::string GetLocalize(std::string_view key, const TextParameters& parameters = {});
std::string GetLocalize(ETextKey key, const TextParameters& parameters = {});

} // namespace brimvale::LocalizeManager
