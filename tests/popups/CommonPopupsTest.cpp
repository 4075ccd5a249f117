/*
 * Runs a game for each test, opens the common popups on it and checks what they show and how they
 * close: by the back key, by themselves, by a button or with their scene. The popups all register
 * with UiDepthManager, whose list and root are reached statically, so the checks read the same
 * state that the game's own code changes. Each test holds a popup through a Ref, which turns false
 * once the popup is gone. A closing is followed by a frame or a wait before that is checked.
 */
#include <gmock/gmock.h>

#include <cstdlib>

#include "core/utility/SpriteControl.h"
#include "engine/scene/Template.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Placement.h"
#include "engine/ui/Text.h"
#include "localization/LocalizeInfo.h"
#include "localization/LocalizeManager.h"
#include "localization/LocalizeText.h"
#include "popups/UiDepthManager.h"
#include "popups/UiLoading.h"
#include "popups/UiLobbySelect.h"
#include "popups/UiRewardToast.h"
#include "popups/UiRewardToastCell.h"
#include "popups/UiSystemTextPopup.h"
#include "progression/items/RewardManager.h"
#include "support/game/TestGame.h"
#include "tables/Tables.h"

namespace brimvale::test {
namespace {

namespace fs = std::filesystem;

/// Where the pictures go: a folder named by BRIMVALE_PICTURES, to look at them, or else one that is deleted.
class Pictures {
public:
    // The folder is the scratch one unless the variable replaces it, so pictures in a named folder
    // outlive the test.
    Pictures() {
        if (const char* folder = std::getenv("BRIMVALE_PICTURES")) _folder = folder;
        fs::create_directories(_folder);
    }

