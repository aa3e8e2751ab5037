#pragma once

#include "datetimevalue.h"
#include "regional_settings.h"

#include <string>
#include <string_view>

namespace nuvelta {

// A calendar day written in `pattern` (the pattern language of
// RegionalSettings). Years past 9999 are written in full.
std::string FormatDate(std::string_view pattern, const CivilDate &date,
                       const RegionalSettings &settings);
// The date of a moment, its time of day never shown. Throws ConvertError for
// a moment before 0001-01-01.
std::string FormatDate(std::string_view pattern, DateTimeValue moment,
                       const RegionalSettings &settings);

// The date in the user's short date pattern.
std::string ShortDateText(const CivilDate &date, const RegionalSettings &settings);
std::string ShortDateText(DateTimeValue moment, const RegionalSettings &settings);

} // namespace nuvelta
