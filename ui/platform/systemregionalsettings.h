#pragma once

#include "calc/time/regional_settings.h"

#include <QLocale>
#include <QString>

// The date conventions of a locale in the form the calculations take.
nuvelta::RegionalSettings RegionalSettingsFrom(const QLocale &locale);

// The user's own settings, read once per process on first use.
const nuvelta::RegionalSettings &SystemRegionalSettings();

// A Qt date pattern ("d.MM.yyyy") in the calculations' pattern language, and
// the separator that stands between its first two fields (".").
struct ConvertedDatePattern {
    std::string pattern;
    std::string separator;
};
ConvertedDatePattern ConvertQtDatePattern(const QString &qtPattern);
