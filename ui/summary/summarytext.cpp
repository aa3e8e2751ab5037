#include "ui/summary/summarytext.h"

#include <QStringList>
#include <algorithm>

namespace {

constexpr int ColumnGap = 2;
const QString Indent = QStringLiteral("  ");

// Rows of cells padded to the widest cell of each column; the last column is
// not padded, so no line ends in spaces.
QStringList AlignedRows(const QList<QStringList> &rows)
{
    QList<qsizetype> widths;
    for (const QStringList &row : rows)
        for (qsizetype c = 0; c < row.size(); ++c) {
            if (widths.size() <= c)
                widths.append(0);
            widths[c] = std::max(widths[c], row[c].size());
        }
    QStringList lines;
    for (const QStringList &row : rows) {
        QString line = Indent;
        for (qsizetype c = 0; c < row.size(); ++c)
            line += c + 1 < row.size() ? row[c].leftJustified(widths[c] + ColumnGap) : row[c];
        lines.append(line);
    }
    return lines;
}

QStringList Section(const QString &title, const QList<QStringList> &rows)
{
    return QStringList{QString(), title} + AlignedRows(rows);
}

} // namespace

QString SummaryPlainText(const SummaryReport &report)
{
    QStringList lines{report.title, MadeByLine(report), QString(),
                      report.dueDate.label + QStringLiteral(": ") + report.dueDate.text,
                      Indent + report.dueDateReason};
    if (const QString name = PatientNameLine(report); !name.isEmpty())
        lines.prepend(name);
    for (const ReportSection &section : LabelledSections(report)) {
        QList<QStringList> rows;
        for (const ReportLine &line : section.lines)
            rows.append({line.label, line.value});
        lines += Section(section.title, rows);
    }
    QList<QStringList> schedule{ScheduleColumnTitles()};
    for (const ReportScheduleRow &row : report.schedule)
        schedule.append({row.name, row.weeks, row.firstDayText, row.lastDayText, row.timingText});
    lines += Section(report.scheduleTitle, schedule);
    lines += {QString(), report.sources, report.disclaimer};
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}
