/*
 * Tracks one artifact's ownership, experience and level, and starts or stops its effect.
 * Experience comes in through SetExp, whose first point buys ownership; TryLevelUp later spends it
 * on levels. Changes to these are announced through UpdateArtifact.
 */
#include "progression/artifacts/ArtifactInfo.h"

#include "core/GameManager.h"
#include "core/events/ObjectiveEvent.h"
#include "engine/base/Numbers.h"
#include "gameplay/effects/EffecManager.h"
#include "localization/LocalizeManager.h"
#include "progression/Loading.h"
#include "tables/TableConfig.h"

namespace brimvale {

std::string ArtifactInfo::LevelToString() const {
    return std::to_string(_level + 1);
}

std::string ArtifactInfo::GetDescToString() const {
    const auto text = [](float value) { return FormatNumber(value, {.maxDecimals = 2}); };
    // The arguments are the current value, the growth per level and the base value: a base of 5
    // with growth 0.5 at level 4 gives 7, 0.5 and 5.
    return LocalizeManager::GetLocalize(
        _row.Desc,
        {text(Value()), "<color=#FFFF00>" + text(GrowthRate()) + "</color>", text(DefalutValue())});
}

// The experience for the next step: 1 to become owned, then an amount linear in the level. If the
// growth were 2 and the default 3, level 4 would need 11.
std::int64_t ArtifactInfo::NeedExp() const {
    if (!_isOwn) return 1;
    return _level * TableConfig::GetInt(EConfig::ArtifactDefaultGrowthExp) +
           TableConfig::GetInt(EConfig::ArtifactDefaultNeedExp);
}

std::int64_t ArtifactInfo::ProductForLevel() const {
    return _level * TableConfig::GetInt(EConfig::ArtifactUpgradeGrowthRate) +
           TableConfig::GetInt(EConfig::ArtifactUpgradeDefault);
}

// Sets the total rather than adding to it. An unowned artifact pays one point for ownership, so
// SetExp(3) leaves it owned with 2. Listeners then hear twice, the first time with the old
// experience.
void ArtifactInfo::SetExp(std::int64_t exp) {
    if (exp > 0 && !_isOwn) {
        _isOwn = true;
        UpdateArtifact();
        --exp;
    }
    _currentExp = exp;
    UpdateArtifact();
}

void ArtifactInfo::AddExp(std::int64_t exp) {
    // Saturates, so a huge grant stops at the type's limit instead of overflowing.
    SetExp(SaturatingAdd(_currentExp, exp));
}

bool ArtifactInfo::IsActivateExp() const {
    // With a MaxLevel of 10, this turns false at level 9 once the experience reaches NeedExp; at
    // level 8 a surplus does not matter.
    return _level != MaxLevel() - 1 || _currentExp < NeedExp();
}

bool ArtifactInfo::TryLevelUp() {
    if (!IsEnableLevelUp()) return false;
    AddLevel();
    return true;
}

void ArtifactInfo::AddLevel() {
    // Paid before the level rises, because NeedExp depends on the level. Nothing is checked here;
    // TryLevelUp does that first.
    AddExp(-NeedExp());
    ++_level;
    UpdateArtifact();
}

void ArtifactInfo::Activate(IPlayer& player) {
    if (!_isOwn) return;
    GameManager::Instance().EffectManager().ActivateArtifact(_row.Effect, player, *this);
    _isActivate = true;
}

void ArtifactInfo::Disable() {
    // Stops the effect just when Activate started it, so calling this for every artifact is
    // harmless to the unowned ones.
    if (!_isActivate) return;
    _isActivate = false;
    GameManager::Instance().EffectManager().Disable(_row.Effect);
}

void ArtifactInfo::UpdateArtifact() {
    ObjectiveEvent<ArtifactInfo>::OnEvent(EObjectEvent::OnUpdateArtifactInfo, {this});
}

void ArtifactInfo::LoadData(const ArtifactInfoData& data) {
    _isOwn = data.io;
    // Bounds a damaged record: with a MaxLevel of 10, a saved 12 becomes 10 and a saved -1 becomes
    // 0.
    _level = SavedCount(_row.Key, data.lv, MaxLevel());
    _currentExp = SavedCount(_row.Key, data.exp);
    UpdateArtifact();
}

ArtifactInfoData ArtifactInfo::GetSaveData() const {
    return {{}, _row.Key, _isOwn, _level, _currentExp};
}

} // namespace brimvale
