/*
 * Turns time spans into display text, and converts ticks and timestamps to and from dates. Each
 * text is joined from parts: the first unit holds the whole total, except that ToHHMM drops full
 * days, and the minutes or seconds after it are remainders of 60.
 */
#include "core/extensions/TimeExtensions.h"

#include <fmt/core.h>

#include <algorithm>
#include <cstdlib>

namespace brimvale::Tulmin::Extensions {
namespace {

using namespace std::chrono;

template <class Unit>
std::int64_t Whole(TimeSpan span) {
    return duration_cast<Unit>(span).count();
}

// The sign is written apart because the width would count it: -5 gives "-05", where {:02} alone
// gives "-5".
std::string TwoDigits(std::int64_t value) {
    return fmt::format("{}{:02}", value < 0 ? "-" : "", std::abs(value));
}

std::string MinutesPart(TimeSpan span) {
    return TwoDigits(Whole<minutes>(span) % 60);
}

std::string SecondsPart(TimeSpan span) {
    return TwoDigits(Whole<seconds>(span) % 60);
}

// Picks a shorter form by the span's length. Below one day the forms that lack seconds go straight
// to MMSS, so two hours would read "120:00".
ETimeFormat Narrowed(TimeSpan span, ETimeFormat format) {
    const bool hasDay = span >= days(1);
    const ETimeFormat withinDay = span >= hours(1) ? ETimeFormat::HHMMSS : ETimeFormat::MMSS;
    switch (format) {
        case ETimeFormat::DDHHMM:
        case ETimeFormat::HHMM: return hasDay ? format : ETimeFormat::MMSS;
        case ETimeFormat::DDHHMMSS: return hasDay ? format : withinDay;
        case ETimeFormat::HHMMSS: return withinDay;
        default: return format;
    }
}

} // namespace

std::string ToDDHHMMSS(TimeSpan span) {
    return ToDDHHMM(span) + ':' + SecondsPart(span);
}

std::string ToDDHHMM(TimeSpan span) {
    return fmt::format("{}D {}", Whole<days>(span), ToHHMM(span));
}

std::string ToHHMMSS(TimeSpan span, bool) {
    return TwoDigits(Whole<hours>(span)) + ':' + MinutesPart(span) + ':' + SecondsPart(span);
}

std::string ToHHMM(TimeSpan span) {
    // ToDDHHMM writes the days itself and relies on this remainder: 27 hours become "1D 03:00".
    return TwoDigits(Whole<hours>(span) % 24) + ':' + MinutesPart(span);
}

std::string ToMMSS(TimeSpan span) {
    return TwoDigits(Whole<minutes>(span)) + ':' + SecondsPart(span);
}

std::string ToFormattedString(TimeSpan span, ETimeFormat format) {
    switch (format) {
        case ETimeFormat::DDHHMM: return ToDDHHMM(span);
        case ETimeFormat::DDHHMMSS: return ToDDHHMMSS(span);
        case ETimeFormat::HHMM: return ToHHMM(span);
        case ETimeFormat::HHMMSS: return ToHHMMSS(span);
        case ETimeFormat::MMSS: return ToMMSS(span);
    }
    return {};
}

std::string ToFormattedString(TimeSpan span, ETimeFormat format, ETimeFormat minimum) {
    // The smaller value is the earlier format. For 90 seconds, DDHHMMSS narrows to MMSS, but a
    // minimum of HHMMSS holds it there, which gives "00:01:30".
    return ToFormattedString(span, std::min(Narrowed(span, format), minimum));
}

DateTime ToDateTime(std::int64_t ticks) {
    // The clock counts from 1970, so the start of year 1 is a negative offset to which the ticks
    // are added.
    return sys_days(year(1) / January / 1) + TimeSpan(ticks);
}

DateTime TimestampToDateTime(std::int64_t secondsSince1970) {
    return DateTime(seconds(secondsSince1970));
}

std::int64_t DateTimeToTimestamp(DateTime date) {
    // Rounds down, not toward zero, so half a second before 1970 gives -1 and not 0.
    return floor<seconds>(date.time_since_epoch()).count();
}

} // namespace brimvale::Tulmin::Extensions
