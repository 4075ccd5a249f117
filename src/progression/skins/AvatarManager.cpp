/*
 * Builds the skins from their table and tracks the one worn. Initialize makes the first skin owned
 * and worn, so a current skin exists before any save is read; LoadUserData then restores ownership
 * and moves the choice. The choice is saved as a list position, which makes the order of the
 * table's rows part of the save format.
 */
#include "progression/skins/AvatarManager.h"

#include <algorithm>

#include "engine/base/Failure.h"
#include "progression/Loading.h"
#include "tables/Tables.h"

namespace brimvale {

void AvatarManager::Initialize() {
    for (const RowAvatar& row : Tables::Avatar()) _avatars.Add(row.Key, row);
    if (List().empty()) throw FatalError("The Avatar table has no skin to start with");

    _currentPlayerbleAvatar = List().front();
    _currentPlayerbleAvatar->SetOwn(true);
    _isInitialized = true;
}

int AvatarManager::AvatarIndex() const {
    const auto found = std::ranges::find(List(), _currentPlayerbleAvatar.Get());
    return found == List().end() ? -1 : static_cast<int>(found - List().begin());
}

void AvatarManager::SetCurrentSkin(int index) {
    if (index < 0 || index >= std::ssize(List()))
        return Log::Warning("There is no skin at position {}", index);
    SetCurrentSkin(*List()[index]);
}

void AvatarManager::SetCurrentSkin(AvatarInfo& info) {
    _currentPlayerbleAvatar = info;
    info.UpdateInfo();
}

void AvatarManager::LoadUserData(const AvatarData* record) {
    if (!HasRows(record, &AvatarData::list, "AvatarManager")) return;
    _avatars.Load(*record->list, LogUnknownKey("skin"));
    // A saved -1 or a position past the end is refused, and the skin worn so far stays.
    SetCurrentSkin(record->ci);
    CurrentPlayerbleAvatar().UpdateInfo();
}

AvatarData AvatarManager::SaveUserData() const {
    return {{}, AvatarIndex(), _avatars.Save(&AvatarInfo::IsOwn)};
}

} // namespace brimvale
