#include "datetimevalue.h"

#include "convert_error.h"

#include <cmath>
#include <cstdio>
#include <string>

namespace nuvelta {
namespace {

// Days since 1970-01-01 of a proleptic Gregorian date, and back (H. Hinnant's
// algorithms, on 64-bit integers so any year this program can reach fits).
constexpr std::int64_t DaysFromCivil(std::int64_t y, unsigned m, unsigned d) noexcept
{
    y -= m <= 2;
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const auto yoe = static_cast<unsigned>(y - era * 400);                // [0, 399]
    const unsigned doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1; // [0, 365]
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;           // [0, 146096]
    return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

constexpr CivilDate CivilFromDays(std::int64_t z) noexcept
{
    z += 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const auto doe = static_cast<unsigned>(z - era * 146097);                   // [0, 146096]
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365; // [0, 399]
    const std::int64_t y = static_cast<std::int64_t>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100); // [0, 365]
    const unsigned mp = (5 * doy + 2) / 153;                      // [0, 11]
    const unsigned d = doy - (153 * mp + 2) / 5 + 1;              // [1, 31]
    const unsigned m = mp < 10 ? mp + 3 : mp - 9;                 // [1, 12]
    return {y + (m <= 2), m, d};
}

// 0001-01-01 is day 1; 1970-01-01 is day 719,163.
constexpr std::int64_t DayNumberOfUnixEpoch = 719'163;
static_assert(DaysFromCivil(1899, 12, 30) + DayNumberOfUnixEpoch == DayNumberOfEpoch);

struct DayAndTime {
    std::int64_t dayNumber;
    std::int64_t msOfDay; // [0, MsPerDay)
};

DayAndTime SplitMoment(DateTimeValue moment)
{
    const double ms = std::nearbyint(moment * static_cast<double>(MsPerDay)); // ties to even
    if (!std::isfinite(ms) || std::fabs(ms) >= static_cast<double>(MaxMsFromEpoch)) {
        char text[64];
        std::snprintf(text, sizeof text, "'%.17g' is not a valid date and time", moment);
        throw ConvertError(text);
    }
    const auto rounded = static_cast<std::int64_t>(ms); // |rounded| < 2^51
    return {DayNumberOfEpoch + rounded / MsPerDay, (rounded < 0 ? -rounded : rounded) % MsPerDay};
}

} // namespace

std::int64_t DayNumberOf(const CivilDate &date) noexcept
{
    return DaysFromCivil(date.year, date.month, date.day) + DayNumberOfUnixEpoch;
}

CivilDate CivilDateOf(std::int64_t dayNumber) noexcept
{
    return CivilFromDays(dayNumber - DayNumberOfUnixEpoch);
}

DateTimeValue EncodeDate(const CivilDate &date) noexcept
{
    return EncodeDateTime(date, 0);
}

DateTimeValue EncodeDateTime(const CivilDate &date, std::int64_t msOfDay) noexcept
{
    return FromMillisecondStamp(DayNumberOf(date) * MsPerDay + msOfDay);
}

std::int64_t MillisecondStamp(DateTimeValue moment)
{
    const DayAndTime split = SplitMoment(moment);
    return split.dayNumber * MsPerDay + split.msOfDay;
}

DateTimeValue FromMillisecondStamp(std::int64_t stamp) noexcept
{
    const std::int64_t daysFromEpoch = stamp / MsPerDay - DayNumberOfEpoch;
    const std::int64_t msOfDay = stamp % MsPerDay;
    const std::int64_t signedMs =
        daysFromEpoch * MsPerDay + (daysFromEpoch < 0 ? -msOfDay : msOfDay);
    return static_cast<double>(signedMs) / static_cast<double>(MsPerDay);
}

DecodedMoment Decode(DateTimeValue moment)
{
    const DayAndTime split = SplitMoment(moment);
    if (split.dayNumber < 1)
        throw ConvertError("'" + std::to_string(split.dayNumber) + "." +
                           std::to_string(split.msOfDay) + "' is not a valid timestamp");
    return {CivilDateOf(split.dayNumber), split.msOfDay};
}

} // namespace nuvelta
