#pragma once

#include "calc/time/regional_settings.h"

#include <QDate>
#include <QString>
#include <QStringList>

// What a date edit holds and how keys change it, without a widget: a date
// from 0001-01-01 to 9999-12-31 with a time of day, shown as "dd/mmmm/yyyy"
// with the user's separator and month names, the part (section) being edited
// and what has been typed into it so far. Each operation that may change the
// value says whether it did; a "change" to the value already held is none.
class DateEditModel {
public:
    enum class Section { Day, Month, Year };

    // Where a section stands in text(), in UTF-16 code units as a line edit counts.
    struct Span {
        int start;
        int length;
    };

    DateEditModel(QDate date, int msOfDay);

    // The month names and the separator in use.
    void setRegionalSettings(const nuvelta::RegionalSettings &settings);

    // A value set from outside: clamped to the days an edit holds.
    void setDateTime(QDate date, int msOfDay);

    QDate date() const { return date_; }
    int msOfDay() const { return msOfDay_; }
    Section section() const { return section_; }
    const nuvelta::RegionalSettings &regionalSettings() const { return settings_; }

    QString text() const;
    Span spanOf(Section section) const;
    Section sectionAt(int position) const;

    // Digits build up the number of the current section, each one taken as
    // soon as it makes a valid value; a section that can take no further
    // digit is done, and the day and month move on to the next section.
    bool typeDigit(int digit);
    // Letters in the month section pick the first month whose name starts
    // with the letters typed so far (or with this letter alone).
    bool typeLetter(QChar letter);
    // Steps the current section: day and month wrap within their range and
    // keep the other parts, the year stops at 1 and 9999.
    bool stepBy(int steps);
    // A pasted text, read by DateFromPastedText; nonsense changes nothing.
    bool paste(const QString &text);
    // A day picked in the drop-down calendar, taken at 00:00.
    bool pick(QDate day);

    void moveSection(int delta);
    void selectSection(Section section);
    void forgetTyped() { typed_.clear(); }

private:
    bool commit(QDate date, int msOfDay);
    bool setPart(int value);
    QDate withDay(int day) const;
    QDate withMonth(int month) const;
    QDate withYear(int year) const;
    int findMonth(const QString &foldedPrefix) const;

    QDate date_;
    int msOfDay_ = 0;
    Section section_ = Section::Day;
    QString typed_; // what was typed into the current section so far
    nuvelta::RegionalSettings settings_;
    QString separator_;
    QStringList monthNames_;
    QStringList foldedMonthNames_;
};
