#pragma once

#include <cstdint>

namespace nuvelta {

// A moment as days since 1899-12-30 00:00 local time, the time of day as the
// fraction. Before that day the value is negative and its fraction is
// subtracted: 1899-12-29 06:00 is -1.25.
using DateTimeValue = double;

inline constexpr std::int64_t MsPerHour = 3'600'000;
inline constexpr std::int64_t MsPerDay = 86'400'000;
inline constexpr std::int64_t MsPerWeek = 604'800'000;
inline constexpr std::int64_t DaysPerWeek = 7;
inline constexpr std::int64_t HoursPerDay = 24;

// Day number of 1899-12-30 when 0001-01-01 is day 1.
inline constexpr std::int64_t DayNumberOfEpoch = 693'594;

// Moments whose millisecond count from the epoch stays below 2^51 survive a
// trip through the double and back without losing a millisecond (the two
// roundings of a division and a multiplication stay under half a unit). That
// is about 71,000 years either side of 1899, far more than any date edit holds.
inline constexpr std::int64_t MaxMsFromEpoch = std::int64_t{1} << 51;

struct CivilDate {
    std::int64_t year; // 1 is the first year AD; 0 and below are years BC
    unsigned month;    // [1, 12]
    unsigned day;      // [1, 31]
    friend bool operator==(const CivilDate &, const CivilDate &) = default;
};

// Day number (0001-01-01 is day 1) of a date of the proleptic Gregorian calendar.
std::int64_t DayNumberOf(const CivilDate &date) noexcept;
CivilDate CivilDateOf(std::int64_t dayNumber) noexcept;

DateTimeValue EncodeDate(const CivilDate &date) noexcept;
DateTimeValue EncodeDateTime(const CivilDate &date, std::int64_t msOfDay) noexcept;

// A continuous count of milliseconds with 0001-01-01 00:00 at day 1: only its
// differences and shifts mean anything. Throws ConvertError for a value that
// is not a finite moment within MaxMsFromEpoch of the epoch.
std::int64_t MillisecondStamp(DateTimeValue moment);
DateTimeValue FromMillisecondStamp(std::int64_t stamp) noexcept;

struct DecodedMoment {
    CivilDate date;
    std::int64_t msOfDay; // [0, MsPerDay)
};

// The calendar date and time of day of a moment; throws ConvertError as
// MillisecondStamp does, and for a moment before 0001-01-01.
DecodedMoment Decode(DateTimeValue moment);

} // namespace nuvelta
