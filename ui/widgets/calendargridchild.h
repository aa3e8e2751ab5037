#pragma once

#include <QAccessible>
#include <QDate>
#include <QPointer>

class CalendarDaysAccessible;
class QTableView;
class TCalendar;

// One child of a calendar's table of days (CalendarDaysAccessible), by its
// place in Qt's grid: row 0 holds the corner and the column headers, column 0
// the corner and the row headers; the cells of the table's own row r and
// column c are at (r + 1, c + 1).
class CalendarGridChild : public QAccessibleInterface,
                          public QAccessibleTableCellInterface,
                          public QAccessibleActionInterface {
public:
    CalendarGridChild(const CalendarDaysAccessible *table, int gridRow, int gridColumn);

    int gridRow() const { return gridRow_; }
    int gridColumn() const { return gridColumn_; }

    bool isValid() const override;
    QObject *object() const override { return nullptr; }
    QWindow *window() const override;
    QAccessibleInterface *parent() const override;
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    void setText(QAccessible::Text, const QString &) override {}

    QAccessible::Role role() const override;
    QString text(QAccessible::Text kind) const override;
    QRect rect() const override;
    QAccessible::State state() const override;
    void *interface_cast(QAccessible::InterfaceType type) override;

    // A day that may be picked is picked as a click picks it.
    QStringList actionNames() const override;
    void doAction(const QString &action) override;
    QStringList keyBindingsForAction(const QString &) const override { return {}; }

    bool isSelected() const override;
    QList<QAccessibleInterface *> columnHeaderCells() const override;
    QList<QAccessibleInterface *> rowHeaderCells() const override;
    int columnIndex() const override { return gridColumn_ - 1; }
    int rowIndex() const override { return gridRow_ - 1; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface *table() const override { return parent(); }

private:
    bool isCorner() const { return gridRow_ == 0 && gridColumn_ == 0; }
    bool isCell() const { return gridRow_ > 0 && gridColumn_ > 0; }

    QDate day() const;
    TCalendar *picker() const;
    QDate pickableDay() const;
    // "15 Aralık 2026 Salı", in the calendar's language.
    QString dayDescription() const;
    QModelIndex index() const;
    QList<QAccessibleInterface *> headerCell(int gridRow, int gridColumn) const;

    // The table owns its children and outlives them.
    const CalendarDaysAccessible *table_;
    QPointer<QTableView> days_;
    int gridRow_;
    int gridColumn_;
};
