#include "ui/summary/summaryresults.h"

#include "ui/summary/findinglines.h"
#include "ui/summary/growthchartview.h"
#include "ui/summary/scheduletable.h"
#include "ui/summary/visitstablesview.h"
#include "ui/widgets/formrows.h"
#include "ui/widgets/looks.h"

#include <QAbstractItemView>
#include <QFontMetrics>
#include <QFormLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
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
    if (auto *caption = qobject_cast<QLabel *>(FormRowLabel(form, field)))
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

bool SameRow(const ReportScheduleRow &a, const ReportScheduleRow &b)
{
    return a.name == b.name && a.weeks == b.weeks && a.firstDayText == b.firstDayText &&
           a.lastDayText == b.lastDayText && a.timing == b.timing && a.timingText == b.timingText;
}

} // namespace

SummaryResults::SummaryResults(QWidget *parent)
    : QWidget(parent)
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);

    dueDates_ = newSection("dueDateGroup");
    for (const char *id : {"dueByLastPeriod", "dueByUltrasound", "dueByTransfer", "dueByRetrieval",
                           "dueByKnownDate", "chosenDueDate"})
        addField(dueDates_, id);
    // The reason and the scans' findings share one row: a wrapped text in a
    // row of its own that is hidden last in a form makes Qt 6.4's form
    // layout write past the end of its rows when it measures their height.
    auto *explained = new QWidget;
    auto *lines = new QVBoxLayout(explained);
    lines->setContentsMargins(0, 0, 0, 0);
    leftOut_ = WrappedLabel("leftOutFields");
    // In the dating's amber: the dates above stand without these fields.
    leftOut_->setProperty("hint", true);
    leftOut_->hide();
    datingReason_ = WrappedLabel("datingReason");
    scanFindings_ = WrappedLabel("scanFindings");
    antenatalFindings_ =
        new FindingLines(QStringLiteral("antenatalFindings"), QStringLiteral("antenatalFinding"));
    lines->addWidget(leftOut_);
    lines->addWidget(datingReason_);
    lines->addWidget(scanFindings_);
    lines->addWidget(antenatalFindings_);
    dueDates_.form->addRow(explained);

    // Not a form: its lines come and go with the scans, and a form's hidden
    // rows are what Qt 6.4 mismeasures.
    visits_ = new VisitsTablesView;

    growthGroup_ = new QGroupBox;
    growthGroup_->setObjectName(QStringLiteral("growthGroup"));
    new QVBoxLayout(growthGroup_);
    growthGroup_->hide();

    today_ = newSection("todayGroup");
    for (const char *id : {"ageToday", "trimester", "termStatus"})
        addField(today_, id);
    addLine(today_, "twinDelivery");
    addField(today_, "birthToday");
    for (const char *id : {"chorionicityUnknown", "datingHint", "suboptimalDating"})
        addLine(today_, id);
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
    connect(scheduleTable_, &ScheduleTable::rowsFitted, this, &SummaryResults::fitScheduleHeight);
    schedule->addWidget(scheduleTable_);

    growthCharts_ = new GrowthChartsView;

    for (QWidget *part :
         {static_cast<QWidget *>(dueDates_.group), static_cast<QWidget *>(visits_),
          static_cast<QWidget *>(growthGroup_), static_cast<QWidget *>(today_.group),
          static_cast<QWidget *>(termStarts_.group), static_cast<QWidget *>(scheduleGroup_),
          static_cast<QWidget *>(growthCharts_)})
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

void SummaryResults::addLine(const Section &section, const char *id)
{
    QLabel *line = WrappedLabel(id);
    section.form->addRow(line);
    byId_.insert(QLatin1String(id), line);
}

ScheduleTable *SummaryResults::newScheduleTable()
{
    // The names take what the other columns leave. Those are as wide as their
    // usual text and wrap a longer one, so that a narrow window still has
    // room for the names beside the inputs: a window's two days go on two
    // lines, and so does a start's "16+0'dan itibaren".
    auto *table = new ScheduleTable(NameColumn, {QString(), QStringLiteral("18+0–22+6"),
                                                 QStringLiteral("30.12.2026 –"),
                                                 QStringLiteral("yapılmadıysa")});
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
    table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table->fitColumns();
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
    QStringList leftOut;
    for (const ReportLine &line : report.leftOut.lines)
        leftOut << line.label + QStringLiteral(": ") + line.value;
    leftOut_->setText(leftOut.join(QLatin1Char('\n')));
    leftOut_->setVisible(!leftOut.isEmpty());
    QStringList findings;
    for (const ReportLine &line : report.scanFindings.lines)
        findings << line.label + QStringLiteral(": ") + line.value;
    scanFindings_->setText(findings.join(QLatin1Char('\n')));
    scanFindings_->setVisible(!findings.isEmpty());
    visits_->showTables(report.visitsTables);
    showAntenatal(report.antenatal);
    showGrowth(report.growth);
    showSection(today_, report.today);
    termStarts_.group->setTitle(report.termStartsTitle);
    for (qsizetype i = 0; i < termStartFields_.size() && i < report.termStarts.size(); ++i) {
        Caption(termStarts_.form, termStartFields_[i], report.termStarts[i].label);
        termStartFields_[i]->setText(report.termStarts[i].text);
    }
    scheduleGroup_->setTitle(report.scheduleTitle);
    fillSchedule(report.schedule);
    growthCharts_->show(report.growthCharts);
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
            ShowFormRow(section.form, field, shown.contains(field));
}

