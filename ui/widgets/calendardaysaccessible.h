#pragma once

#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QDate>
#include <QHash>

class QCalendarWidget;
class QTableView;

// What a screen reader is told about a month calendar's table of days.
//
// Qt describes the table the way it does any table view: a hidden header row
// and column whose cells it reads as "1", "2", … (its calendar keeps the day
// names in the table's first row instead). Here the column headers are the
// day names ("Pazartesi", …, and "Hafta" over the week numbers) and the row
// headers the weeks ("50. hafta"). The cells read as Qt reads them ("15"); a
// day's cell has its whole date as its description and, in a TCalendar, a
// press action that picks the day as a click does. The children keep Qt's
// order (the corner, the column headers, then each row's header and cells),
// which the view's own focus and selection events count on.
class CalendarDaysAccessible : public QAccessibleWidget, public QAccessibleTableInterface {
    Q_DECLARE_TR_FUNCTIONS(CalendarDaysAccessible)

public:
    CalendarDaysAccessible(QTableView *days, QCalendarWidget *calendar);
    ~CalendarDaysAccessible() override;

    // Makes the table of days of every month calendar built after the first
    // call described this way. Qt may ask for it while the calendar's base
    // class is still being built: only a QCalendarWidget is known then.
    static void Install();

    QTableView *days() const;
    QCalendarWidget *calendar() const { return calendar_; }

    // The name of the column header over a column of the table, and of the
    // row header beside a row.
    QString columnHeading(int column) const;
    QString rowHeading(int row) const;
    // The day shown in a cell of the table, or none for a day name or a week
    // number.
    QDate dayAt(int row, int column) const;

    // Children, counted as the view counts them in its events.
    int childCount() const override;
    QAccessibleInterface *child(int index) const override;
    int indexOfChild(const QAccessibleInterface *child) const override;
    QAccessibleInterface *childAt(int x, int y) const override;
    QAccessibleInterface *focusChild() const override;
    void *interface_cast(QAccessible::InterfaceType type) override;

    // The table.
    QAccessibleInterface *caption() const override { return nullptr; }
    QAccessibleInterface *summary() const override { return nullptr; }
    QAccessibleInterface *cellAt(int row, int column) const override;
    int selectedCellCount() const override;
    QList<QAccessibleInterface *> selectedCells() const override;
    QString columnDescription(int column) const override { return columnHeading(column); }
    QString rowDescription(int row) const override { return rowHeading(row); }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    int columnCount() const override;
    int rowCount() const override;
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    // A calendar picks one day: never a whole row or column.
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent *event) override;

private:
    int childIndexOf(int row, int column) const;

    QCalendarWidget *calendar_;
    mutable QHash<int, QAccessible::Id> children_;
};
