#include "ui/widgets/calendargridchild.h"

#include "ui/widgets/calendardaysaccessible.h"
#include "ui/widgets/tcalendar.h"

#include <QItemSelectionModel>
#include <QTableView>

CalendarGridChild::CalendarGridChild(const CalendarDaysAccessible *table, int gridRow,
                                     int gridColumn)
    : table_(table)
    , days_(table->days())
    , gridRow_(gridRow)
    , gridColumn_(gridColumn)
{
}

bool CalendarGridChild::isValid() const
{
    return !days_.isNull() && table_->isValid();
}

QWindow *CalendarGridChild::window() const
{
    return table_->window();
}

QAccessibleInterface *CalendarGridChild::parent() const
{
    return const_cast<CalendarDaysAccessible *>(table_);
}

QAccessible::Role CalendarGridChild::role() const
{
    if (isCorner())
        return QAccessible::Pane;
    if (gridRow_ == 0)
        return QAccessible::ColumnHeader;
    if (gridColumn_ == 0)
        return QAccessible::RowHeader;
    return QAccessible::Cell;
}

QString CalendarGridChild::text(QAccessible::Text kind) const
{
    if (!isValid() || isCorner())
        return {};
    if (kind == QAccessible::Description)
        return isCell() ? dayDescription() : QString();
    if (kind != QAccessible::Name)
        return {};
    if (gridRow_ == 0)
        return table_->columnHeading(gridColumn_ - 1);
    if (gridColumn_ == 0)
        return table_->rowHeading(gridRow_ - 1);
    const QString spoken = index().data(Qt::AccessibleTextRole).toString();
    return spoken.isEmpty() ? index().data(Qt::DisplayRole).toString() : spoken;
}

// A calendar never shows its view's header row and column: their cells are
// there only to be named, and take no room on screen.
QRect CalendarGridChild::rect() const
{
    if (!isValid() || !isCell() || !days_->isVisible())
        return {};
    const QRect area = days_->visualRect(index());
    return area.translated(days_->viewport()->mapToGlobal(QPoint(0, 0)));
}

QAccessible::State CalendarGridChild::state() const
{
    QAccessible::State state;
    if (!isValid())
        return state;
    if (!isCell()) {
        state.invisible = true;
        return state;
    }
    const QRect shown(days_->mapToGlobal(QPoint(0, 0)), days_->size());
    state.invisible = !shown.intersects(rect());
    state.selected = isSelected();
    state.focused = days_->currentIndex() == index();
    state.selectable = state.focusable = index().flags().testFlag(Qt::ItemIsSelectable);
    return state;
}

void *CalendarGridChild::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::TableCellInterface && isCell())
        return static_cast<QAccessibleTableCellInterface *>(this);
    if (type == QAccessible::ActionInterface && isCell())
        return static_cast<QAccessibleActionInterface *>(this);
    return nullptr;
}

QStringList CalendarGridChild::actionNames() const
{
    return pickableDay().isValid() && picker() ? QStringList{pressAction()} : QStringList{};
}

void CalendarGridChild::doAction(const QString &action)
{
    const QDate day = pickableDay();
    if (action == pressAction() && day.isValid() && picker())
        picker()->pickDay(day);
}

bool CalendarGridChild::isSelected() const
{
    return isCell() && days_->selectionModel() && days_->selectionModel()->isSelected(index());
}

QList<QAccessibleInterface *> CalendarGridChild::columnHeaderCells() const
{
    return headerCell(0, gridColumn_);
}

QList<QAccessibleInterface *> CalendarGridChild::rowHeaderCells() const
{
    return headerCell(gridRow_, 0);
}

QDate CalendarGridChild::day() const
{
    return isValid() && isCell() ? table_->dayAt(gridRow_ - 1, gridColumn_ - 1) : QDate();
}

TCalendar *CalendarGridChild::picker() const
{
    return qobject_cast<TCalendar *>(table_->calendar());
}

QDate CalendarGridChild::pickableDay() const
{
    const QDate shown = day();
    return shown.isValid() && index().flags().testFlag(Qt::ItemIsEnabled) ? shown : QDate();
}

QString CalendarGridChild::dayDescription() const
{
    const QDate shown = day();
    return shown.isValid()
               ? table_->calendar()->locale().toString(shown, QStringLiteral("d MMMM yyyy dddd"))
               : index().data(Qt::AccessibleDescriptionRole).toString();
}

QModelIndex CalendarGridChild::index() const
{
    return days_->model() ? days_->model()->index(gridRow_ - 1, gridColumn_ - 1) : QModelIndex();
}

QList<QAccessibleInterface *> CalendarGridChild::headerCell(int gridRow, int gridColumn) const
{
    QAccessibleInterface *header =
        table_->child(gridRow * (table_->columnCount() + 1) + gridColumn);
    return header ? QList<QAccessibleInterface *>{header} : QList<QAccessibleInterface *>{};
}
