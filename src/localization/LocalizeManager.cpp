/*
 * Holds the current language and a dictionary built from the Localize table. Initialize settles
 * the language first, then fills the dictionary and announces; later changes go through
 * SetLanguage. Lookups choose the language's column at each call, so a change of language needs no
 * rebuild.
 */
#include "localization/LocalizeManager.h"

#include <unordered_map>

#include "core/events/ObjectiveEvent.h"
#include "engine/base/Log.h"
#include "engine/system/Device.h"
#include "engine/system/Preferences.h"
#include "popups/UiDepthManager.h"
#include "tables/Tables.h"

namespace brimvale::LocalizeManager {
namespace {

// In here, Country names the function.
using Language = brimvale::Country;

constexpr const char* kLanguagePreference = "lang";

Language current = Language::Korean;
std::unordered_map<std::string_view, LocalizeInfo> dictionary; // the keys point into the table

void Announce() {
    ObjectiveEvent<Language>::OnEvent(EObjectEvent::OnChangeCountryLanguage, {current});
}

Language LanguageFor(std::string_view code) {
    if (code == "zh") return Language::Zh;
    if (code == "en") return Language::En;
    if (code == "ja") return Language::Jp;
    if (code == "ko") return Language::Korean;

    // For a code other than these four, the culture name decides: "zh-TW" gives Chinese, "fr-FR"
    // gives English.
    const std::string culture = Device::CultureName();
    Log::Info("culture Name : {}", culture);
    return culture.starts_with("zh") ? Language::Zh : Language::En;
}

} // namespace

void Initialize() {
    const std::string systemLanguage = Device::Language();
    Log::Info("current systemLanguage : {}", systemLanguage);
    const std::string stored = Preferences::GetString(kLanguagePreference);
    Log::Info("save Language : {}", stored);
    // A stored name that matches no language falls back to the device's.
    if (const auto country = ParseEnum<Language>(stored)) {
        SetLanguage(*country);
    } else {
        SetCountryForSystemLanguage(systemLanguage);
    }

    dictionary.clear();
    for (const RowLocalize& row : Tables::Localize()) {
        // The first row of a duplicated key stays; the later one is only logged.
        if (!dictionary.try_emplace(row.Key, row).second) Log::Error("해당키가 이미 존재함 : {}", row.Key);
    }
    // SetLanguage has already announced, but before the dictionary was filled. This second
    // announcement lets listeners fetch their texts from it.
    Announce();
}

Language Country() {
    return current;
}

void SetLanguage(Language country) {
    // Set before the announcement, because listeners such as LocalizeText read the language back
    // through GetLocalize.
    current = country;
    Preferences::SetString(kLanguagePreference, EnumName(country));
    Announce();
    UiDepthManager::UpdateUi();
}

void SetCountryForSystemLanguage(std::string_view language) {
    SetLanguage(LanguageFor(language));
}

std::string GetLocalize(std::string_view key, const TextParameters& parameters) {
    const auto found = dictionary.find(key);
    if (found == dictionary.end()) {
        Log::Error("로컬라이즈 키 없음: {}", key);
        return {};
    }
    return found->second.GetLocalize(current, parameters);
}

std::string GetLocalize(ETextKey key, const TextParameters& parameters) {
    return GetLocalize(EnumName(key), parameters);
}

} // namespace brimvale::LocalizeManager
