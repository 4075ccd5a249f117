#pragma once

#include "core/ISaveAbleInfo.h"
#include "engine/base/Ref.h"
#include "progression/skins/AvatarData.h"
#include "tables/rows/CollectionRows.h"

namespace brimvale {

/// One skin, whose row sets the player's looks and stats.
class AvatarInfo final : public Tracked, public ISaveAbleInfo<AvatarInfoData> {
public:
    explicit AvatarInfo(const RowAvatar& row) : _row(row) {}

    const RowAvatar& Row() const { return _row; }
    bool IsOwn() const { return _isOwn; }

    /// Makes it owned whatever the argument says: a skin is never taken away.
    void SetOwn(bool on);

    /// Pays its price, if the player can.
    bool TryBuy();

    /// Raises OnUpdateAvatarInfo.
    void UpdateInfo();

    void LoadData(const AvatarInfoData& data) override;
    AvatarInfoData GetSaveData() const override { return {{}, _row.Key, _isOwn}; }

private:
    const RowAvatar& _row;
    bool _isOwn = false;
};

} // namespace brimvale
