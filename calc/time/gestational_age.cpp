#include "gestational_age.h"

namespace nuvelta {
namespace {

// Both stamps lie within MaxMsFromEpoch of the epoch, so the distance stays
// below 2^52 ms, about 52 million days: it fits every type used here.
std::int64_t DistanceInMs(DateTimeValue a, DateTimeValue b)
{
    const std::int64_t difference = MillisecondStamp(a) - MillisecondStamp(b);
    return difference < 0 ? -difference : difference;
}

} // namespace

std::int32_t CountWholeDays(DateTimeValue a, DateTimeValue b)
{
    return static_cast<std::int32_t>(DistanceInMs(a, b) / MsPerDay);
}

std::int32_t CountWholeWeeks(DateTimeValue a, DateTimeValue b)
{
    return static_cast<std::int32_t>(DistanceInMs(a, b) / MsPerWeek);
}

GestationalAge GestationalAgeBetween(DateTimeValue a, DateTimeValue b)
{
    const std::int32_t weeks = CountWholeWeeks(a, b);
    return {weeks, CountWholeDays(a, b) - static_cast<std::int32_t>(DaysPerWeek) * weeks};
}

std::string MakeGestationalAgeText(std::int32_t weeks, std::int32_t days)
{
    return std::to_string(weeks) + "  Hafta  " + std::to_string(days) + "  gün";
}

std::string GestationalAgeText(const GestationalAge &age)
{
    return MakeGestationalAgeText(age.weeks, age.days);
}

} // namespace nuvelta
