#pragma once

#include <QAbstractItemView>
#include <QCalendarWidget>
#include <QDate>
#include <QTest>
#include <QToolButton>

// Finding and clicking things inside a QCalendarWidget the way a user would.

inline QAbstractItemView *CalendarView(QCalendarWidget *calendar)
{
    return calendar->findChild<QAbstractItemView *>(QStringLiteral("qt_calendar_calendarview"));
}

inline QToolButton *CalendarButton(QCalendarWidget *calendar, const char *name)
{
    return calendar->findChild<QToolButton *>(QLatin1String(name));
}

// The cell of `date`, which must lie in the month shown: a day number that
// appears twice belongs to the shown month in the first occurrence when it is
// small and in the last when it is large.
inline QRect CalendarCell(QCalendarWidget *calendar, QDate date)
{
    QAbstractItemView *view = CalendarView(calendar);
    const QAbstractItemModel *model = view->model();
    const int firstColumn =
        calendar->verticalHeaderFormat() == QCalendarWidget::NoVerticalHeader ? 0 : 1;
    const int firstRow =
        calendar->horizontalHeaderFormat() == QCalendarWidget::NoHorizontalHeader ? 0 : 1;
    QModelIndex found;
    for (int row = firstRow; row < model->rowCount(); ++row)
        for (int column = firstColumn; column < model->columnCount(); ++column) {
            const QModelIndex index = model->index(row, column);
            if (model->data(index).toInt() != date.day())
                continue;
            if (!found.isValid() || date.day() >= 15)
                found = index;
        }
    return view->visualRect(found);
}

inline void ClickCalendarDay(QCalendarWidget *calendar, QDate date)
{
    QTest::mouseClick(CalendarView(calendar)->viewport(), Qt::LeftButton, {},
                      CalendarCell(calendar, date).center());
}
