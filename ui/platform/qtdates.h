#pragma once

#include "calc/time/datetimevalue.h"

#include <QDate>
#include <chrono>

// The years a date can be entered and shown in, as the calculations' day
// numbers allow; the date edits, the calendar and pasting keep to them.
inline constexpr int FirstEnterableYear = 1;
inline constexpr int LastEnterableYear = 9999;
inline QDate FirstEnterableDay()
{
    return {FirstEnterableYear, 1, 1};
}
inline QDate LastEnterableDay()
{
    return {LastEnterableYear, 12, 31};
}

// Between Qt's dates and the calculations' calendar dates.
inline nuvelta::CivilDate CivilDateOf(QDate date)
{
    return {date.year(), static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day())};
}

inline QDate QDateOf(const nuvelta::CivilDate &date)
{
    return QDate(static_cast<int>(date.year), static_cast<int>(date.month),
                 static_cast<int>(date.day));
}

// Between Qt's dates and the dating rules' days.
inline constexpr qint64 JulianDayOf1970 = 2'440'588;

inline std::chrono::sys_days SysDaysOf(QDate date)
{
    return std::chrono::sys_days{std::chrono::days{date.toJulianDay() - JulianDayOf1970}};
}

inline QDate QDateOf(std::chrono::sys_days day)
{
    return QDate::fromJulianDay(day.time_since_epoch().count() + JulianDayOf1970);
}
