#pragma once

#include <vector>

#include "core/ISaveAbleManager.h"
#include "progression/Catalogue.h"
#include "progression/skins/AvatarInfo.h"

namespace brimvale {

/// The skins, and which of them is worn. A new player owns and wears the first.
class AvatarManager final : public ISaveAbleManager<AvatarData> {
public:
    void Initialize() override;
    void Dispose() override {}

    const std::vector<AvatarInfo*>& List() const { return _avatars.List(); }
    const Catalogue<AvatarInfo>::ByKey& Dictionary() const { return _avatars.Dictionary(); }

    AvatarInfo& CurrentPlayerbleAvatar() const { return *_currentPlayerbleAvatar; }

    /// The current skin's position in the list, or -1.
    int AvatarIndex() const;

    /// Neither checks that the skin is owned. An index outside the list is logged and changes nothing.
    void SetCurrentSkin(int index);
    void SetCurrentSkin(AvatarInfo& info);

    void LoadUserData(const AvatarData* record) override;
    AvatarData SaveUserData() const override;

private:
    Catalogue<AvatarInfo> _avatars;
    Ref<AvatarInfo> _currentPlayerbleAvatar;
};

} // namespace brimvale
