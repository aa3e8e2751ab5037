#pragma once

// Expected values for the tests, the fuzz targets and the benchmarks, worked
// out with <chrono> rather than with the code under test, so that a shared
// mistake cannot hide itself.

#include "calc/time/datetimevalue.h"

#include <chrono>
#include <cstdint>
#include <ostream>

namespace nuvelta_test {

inline constexpr std::int64_t Hms(std::int64_t hours, std::int64_t minutes,
                                  std::int64_t seconds = 0, std::int64_t ms = 0)
{
    return ((hours * 60 + minutes) * 60 + seconds) * 1000 + ms;
}

inline std::chrono::sys_days ChronoDay(int y, unsigned m, unsigned d)
{
    using namespace std::chrono;
    return sys_days{year{y} / month{m} / day{d}};
}

inline constexpr std::chrono::sys_days Epoch{std::chrono::year{1899} / 12 / 30};
// The first and the last day a date edit holds.
inline constexpr std::chrono::sys_days FirstDay{std::chrono::year{1} / 1 / 1};
inline constexpr std::chrono::sys_days LastDay{std::chrono::year{9999} / 12 / 31};

// Days from 1899-12-30 to a date, counted by <chrono>.
inline std::int64_t DaysFromEpoch(std::chrono::sys_days day)
{
    return (day - Epoch).count();
}

inline std::int64_t DaysFromEpoch(int y, unsigned m, unsigned d)
{
    return DaysFromEpoch(ChronoDay(y, m, d));
}

// A date at midnight: a whole number of days, exact in a double.
inline nuvelta::DateTimeValue Midnight(int y, unsigned m, unsigned d)
{
    return static_cast<double>(DaysFromEpoch(y, m, d));
}

// A date and time of day as the double nearest to the exact count of days,
// the fraction subtracted before 1899-12-30. The millisecond count is an
// integer far below 2^53, so only the final division rounds.
inline nuvelta::DateTimeValue Moment(std::chrono::sys_days day, std::int64_t msOfDay)
{
    const std::int64_t days = DaysFromEpoch(day);
    const std::int64_t signedMs = days * nuvelta::MsPerDay + (days < 0 ? -msOfDay : msOfDay);
    return static_cast<double>(signedMs) / static_cast<double>(nuvelta::MsPerDay);
}

inline nuvelta::DateTimeValue Moment(int y, unsigned m, unsigned d, std::int64_t msOfDay)
{
    return Moment(ChronoDay(y, m, d), msOfDay);
}

// Milliseconds since 0001-01-01 00:00: what the library's stamps must differ by.
inline std::int64_t MsSinceFirstDay(std::chrono::sys_days day, std::int64_t msOfDay)
{
    return (day - FirstDay).count() * nuvelta::MsPerDay + msOfDay;
}

// The one moment the window tests and the benchmarks stand the clock at:
// 2021-11-04 14:35:00.000, a Thursday.
inline constexpr std::int64_t FixedTimeOfDay = Hms(14, 35);
inline const nuvelta::DateTimeValue FixedNow = Moment(2021, 11, 4, FixedTimeOfDay);

// A calendar date with its time of day, for tables.
struct When {
    int year;
    unsigned month;
    unsigned day;
    std::int64_t msOfDay = 0;

    nuvelta::DateTimeValue Value() const { return Moment(year, month, day, msOfDay); }
    nuvelta::CivilDate Date() const { return {year, month, day}; }
};

} // namespace nuvelta_test

namespace nuvelta {

// Readable failure messages for the library's date type.
inline std::ostream &operator<<(std::ostream &out, const CivilDate &date)
{
    return out << date.year << '-' << date.month << '-' << date.day;
}

} // namespace nuvelta
