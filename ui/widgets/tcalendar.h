#pragma once

#include <QCalendarWidget>
#include <QDate>
#include <functional>

class QAbstractItemView;
class QSpinBox;
class QToolButton;

// A month calendar that reports a change (changed()) the way the program's
// handlers expect, which QCalendarWidget's own signals cannot tell apart:
// once for every click on a day (the day already selected included), for the
// previous and next month buttons and the month and year lists (the selected
// day moves to the same day of the shown month), for the today button (also
// when today is already selected) and for the arrow, page and home/end keys.
// The mouse wheel only scrolls the months shown (the keys still move from the
// selected day), and nothing set from code is reported.
class TCalendar : public QCalendarWidget {
    Q_OBJECT

public:
    explicit TCalendar(QWidget *parent = nullptr);
    ~TCalendar() override;

    // Where "today" comes from; the local date unless set.
    void setTodaySource(std::function<QDate()> today);

    // Picks `day` as a click on it does: selected and reported, and a
    // drop-down calendar closes.
    void pickDay(QDate day);

    QToolButton *todayButton() const { return todayButton_; }
    // The view of the days Qt builds the calendar around; none should a Qt
    // update have renamed it.
    QAbstractItemView *dayView() const { return view_; }

signals:
    void changed();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void selectSameDayOfShownMonth();
    void finishYearEditing();
    void selectToday();
    void connectNavigation();

    std::function<QDate()> today_;
    QToolButton *todayButton_ = nullptr;
    QAbstractItemView *view_ = nullptr;
    QSpinBox *yearEdit_ = nullptr;
    bool keyMoveInProgress_ = false;
};
