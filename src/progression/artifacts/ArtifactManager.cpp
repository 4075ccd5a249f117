/*
 * Builds one info for each table row, then applies saved progress to them by key, so Initialize
 * must come before LoadUserData. Effects are switched for the whole list, and each info decides
 * whether it takes part. Draws pick among the infos that can still take experience.
 */
#include "progression/artifacts/ArtifactManager.h"

#include <algorithm>
#include <iterator>

#include "engine/system/Random.h"
#include "progression/Loading.h"
#include "tables/Tables.h"

namespace brimvale {

void ArtifactManager::Initialize() {
    for (const RowArtifact& row : Tables::Artifact()) _artifacts.Add(row.Key, row);
    _isInitialized = true;
}

void ArtifactManager::Active(IPlayer& player) {
    for (ArtifactInfo* artifact : List()) artifact->Activate(player);
}

void ArtifactManager::Disable() {
    for (ArtifactInfo* artifact : List()) artifact->Disable();
}

bool ArtifactManager::CanAddRandomExp() const {
    // The same test that AddRandomExp filters by, so true here means that a draw made next will
    // find one.
    return std::ranges::any_of(List(), &ArtifactInfo::IsActivateExp);
}

ArtifactInfo* ArtifactManager::AddRandomExp() {
    std::vector<ArtifactInfo*> eligible;
    std::ranges::copy_if(List(), std::back_inserter(eligible), &ArtifactInfo::IsActivateExp);
    if (eligible.empty()) return nullptr;

    // The size is one past the last index, so this relies on an exclusive upper bound.
    ArtifactInfo* drawn = eligible[Random::Range(0, static_cast<int>(eligible.size()))];
    drawn->AddExp(1);
    return drawn;
}

void ArtifactManager::LoadUserData(const ArtifactData* record) {
    // Without rows the infos stay as they are; likewise an artifact that the record omits is not
    // reset.
    if (!HasRows(record, &ArtifactData::list, "ArtifactManager")) return;
    _artifacts.Load(*record->list, LogUnknownKey("artifact"));
}

ArtifactData ArtifactManager::SaveUserData() const {
    return {{}, _artifacts.Save(&ArtifactInfo::IsOwn)};
}

} // namespace brimvale
