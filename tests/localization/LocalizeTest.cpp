/*
 * Follows a text from the choice of language to the label that shows it. A stored preference or
 * the device's locale picks the Country, LocalizeManager looks up the key, LocalizeInfo fills in
 * the parameters, and LocalizeText writes string, font and material into the Text beside it. The
 * language is static state of LocalizeManager, so a switch reaches labels that already exist.
 */
#include <gmock/gmock.h>

#include <cstdlib>

#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "engine/system/Preferences.h"
#include "engine/ui/Text.h"
#include "localization/FontChangeManager.h"
#include "localization/LocalizeInfo.h"
#include "localization/LocalizeManager.h"
#include "localization/LocalizeText.h"
#include "support/basic/LogCapture.h"
#include "support/game/TestGame.h"
#include "tables/Tables.h"

namespace brimvale::test {
namespace {

/// Starts the language choice anew on a device set to that locale.
Country ChooseOn(const char* locale, const std::string& stored) {
    // These variables take precedence over LANG, so they must go for the given locale to decide.
    unsetenv("LC_ALL");
    unsetenv("LC_MESSAGES");
    unsetenv("LANGUAGE");
    setenv("LANG", locale, 1);
    // Stored before Initialize, which weighs it against the locale: "Jp" wins on a zh_TW device,
    // while the unknown "Klingon" gives way to the device's Korean.
    Preferences::SetString("lang", stored);
    LocalizeManager::Initialize();
    return LocalizeManager::Country();
}

TEST(LocalizeManager, ChoosesTheStoredLanguageOrElseTheDevicesAndKeepsIt) {
    TestGame game;
    const struct {
        const char* locale;
        std::string stored;
        Country chosen;
    } cases[] = {
        {"zh_TW.UTF-8", "", Country::Zh},
        {"zh_CN.UTF-8", "", Country::Zh},
        {"ko_KR.UTF-8", "", Country::Korean},
        {"ja_JP.UTF-8", "", Country::Jp},
        {"fr_FR.UTF-8", "", Country::En},
        {"zh_TW.UTF-8", "Jp", Country::Jp},
        {"ko_KR.UTF-8", "Klingon", Country::Korean},
    };
    for (const auto& [locale, stored, chosen] : cases) {
        EXPECT_EQ(ChooseOn(locale, stored), chosen) << locale << " " << stored;
        // The outcome is stored however it was reached, so an unusable name is replaced by that of
        // the chosen language.
        EXPECT_EQ(Preferences::GetString("lang"), EnumName(chosen)) << locale;
    }
    EXPECT_EQ(ChooseOn("ja_JP.UTF-8", "Zh"), Country::Zh);
}

TEST(LocalizeInfo, FillsThePlaceholdersInOrder) {
    const RowLocalize row{.Key = "k", .Korean = "{0}/{1}", .En = "{0} of {1}, {0}", .Zh = "{1}", .Jp = "x"};
    const LocalizeInfo text(row);
    EXPECT_EQ(text.GetLocalize(Country::Korean, {"3", "5"}), "3/5");
    EXPECT_EQ(text.GetLocalize(Country::Korean), "{0}/{1}");
    // A placeholder without an argument stays in the text as written.
    EXPECT_EQ(text.GetLocalize(Country::Korean, {"3"}), "3/{1}");
    EXPECT_EQ(text.GetLocalize(Country::En, {"a", "b"}), "a of b, a");
    // The Zh text holds only {1}, so the first argument goes unused, though it looks like a
    // placeholder itself.
    EXPECT_EQ(text.GetLocalize(Country::Zh, {"{1}", "z"}), "z");
    // A value outside the enumerators falls back to the Korean text.
    EXPECT_EQ(text.GetLocalize(static_cast<Country>(9)), "{0}/{1}");
}

TEST(LocalizeManager, AMissingKeyIsLoggedAndShowsNothing) {
    TestGame game;
    LogCapture log;
    EXPECT_EQ(LocalizeManager::GetLocalize("no such text"), "");
    EXPECT_TRUE(log.Has("로컬라이즈 키 없음: no such text"));
    EXPECT_EQ(LocalizeManager::GetLocalize(ETextKey::gold), "Gold");
}

TEST(LocalizeText, FollowsTheLanguageAndItsFont) {
    TestGame game;
    SceneObject* label = game.Find("localizeDifficult");
    ASSERT_NE(label, nullptr);
    LocalizeText& localized = label->Require<LocalizeText>();
    const Text& text = label->Require<Text>();
    const FontChangeManager& fonts = *FontChangeManager::Instance();
    const TextMaterial* material = text.material;
    ASSERT_NE(material, nullptr);
    // Finds the set that begins with the label's starting material and returns its counterpart at
    // the index. If no set begins with it, the starting material itself is expected.
    const auto materialsFor = [&](std::size_t index) {
        for (const TmpFontMaterials& set : fonts.materials) {
            if (set.materials[0] == material) return set.materials[index];
        }
        return material;
    };

    // These three share the first font, so the material must not change between them.
    for (const Country language : {Country::Korean, Country::En, Country::Zh}) {
        LocalizeManager::SetLanguage(language);
        EXPECT_EQ(text.font, fonts.localizeFonts[0]);
        EXPECT_EQ(text.material, material);
        // A non-empty key is looked up as it is; otherwise the name of the enum member serves as
        // the key.
        EXPECT_EQ(text.text, LocalizeManager::GetLocalize(localized.key.empty() ? EnumName(localized.textKey)
                                                                                : localized.key));
    }
    LocalizeManager::SetLanguage(Country::Jp);
    EXPECT_EQ(text.font, fonts.localizeFonts[1]);
    EXPECT_EQ(text.material, materialsFor(1));
    EXPECT_EQ(text.text, "かんたん");
    // Going back must restore the very material the label started with, not keep the Jp
    // counterpart.
    LocalizeManager::SetLanguage(Country::En);
    EXPECT_EQ(text.font, fonts.localizeFonts[0]);
    EXPECT_EQ(text.material, material);
}

TEST(LocalizeText, AKeyGivenAsTextWinsOverTheMember) {
    TestGame game;
    SceneObject& object = Instantiate(Template("label", [](SceneObject& root) {
        root.Add<Text>();
        root.Add<LocalizeText>().key = "gem";
    }));
    game.Frame();
    LocalizeText& localized = object.Require<LocalizeText>();
    const Text& text = object.Require<Text>();
    EXPECT_EQ(text.text, "Gems");

    // The string sets only the member, so the key "gem" from the template still decides the text.
    localized.SetLocalizeInfo("gold");
    EXPECT_EQ(localized.textKey, ETextKey::gold);
    EXPECT_EQ(text.text, "Gems");

    // The overload for a member writes its name into key as well, which displaces "gem" and lets
    // the text change.
    localized.SetLocalizeInfo(ETextKey::NotEnough_Item, {"x"});
    EXPECT_EQ(localized.key, "NotEnough_Item");
    EXPECT_EQ(text.text, "Not enough x!");
    localized.SetParams({"y"});
    EXPECT_EQ(text.text, "Not enough y!");
}

} // namespace
} // namespace brimvale::test
