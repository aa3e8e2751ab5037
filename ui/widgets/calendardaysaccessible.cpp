#include "ui/widgets/calendardaysaccessible.h"

#include "ui/widgets/qtinternal.h"

#include <QCalendarWidget>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QTableView>

namespace {

// One child of the table, by its place in Qt's grid: row 0 holds the corner
// and the column headers, column 0 the corner and the row headers; the cells
// of the table's own row r and column c are at (r + 1, c + 1).
class GridChild : public QAccessibleInterface, public QAccessibleTableCellInterface {
public:
    GridChild(const CalendarDaysAccessible *table, int gridRow, int gridColumn)
        : table_(table)
        , days_(table->days())
        , gridRow_(gridRow)
        , gridColumn_(gridColumn)
    {
    }

    int gridRow() const { return gridRow_; }
    int gridColumn() const { return gridColumn_; }

    bool isValid() const override { return !days_.isNull() && table_->isValid(); }
    QObject *object() const override { return nullptr; }
    QWindow *window() const override { return table_->window(); }
    QAccessibleInterface *parent() const override
    {
        return const_cast<CalendarDaysAccessible *>(table_);
    }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    void setText(QAccessible::Text, const QString &) override {}

    QAccessible::Role role() const override
    {
        if (isCorner())
            return QAccessible::Pane;
        if (gridRow_ == 0)
            return QAccessible::ColumnHeader;
        if (gridColumn_ == 0)
            return QAccessible::RowHeader;
        return QAccessible::Cell;
    }

    QString text(QAccessible::Text kind) const override
    {
        if (!isValid() || isCorner())
            return {};
        if (kind != QAccessible::Name)
            return kind == QAccessible::Description && isCell()
                       ? index().data(Qt::AccessibleDescriptionRole).toString()
                       : QString();
        if (gridRow_ == 0)
            return table_->columnHeading(gridColumn_ - 1);
        if (gridColumn_ == 0)
            return table_->rowHeading(gridRow_ - 1);
        const QString spoken = index().data(Qt::AccessibleTextRole).toString();
        return spoken.isEmpty() ? index().data(Qt::DisplayRole).toString() : spoken;
    }

    QRect rect() const override
    {
        if (!isValid() || !days_->isVisible())
            return {};
        if (isCell()) {
            const QRect area = days_->visualRect(index());
            return area.translated(days_->viewport()->mapToGlobal(QPoint(0, 0)));
        }
        const QHeaderView *header = headerOfThis();
        if (!header || !header->isVisible())
            return {};
        const int section = header == days_->horizontalHeader() ? gridColumn_ - 1 : gridRow_ - 1;
        const int start = header->sectionViewportPosition(section);
        const QRect area = header->orientation() == Qt::Horizontal
                               ? QRect(start, 0, header->sectionSize(section), header->height())
                               : QRect(0, start, header->width(), header->sectionSize(section));
        return area.translated(header->viewport()->mapToGlobal(QPoint(0, 0)));
    }

    QAccessible::State state() const override
    {
        QAccessible::State state;
        if (!isValid())
            return state;
        if (!isCell()) {
            const QHeaderView *header = headerOfThis();
            state.invisible = !header || !header->isVisible();
            return state;
        }
        const QRect shown(days_->mapToGlobal(QPoint(0, 0)), days_->size());
        state.invisible = !shown.intersects(rect());
        state.selected = isSelected();
        state.focused = days_->currentIndex() == index();
        state.selectable = state.focusable = index().flags().testFlag(Qt::ItemIsSelectable);
        return state;
    }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TableCellInterface && isCell())
            return static_cast<QAccessibleTableCellInterface *>(this);
        return nullptr;
    }

    bool isSelected() const override
    {
        return isCell() && days_->selectionModel() && days_->selectionModel()->isSelected(index());
    }
    QList<QAccessibleInterface *> columnHeaderCells() const override
    {
        return headerCell(0, gridColumn_);
    }
    QList<QAccessibleInterface *> rowHeaderCells() const override
    {
        return headerCell(gridRow_, 0);
    }
    int columnIndex() const override { return gridColumn_ - 1; }
    int rowIndex() const override { return gridRow_ - 1; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface *table() const override { return parent(); }

private:
    bool isCorner() const { return gridRow_ == 0 && gridColumn_ == 0; }
    bool isCell() const { return gridRow_ > 0 && gridColumn_ > 0; }

    QModelIndex index() const
    {
        return days_->model() ? days_->model()->index(gridRow_ - 1, gridColumn_ - 1)
                              : QModelIndex();
    }

    const QHeaderView *headerOfThis() const
    {
        if (isCorner())
            return nullptr;
        return gridRow_ == 0 ? days_->horizontalHeader() : days_->verticalHeader();
    }

    QList<QAccessibleInterface *> headerCell(int gridRow, int gridColumn) const
    {
        QAccessibleInterface *header =
            table_->child(gridRow * (table_->columnCount() + 1) + gridColumn);
        return header ? QList<QAccessibleInterface *>{header} : QList<QAccessibleInterface *>{};
    }

    // The table owns its children and outlives them.
    const CalendarDaysAccessible *table_;
    QPointer<QTableView> days_;
    int gridRow_;
    int gridColumn_;
};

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
    auto *made = new GridChild(this, index / width, index % width);
    children_.insert(index, QAccessible::registerAccessibleInterface(made));
    return made;
}

int CalendarDaysAccessible::indexOfChild(const QAccessibleInterface *child) const
{
    const auto *gridChild = dynamic_cast<const GridChild *>(child);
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
