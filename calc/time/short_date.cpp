#include "short_date.h"

#include <cctype>
#include <cstdint>

namespace nuvelta {
namespace {

// Monday is 0. 0001-01-01, day number 1, was a Monday.
std::size_t WeekdayIndex(const CivilDate &date)
{
    return static_cast<std::size_t>((DayNumberOf(date) - 1) % 7);
}

void AppendNumber(std::string &out, std::int64_t value, int minimumDigits)
{
    const std::string digits = std::to_string(value);
    if (static_cast<int>(digits.size()) < minimumDigits)
        out.append(static_cast<std::size_t>(minimumDigits) - digits.size(), '0');
    out += digits;
}

std::size_t RunLength(std::string_view pattern, std::size_t start)
{
    const char letter = static_cast<char>(std::tolower(static_cast<unsigned char>(pattern[start])));
    std::size_t end = start;
    while (end < pattern.size() && std::tolower(static_cast<unsigned char>(pattern[end])) == letter)
        ++end;
    return end - start;
}

void AppendField(std::string &out, char letter, std::size_t width, const CivilDate &date,
                 const RegionalSettings &settings)
{
    switch (letter) {
    case 'd':
        if (width <= 2)
            AppendNumber(out, date.day, static_cast<int>(width));
        else
            out +=
                (width == 3 ? settings.shortDayNames : settings.longDayNames)[WeekdayIndex(date)];
        return;
    case 'm':
        if (width <= 2)
            AppendNumber(out, date.month, static_cast<int>(width));
        else
            out +=
                (width == 3 ? settings.shortMonthNames : settings.longMonthNames)[date.month - 1];
        return;
    default: // 'y'
        if (width <= 2)
            AppendNumber(out, date.year % 100, 2);
        else
            AppendNumber(out, date.year, 4);
        return;
    }
}

} // namespace

std::string FormatDate(std::string_view pattern, const CivilDate &date,
                       const RegionalSettings &settings)
{
    std::string out;
    for (std::size_t i = 0; i < pattern.size();) {
        const char c = pattern[i];
        const char letter = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (letter == 'd' || letter == 'm' || letter == 'y') {
            const std::size_t width = RunLength(pattern, i);
            AppendField(out, letter, width, date, settings);
            i += width;
        } else if (c == '/') {
            out += settings.dateSeparator;
            ++i;
        } else if (c == '\'' || c == '"') {
            const std::size_t close = pattern.find(c, i + 1);
            const std::size_t end = close == std::string_view::npos ? pattern.size() : close;
            out.append(pattern.substr(i + 1, end - i - 1));
            i = end + 1;
        } else {
            out += c;
            ++i;
        }
    }
    return out;
}

std::string FormatDate(std::string_view pattern, DateTimeValue moment,
                       const RegionalSettings &settings)
{
    return FormatDate(pattern, Decode(moment).date, settings);
}

std::string ShortDateText(const CivilDate &date, const RegionalSettings &settings)
{
    return FormatDate(settings.shortDatePattern, date, settings);
}

std::string ShortDateText(DateTimeValue moment, const RegionalSettings &settings)
{
    return ShortDateText(Decode(moment).date, settings);
}

} // namespace nuvelta
