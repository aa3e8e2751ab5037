#pragma once

#include "calc/time/datetimevalue.h"
#include "calc/time/regional_settings.h"
#include "ui/widgets/dateeditmodel.h"
#include "ui/widgets/fonttofit.h"

#include <QAbstractSpinBox>
#include <QDate>
#include <functional>

class DatePopup;
class QToolButton;
class TCalendar;

// A date edit for any day from 0001-01-01 to 9999-12-31 that keeps a time of
// day, shows "dd/mmmm/yyyy" with the user's separator and month names, and
// reports (changed()) every real change of its value at once: each committed
// keystroke or step while a part is edited in place (typing the year 2024
// reports 2, 20, 202 and 2024), a paste, a day picked in its drop-down
// calendar (as that day at 00:00, before the drop-down closes) and every move
// inside the open drop-down. Values set from code are never reported, and
// neither is a "change" to the value already held. DateEditModel holds the
// value and the typing rules; this class turns keys and clicks into its calls
// and shows the result.
class TDateEdit : public QAbstractSpinBox {
    Q_OBJECT

public:
    using Section = DateEditModel::Section;

    explicit TDateEdit(QWidget *parent = nullptr);

    void setRegionalSettings(const nuvelta::RegionalSettings &settings);
    void setTodaySource(std::function<QDate()> today);

    // Sets the value without reporting it.
    void setDateTime(QDate date, int msOfDay);

    QDate date() const { return model_.date(); }
    int msOfDay() const { return model_.msOfDay(); }
    nuvelta::DateTimeValue dateValue() const;     // the day at 00:00
    nuvelta::DateTimeValue dateTimeValue() const; // with the time of day

    Section currentSection() const { return model_.section(); }
    void selectSection(Section section);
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
    void showOutcome(bool changed);
    void showSelection();
    void moveSection(int delta);
    void paste();
    void copy();
    Section sectionAtPoint(QPoint pointInLineEdit) const;
    void refreshText();
    void fitText();
    DatePopup *popup();

    DateEditModel model_;
    FittedFont fitted_;
    Qt::DayOfWeek firstDayOfWeek_ = Qt::Monday;
    std::function<QDate()> today_; // the calendar's own clock while unset
    DatePopup *popup_ = nullptr;   // built when first needed
    QToolButton *dropDownButton_ = nullptr;
};
