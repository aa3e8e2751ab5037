#include "calc/obstetrics/milestones.h"
#include "calendarclicks.h"
#include "ui/widgets/tcalendar.h"
#include "ui/widgets/tdateedit.h"
#include "windowfixture.h"

#include <QApplication>
#include <QWheelEvent>

namespace {

using nuvelta::DateTimeValue;

// The last-period tab, with the clock at 2021-11-04 14:35 unless a test
// builds the window at another moment.
class LastPeriodTab : public WindowTest {
protected:
    void pick(QDate date)
    {
        auto *edit = find<TDateEdit>("DateEdit4");
        QTest::mouseClick(edit->dropDownButton(), Qt::LeftButton);
        TCalendar *calendar = edit->popupCalendar();
        calendar->setCurrentPage(date.year(), date.month());
        ClickCalendarDay(calendar, date);
    }

    QStringList milestones() const
    {
        QStringList result;
        for (const char *field :
             {"Edit8", "Edit9", "Edit10", "Edit11", "Edit12", "Edit13", "Edit14"})
            result << text(field);
        return result;
    }
};

TEST_F(LastPeriodTab, a_past_date_gives_the_age_today_and_seven_milestone_dates)
{
    pick(QDate(2021, 6, 6)); // 151 days before 2021-11-04
    EXPECT_EQ(text("Edit7"), QStringLiteral("21  Hafta  4  gün"));
    const QStringList expected{QStringLiteral("13.03.2022"), QStringLiteral("29.08.2021"),
                               QStringLiteral("21.11.2021"), QStringLiteral("16.01.2022"),
                               QStringLiteral("20.02.2022"), QStringLiteral("13.03.2022"),
                               QStringLiteral("20.03.2022")};
    EXPECT_EQ(milestones(), expected);
}

TEST_F(LastPeriodTab, today_gives_zero_weeks_and_a_delivery_date_280_days_ahead)
{
    pick(QDate(2021, 11, 5));
    pick(QDate(2021, 11, 4));
    EXPECT_EQ(text("Edit7"), QStringLiteral("0  Hafta  0  gün"));
    EXPECT_EQ(text("Edit8"), QStringLiteral("11.08.2022"));
}

TEST_F(LastPeriodTab, a_future_date_counts_only_full_days_from_now)
{
    pick(QDate(2021, 11, 5)); // tomorrow: less than 24 hours away
    EXPECT_EQ(text("Edit7"), QStringLiteral("0  Hafta  0  gün"));
    pick(QDate(2021, 11, 20)); // 16 calendar days, 15 full days from 14:35
    EXPECT_EQ(text("Edit7"), QStringLiteral("2  Hafta  1  gün"));
    EXPECT_EQ(text("Edit9"), QStringLiteral("12.02.2022")) << "milestones count forward from it";
}

TEST_F(LastPeriodTab, leap_days_count_as_ordinary_days)
{
    pick(QDate(2023, 5, 26));
    EXPECT_EQ(text("Edit8"), QStringLiteral("1.03.2024"));
    EXPECT_EQ(text("Edit8"), text("Edit13"));
}

TEST_F(LastPeriodTab, the_age_moves_to_a_new_week_exactly_at_midnight)
{
    build(44504.0 - 1.0 / 86'400'000); // 2021-11-03 23:59:59.999
    pick(QDate(2021, 10, 28));
    EXPECT_EQ(text("Edit7"), QStringLiteral("0  Hafta  6  gün"));
    env.clock->set(44504.0);
    pick(QDate(2021, 10, 27));
    pick(QDate(2021, 10, 28));
    EXPECT_EQ(text("Edit7"), QStringLiteral("1  Hafta  0  gün"));
}

TEST_F(LastPeriodTab, typing_a_year_recomputes_at_every_digit)
{
    auto *edit = find<TDateEdit>("DateEdit4");
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_End);
    QTest::keyClicks(edit, QStringLiteral("20"));
    EXPECT_EQ(text("Edit8"), QStringLiteral("11.08.0021")) << "year 20 plus 280 days";
    QTest::keyClicks(edit, QStringLiteral("21"));
    EXPECT_EQ(text("Edit7"), QStringLiteral("0  Hafta  0  gün"));
    EXPECT_EQ(text("Edit8"), QStringLiteral("11.08.2022"));
}

TEST_F(LastPeriodTab, picking_the_date_already_shown_runs_no_calculation)
{
    pick(QDate(2021, 11, 4));
    EXPECT_EQ(text("Edit7"), QString());
    EXPECT_EQ(text("Edit8"), QString());
}

TEST_F(LastPeriodTab, the_last_day_a_date_edit_holds_writes_milestones_past_year_9999)
{
    auto *edit = find<TDateEdit>("DateEdit4");
    edit->setDateTime(QDate(9999, 12, 30), 0);
    QTest::keyClick(edit, Qt::Key_Home);
    QTest::keyClick(edit, Qt::Key_Up);
    EXPECT_EQ(text("Edit14"), QStringLiteral("13.10.10000"));
    EXPECT_TRUE(env.boxes->errors.isEmpty());
}

TEST_F(LastPeriodTab, each_milestone_row_is_its_weeks_after_the_last_period)
{
    // The delivery date at 40 weeks, then 12, 24, 32, 37, 40 and 41 weeks.
    const std::pair<const char *, int> rows[] = {{"Edit8", 40},  {"Edit9", 12},  {"Edit10", 24},
                                                 {"Edit11", 32}, {"Edit12", 37}, {"Edit13", 40},
                                                 {"Edit14", 41}};
    const QLocale turkish(QLocale::Turkish, QLocale::Turkey);
    for (const QDate lastPeriod : {QDate(2023, 5, 26), QDate(2024, 2, 29), QDate(2021, 1, 1)}) {
        pick(lastPeriod);
        for (const auto &[editName, weeks] : rows) {
            const QDate expected = lastPeriod.addDays(7 * weeks);
            EXPECT_EQ(text(editName), turkish.toString(expected, QStringLiteral("d.MM.yyyy")))
                << editName << " from " << lastPeriod.toString(Qt::ISODate).toStdString();
        }
    }
}

// Scrolling the page past the date edit must not change the last period. Qt
// hands the focus to a widget under a turning wheel before the wheel itself
// when the widget takes the focus by the wheel; the date edit must not.
TEST_F(LastPeriodTab, the_wheel_changes_the_date_only_while_the_edit_has_the_focus)
{
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    auto *edit = find<TDateEdit>("DateEdit4");
    EXPECT_NE(edit->focusPolicy() & Qt::WheelFocus, Qt::WheelFocus);
    const auto turnWheel = [edit](int degrees) {
        const QPointF at = edit->rect().center();
        QWheelEvent wheel(at, edit->mapToGlobal(at), QPoint(), QPoint(0, degrees * 8), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(edit, &wheel);
    };
    find("Edit7")->setFocus();
    turnWheel(-15);
    EXPECT_EQ(edit->date(), QDate(2021, 11, 4));
    EXPECT_EQ(text("Edit7"), QString());
    edit->setFocus();
    turnWheel(15);
    EXPECT_EQ(edit->date(), QDate(2021, 12, 4))
        << "the part under the pointer, the month, steps up";
    EXPECT_EQ(text("Edit7"), QStringLiteral("4  Hafta  1  gün"));
}

} // namespace
