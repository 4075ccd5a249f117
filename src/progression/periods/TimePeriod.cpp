/*
 * Decides whether a calendar period has ended by comparing the present date with that of the last
 * reset. Loading restores the reset time, then raises the expiry event and restarts the clock if
 * the period is over; otherwise the saved time stands. Saving reverses the conversion between time
 * and tagged tick count.
 */
#include "progression/periods/TimePeriod.h"

#include "core/events/ObjectiveEvent.h"
#include "engine/base/Log.h"
#include "engine/system/Calendar.h"

namespace brimvale {
namespace {

using namespace std::chrono;

constexpr std::int64_t kUniversalTimeMark = std::int64_t{1} << 62;
// Keeps bits 0 to 61, which drops the sign bit as well as the mark, so the count read is not
// negative.
constexpr std::int64_t kTicksMask = kUniversalTimeMark - 1;
constexpr TimePeriod::Moment kEndOfCalendar = sys_days(year(10000) / 1 / 1);

} // namespace

bool TimePeriod::IsExpired() const {
    const Moment now = Calendar::Now();
    const year_month_day today(floor<days>(now));
    const year_month_day last(floor<days>(_lastResetTime));
    switch (_type) {
        case ETimePeriod::Daily: return today > last;
        // Comparing Mondays keeps a week whole across New Year: 31 December 2024 and 2 January
        // 2025 both give 30 December.
        case ETimePeriod::Weekly: return GetWeekStart(now) > GetWeekStart(_lastResetTime);
        case ETimePeriod::Monthly: return today.month() != last.month() || today.year() != last.year();
        case ETimePeriod::Yearly: return today.year() > last.year();
        case ETimePeriod::None: break;
    }
    return false;
}

void TimePeriod::Reset() {
    _lastResetTime = Calendar::Now();
}

void TimePeriod::Expire() {
    ObjectiveEvent<std::string>::OnEvent(EObjectEvent::OnTimePeriodExpired, {_key});
    Reset();
}

sys_days TimePeriod::GetWeekStart(Moment time) {
    const sys_days day = floor<days>(time);
    // Weekday subtraction wraps to 0 to 6 days, so a Sunday goes back six days and a Monday stays
    // put.
    return day - (weekday(day) - Monday);
}

void TimePeriod::LoadData(const TimePeriodData& data) {
    _lastResetTime = kNever + Ticks(data.lt & kTicksMask);
    // 62 bits of 100 ns span about 14,600 years, so a damaged count can pass the year 10000.
    if (_lastResetTime >= kEndOfCalendar) {
        Log::Warning("Saved reset time {} of {} is out of range; it counts as never reset", data.lt, _key);
        _lastResetTime = kNever;
    }
    if (!IsExpired()) return;

    Log::Info("OnTimePeriod {}", _key);
    Expire();
}

TimePeriodData TimePeriod::GetSaveData() const {
    const std::int64_t ticks = (_lastResetTime - kNever).count();
    // A clock that was never reset is stored as plain 0, without the mark.
    return {{}, _key, ticks == 0 ? 0 : ticks | kUniversalTimeMark};
}

} // namespace brimvale
