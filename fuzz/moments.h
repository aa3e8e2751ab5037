#pragma once

#include "calc/datetimevalue.h"

#include <chrono>
#include <cstdint>

namespace fuzzing {

// Calendar facts are taken from std::chrono, never from the library under
// test, so that a shared mistake cannot hide itself.
inline constexpr std::chrono::sys_days Epoch{std::chrono::year{1899} / 12 / 30};
inline constexpr std::chrono::sys_days FirstDay{std::chrono::year{1} / 1 / 1};
inline constexpr std::chrono::sys_days LastDay{std::chrono::year{9999} / 12 / 31};

inline std::int64_t DaysFromEpoch(std::chrono::sys_days day)
{
    return (day - Epoch).count();
}

// The library's encoding of a moment, written out from its definition: the
// time of day is added to the day on and after the epoch and subtracted
// before it.
inline double MomentOf(std::chrono::sys_days day, std::int64_t msOfDay)
{
    const std::int64_t days = DaysFromEpoch(day);
    const std::int64_t signedMs = days * nuvelta::MsPerDay + (days < 0 ? -msOfDay : msOfDay);
    return static_cast<double>(signedMs) / static_cast<double>(nuvelta::MsPerDay);
}

// Milliseconds since 0001-01-01 00:00: what the library's stamps must differ by.
inline std::int64_t MsSinceFirstDay(std::chrono::sys_days day, std::int64_t msOfDay)
{
    return (day - FirstDay).count() * nuvelta::MsPerDay + msOfDay;
}

} // namespace fuzzing
