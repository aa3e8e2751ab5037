#pragma once

#include "datetimevalue.h"

#include <cstdint>
#include <string>

namespace nuvelta {

// Whole days and whole weeks between two moments, in either order: only full
// 24-hour spans count, so a future midnight is one day nearer than the
// calendar says until that midnight has passed.
std::int32_t CountWholeDays(DateTimeValue a, DateTimeValue b);
std::int32_t CountWholeWeeks(DateTimeValue a, DateTimeValue b);

struct GestationalAge {
    std::int32_t weeks;
    std::int32_t days; // [0, 6]
};

GestationalAge GestationalAgeBetween(DateTimeValue a, DateTimeValue b);

// "32  Hafta  4  gün": two blanks between the parts.
std::string MakeGestationalAgeText(std::int32_t weeks, std::int32_t days);
std::string GestationalAgeText(const GestationalAge &age);

} // namespace nuvelta