    void Take(TestGame& game, const std::string& name) {
        // Asking for the size of a file that doesn't exist throws, so a picture that was never
        // written fails the test as surely as an empty one.
        const fs::path file = _folder / (name + ".png");
        game.Shot(file);
        EXPECT_GT(fs::file_size(file), 0u) << name;
    }

private:
    // Must stay declared before _folder, whose initializer takes its path; members are initialized
    // in order of declaration.
    TempFolder _scratch;
    fs::path _folder = _scratch.Path();
};

/// The text of that key as the table has it in the language, with the placeholders filled in.
std::string Expected(std::string_view key, Country language, const TextParameters& parameters = {}) {
    const RowLocalize* row = Tables::Localize().Get(key);
    EXPECT_NE(row, nullptr) << key;
    // A fatal assertion can't be used in a function that returns a value, so a missing key is
    // recorded above and an empty text is returned instead of reading through null.
    if (!row) return {};
    return LocalizeInfo(*row).GetLocalize(language, parameters);
}

/// Shown, drawn at no less than the size its template means, and inside the screen.
void ExpectReadable(const Text& text, std::string_view what) {
    SCOPED_TRACE(what);
    EXPECT_FALSE(text.text.empty());
    EXPECT_TRUE(text.Object().IsActive());
    const Placement placement = PlacementOf(text.Object());
    // The size that fits the laid-out rectangle may shrink only as far as the text's own minimum.
    EXPECT_GE(text.FittedSize(placement.rect.Size()), text.minSize) << text.text;
    const Rect onScreen = placement.ScreenRect();
    const Rect screen = ScreenPlacement().ScreenRect();
    // Cutting a rectangle to the screen leaves it unchanged only if no part of it sticks out.
    EXPECT_EQ(onScreen.Intersection(screen), onScreen) << text.text;
}

// One toast line for each key, in order. A key without a reward, or a reward that returns no line,
// is left out, so a caller notices it only by the count.
std::vector<ToastInfo> Grant(std::initializer_list<std::string_view> rewards) {
    std::vector<ToastInfo> lines;
    for (const std::string_view key : rewards) {
        const RewardInfo* reward = GameManager::Instance().RewardManager().GetRewardInfo(key);
        if (const auto line = reward ? reward->GetReward(false) : std::nullopt) lines.push_back(*line);
    }
    return lines;
}

// Each popup is closed before the next one opens, so every press of the back key has just one
// popup to take, and each language starts and ends with none open.
TEST(CommonPopups, ShowInEveryLanguageAndAnswerTheBackKey) {
    TestGame game;
    Pictures pictures;
    // Despite its name, this is true while no popup is open and false while at least one is; the
    // tests below rely on that.
    ASSERT_TRUE(UiDepthManager::IsUsedPopup());

    for (const Country language : kEnumMembers<Country>) {
        SCOPED_TRACE(EnumName(language));
        const std::string suffix = "-" + EnumName(language);
        // Comes before the round's first popup, because every text below is expected in this
        // language.
        LocalizeManager::SetLanguage(language);

        Ref<UiLoading> loading = UiLoading::ShowUiLoading();
        game.Wait(0.5);
        ASSERT_NE(game.Find("Caption"), nullptr);
        const Text& caption = game.Find("Caption")->Require<Text>();
        EXPECT_EQ(caption.text, Expected("System_1", language));
        ExpectReadable(caption, "loading");
        pictures.Take(game, "loading" + suffix);
        game.Back();
        game.Frame();
        EXPECT_FALSE(loading);
        EXPECT_TRUE(UiDepthManager::IsUsedPopup());

        // The item's name fills the placeholder and has to be in the current language itself,
        // which is why the expected text further down is built from two lookups.
        const TextParameters gold{LocalizeManager::GetLocalize("gold")};
        Ref<UiSystemTextPopup> notice =
            UiSystemTextPopup::ShowPopup(UiSystemTextPopup::kNotice, "NotEnough_Item", gold);
        game.Wait(0.4);
        EXPECT_EQ(notice->tmpMessage->text,
                  Expected("NotEnough_Item", language, {Expected("gold", language)}));
        // The comparison above would still pass if both sides had left the placeholder unfilled;
        // this catches that.
        EXPECT_THAT(notice->tmpMessage->text, testing::Not(testing::HasSubstr("{0}")));
        ExpectReadable(*notice->tmpMessage, "system message");
        pictures.Take(game, "message" + suffix);
        game.Back();
        game.Frame();
        EXPECT_FALSE(notice);

        Ref<UiRewardToast> toast = UiRewardToast::ShowPopup(Grant({"gold_500", "gem_10", "gold_50"}));
        game.Wait(0.4);
        ASSERT_TRUE(toast);
        int shownCells = 0;
        for (const Ref<UiRewardToastCell>& cell : toast->cells) {
            // A toast has a fixed set of cells and leaves the spare ones inactive, so only active
            // ones are counted: three rewards, three cells.
            if (!cell->Object().IsActive()) continue;
            ++shownCells;
            ExpectReadable(*cell->tmpCount, "toast line");
            EXPECT_NE(cell->imgIcon->sprite, nullptr);
        }
        EXPECT_EQ(shownCells, 3);
        pictures.Take(game, "toast" + suffix);
        game.Back();
        game.Frame();
        EXPECT_FALSE(toast);

        bool confirmed = false;
        Ref<UiLobbySelect> question = UiDepthManager::ShowPopup<UiLobbySelect>("LobbyPopupCommon");
        // The callback writes to a local of this round, which is safe as the popup is closed
        // before the round ends.
        question->SetCallback(ETextKey::RollbackDesc, [&] { confirmed = true; });
        game.Wait(0.5);
        const Text& asked = *question->localizeText->Object().Get<Text>();
        EXPECT_EQ(asked.text, Expected("RollbackDesc", language));
        ExpectReadable(asked, "confirmation");
        for (const char* button : {"btnSelect", "btnClose"}) {
            ASSERT_NE(game.Find(button), nullptr);
            ExpectReadable(*game.Find(button)->GetInChildren<Text>(), button);
        }
        EXPECT_TRUE(game.Shows(Expected("YES", language)));
        EXPECT_TRUE(game.Shows(Expected("NO", language)));
        pictures.Take(game, "confirmation" + suffix);
        game.Back();
        game.Frame();
        EXPECT_FALSE(question);
        // The back key dismisses the question without answering yes.
        EXPECT_FALSE(confirmed);
        EXPECT_TRUE(UiDepthManager::IsUsedPopup());
    }
}

// Three popups are open and the back key is pressed twice with no frame between, so the second
// press must already pass over the newest and take the middle one. One of the three is left, and
// the list still counts as in use.
TEST(CommonPopups, TheBackKeyClosesTheNewestFirst) {
    TestGame game;
    Ref<UiLoading> oldest = UiLoading::ShowUiLoading();
    Ref<UiLobbySelect> middle = UiDepthManager::ShowPopup<UiLobbySelect>("LobbyPopupCommon");
    Ref<UiLoading> newest = UiLoading::ShowUiLoading();
    game.Frame();
    EXPECT_EQ(UiDepthManager::PopupList().size(), 3u);

    game.Back();
    game.Back();
    game.Frame();
    EXPECT_TRUE(oldest);
    EXPECT_FALSE(middle);
    EXPECT_FALSE(newest);
    EXPECT_FALSE(UiDepthManager::IsUsedPopup());

    // Its owner closes an overlay that the back key has already taken: nothing else goes with it.
    game.Back();
    game.Frame();
    EXPECT_TRUE(UiDepthManager::IsUsedPopup());
    game.Back();
    game.Frame();
}

TEST(CommonPopups, OneMadeBeforeAnyCanvasIsDrawnAndOnesThatGoWithTheirSceneAreForgotten) {
    // Without the wait, the constructor returns while the game is still starting, which is the
    // only time the first loading overlay can be seen.
    TestGame game({.waitUntilReady = false});
    ASSERT_EQ(UiDepthManager::PopupList().size(), 1u);
    const SceneObject& loading = *UiDepthManager::PopupList()[0];
    EXPECT_NE(loading.Get<UiLoading>(), nullptr);
    // With no canvas to hang from yet, the overlay is a root object that carries its own.
    EXPECT_TRUE(loading.Parent() == nullptr && loading.Get<Canvas>() != nullptr);
    ASSERT_TRUE(game.RunUntil([&] { return game->IsInitialized(); }, 10));
    EXPECT_TRUE(UiDepthManager::IsUsedPopup());

    UiDepthManager::ShowPopup<UiLobbySelect>("LobbyPopupCommon");
    EXPECT_EQ(UiDepthManager::Root(), UiDepthManager::PopupList()[0]->Parent());
    // Nobody closes the popup here; it goes with the scene that held it. The manager must drop it
    // from the list and still have a root afterwards.
    LoadScene("Lobby");
    game.Wait(0.5);
    EXPECT_TRUE(UiDepthManager::IsUsedPopup());
    EXPECT_NE(UiDepthManager::Root(), nullptr);
}

TEST(CommonPopups, MessagesAndToastsCloseThemselves) {
    TestGame game;
    const Sprite* icon = SpriteControl::GetSprite("icon_gold");
    Ref<UiSystemTextPopup> notice = UiSystemTextPopup::ShowPopup(UiSystemTextPopup::kNotice, "System_2");
    Ref<UiSystemTextPopup> pickup = UiSystemTextPopup::ShowPopup(UiSystemTextPopup::kPickup, "gold", icon);
    // A notice has no picture at all, while a pickup message shows the sprite it was given.
    EXPECT_EQ(notice->imgIcon.Get(), nullptr);
    EXPECT_EQ(pickup->imgIcon->sprite, icon);

    std::vector<ToastInfo> many;
    for (int i = 0; i < 30; ++i) many.emplace_back(icon, std::to_string(i));
    Ref<UiRewardToast> toast = UiRewardToast::ShowPopup(many);
    // Fatal, because taking the last cell of an empty list below would be undefined.
    ASSERT_FALSE(toast->cells.empty());
    EXPECT_TRUE(toast->cells.back()->Object().IsActiveSelf());
    EXPECT_EQ(toast->cells.back()->tmpCount->text, std::to_string(toast->cells.size() - 1));
    toast->Close();
    game.Frame();

    // A single line after a full toast: the second cell must be off again, whatever the toast
    // before it showed.
    toast = UiRewardToast::ShowPopup({ToastInfo(icon, "1")});
    EXPECT_TRUE(toast->cells[0]->Object().IsActiveSelf());
    EXPECT_FALSE(toast->cells[1]->Object().IsActiveSelf());
    // Messages and toasts count as open popups too, so the list empties only when all three have
    // timed out.
    EXPECT_FALSE(UiDepthManager::IsUsedPopup());

    game.Wait(5);
    EXPECT_FALSE(notice);
    EXPECT_FALSE(pickup);
    EXPECT_FALSE(toast);
    EXPECT_TRUE(UiDepthManager::IsUsedPopup());
}

TEST(CommonPopups, AConfirmationActsOnlyOnItsSelectButton) {
    TestGame game;
    // A counter rather than a flag, so that a callback run twice for one tap would show.
    int confirmed = 0;
    const auto ask = [&] {
        // The inner lambda refers to the test's own counter and not to anything local to ask, so
        // it stays valid when the button is tapped after ask has returned.
        UiDepthManager::ShowPopup<UiLobbySelect>("LobbyPopupCommon").SetCallback(ETextKey::RollbackDesc, [&] {
            ++confirmed;
        });
        game.Wait(0.5);
    };

    ask();
    game.Tap("btnClose");
    game.Wait(0.1);
    EXPECT_EQ(confirmed, 0);
    EXPECT_TRUE(UiDepthManager::IsUsedPopup());

    ask();
    game.Tap("btnSelect");
    game.Wait(0.1);
    EXPECT_EQ(confirmed, 1);
    EXPECT_TRUE(UiDepthManager::IsUsedPopup());
}

} // namespace
} // namespace brimvale::test
