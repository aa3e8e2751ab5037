#include "ui/summary/scheduletable.h"

#include <QHeaderView>
#include <QRegularExpression>
#include <QResizeEvent>
#include <QStyle>
#include <algorithm>

namespace {

constexpr qsizetype MaxKeptHeights = 1024;
// As wide as a name may ask on a roomy window, in average characters.
constexpr int ComfortableNameChars = 32;

QFont Bold(QFont font)
{
    font.setBold(true);
    return font;
}

} // namespace

ScheduleTable::ScheduleTable(int stretched, const QStringList &usualTexts, QWidget *parent)
    : QTableWidget(0, static_cast<int>(usualTexts.size()), parent)
    , stretched_(stretched)
    , usualTexts_(usualTexts)
{
    QHeaderView *header = horizontalHeader();
    for (int column = 0; column < columnCount(); ++column)
        header->setSectionResizeMode(column, column == stretched_ ? QHeaderView::Stretch
                                                                  : QHeaderView::Fixed);
    fitColumns();
}

// The table asks its column of the window for the room its words need: it
// never scrolls sideways, so what it is not given would be cut.
void ScheduleTable::fitColumns()
{
    if (placeColumns()) {
        // The names' column gave up what the others took.
        fitAllRows();
        emit rowsFitted();
    }
}

// Every column but the names' at least as wide as its usual text and its
// longest word; where the table is wide enough to leave the names their
// comfortable room besides, each as wide as its longest text on one line, so
// that a day stays beside "yapıldı" on a roomy window. Whether a column's
// width changed.
bool ScheduleTable::placeColumns()
{
    QList<int> widths;
    int total = 2 * frameWidth();
    int unwrapped = total;
    for (int column = 0; column < columnCount(); ++column) {
        const int width = column == stretched_ ? widestWord(column)
                                               : std::max(usualWidth(column), widestWord(column));
        widths << width;
        total += width;
        if (column != stretched_)
            unwrapped += std::max(width, widest(column, false));
    }
    setMinimumWidth(total);
    // On a window with room, the names on a line or two.
    const int names = widestWord(stretched_);
    const int comfortable = std::clamp(widest(stretched_, false), names,
                                       ComfortableNameChars * fontMetrics().averageCharWidth());
    if (const int asked = total - names + comfortable; asked != comfortableWidth_) {
        comfortableWidth_ = asked;
        updateGeometry();
    }
    const bool roomy = width() - unwrapped >= comfortable;
    QHeaderView *header = horizontalHeader();
    bool resized = false;
    for (int column = 0; column < columnCount(); ++column) {
        if (column == stretched_)
            continue;
        const int width = roomy ? std::max(widths[column], widest(column, false)) : widths[column];
        if (header->sectionSize(column) != width) {
            header->resizeSection(column, width);
            resized = true;
        }
    }
    return resized;
}

QSize ScheduleTable::sizeHint() const
{
    return {std::max(comfortableWidth_, minimumWidth()), QTableWidget::sizeHint().height()};
}

// The widest word of the column's cells, in bold as a current row shows it
// (so a row that becomes current wraps as it did), or its whole title, with
// the room a cell or a header section leaves beside its text.
int ScheduleTable::widestWord(int column) const
{
    return widest(column, true);
}

// The same for the widest word or, not `words`, the widest cell unwrapped.
int ScheduleTable::widest(int column, bool words) const
{
    static const QRegularExpression Spaces(QStringLiteral("\\s+"));
    const QFontMetrics bold(Bold(font()));
    int widest = 0;
    for (int row = 0; row < rowCount(); ++row)
        if (const QTableWidgetItem *cell = item(row, column))
            for (const QString &word :
                 words ? cell->text().split(Spaces, Qt::SkipEmptyParts) : QStringList{cell->text()})
                widest = std::max(widest, bold.horizontalAdvance(word));
    const int padding = this->padding();
    int title = 0;
    if (const QTableWidgetItem *cell = horizontalHeaderItem(column))
        title = horizontalHeader()->fontMetrics().horizontalAdvance(cell->text()) +
                2 * style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, horizontalHeader());
    return std::max(widest + padding, title + padding);
}

// What a cell leaves either side of its text, the grid's line and a little
// air.
int ScheduleTable::padding() const
{
    const int margin = style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1;
    return 2 * margin + 1 + QFontMetrics(Bold(font())).averageCharWidth();
}

int ScheduleTable::usualWidth(int column) const
{
    return QFontMetrics(Bold(font())).horizontalAdvance(usualTexts_[column]) + padding();
}

void ScheduleTable::changeEvent(QEvent *event)
{
    QTableWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
        cellHeights_.clear();
        fitColumns();
    }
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

// A new width may give the columns their texts unwrapped or take that back,
// and wraps every row anew. The base class lays the columns out for the new
// width; asking for a column's width applies that at once.
void ScheduleTable::resizeEvent(QResizeEvent *event)
{
    QTableWidget::resizeEvent(event);
    if (event->oldSize().width() != width()) {
        placeColumns();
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
