#include "ui/widgets/dateeditmodel.h"

#include "calc/time/short_date.h"
#include "ui/platform/qtdates.h"
#include "ui/widgets/pasteddate.h"

#include <algorithm>

namespace {

constexpr int MonthsPerYear = 12;
constexpr int DayLength = 2;
constexpr int YearLength = 4;
constexpr char ShownPattern[] = "dd/mmmm/yyyy";

// The value `steps` away from `value` in 1..count, going round at either end.
int Wrapped(int value, int steps, int count)
{
    return ((value - 1 + steps) % count + count) % count + 1;
}

} // namespace

DateEditModel::DateEditModel(QDate date, int msOfDay)
{
    setRegionalSettings(nuvelta::RegionalSettings{});
    setDateTime(date, msOfDay);
}

void DateEditModel::setRegionalSettings(const nuvelta::RegionalSettings &settings)
{
    settings_ = settings;
    separator_ = QString::fromStdString(settings.dateSeparator);
    monthNames_.clear();
    foldedMonthNames_.clear();
    for (const std::string &name : settings.longMonthNames) {
        monthNames_ << QString::fromStdString(name);
        foldedMonthNames_ << monthNames_.last().toCaseFolded();
    }
}

void DateEditModel::setDateTime(QDate date, int msOfDay)
{
    date_ = std::clamp(date, FirstEnterableDay(), LastEnterableDay());
    msOfDay_ = msOfDay;
}

QString DateEditModel::text() const
{
    return QString::fromStdString(nuvelta::FormatDate(ShownPattern, CivilDateOf(date_), settings_));
}

DateEditModel::Span DateEditModel::spanOf(Section section) const
{
    const int separatorLength = static_cast<int>(separator_.size());
    const int monthStart = DayLength + separatorLength;
    const int monthLength = static_cast<int>(monthNames_[date_.month() - 1].size());
    switch (section) {
    case Section::Day:
        return {0, DayLength};
    case Section::Month:
        return {monthStart, monthLength};
    case Section::Year:
        break;
    }
    return {monthStart + monthLength + separatorLength, YearLength};
}

DateEditModel::Section DateEditModel::sectionAt(int position) const
{
    const Span month = spanOf(Section::Month);
    if (position < month.start)
        return Section::Day;
    if (position <= month.start + month.length)
        return Section::Month;
    return Section::Year;
}

bool DateEditModel::commit(QDate date, int msOfDay)
{
    if (date == date_ && msOfDay == msOfDay_)
        return false;
    date_ = date;
    msOfDay_ = msOfDay;
    return true;
}

QDate DateEditModel::withDay(int day) const
{
    return QDate(date_.year(), date_.month(), day);
}

// A day the new month or year lacks becomes that month's last day.
QDate DateEditModel::withMonth(int month) const
{
    const int days = QDate(date_.year(), month, 1).daysInMonth();
    return QDate(date_.year(), month, std::min(date_.day(), days));
}

QDate DateEditModel::withYear(int year) const
{
    const int days = QDate(year, date_.month(), 1).daysInMonth();
    return QDate(year, date_.month(), std::min(date_.day(), days));
}

bool DateEditModel::setPart(int value)
{
    switch (section_) {
    case Section::Day:
        return commit(withDay(value), msOfDay_);
    case Section::Month:
        return commit(withMonth(value), msOfDay_);
    case Section::Year:
        break;
    }
    return commit(withYear(value), msOfDay_);
}

bool DateEditModel::typeDigit(int digit)
{
    const int maxDigits = section_ == Section::Year ? YearLength : DayLength;
    const int maxValue = section_ == Section::Day     ? date_.daysInMonth()
                         : section_ == Section::Month ? MonthsPerYear
                                                      : LastEnterableYear;
    bool typedDigits = false;
    typed_.toInt(&typedDigits); // letters typed for a month name start afresh
    QString candidate = (typedDigits ? typed_ : QString()) + QString::number(digit);
    if (candidate.size() > maxDigits || candidate.toInt() > maxValue)
        candidate = QString::number(digit);
    typed_ = candidate;

    const int value = candidate.toInt();
    const bool changed = value >= 1 && setPart(value);
    const bool sectionDone = candidate.size() == maxDigits || value * 10 > maxValue;
    if (sectionDone && section_ != Section::Year)
        moveSection(1);
    else if (sectionDone)
        typed_.clear();
    return changed;
}

int DateEditModel::findMonth(const QString &foldedPrefix) const
{
    for (int i = 0; i < foldedMonthNames_.size(); ++i)
        if (foldedMonthNames_[i].startsWith(foldedPrefix))
            return i + 1;
    return 0;
}

bool DateEditModel::typeLetter(QChar letter)
{
    if (section_ != Section::Month)
        return false;
    const QString alone = QString(letter).toCaseFolded();
    QString candidate = typed_ + alone;
    int month = findMonth(candidate);
    if (month == 0) {
        candidate = alone;
        month = findMonth(candidate);
    }
    typed_ = month == 0 ? QString() : candidate;
    return month != 0 && setPart(month);
}

bool DateEditModel::stepBy(int steps)
{
    typed_.clear();
    switch (section_) {
    case Section::Day:
        return setPart(Wrapped(date_.day(), steps, date_.daysInMonth()));
    case Section::Month:
        return setPart(Wrapped(date_.month(), steps, MonthsPerYear));
    case Section::Year:
        break;
    }
    return setPart(std::clamp(date_.year() + steps, FirstEnterableYear, LastEnterableYear));
}

bool DateEditModel::paste(const QString &text)
{
    typed_.clear();
    const QDate pasted = DateFromPastedText(text, monthNames_);
    return pasted.isValid() && commit(pasted, msOfDay_);
}

bool DateEditModel::pick(QDate day)
{
    return day != date_ && commit(day, 0);
}

void DateEditModel::moveSection(int delta)
{
    typed_.clear();
    section_ = static_cast<Section>(std::clamp(static_cast<int>(section_) + delta, 0, 2));
}

void DateEditModel::selectSection(Section section)
{
    typed_.clear();
    section_ = section;
}
