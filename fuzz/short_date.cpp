#include "calc/time/short_date.h"

#include "calc/time/convert_error.h"
#include "calc/time/regional_settings.h"
#include "calendar_helpers.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fuzzer/FuzzedDataProvider.h>
#include <string>

namespace {

std::string ChronoText(std::chrono::sys_days day, const std::string &separator)
{
    const std::chrono::year_month_day date{day};
    char year[8];
    char month[4];
    char dayOfMonth[4];
    std::snprintf(year, sizeof year, "%04d", static_cast<int>(date.year()));
    std::snprintf(month, sizeof month, "%02u", static_cast<unsigned>(date.month()));
    std::snprintf(dayOfMonth, sizeof dayOfMonth, "%02u", static_cast<unsigned>(date.day()));
    return year + separator + month + separator + dayOfMonth;
}

std::size_t LongestName(const nuvelta::RegionalSettings &settings)
{
    std::size_t longest = 0;
    for (const auto *names : {&settings.shortMonthNames, &settings.longMonthNames})
        for (const std::string &name : *names)
            longest = std::max(longest, name.size());
    for (const auto *names : {&settings.shortDayNames, &settings.longDayNames})
        for (const std::string &name : *names)
            longest = std::max(longest, name.size());
    return longest;
}

// No pattern letter writes more than a name, the separator or a year of
// any moment the library accepts (six digits and a sign).
bool OutputBounded(const std::string &out, const std::string &pattern,
                   const nuvelta::RegionalSettings &settings)
{
    const std::size_t perLetter =
        std::max({LongestName(settings), settings.dateSeparator.size(), std::size_t{8}});
    return out.size() <= pattern.size() * perLetter;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    FuzzedDataProvider input(data, size);
    using namespace std::chrono;

    // A day of years 1 to 9999 at any time of day: text must match std::chrono,
    // with "-" and with any separator the locale may report.
    const auto day = sys_days{days{input.ConsumeIntegralInRange<std::int64_t>(
        nuvelta_test::FirstDay.time_since_epoch().count(),
        nuvelta_test::LastDay.time_since_epoch().count())}};
    const auto msOfDay = input.ConsumeIntegralInRange<std::int64_t>(0, nuvelta::MsPerDay - 1);
    const double moment = nuvelta_test::Moment(day, msOfDay);
    const std::string separator = input.ConsumeRandomLengthString(8);

    nuvelta::RegionalSettings settings;
    settings.shortDatePattern = "yyyy/mm/dd";
    settings.dateSeparator = "-";
    if (nuvelta::ShortDateText(moment, settings) != ChronoText(day, "-"))
        std::abort();
    settings = nuvelta::RegionalSettings::FromLocale("yyyy" + separator + "mm" + separator + "dd",
                                                     separator);
    const bool oneCodePoint =
        !separator.empty() && std::count_if(separator.begin(), separator.end(), [](char c) {
                                  return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
                              }) == 1;
    if (settings.dateSeparator != (oneCodePoint ? separator : "/"))
        std::abort();
    // A separator made of pattern letters or quotes reads differently; the
    // date itself must still come out the same whenever it cannot.
    if (separator.find_first_of("dDmMyY'\"/") == std::string::npos && !separator.empty() &&
        nuvelta::ShortDateText(moment, settings) != ChronoText(day, settings.dateSeparator))
        std::abort();

    // Any pattern, any separator, any moment at all: text of bounded size, or
    // a ConvertError for a moment the library cannot hold.
    const double anyMoment = input.ConsumeBool() ? input.ConsumeFloatingPoint<double>()
                                                 : moment * input.ConsumeFloatingPoint<double>();
    const std::string pattern = input.ConsumeRemainingBytesAsString();
    settings = nuvelta::RegionalSettings::FromLocale(pattern, separator);
    for (const double which : {moment, anyMoment}) {
        try {
            const std::string out = nuvelta::FormatDate(pattern, which, settings);
            if (!OutputBounded(out, pattern, settings))
                std::abort();
            const std::string shortText = nuvelta::ShortDateText(which, settings);
            if (!OutputBounded(shortText, settings.shortDatePattern, settings))
                std::abort();
        } catch (const nuvelta::ConvertError &) {
            if (which == moment)
                std::abort(); // a date of years 1 to 9999 is always writable
        }
    }
    return 0;
}
