#pragma once

#include <string>
#include <vector>

#include "core/ISaveAbleManager.h"
#include "progression/Catalogue.h"
#include "progression/periods/TimePeriod.h"

namespace brimvale {

/// Announces the days, weeks, months and years that have ended. It looks only when progress is loaded, so a
/// day that begins while the game runs takes effect at the next load.
class TimePeriodManager final : public ISaveAbleManager<TimePeriodBundleData> {
public:
    void Initialize() override;
    void Dispose() override {}

    /// Adds a clock under a name of its own. A name that is taken is logged.
    void AddPeriodInfo(const std::string& key, ETimePeriod type);

    void LoadUserData(const TimePeriodBundleData* record) override;
    TimePeriodBundleData SaveUserData() const override;

private:
    void ExpireAll();

    std::vector<TimePeriod> _timePeriodDictionary; // indexed by ETimePeriod
    Catalogue<TimePeriod> _dictionary;             // the named periods
};

} // namespace brimvale
