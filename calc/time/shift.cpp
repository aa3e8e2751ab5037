#include "shift.h"

#include "convert_error.h"

#include <limits>
#include <string>

namespace nuvelta {

DateTimeValue ShiftByHours(DateTimeValue moment, std::int64_t hours)
{
    const std::int64_t stamp = MillisecondStamp(moment); // |stamp| < 2^52
    // Beyond this the sum could no longer be represented; it is tens of
    // thousands of years past any moment this program holds.
    constexpr std::int64_t maxShiftMs = MaxMsFromEpoch * 2;
    if (hours > maxShiftMs / MsPerHour || hours < -maxShiftMs / MsPerHour)
        throw ConvertError("A shift of " + std::to_string(hours) + " hours is out of range");
    const std::int64_t sum = stamp + hours * MsPerHour; // |sum| < 2^53
    // Past this a moment no longer keeps its millisecond in a DateTimeValue.
    if (sum - DayNumberOfEpoch * MsPerDay >= MaxMsFromEpoch)
        throw ConvertError("A shift of " + std::to_string(hours) + " hours is out of range");
    if (sum < 0)
        throw ConvertError("The date falls before 1 January 0001");
    const std::int64_t dayNumber = sum / MsPerDay;
    if (dayNumber == 0)
        throw ConvertError("'0." + std::to_string(sum % MsPerDay) + "' is not a valid timestamp");
    return FromMillisecondStamp(sum);
}

DateTimeValue ShiftByDays(DateTimeValue moment, std::int64_t days)
{
    // Beyond this the hours would overflow; ShiftByHours refuses far less.
    constexpr std::int64_t maxDays = std::numeric_limits<std::int64_t>::max() / HoursPerDay;
    if (days > maxDays || days < -maxDays)
        throw ConvertError("A shift of " + std::to_string(days) + " days is out of range");
    return ShiftByHours(moment, days * HoursPerDay);
}

std::int64_t HoursOfGestationalAge(std::int32_t weeks, std::int32_t days)
{
    // |weeks|, |days| < 2^31, so the 64-bit product stays below 2^40.
    const std::int64_t hours =
        HoursPerDay * (DaysPerWeek * std::int64_t{weeks} + std::int64_t{days});
    if (hours > std::numeric_limits<std::int32_t>::max() ||
        hours < std::numeric_limits<std::int32_t>::min())
        throw ConvertError("A gestational age of " + std::to_string(weeks) + " weeks and " +
                           std::to_string(days) + " days is out of range");
    return hours;
}

} // namespace nuvelta
