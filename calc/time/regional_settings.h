#pragma once

#include <array>
#include <string>

namespace nuvelta {

// The user's date conventions, read once when the program starts. Texts are
// UTF-8. Patterns use this program's date pattern language: d, dd (day),
// ddd, dddd (day name), m, mm (month), mmm, mmmm (month name), yy, yyyy
// (year), "/" for the date separator, and text in '…' or "…" as it stands.
struct RegionalSettings {
    std::string shortDatePattern = "m/d/yy";
    std::string dateSeparator = "/";
    std::array<std::string, 12> shortMonthNames{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    std::array<std::string, 12> longMonthNames{"January",   "February", "March",    "April",
                                               "May",       "June",     "July",     "August",
                                               "September", "October",  "November", "December"};
    // Monday first.
    std::array<std::string, 7> shortDayNames{"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};
    std::array<std::string, 7> longDayNames{"Monday", "Tuesday",  "Wednesday", "Thursday",
                                            "Friday", "Saturday", "Sunday"};
    int firstDayOfWeek = 1; // 1 is Monday, 7 is Sunday

    // Settings from what the system reports: `pattern` in the pattern
    // language above but with the locale's own separator text where the
    // separator stands, and that separator. An empty pattern falls back to
    // "m/d/yy" with "/"; a separator other than one character shows as "/".
    static RegionalSettings FromLocale(const std::string &pattern, const std::string &separator);
};

} // namespace nuvelta
