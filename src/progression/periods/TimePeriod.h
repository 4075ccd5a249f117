#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <utility>

#include "core/ISaveAbleInfo.h"
#include "progression/periods/TimePeriodBundleData.h"

namespace brimvale {

/// One reset clock. Periods follow the calendar in universal time, not the hours since the last reset.
class TimePeriod final : public ISaveAbleInfo<TimePeriodData> {
public:
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
    using Moment = std::chrono::sys_time<Ticks>;

    /// The start of the calendar, which is when a period that was never reset began.
    static constexpr Moment kNever = std::chrono::sys_days(std::chrono::year(1) / 1 / 1);

    TimePeriod(std::string key, ETimePeriod type) : _key(std::move(key)), _type(type) {}

    const std::string& Key() const { return _key; }
    ETimePeriod Type() const { return _type; }
    Moment LastResetTime() const { return _lastResetTime; }

    bool IsExpired() const;
    void Reset();

    /// Raises OnTimePeriodExpired with its key, and begins anew.
    void Expire();

    /// The Monday of that week.
    static std::chrono::sys_days GetWeekStart(Moment time);

    /// Expires at once if the stored period has ended.
    void LoadData(const TimePeriodData& data) override;
    TimePeriodData GetSaveData() const override;

    bool IsInitialize = false;

private:
    std::string _key;
    ETimePeriod _type;
    Moment _lastResetTime = kNever;
};

} // namespace brimvale
