#include "ui/summary/scheduletable.h"

#include <QHeaderView>
#include <QResizeEvent>

namespace {

constexpr qsizetype MaxKeptHeights = 1024;

} // namespace

ScheduleTable::ScheduleTable(int columns, QWidget *parent)
    : QTableWidget(0, columns, parent)
{
}

void ScheduleTable::fitRow(int row)
{
    // As QTableView::sizeHintForRow() and resizeRowToContents() measure it.
    int height = 0;
    for (int column = 0; column < columnCount(); ++column)
        height = std::max(height, cellHeight(row, column));
    if (showGrid())
        ++height;
    verticalHeader()->resizeSection(row, std::max(height, verticalHeader()->sectionSizeHint(row)));
}

// A new width wraps every row anew. The base class lays the columns out for
// the new width; asking for a column's width applies that at once.
void ScheduleTable::resizeEvent(QResizeEvent *event)
{
    QTableWidget::resizeEvent(event);
    if (event->oldSize().width() != width()) {
        fitAllRows();
        emit rowsFitted();
    }
}

void ScheduleTable::fitAllRows()
{
    cellHeights_.clear();
    for (int row = 0; row < rowCount(); ++row)
        fitRow(row);
}

int ScheduleTable::cellHeight(int row, int column)
{
    const QTableWidgetItem *cell = item(row, column);
    if (!cell)
        return 0;
    // Digits are as wide as one another in the fonts desktops use for text
    // (tabular figures), so a day of another date wraps as this one does: the
    // height is kept for the text's shape, not its digits.
    QString shape = cell->text();
    for (QChar &character : shape)
        if (character.isDigit())
            character = u'0';
    const QString key = QString::number(column) + (cell->font().bold() ? u'b' : u'n') + shape;
    if (const auto known = cellHeights_.constFind(key); known != cellHeights_.cend())
        return *known;
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    if (wordWrap())
        option.features |= QStyleOptionViewItem::WrapText;
    // A height of 0 would tell the delegate the text does not wrap.
    option.rect =
        QRect(0, 0, columnWidth(column) - (showGrid() ? 1 : 0), std::max(rowHeight(row), 1));
    // Bounded whatever a long session shows.
    if (cellHeights_.size() >= MaxKeptHeights)
        cellHeights_.clear();
    const QModelIndex index = indexFromItem(cell);
    const int height = itemDelegateForIndex(index)->sizeHint(option, index).height();
    cellHeights_.insert(key, height);
    return height;
}
