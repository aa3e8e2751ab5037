#include "ui/widgets/calendardaysaccessible.h"

#include "ui/widgets/calendargridchild.h"
#include "ui/widgets/qtinternal.h"

#include <QCalendarWidget>
#include <QItemSelectionModel>
#include <QTableView>

namespace {

QAccessibleInterface *DescribeCalendarDays(const QString &, QObject *object)
{
    auto *days = qobject_cast<QTableView *>(object);
    if (!days || days->objectName() != QLatin1String(QtInternalName::CalendarView))
        return nullptr;
    auto *calendar = qobject_cast<QCalendarWidget *>(days->parentWidget());
    return calendar ? new CalendarDaysAccessible(days, calendar) : nullptr;
}

} // namespace

CalendarDaysAccessible::CalendarDaysAccessible(QTableView *days, QCalendarWidget *calendar)
    : QAccessibleWidget(days, QAccessible::Table)
    , calendar_(calendar)
{
}

CalendarDaysAccessible::~CalendarDaysAccessible()
{
    for (QAccessible::Id id : std::as_const(children_))
        QAccessible::deleteAccessibleInterface(id);
}

void CalendarDaysAccessible::Install()
{
    QAccessible::installFactory(DescribeCalendarDays); // a second call adds nothing
}

QTableView *CalendarDaysAccessible::days() const
{
    return static_cast<QTableView *>(widget());
}

QString CalendarDaysAccessible::columnHeading(int column) const
{
    const bool weekColumn = calendar_->verticalHeaderFormat() != QCalendarWidget::NoVerticalHeader;
    if (weekColumn && column == 0)
        return tr("Hafta");
    const int fromFirstDay = column - (weekColumn ? 1 : 0);
    const int dayOfWeek = (calendar_->firstDayOfWeek() - 1 + fromFirstDay) % 7 + 1;
    return calendar_->locale().dayName(dayOfWeek, QLocale::LongFormat);
}

QString CalendarDaysAccessible::rowHeading(int row) const
{
    if (calendar_->verticalHeaderFormat() != QCalendarWidget::ISOWeekNumbers || !days()->model())
        return {};
    const QString week = days()->model()->index(row, 0).data().toString();
    return week.isEmpty() ? QString() : tr("%1. hafta").arg(week);
}

// The table shows six weeks, the shown month's days among the end of the
// month before and the start of the month after: its first week can hold
// the 1st and no day later than the 7th, its fourth can only hold the 15th
// to the 22nd, so a large number in the first and a small one from the
// fourth on belong to the months around.
QDate CalendarDaysAccessible::dayAt(int row, int column) const
{
    const int firstWeekRow =
        calendar_->horizontalHeaderFormat() == QCalendarWidget::NoHorizontalHeader ? 0 : 1;
    const int firstDayColumn =
        calendar_->verticalHeaderFormat() == QCalendarWidget::NoVerticalHeader ? 0 : 1;
    if (!days()->model() || row < firstWeekRow || column < firstDayColumn)
        return {};
    const int dayOfMonth = days()->model()->index(row, column).data().toInt();
    const int week = row - firstWeekRow;
    QDate month(calendar_->yearShown(), calendar_->monthShown(), 1);
    if (week == 0 && dayOfMonth > 7)
        month = month.addMonths(-1);
    else if (week >= 3 && dayOfMonth < 15)
        month = month.addMonths(1);
    return QDate(month.year(), month.month(), dayOfMonth);
}

int CalendarDaysAccessible::rowCount() const
{
    return days()->model() ? days()->model()->rowCount() : 0;
}

int CalendarDaysAccessible::columnCount() const
{
    return days()->model() ? days()->model()->columnCount() : 0;
}

int CalendarDaysAccessible::childIndexOf(int row, int column) const
{
    return (row + 1) * (columnCount() + 1) + column + 1;
}

int CalendarDaysAccessible::childCount() const
{
    return days()->model() ? (rowCount() + 1) * (columnCount() + 1) : 0;
}

QAccessibleInterface *CalendarDaysAccessible::child(int index) const
{
    if (index < 0 || index >= childCount())
        return nullptr;
    if (auto known = children_.constFind(index); known != children_.constEnd())
        return QAccessible::accessibleInterface(*known);
    const int width = columnCount() + 1;
    auto *made = new CalendarGridChild(this, index / width, index % width);
    children_.insert(index, QAccessible::registerAccessibleInterface(made));
    return made;
}

int CalendarDaysAccessible::indexOfChild(const QAccessibleInterface *child) const
{
    const auto *gridChild = dynamic_cast<const CalendarGridChild *>(child);
    if (!gridChild || gridChild->table() != this)
        return -1;
    return childIndexOf(gridChild->gridRow() - 1, gridChild->gridColumn() - 1);
}

QAccessibleInterface *CalendarDaysAccessible::childAt(int x, int y) const
{
    const QModelIndex index = days()->indexAt(days()->viewport()->mapFromGlobal(QPoint(x, y)));
    return index.isValid() ? cellAt(index.row(), index.column()) : nullptr;
}

QAccessibleInterface *CalendarDaysAccessible::focusChild() const
{
    const QModelIndex current = days()->currentIndex();
    if (days()->hasFocus() && current.isValid())
        return cellAt(current.row(), current.column());
    return QAccessibleWidget::focusChild();
}

void *CalendarDaysAccessible::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::TableInterface)
        return static_cast<QAccessibleTableInterface *>(this);
    return QAccessibleWidget::interface_cast(type);
}

QAccessibleInterface *CalendarDaysAccessible::cellAt(int row, int column) const
{
    if (row < 0 || row >= rowCount() || column < 0 || column >= columnCount())
        return nullptr;
    return child(childIndexOf(row, column));
}

int CalendarDaysAccessible::selectedCellCount() const
{
    return days()->selectionModel() ? days()->selectionModel()->selectedIndexes().size() : 0;
}

QList<QAccessibleInterface *> CalendarDaysAccessible::selectedCells() const
{
    QList<QAccessibleInterface *> cells;
    if (days()->selectionModel())
        for (const QModelIndex &index : days()->selectionModel()->selectedIndexes())
            cells << cellAt(index.row(), index.column());
    return cells;
}

// Every cell reads its day from the model when asked, so new data changes
// nothing here; a table of another shape is counted afresh.
void CalendarDaysAccessible::modelChange(QAccessibleTableModelChangeEvent *event)
{
    if (event->modelChangeType() == QAccessibleTableModelChangeEvent::DataChanged)
        return;
    for (QAccessible::Id id : std::as_const(children_))
        QAccessible::deleteAccessibleInterface(id);
    children_.clear();
}
