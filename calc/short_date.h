#pragma once

#include "datetimevalue.h"
#include "regional_settings.h"

#include <string>
#include <string_view>

namespace nuvelta {

// The date of a moment written in `pattern` (the pattern language of
// RegionalSettings); the time of day is never shown. Years past 9999 are
// written in full. Throws ConvertError for a moment before 0001-01-01.
std::string FormatDate(std::string_view pattern, DateTimeValue moment,
                       const RegionalSettings &settings);

// The date in the user's short date pattern.
std::string ShortDateText(DateTimeValue moment, const RegionalSettings &settings);

} // namespace nuvelta
