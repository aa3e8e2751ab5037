#include "ui/summary/summaryresults.h"

#include "ui/widgets/looks.h"

#include <QAbstractItemView>
#include <QFontMetrics>
#include <QFormLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QResizeEvent>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

constexpr int TermCategoriesShown = 6;

enum ScheduleColumn { NameColumn, WeeksColumn, DaysColumn, TimingColumn, ColumnCount };

QLabel *WrappedLabel(const char *name)
{
    auto *label = new QLabel;
    label->setObjectName(QLatin1String(name));
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    return label;
}

QLineEdit *ReadOnlyField(const char *name = "")
{
    auto *field = new QLineEdit;
    field->setObjectName(QLatin1String(name));
    field->setReadOnly(true);
    return field;
}

// The row's caption is also what a screen reader calls the field.
void Caption(QFormLayout *form, QWidget *field, const QString &label)
{
    if (auto *caption = qobject_cast<QLabel *>(form->labelForField(field)))
        caption->setText(label);
    field->setAccessibleName(label);
}

// A window's two days, a start's first or "—" for what has no day.
QString DaysText(const ReportScheduleRow &row)
{
    if (row.lastDayText == QStringLiteral("—"))
        return row.firstDayText;
    return row.firstDayText + QStringLiteral(" – ") + row.lastDayText;
}

} // namespace

SummaryResults::SummaryResults(QWidget *parent)
    : QWidget(parent)
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);

    dueDates_ = newSection("dueDateGroup");
    for (const char *id :
         {"dueByLastPeriod", "dueByUltrasound", "dueByTransfer", "dueByKnownDate", "chosenDueDate"})
        addField(dueDates_, id);
    datingReason_ = WrappedLabel("datingReason");
    dueDates_.form->addRow(datingReason_);
    scanFindings_ = WrappedLabel("scanFindings");
    dueDates_.form->addRow(scanFindings_);

    today_ = newSection("todayGroup");
    for (const char *id : {"ageToday", "trimester", "termStatus", "birthToday"})
        addField(today_, id);
    addWarning(today_, "datingHint");
    addWarning(today_, "suboptimalDating");
    addField(today_, "conceptionDate");

    termStarts_ = newSection("termStartGroup");
    for (int i = 0; i < TermCategoriesShown; ++i) {
        termStartFields_ << ReadOnlyField();
        termStarts_.form->addRow(new QLabel, termStartFields_.last());
    }

    scheduleGroup_ = new QGroupBox;
    scheduleGroup_->setObjectName(QStringLiteral("scheduleGroup"));
    auto *schedule = new QVBoxLayout(scheduleGroup_);
    scheduleTable_ = newScheduleTable();
    schedule->addWidget(scheduleTable_);

    for (QWidget *part :
         {static_cast<QWidget *>(dueDates_.group), static_cast<QWidget *>(today_.group),
          static_cast<QWidget *>(termStarts_.group), static_cast<QWidget *>(scheduleGroup_)})
        column->addWidget(part);
}

SummaryResults::Section SummaryResults::newSection(const char *name)
{
    auto *group = new QGroupBox;
    group->setObjectName(QLatin1String(name));
    return {group, new QFormLayout(group)};
}

void SummaryResults::addField(const Section &section, const char *id)
{
    QLineEdit *field = ReadOnlyField(id);
    // A caption of its own: the report writes its text.
    section.form->addRow(new QLabel, field);
    byId_.insert(QLatin1String(id), field);
}

void SummaryResults::addWarning(const Section &section, const char *id)
{
    QLabel *warning = WrappedLabel(id);
    section.form->addRow(warning);
    byId_.insert(QLatin1String(id), warning);
}

QTableWidget *SummaryResults::newScheduleTable()
{
    auto *table = new QTableWidget(0, ColumnCount);
    table->setObjectName(QStringLiteral("scheduleTable"));
    table->setAccessibleName(QStringLiteral("İzlem ve tarama takvimi"));
    const QStringList exported = ScheduleColumnTitles();
    table->setHorizontalHeaderLabels({exported[0], exported[1], ScheduleDaysTitle(), exported[4]});
    table->verticalHeader()->hide();
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setTabKeyNavigation(false);
    table->setWordWrap(true);
    table->setTextElideMode(Qt::ElideNone);
    table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Its names wrap anew whenever the window's width changes.
    table->installEventFilter(this);

    // The names take what the other columns leave. Those are as wide as their
    // usual text and wrap a longer one, so that a narrow window still has
    // room for the names: a window's two days go on two lines.
    QHeaderView *header = table->horizontalHeader();
    header->setSectionResizeMode(NameColumn, QHeaderView::Stretch);
    QFont bold = table->font();
    bold.setBold(true);
    const QFontMetrics metrics(bold);
    const int padding = 3 * metrics.averageCharWidth();
    const QString usual[] = {QString(), QStringLiteral("16+0'dan itibaren"),
                             QStringLiteral("30.12.2026 –"), QStringLiteral("yapılmadıysa")};
    for (int c : {WeeksColumn, DaysColumn, TimingColumn}) {
        header->setSectionResizeMode(c, QHeaderView::Fixed);
        header->resizeSection(c, metrics.horizontalAdvance(usual[c]) + padding);
    }
    return table;
}