QLabel *SummaryResults::growthLabel(int index)
{
    while (growthLabels_.size() <= index) {
        growthLabels_ << WrappedLabel("");
        growthGroup_->layout()->addWidget(growthLabels_.last());
    }
    return growthLabels_[index];
}

void SummaryResults::showGrowth(const ReportSection &growth)
{
    growthGroup_->setTitle(growth.title);
    int used = 0;
    QString caption;
    const auto show = [this, &used](const QString &text, const QString &name, bool caption,
                                    bool hint) {
        QLabel *label = growthLabel(used++);
        label->setObjectName(name);
        label->setText(text);
        if (label->font().bold() != caption) {
            QFont font = label->font();
            font.setBold(caption);
            label->setFont(font);
        }
        // The amber of the dating's hints; the style reads the property
        // only when the label is polished again.
        if (label->property("hint").toBool() != hint) {
            label->setProperty("hint", hint);
            label->style()->unpolish(label);
            label->style()->polish(label);
        }
        label->show();
    };
    for (const ReportLine &line : growth.lines) {
        if (line.label != caption) {
            caption = line.label;
            show(caption, QStringLiteral("growthCaption"), true, false);
        }
        show(line.value, line.name.isEmpty() ? QStringLiteral("growthLine") : line.name, false,
             line.warning);
    }
    for (int i = used; i < growthLabels_.size(); ++i)
        growthLabels_[i]->hide();
    growthGroup_->setVisible(used > 0);
}

void SummaryResults::clear()
{
    for (QWidget *field : std::as_const(byId_)) {
        if (auto *edit = qobject_cast<QLineEdit *>(field)) {
            edit->clear();
            continue;
        }
        for (const Section *section : {&dueDates_, &today_})
            if (section->group->isAncestorOf(field))
                ShowFormRow(section->form, field, false);
    }
    for (QLineEdit *field : std::as_const(termStartFields_))
        field->clear();
    leftOut_->clear();
    leftOut_->hide();
    datingReason_->clear();
    scanFindings_->clear();
    visits_->showTables({});
    showAntenatal({});
    showGrowth({});
    ShowFormRow(today_.form, byId_.value(QStringLiteral("birthToday")), false);
    scheduleTable_->setRowCount(0);
    shownSchedule_.clear();
    growthCharts_->show({});
}

// Only the rows that changed are written and measured again: typing in the
// inputs mostly leaves the schedule as it was, and measuring wrapped text is
// what a recompute would otherwise spend its time on.
void SummaryResults::fillSchedule(const QList<ReportScheduleRow> &rows)
{
    const int count = static_cast<int>(rows.size());
    if (scheduleTable_->rowCount() != count) {
        scheduleTable_->setRowCount(count);
        shownSchedule_.clear();
    }
    QList<int> changed;
    for (int r = 0; r < count; ++r) {
        const ReportScheduleRow &row = rows[r];
        if (r < shownSchedule_.size() && SameRow(shownSchedule_[r], row))
            continue;
        changed << r;
        const QString cells[ColumnCount] = {row.name, row.weeks, DaysText(row), row.timingText};
        for (int c = 0; c < ColumnCount; ++c) {
            QTableWidgetItem *cell = scheduleTable_->item(r, c);
            if (!cell) {
                cell = new QTableWidgetItem;
                scheduleTable_->setItem(r, c, cell);
            }
            cell->setText(cells[c]);
            showTiming(cell, row.timing);
        }
    }
    shownSchedule_ = rows;
    if (changed.isEmpty())
        return;
    scheduleTable_->fitColumns();
    for (int r : std::as_const(changed))
        scheduleTable_->fitRow(r);
    fitScheduleHeight();
}

// Past rows, and visits made, fade as the desktop fades what is disabled; the current ones, and
// a first visit still due, stand out.
void SummaryResults::showTiming(QTableWidgetItem *cell, nuvelta::dating::Timing timing) const
{
    using nuvelta::dating::Timing;
    const bool current = timing == Timing::Now || timing == Timing::Overdue;
    // A reused cell drops the colours of what it showed before.
    cell->setData(Qt::ForegroundRole, QVariant());
    cell->setData(Qt::BackgroundRole, QVariant());
    if (timing == Timing::Past || timing == Timing::Done)
        cell->setForeground(palette().color(QPalette::Disabled, QPalette::Text));
    if (current) {
        cell->setForeground(Look::CurrentText);
        cell->setBackground(Look::CurrentBackground);
    }
    QFont font = scheduleTable_->font();
    font.setBold(current);
    cell->setFont(font);
}

// The whole table shows, every name whole on as many lines as it needs: the
// window scrolls, not the table.
void SummaryResults::fitScheduleHeight()
{
    int height = scheduleTable_->horizontalHeader()->height() + 2 * scheduleTable_->frameWidth();
    for (int r = 0; r < scheduleTable_->rowCount(); ++r)
        height += scheduleTable_->rowHeight(r);
    scheduleTable_->setFixedHeight(height);
}

void SummaryResults::showAntenatal(const ReportSection &antenatal)
{
    QList<FindingLines::Line> lines;
    for (const ReportLine &line : antenatal.lines)
        lines.append({line.label + QStringLiteral(": ") + line.value, line.warning});
    antenatalFindings_->show(lines);
}
