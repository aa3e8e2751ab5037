#include "summaryvisitsfixture.h"

#include <QComboBox>
#include <QFile>
#include <QTableWidget>
#include <libical/ical.h>

// The Ministry's visit rows of the schedule once the midwife's visits are
// typed: a visit made in its window says so with its day, in the window's
// table, the copy and the calendar file, whose event keeps its UID.
namespace {

struct VisitEvent {
    QString uid;
    QDate start;
    QString summary;
};

class SummaryVisitsDone : public SummaryVisits {
protected:
    QString timingOf(int row) const
    {
        return in<QTableWidget>(QStringLiteral("scheduleTable"))->item(row, 3)->text();
    }

    // The calendar file's event named after the visit, read back by libical.
    VisitEvent savedEvent(const QString &visitName)
    {
        QFile file(saveAs("calendarButton", QStringLiteral("takvim.ics")));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray text = file.readAll();
        icalcomponent *calendar = icalparser_parse_string(text.constData());
        VisitEvent found;
        for (icalcomponent *event =
                 icalcomponent_get_first_component(calendar, ICAL_VEVENT_COMPONENT);
             event; event = icalcomponent_get_next_component(calendar, ICAL_VEVENT_COMPONENT)) {
            const QString summary = QString::fromUtf8(icalcomponent_get_summary(event));
            if (!summary.startsWith(visitName))
                continue;
            const icaltimetype start = icalcomponent_get_dtstart(event);
            found = {QString::fromUtf8(icalcomponent_get_uid(event)),
                     QDate(start.year, start.month, start.day), summary};
        }
        icalcomponent_free(calendar);
        return found;
    }
};

// Today is 23+0: a visit at 10+0 makes the first, one at 20+0 the second
// (18+0–24+6); the third and fourth are still ahead.
TEST_F(SummaryVisitsDone, a_visit_in_its_window_shows_its_row_done_on_its_day_everywhere)
{
    const VisitEvent before = savedEvent(QStringLiteral("1. izlem"));
    EXPECT_EQ(before.summary, QStringLiteral("1. izlem"));
    EXPECT_EQ(timingOf(0), QStringLiteral("yapılmadıysa gecikmiş"));

    visitOn(1, 70);
    click("addVisitButton");
    visitOn(2, 140);
    const QString first = QStringLiteral("yapıldı (") + Short(LastPeriod.addDays(70)) + ')';
    const QString second = QStringLiteral("yapıldı (") + Short(LastPeriod.addDays(140)) + ')';
    EXPECT_EQ(timingOf(0), first);
    EXPECT_EQ(timingOf(1), second);
    EXPECT_EQ(timingOf(2), QStringLiteral("ileride"));
    EXPECT_EQ(timingOf(3), QStringLiteral("ileride"));

    const QString copied = copiedText();
    EXPECT_TRUE(copied.contains(first)) << copied.toStdString();
    EXPECT_TRUE(copied.contains(second));
    EXPECT_FALSE(copied.contains(QStringLiteral("yapılmadıysa gecikmiş")));

    const VisitEvent after = savedEvent(QStringLiteral("1. izlem"));
    EXPECT_EQ(after.uid, before.uid);
    EXPECT_EQ(after.start, LastPeriod.addDays(70));
    EXPECT_EQ(after.summary, QStringLiteral("1. izlem — ") + first);
}

// A visit dated after today has not taken place, and one at 12+0 before
// the second's window (18+0) makes only the first.
TEST_F(SummaryVisitsDone, a_visit_still_to_come_or_outside_a_window_leaves_the_row_due)
{
    visitOn(1, 170);
    EXPECT_EQ(timingOf(0), QStringLiteral("yapılmadıysa gecikmiş"));
    visitOn(1, 84);
    click("addVisitButton");
    visitOn(2, 119);
    EXPECT_EQ(timingOf(0), QStringLiteral("yapıldı (") + Short(LastPeriod.addDays(84)) + ')');
    EXPECT_EQ(timingOf(1), QStringLiteral("şimdi"));
}

// Anti-D is for an Rh(D)-negative woman: her Rh chosen as positive takes its
// row out of the schedule, and choosing negative brings it back.
TEST_F(SummaryVisitsDone, an_rh_chosen_positive_takes_the_anti_d_row_out_of_the_schedule)
{
    const auto antiDRows = [this] {
        const auto *table = in<QTableWidget>(QStringLiteral("scheduleTable"));
        int rows = 0;
        for (int row = 0; row < table->rowCount(); ++row)
            rows += table->item(row, 0)->text().startsWith(QStringLiteral("Anti-D"));
        return rows;
    };
    EXPECT_EQ(antiDRows(), 1);
    EXPECT_TRUE(copiedText().contains(QStringLiteral("Anti-D")));
    choose(in<QComboBox>(QStringLiteral("rhFactor")), QStringLiteral("+"));
    EXPECT_EQ(antiDRows(), 0);
    EXPECT_FALSE(copiedText().contains(QStringLiteral("Anti-D")));
    choose(in<QComboBox>(QStringLiteral("rhFactor")), QStringLiteral("−"));
    EXPECT_EQ(antiDRows(), 1);
}

} // namespace
