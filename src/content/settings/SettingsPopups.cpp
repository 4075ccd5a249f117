/*
 * Builds three popups: the settings, the choice of language, and the choice between data on the
 * device and in the cloud. Each builder adds its screen component to the root, makes a dialog and
 * stores the controls in the component's fields; what a press does is not decided here. Small
 * helpers give the repeated rows and buttons one shape. The first two popups take the full set of
 * close buttons, the data choice only the one on its panel.
 */
#include "content/settings/SettingsPopups.h"

#include "content/theme/Popup.h"
#include "content/theme/Switches.h"
#include "engine/system/Resources.h"
#include "screens/settings/UiLanguageSelect.h"
#include "screens/settings/UiLobbySetting.h"
#include "screens/settings/UiLoginDataSelect.h"
#include "screens/widgets/UiButton.h"

namespace brimvale {
namespace {

using namespace theme;

/// A card with an icon and a title, whose right half is left for a control.
SceneObject& SettingRow(SceneObject& panel, std::string name, std::string_view icon, TextKey title, float y) {
    SceneObject& row = Plate(panel, std::move(name), "card", Top(0, y, 436, 84));
    Picture(Plate(row, "Slot", "slot", Left(44, 0, 60, 60)), "Icon", icon, Fill(8));
    // The title spans 88 to 232 of the 436 wide row. The control box of BuildSettings starts at
    // 242, so a longer title has only 10 to spare.
    Caption(row, "Title", std::move(title), Inked(22).Left(), Left(160, 0, 144, 40));
    return row;
}

void BuildSettings(SceneObject& root) {
    auto& ui = root.Add<UiLobbySetting>();
    const Dialog dialog = MakeDialog(root, ETextKey::System_6, {484, 584});
    SceneObject& panel = dialog.panel;
    const Box control = Right(104, 0, 180, 58);
    SoundSwitches(panel, ui, Top(0, 126, 436, 130));

    // The cards are 84 high and their centres 94 apart, at 246, 340 and 434, which leaves gaps of
    // 10. A new row means moving those below it and enlarging the dialog.
    SceneObject& language = SettingRow(panel, "Language", "icon_language", ETextKey::System_5, 246);
    ui.btnLanguage = PushButton(language, "btnLanguage", Tone::Violet, control);
    ui.tmpLanguage = Label(*ui.btnLanguage->face, "tmpLanguage", Loud(23), Fill(12, 4, 12, 4));

    SceneObject& account = SettingRow(panel, "Account", "icon_account", "Label_Account", 340);
    ui.btnGoogleLogin = TextButton(account, "btnGoogleLogin", "Label_SignIn", Tone::Amber, control);
    // A second face in mint, laid over the amber one inside the same button. Showing this group
    // makes the button read as signed in, and hiding it brings back the sign-in caption, with no
    // change to the button itself.
    ui.goIsLogin = Group(*ui.btnGoogleLogin->face, "goIsLogin");
    // Shifted down by 6, so that a strip of it shows below the face as the button's edge.
    Plate(*ui.goIsLogin, "Lip", "button_mint_lip", Fill(0, -6, 0, 6));
    Caption(Plate(*ui.goIsLogin, "Face", "button_mint", Fill()), "Caption", "Label_SignedIn", Loud(23),
            Fill(12, 4, 12, 4));

    // Built by hand instead of with SettingRow, because the title and the identifier need a width
    // of 264 where that helper gives 144. They end at 352, and the copy button starts at 362.
    SceneObject& device = Plate(panel, "Device", "card", Top(0, 434, 436, 84));
    Picture(Plate(device, "Slot", "slot", Left(44, 0, 60, 60)), "Icon", "icon_device", Fill(8));
    Caption(device, "Title", "Label_DeviceId", Inked(22).Left(), Left(220, 13, 264, 32));
    ui.tmpUid = Label(device, "tmpUid", Soft(14, kViolet).Left(), Left(220, -16, 264, 24));
    ui.btnCopyUid = IconButton(device, "btnCopyUid", "icon_copy", Tone::Violet, Right(44, 0, 60, 58));

    // Three buttons of 140 and two gaps of 8 fill the 436 exactly.
    SceneObject& pages = Row(panel, "Pages", Bottom(0, 58, 436, 54), 8);
    ui.btnTerms = TextButton(pages, "btnTerms", ETextKey::System_3, Tone::Violet, Sized(140, 54));
    ui.btnPrivacyPolicy =
        TextButton(pages, "btnPrivacyPolicy", ETextKey::System_4, Tone::Violet, Sized(140, 54));
    ui.btnSurport = TextButton(pages, "btnSurport", ETextKey::ServiceCenter, Tone::Violet, Sized(140, 54));

    // These two hang below the panel, so that hiding them leaves no gap.
    ui.btnBackup = TextButton(panel, "btnBackup", ETextKey::Backup, Tone::Violet, Bottom(-112, -44, 212, 56));
    ui.btnRollback =
        TextButton(panel, "btnRollback", ETextKey::Rollback, Tone::Red, Bottom(112, -44, 212, 56));
    ui.btnClose = CloseButtons(dialog);
}

// Puts a UiButton on the tab's own object and gives it the two looks to switch between, one for
// the chosen language and one for the others.
UiButton& LanguageButton(SceneObject& column, std::string name, ETextKey language) {
    const Tab tab = MakeTab(column, std::move(name), language, Sized(330, 72));
    auto& button = tab.button.Object().Add<UiButton>();
    button.activate = tab.chosen;
    // Found by name, so it depends on MakeTab calling that child "Flat"; renaming it there breaks
    // the link without a compile error.
    button.deactivate = tab.button.Object().Find("Flat");
    return button;
}

void BuildLanguages(SceneObject& root) {
    auto& ui = root.Add<UiLanguageSelect>();
    const Dialog dialog = MakeDialog(root, ETextKey::System_5, {400, 416});
    // The margins leave 416 - 28 - 54 = 334 in height. Four buttons of 72 and three gaps of 10
    // take 318, so a fifth language needs a taller dialog.
    SceneObject& column = Column(dialog.panel, "Languages", Fill(20, 28, 20, 54), 10);
    ui.btnKr = LanguageButton(column, "btnKr", ETextKey::Korean);
    ui.btnEn = LanguageButton(column, "btnEn", ETextKey::En);
    ui.btnZh = LanguageButton(column, "btnZh", ETextKey::Zh);
    ui.btnJp = LanguageButton(column, "btnJp", ETextKey::Jp);
    ui.btnClose = CloseButtons(dialog);
}

Button& DataChoice(SceneObject& row, std::string name, std::string_view icon, TextKey title, Tone tone) {
    Button& button = PushButton(row, std::move(name), tone, Sized(204, 190));
    Picture(*button.face, "Icon", icon, Top(0, 72, 100, 100));
    Caption(*button.face, "Caption", std::move(title), Loud(25), Bottom(0, 34, 180, 44));
    return button;
}

void BuildDataChoice(SceneObject& root) {
    auto& ui = root.Add<UiLoginDataSelect>();
    const Dialog dialog = MakeDialog(root, ETextKey::SelectData, {484, 392});
    Caption(dialog.panel, "Question", ETextKey::SelectDataDesc, Soft(22, kCream).Wrapped(),
            Top(0, 102, 424, 92));
    // Two choices of 204 and the gap of 18 take 426 of the 436.
    SceneObject& row = Row(dialog.panel, "Choices", Bottom(0, 128, 436, 190), 18);
    ui.btnClient = DataChoice(row, "btnClient", "icon_device", ETextKey::SelectDeviceData, Tone::Amber);
    ui.btnCloud = DataChoice(row, "btnCloud", "icon_cloud", ETextKey::SelectCloudData, Tone::Mint);
    // A stray tap beside the panel should not put the question off.
    ui.btnClose = {CloseButton(dialog)};
}

} // namespace

void RegisterSettingsPopups() {
    Resources::Register("Prefab/Ui/LobbyPopupSetting", BuildSettings);
    Resources::Register("Prefab/Ui/LobbyPopupLanguage", BuildLanguages);
    Resources::Register("Prefab/Ui/PopupDataSelect", BuildDataChoice);
}

} // namespace brimvale
