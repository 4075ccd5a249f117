/*
 * Turns a reward row into what the player receives. CanGrant checks that the target exists, then
 * GetReward branches on the row's type and changes the profile, a pass category or an item's
 * count. The toast line goes back to the caller instead of being shown here.
 */
#include "progression/items/RewardInfo.h"

#include "core/GameManager.h"
#include "core/utility/SpriteControl.h"
#include "engine/base/Numbers.h"
#include "progression/items/ItemManager.h"
#include "progression/pass/PassManager.h"
#include "progression/profile/UserProfileInfoManager.h"

namespace brimvale {
namespace {

// The values of RewardType. Any other is a plain amount of an item.
constexpr std::string_view kAdblock = "adblock";
constexpr std::string_view kPass = "pass";
// Compared with the table's text exactly; a row spelled in another way is taken for an item.
constexpr std::string_view kQuestUpgrade = "qeustUpgrade";
constexpr std::string_view kMissionItem = "item_mission";

constexpr std::int64_t kQuestUpgradeFactor = 3;

} // namespace

bool RewardInfo::CanGrant() const {
    const GameManager& game = GameManager::Instance();
    // These two set a flag on the profile and use no key, so there is nothing to look up.
    if (_row.RewardType == kAdblock || _row.RewardType == kQuestUpgrade) return true;
    if (_row.RewardType == kPass) return game.PassManager().GetCategory(_row.RewardKey) != nullptr;
    return game.ItemManager().GetItem(_row.RewardKey) != nullptr;
}

std::optional<ToastInfo> RewardInfo::GetReward(bool isMissionReward) const {
    // The lookups below are dereferenced without a null check and rely on this one.
    if (!CanGrant()) return std::nullopt;
    const GameManager& game = GameManager::Instance();
    UserProfileInfoManager& profile = game.UserProfileInfoManager();

    if (_row.RewardType == kAdblock) {
        profile.SetAdblock(true);
        return ToastInfo(SpriteControl::GetSprite("icon_ads"), "Adblock");
    }
    if (_row.RewardType == kPass) {
        game.PassManager().GetCategory(_row.RewardKey)->SetPurchase(true);
        return ToastInfo(SpriteControl::GetSprite("face_8"), "Pass");
    }
    if (_row.RewardType == kQuestUpgrade) {
        profile.SetQuestUpgrade(true);
        return ToastInfo(SpriteControl::GetSprite("bt_bg_wave"), "Quest");
    }

    // The line shows the row's amount also when the upgrade multiplies it.
    ToastInfo line(GetIconSprite(), FormatGrouped(_row.RewardValue));
    // Multiplying takes all three: this reward type, a mission's claim and the bought upgrade. A
    // row of 10 then adds 30, while an achievement's claim of the same row adds 10.
    const bool isUpgraded = _row.RewardType == kMissionItem && isMissionReward && profile.IsQuestUpgrade();
    const std::int64_t amount = _row.RewardValue * (isUpgraded ? kQuestUpgradeFactor : 1);
    game.ItemManager().GetItem(_row.RewardKey)->AddValue(amount);
    return line;
}

const Sprite* RewardInfo::GetIconSprite() const {
    const Item* item = GameManager::Instance().ItemManager().GetItem(_row.RewardKey);
    // Rewards whose key names no item have no icon here; GetReward gives them fixed sprites.
    return item ? SpriteControl::GetSprite(item->Row().IconPath) : nullptr;
}

} // namespace brimvale
