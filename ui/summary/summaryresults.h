#pragma once

#include "ui/summary/summaryreport.h"

#include <QHash>
#include <QList>
#include <QWidget>

class QFormLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class FindingLines;
class GrowthChartsView;
class ScheduleTable;
class QTableWidgetItem;
class VisitsTablesView;

// What the dating summary says, laid out from its report: the due dates and
// the reason, today, the days from which a birth falls in each category and
// the schedule, then the growth charts. Every caption and value comes from the report; this only
// places them.
class SummaryResults : public QWidget {
    Q_OBJECT

public:
    explicit SummaryResults(QWidget *parent = nullptr);

    void show(const SummaryReport &report);
    // The last of its parts that Tab stops at: the schedule.
    QWidget *lastTabStop() const;
    // No result of earlier inputs stays beside a message about the new ones.
    void clear();

private:
    struct Section {
        QGroupBox *group;
        QFormLayout *form;
    };
    Section newSection(const char *name);
    void addField(const Section &section, const char *id);
    // A wrapped line whose value says it all: a warning or a note.
    void addLine(const Section &section, const char *id);
    void showSection(const Section &section, const ReportSection &lines);
    ScheduleTable *newScheduleTable();
    void fillSchedule(const QList<ReportScheduleRow> &rows);
    void showTiming(QTableWidgetItem *cell, nuvelta::dating::Timing timing) const;
    void fitScheduleHeight();
    // A label for each line, a caption above each visit's; labels kept from
    // the last time are reused.
    void showGrowth(const ReportSection &growth);
    void showAntenatal(const ReportSection &antenatal);
    QLabel *growthLabel(int index);

    Section dueDates_;
    QLabel *leftOut_; // the refused fields the dating left out, a line each
    QLabel *datingReason_;
    QLabel *scanFindings_;            // twins and later scans, a line each
    FindingLines *antenatalFindings_; // each antenatal visit's readings
    VisitsTablesView *visits_;
    QGroupBox *growthGroup_;
    QList<QLabel *> growthLabels_; // in the group's order; those past the lines hidden
    Section today_;
    Section termStarts_;
    QGroupBox *scheduleGroup_;
    ScheduleTable *scheduleTable_;
    GrowthChartsView *growthCharts_;
    QHash<QString, QWidget *> byId_;     // the field or warning of each report line
    QList<QLineEdit *> termStartFields_; // in the report's order
    QList<ReportScheduleRow> shownSchedule_;
};
