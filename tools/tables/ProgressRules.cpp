/*
 * Holds the rules for items, products, rewards, missions, achievements, passes, progress stages
 * and tutorials. Each overload reports through its RowCheck and carries on after a failure, so one
 * row can yield several problems. Most rules follow a key into another table through Tables, so
 * the tables must be loaded before rows are checked.
 */
#include "RowRules.h"
#include "engine/base/Numbers.h"

namespace brimvale::packer {
namespace {

// For both types RewardKey is a key of Item, which the rule for RowReward enforces.
bool GrantsItem(const RowReward& reward) {
    return reward.RewardType == "item" || reward.RewardType == "item_mission";
}

/// Missions and achievements state their amount beside the reward, and must not promise more or less.
void CheckShownReward(const RowCheck& check, std::string_view key, std::string_view column,
                      std::int64_t shown) {
    // A missing reward is reported under Reward and ends the check. If the row shows 50 and the
    // reward grants 30, the problem goes to the given column instead.
    if (const RowReward* reward = check.RowOf(Tables::Reward(), "Reward", key)) {
        check.Require(shown == reward->RewardValue, column, "shows {}, but '{}' grants {}", shown, key,
                      reward->RewardValue);
    }
}

void CheckPassReward(const RowCheck& check, std::string_view column, std::string_view key) {
    if (const RowReward* reward = check.RowOf(Tables::Reward(), column, key)) {
        check.Require(GrantsItem(*reward), column, "the pass can only show items, and '{}' grants none", key);
    }
}

} // namespace

void CheckRow(const RowItem& row, const RowCheck& check) {
    check.Text("Name", row.Name);
    check.Sprite("IconPath", row.IconPath);
}

void CheckRow(const RowProduct& row, const RowCheck& check) {
    check.Text("Name", row.Name);
    // Any ProductType other than these two words has to be the key of an item.
    if (row.ProductType != "cash" && row.ProductType != "ads") check.Item("ProductType", row.ProductType);
    // The loop below has nothing to look up in an empty list, so it would let one pass.
    check.Require(!row.RewardKey.empty(), "RewardKey", "the list is empty");
    for (const std::string& key : row.RewardKey) check.RowOf(Tables::Reward(), "RewardKey", key);
}

void CheckRow(const RowReward& row, const RowCheck& check) {
    check.Keyword("RewardType", row.RewardType, {"item", "item_mission", "adblock", "pass", "qeustUpgrade"});
    if (GrantsItem(row)) check.Item("RewardKey", row.RewardKey);
    if (row.RewardType == "pass") {
        // A pass is referred to by its Category, not by a row key, and several rows may share one.
        check.Require(std::ranges::count(Tables::Pass(), row.RewardKey, &RowPass::Category) > 0, "RewardKey",
                      "Pass.csv has no category '{}'", row.RewardKey);
    }
}

void CheckRow(const RowMission& row, const RowCheck& check) {
    check.Text("Name", row.Name);
    check.Text("Desc", row.Desc);
    check.Sprite("MissionThumnail", row.MissionThumnail);
    CheckShownReward(check, row.Reward, "MissionRewardValue", row.MissionRewardValue);
}

void CheckRow(const RowAchieve& row, const RowCheck& check) {
    check.Text("Name", row.Name);
    check.Text("Desc", row.Desc);
    check.Sprite("AchieveThumnail", row.AchieveThumnail);
    CheckShownReward(check, row.Reward, "AchieveRewardValue", row.AchieveRewardValue);
    check.List("TargetValue", row.TargetValue, ParseUtility::ToLongArray);
}

void CheckRow(const RowPass& row, const RowCheck& check) {
    CheckPassReward(check, "Reward", row.Reward);
    CheckPassReward(check, "P_Reward", row.P_Reward);
}

void CheckRow(const RowProgressStage& row, const RowCheck& check) {
    const std::vector<std::string> pair = ParseUtility::ToStringArray(row.Value);
    // A cell that splits into gold and 100 passes, and gold is then looked up. The size is tested
    // first because pair[1] exists only with two parts; gold alone gives one problem and no
    // lookup.
    if (check.Require(pair.size() == 2 && ParseNumber<std::int64_t>(pair[1]), "Value",
                      "'{}' is not an item and an amount", row.Value)) {
        check.Item("Value", pair[0]);
    }
}

void CheckRow(const RowTutorial& row, const RowCheck& check) {
    // The reverse of the lookup in the rule for RowTutorialStep, so that tutorials and steps
    // cannot exist without each other.
    check.Require(std::ranges::count(Tables::TutorialStep(), row.Key, &RowTutorialStep::ReferenceKey) > 0,
                  "Key", "'{}' has no steps", row.Key);
    check.Keyword("Condition", row.Condition, {"", "TutorialClear"});
    // With an empty Condition, Value is not looked at.
    if (row.Condition == "TutorialClear") check.RowOf(Tables::Tutorial(), "Value", row.Value);
}

void CheckRow(const RowTutorialStep& row, const RowCheck& check) {
    check.RowOf(Tables::Tutorial(), "ReferenceKey", row.ReferenceKey);
    check.Keyword("Command", row.Command, {"TextCover", "HighlightTarget", "HighlightButton"});
    check.Text("Description", row.Description);
}

} // namespace brimvale::packer
