#pragma once

#include "datetimevalue.h"

#include <cstdint>

namespace nuvelta {

// Moves a moment by whole hours, exact to the millisecond: whole days keep the
// time of day. Throws ConvertError when the result falls before 0001-01-01
// or so far ahead (about 71,000 years) that a DateTimeValue could no longer
// hold it to the millisecond.
DateTimeValue ShiftByHours(DateTimeValue moment, std::int64_t hours);

// Moves a moment by whole days, as ShiftByHours does by 24 × days hours.
DateTimeValue ShiftByDays(DateTimeValue moment, std::int64_t days);

// Hours back from an examination to the last period for a gestational age of
// `weeks` and `days`: 24 × (7 × weeks + days). Throws ConvertError when that
// does not fit a 32-bit signed integer.
std::int64_t HoursOfGestationalAge(std::int32_t weeks, std::int32_t days);

} // namespace nuvelta
