#pragma once

#include "calc/datetimevalue.h"
#include "calc/regional_settings.h"

#include <QAbstractSpinBox>
#include <QDate>
#include <QString>
#include <functional>

class QFrame;
class QToolButton;
class TCalendar;

// A date edit for any day from 0001-01-01 to 9999-12-31 that keeps a time of
// day, shows "dd/mmmm/yyyy" with the user's separator and month names, and
// reports (changed()) every real change of its value at once: each committed
// keystroke or step while a part is edited in place (typing the year 2024
// reports 2, 20, 202 and 2024), a paste, a day picked in its drop-down
// calendar (as that day at 00:00, before the drop-down closes) and every move
// inside the open drop-down. Values set from code are never reported, and
// neither is a "change" to the value already held.
class TDateEdit : public QAbstractSpinBox {
    Q_OBJECT

public:
    enum class Section { Day, Month, Year };

    explicit TDateEdit(QWidget *parent = nullptr);

    void setRegionalSettings(const nuvelta::RegionalSettings &settings);
    void setTodaySource(std::function<QDate()> today);

    // Sets the value without reporting it.
    void setDateTime(QDate date, int msOfDay);

    QDate date() const { return date_; }
    int msOfDay() const { return msOfDay_; }
    nuvelta::DateTimeValue dateValue() const;     // the day at 00:00
    nuvelta::DateTimeValue dateTimeValue() const; // with the time of day

    Section currentSection() const { return section_; }
    void showPopup();
    bool isPopupVisible() const;
    TCalendar *popupCalendar(); // built when first needed
    QToolButton *dropDownButton() const { return dropDownButton_; }

    void stepBy(int steps) override;
    QValidator::State validate(QString &input, int &pos) const override;

signals:
    void changed();

protected:
    StepEnabled stepEnabled() const override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Span {
        int start;
        int length;
    };

    void commit(QDate date, int msOfDay);
    void pickFromCalendar();
    void keepOneWidthForEveryMonth();
    QPoint popupPosition() const;
    void refreshText();
    void fitText();
    void selectSection(Section section);
    void moveSection(int delta);
    Span spanOf(Section section) const;
    Section sectionAt(int cursorPosition) const;
    void typeDigit(int digit);
    void typeLetter(const QString &letter);
    void paste();
    QDate parseDate(const QString &text) const;
    QDate withDay(int day) const;
    QDate withMonth(int month) const;
    QDate withYear(int year) const;

    QDate date_;
    int msOfDay_ = 0;
    Section section_ = Section::Day;
    QString typed_;            // what was typed into the current section so far
    int naturalPixelSize_ = 0; // the size the window's style gives
    int fittedPixelSize_ = 0;  // a smaller size, or 0 while the text fits
    QString separator_ = QStringLiteral("/");
    QStringList monthNames_;
    Qt::DayOfWeek firstDayOfWeek_ = Qt::Monday;
    std::function<QDate()> today_; // the calendar's own clock while unset
    QFrame *popup_ = nullptr;
    TCalendar *calendar_ = nullptr;
    QToolButton *dropDownButton_ = nullptr;
};
