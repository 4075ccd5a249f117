/*
 * Groups the achievements, so that they are started, stopped, loaded and saved together.
 */
#pragma once

#include <vector>

#include "core/ISaveAbleManager.h"
#include "progression/Catalogue.h"
#include "progression/missions/AchieveInfo.h"

namespace brimvale {

/// Every achievement of the table.
class AchieveManager final : public ISaveAbleManager<AchieveData> {
public:
    void Initialize() override;
    void Dispose() override;

    // The pointers belong to the catalogue; callers must not delete them.
    const std::vector<AchieveInfo*>& List() const { return _achievements.List(); }

    void LoadUserData(const AchieveData* record) override;
    AchieveData SaveUserData() const override;

private:
    // Filled from the table by Initialize and empty until then.
    Catalogue<AchieveInfo> _achievements;
};

} // namespace brimvale
