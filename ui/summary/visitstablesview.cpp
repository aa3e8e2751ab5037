#include "ui/summary/visitstablesview.h"

#include "ui/summary/fittedtable.h"

#include <QLabel>
#include <QVBoxLayout>

namespace {

// Up to this many letters a heading stands on one line, as wide as a value.
constexpr qsizetype OneLineHeading = 10;

// A longer heading of more than one word on two lines, broken at the space
// nearest its middle: a column is then about as wide as its values.
QString HeadingLines(const QString &heading)
{
    if (heading.size() <= OneLineHeading)
        return heading;
    const qsizetype middle = heading.size() / 2;
    const qsizetype before = heading.lastIndexOf(QLatin1Char(' '), middle);
    const qsizetype after = heading.indexOf(QLatin1Char(' '), middle);
    if (before < 0 && after < 0)
        return heading;
    const qsizetype at =
        before < 0 || (after >= 0 && after - middle < middle - before) ? after : before;
    return heading.left(at) + QLatin1Char('\n') + heading.mid(at + 1);
}

QString CellText(const ReportCell &cell)
{
    return cell.centile.isEmpty() ? cell.value : cell.value + QLatin1Char('\n') + cell.centile;
}

QLabel *WrappedLabel(const QString &name)
{
    auto *label = new QLabel;
    label->setObjectName(name);
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    return label;
}

} // namespace

VisitsTablesView::VisitsTablesView(QWidget *parent)
    : QGroupBox(parent)
{
    setObjectName(QStringLiteral("visitsGroup"));
    setTitle(VisitsTablesTitle({}));
    new QVBoxLayout(this);
    parts_ << newPart(AntenatalTableId) << newPart("biometryTable") << newPart("dopplerTable")
           << newPart("fluidTable");
    hide();
}

VisitsTablesView::Part VisitsTablesView::newPart(const char *id)
{
    const QString name = QLatin1String(id);
    QLabel *caption = WrappedLabel(name + QStringLiteral("Caption"));
    QFont bold = caption->font();
    bold.setBold(true);
    caption->setFont(bold);
    auto *table = new FittedTable;
    table->setObjectName(name);
    // Named before its first rows, as every control is: its title then
    // says which of the tables it is.
    table->setAccessibleName(VisitsTablesTitle({}));
    QLabel *foot = WrappedLabel(name + QStringLiteral("Foot"));
    for (QWidget *widget : {static_cast<QWidget *>(caption), static_cast<QWidget *>(table),
                            static_cast<QWidget *>(foot)}) {
        layout()->addWidget(widget);
        widget->hide();
    }
    return {caption, table, foot, std::nullopt, {}};
}

void VisitsTablesView::showTables(const QList<ReportTable> &tables)
{
    const QString heading = VisitsTablesTitle(tables);
    for (Part &part : parts_) {
        const ReportTable *shown = nullptr;
        for (const ReportTable &table : tables)
            if (part.table->objectName() == QLatin1String(table.id))
                shown = &table;
        if (shown && (part.shown != *shown || part.heading != heading))
            fill(part, *shown, heading);
        part.caption->setVisible(shown);
        part.table->setVisible(shown);
        part.foot->setVisible(shown && !shown->foot.isEmpty());
    }
    setTitle(heading);
    setVisible(!tables.isEmpty());
}

void VisitsTablesView::fill(Part &part, const ReportTable &table, const QString &heading)
{
    part.shown = table;
    part.heading = heading;
    part.caption->setText(table.title);
    part.table->setAccessibleName(heading + QStringLiteral(": ") + table.title);
    QStringList headings;
    for (const QString &column : table.columns)
        headings << HeadingLines(column);
    QList<QStringList> rows;
    for (const QList<ReportCell> &row : table.rows) {
        QStringList cells;
        for (const ReportCell &cell : row)
            cells << CellText(cell);
        rows << cells;
    }
    part.table->showCells(headings, rows);
    part.foot->setText(table.foot.join(QLatin1Char('\n')));
}