QWidget *SummaryResults::lastTabStop() const
{
    return scheduleTable_;
}

void SummaryResults::show(const SummaryReport &report)
{
    showSection(dueDates_, report.dueDates);
    datingReason_->setText(report.dueDateReason);
    QStringList findings;
    for (const ReportLine &line : report.scanFindings.lines)
        findings << line.label + QStringLiteral(": ") + line.value;
    scanFindings_->setText(findings.join(QLatin1Char('\n')));
    dueDates_.form->setRowVisible(scanFindings_, !findings.isEmpty());
    showSection(today_, report.today);
    termStarts_.group->setTitle(report.termStartsTitle);
    for (qsizetype i = 0; i < termStartFields_.size() && i < report.termStarts.size(); ++i) {
        Caption(termStarts_.form, termStartFields_[i], report.termStarts[i].label);
        termStartFields_[i]->setText(report.termStarts[i].text);
    }
    scheduleGroup_->setTitle(report.scheduleTitle);
    fillSchedule(report.schedule);
}

// Each line goes to the field of its id; a field whose line the report
// leaves out is hidden with its caption.
void SummaryResults::showSection(const Section &section, const ReportSection &lines)
{
    section.group->setTitle(lines.title);
    QList<QWidget *> shown;
    for (const ReportLine &line : lines.lines) {
        QWidget *field = byId_.value(QLatin1String(line.id));
        if (!field)
            continue;
        if (auto *edit = qobject_cast<QLineEdit *>(field)) {
            Caption(section.form, edit, line.label);
            edit->setText(line.value);
        } else {
            static_cast<QLabel *>(field)->setText(line.value);
        }
        shown << field;
    }
    for (QWidget *field : std::as_const(byId_))
        if (section.group->isAncestorOf(field))
            section.form->setRowVisible(field, shown.contains(field));
}

void SummaryResults::clear()
{
    for (QWidget *field : std::as_const(byId_)) {
        if (auto *edit = qobject_cast<QLineEdit *>(field))
            edit->clear();
        else
            field->hide();
    }
    for (QLineEdit *field : std::as_const(termStartFields_))
        field->clear();
    datingReason_->clear();
    scanFindings_->clear();
    today_.form->setRowVisible(byId_.value(QStringLiteral("birthToday")), false);
    scheduleTable_->setRowCount(0);
}

void SummaryResults::fillSchedule(const QList<ReportScheduleRow> &rows)
{
    scheduleTable_->setRowCount(static_cast<int>(rows.size()));
    for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
        const ReportScheduleRow &row = rows[r];
        const QString cells[ColumnCount] = {row.name, row.weeks, DaysText(row), row.timingText};
        for (int c = 0; c < ColumnCount; ++c) {
            auto *cell = new QTableWidgetItem(cells[c]);
            // Past rows fade as the desktop fades what is disabled; the
            // current ones, and a first visit still due, stand out.
            if (row.timing == nuvelta::dating::Timing::Past)
                cell->setForeground(palette().color(QPalette::Disabled, QPalette::Text));
            if (row.timing == nuvelta::dating::Timing::Now ||
                row.timing == nuvelta::dating::Timing::Overdue) {
                cell->setForeground(Look::CurrentText);
                cell->setBackground(Look::CurrentBackground);
                QFont bold = cell->font();
                bold.setBold(true);
                cell->setFont(bold);
            }
            scheduleTable_->setItem(r, c, cell);
        }
    }
    fitScheduleHeight();
}

bool SummaryResults::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == scheduleTable_ && event->type() == QEvent::Resize &&
        static_cast<QResizeEvent *>(event)->oldSize().width() != scheduleTable_->width())
        fitScheduleHeight();
    return QWidget::eventFilter(watched, event);
}

// The whole table shows, every name whole on as many lines as it needs: the
// window scrolls, not the table.
void SummaryResults::fitScheduleHeight()
{
    scheduleTable_->resizeRowsToContents();
    int height = scheduleTable_->horizontalHeader()->height() + 2 * scheduleTable_->frameWidth();
    for (int r = 0; r < scheduleTable_->rowCount(); ++r)
        height += scheduleTable_->rowHeight(r);
    scheduleTable_->setFixedHeight(height);
}
