/*
 * Builds the quest popup with its two tabs, one for missions and one for achievements, and the
 * cells for their lists. Both kinds of cell share one layout, and both tab bodies are set up by
 * BuildTab, so a change there reaches both. The viewers receive the path of a cell, not a cell,
 * and RegisterQuestPanel registers the builders under the same constants.
 */
#include "content/lobby/Panels.h"
#include "engine/system/Resources.h"
#include "screens/lobby/UiAchieveCell.h"
#include "screens/lobby/UiLobbyQuest.h"
#include "screens/lobby/UiLobbyQuestViewer.h"
#include "screens/lobby/UiQuestCell.h"

namespace brimvale::lobby {
namespace {

using namespace theme;

constexpr std::string_view kQuestCell = "Prefab/Ui/QuestCell";
constexpr std::string_view kAchieveCell = "Prefab/Ui/AchieveCell";

/// The card of a mission or an achievement: the reward in a slot, the description, and the claim.
void BuildGoalCell(SceneObject& root, UiGoalCell& cell) {
    Plate(Place(root, Sized(440, 104)), "Card", "card", Fill());
    SceneObject& slot = Plate(root, "Slot", "slot", Left(54, 0, 84, 84), kDusk);
    cell.imgRewardIcon = Picture(slot, "imgRewardIcon", "", Top(0, 30, 46, 46));
    cell.tmpReward = Label(slot, "tmpReward", Loud(20), Bottom(0, 15, 80, 26));
    // The slot ends at 96 from the left and the button begins 130 from the right, so insets of 110
    // and 136 keep wrapped text clear of both.
    cell.localizeDesc = Caption(root, "localizeDesc", {}, Inked(23).Left().Wrapped(), Fill(110, 8, 136, 8));
    cell.btnReward = TextButton(root, "btnReward", ETextKey::Recive, Tone::Mint, Right(70, 0, 120, 58));
    // Centred on the same point as the claim button, so that the tick can stand in its place.
    cell.goIsRewarded = Tick(root, "goIsRewarded", Right(70, 0, 56, 56));
}

void BuildQuestCell(SceneObject& root) {
    // The component differs by cell, but it is passed on as a UiGoalCell, which holds the links
    // that the layout fills.
    BuildGoalCell(root, root.Add<UiQuestCell>());
}

void BuildAchieveCell(SceneObject& root) {
    BuildGoalCell(root, root.Add<UiAchieveCell>());
}

/// The body of a tab: the list of cells, and a note for when it is empty.
void BuildTab(UiGoalViewer& viewer, std::string_view cellTemplate, const Tab& tab) {
    viewer.cellTemplate = cellTemplate;
    // The tab must come from ToggledTab, which adds the Toggle; MakeTab alone does not add one
    // here.
    viewer.toggle = tab.button.Object().Require<Toggle>();
    // The list hangs under goInfo, and so does the missions' empty note. That is why BuildTab has
    // to run before the note is added.
    viewer.goInfo = Group(viewer.Object(), "goInfo");
    viewer.content = List(*viewer.goInfo, "content", Fill(), 10);
}

void BuildQuestPanel(SceneObject& root) {
    auto& panel = root.Add<UiLobbyQuest>();
    const Dialog dialog = MakeDialog(root, ETextKey::T_Dec_2, {484, 600});
    panel.localizeTitle = dialog.title;
    panel.btnClose = CloseButtons(dialog);

    SceneObject& tabs = Row(dialog.panel, "Tabs", Top(0, 94, 444, 58), 10);
    const Tab quests = ToggledTab(tabs, "btnQuest", ETextKey::T_Dec_21, Sized(217, 58));
    const Tab achievements = ToggledTab(tabs, "btnAchieve", ETextKey::T_Dec_22, Sized(217, 58));
    panel.btnQuest = quests.button;
    panel.btnAchieve = achievements.button;

    // Both viewers take the same area. It starts 130 down, below the tabs that end at 123, and
    // stops 66 up, above the boost pill that reaches 55.
    const Box body = Fill(14, 66, 14, 130);
    auto& missions = Group(dialog.panel, "uiQuest", body).Add<UiLobbyQuestViewer>();
    BuildTab(missions, kQuestCell, quests);
    SceneObject& empty = Group(*missions.goInfo, "goEmpty");
    Picture(empty, "Icon", "icon_clock", Middle(0, 70, 110, 110));
    Caption(empty, "Caption", "Label_QuestsEmpty", Soft(24, kCream).Wrapped(), Middle(0, -40, 380, 90));
    Caption(empty, "When", ETextKey::DAILY_TT, Soft(19).Wrapped(), Middle(0, -110, 380, 56));
    missions.goEmpty = empty;
    panel.uiQuest = missions;

    auto& goals = Group(dialog.panel, "uiAchieve", body).Add<UiLobbyAchievementsViewer>();
    BuildTab(goals, kAchieveCell, achievements);
    // Nothing to buy here: it stays a plain area.
    goals.btnProduct = Group(dialog.panel, "btnProduct", Bottom(0, 34, 300, 40)).Add<Button>();
    panel.uiAchieve = goals;

    // Lies at the same height as btnProduct and is added later, so it is drawn over that area.
    SceneObject& boost = Plate(dialog.panel, "goIsPurchase", "pill", Bottom(0, 34, 330, 42), kMint);
    Picture(boost, "Icon", "icon_arrow_up", Left(26, 0, 28, 28));
    Caption(boost, "Caption", "Label_QuestBoostOwned", Loud(20), Fill(48, 4, 18, 4));
    panel.goIsPurchase = boost;
}

} // namespace

void RegisterQuestPanel() {
    Resources::Register("Prefab/Ui/LobbyPopupQuest", BuildQuestPanel);
    Resources::Register(kQuestCell, BuildQuestCell);
    Resources::Register(kAchieveCell, BuildAchieveCell);
}

} // namespace brimvale::lobby
