#pragma once

#include "calc/datetimevalue.h"

#include <QDate>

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
