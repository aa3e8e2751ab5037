#pragma once

#include "calc/time/short_date.h"
#include "ui/platform/qtdates.h"

#include <QDate>
#include <QString>
#include <string>

// The calculations write their texts as UTF-8 in std::string; the window shows QString.
inline QString Text(const std::string &utf8)
{
    return QString::fromStdString(utf8);
}

// A calendar day in the user's short date format.
inline QString ShortDateOf(QDate day, const nuvelta::RegionalSettings &settings)
{
    return Text(nuvelta::ShortDateText(CivilDateOf(day), settings));
}
