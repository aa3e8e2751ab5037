#include "calendarclicks.h"
#include "ui/widgets/tcalendar.h"

#include <QAccessible>
#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

// What a screen reader hears of a month calendar's table of days: the day
// names over the columns, the weeks beside the rows, the days in the cells.

namespace {

// December 2026 begins on a Tuesday; its rows start on Mondays 30 November
// (ISO week 49) to 4 January 2027 (week 1).
const QDate Shown(2026, 12, 15);

std::unique_ptr<TCalendar> TurkishCalendar(Qt::DayOfWeek firstDay,
                                           QCalendarWidget::VerticalHeaderFormat weeks)
{
    auto calendar = std::make_unique<TCalendar>();
    calendar->setLocale(QLocale(QLocale::Turkish, QLocale::Turkey));
    calendar->setFirstDayOfWeek(firstDay);
    calendar->setVerticalHeaderFormat(weeks);
    calendar->setSelectedDate(Shown);
    calendar->show();
    return calendar;
}

QAccessibleInterface *DaysTable(TCalendar &calendar)
{
    return QAccessible::queryAccessibleInterface(CalendarView(&calendar));
}

QStringList ColumnHeaders(QAccessibleInterface *table)
{
    QStringList names;
    for (int column = 0; column < table->tableInterface()->columnCount(); ++column) {
        QAccessibleInterface *header = table->child(column + 1);
        EXPECT_EQ(header->role(), QAccessible::ColumnHeader) << column;
        EXPECT_EQ(table->tableInterface()->columnDescription(column),
                  header->text(QAccessible::Name));
        names << header->text(QAccessible::Name);
    }
    return names;
}

QString Name(QAccessibleInterface *interface)
{
    return interface ? interface->text(QAccessible::Name) : QStringLiteral("(none)");
}

TEST(CalendarHeaders, the_columns_are_headed_by_the_day_names_from_the_first_day_of_the_week)
{
    const QStringList mondayFirst = {"Pazartesi", "Salı",      "Çarşamba", "Perşembe",
                                     "Cuma",      "Cumartesi", "Pazar"};
    const QStringList sundayFirst = {"Pazar",    "Pazartesi", "Salı",     "Çarşamba",
                                     "Perşembe", "Cuma",      "Cumartesi"};
    const struct {
        Qt::DayOfWeek firstDay;
        QCalendarWidget::VerticalHeaderFormat weeks;
        QStringList headers;
    } cases[] = {
        {Qt::Monday, QCalendarWidget::ISOWeekNumbers, QStringList{"Hafta"} + mondayFirst},
        {Qt::Sunday, QCalendarWidget::ISOWeekNumbers, QStringList{"Hafta"} + sundayFirst},
        {Qt::Monday, QCalendarWidget::NoVerticalHeader, mondayFirst},
        {Qt::Sunday, QCalendarWidget::NoVerticalHeader, sundayFirst},
    };
    for (const auto &[firstDay, weeks, headers] : cases) {
        auto calendar = TurkishCalendar(firstDay, weeks);
        QAccessibleInterface *table = DaysTable(*calendar);
        ASSERT_NE(table->tableInterface(), nullptr);
        EXPECT_EQ(ColumnHeaders(table), headers) << firstDay << " " << weeks;
    }
}

TEST(CalendarHeaders, the_rows_are_headed_by_their_iso_weeks)
{
    auto calendar = TurkishCalendar(Qt::Monday, QCalendarWidget::ISOWeekNumbers);
    QAccessibleInterface *table = DaysTable(*calendar);
    const QStringList expected = {"",          "49. hafta", "50. hafta", "51. hafta",
                                  "52. hafta", "53. hafta", "1. hafta"};
    QStringList heard;
    const int width = table->tableInterface()->columnCount() + 1;
    for (int row = 0; row < table->tableInterface()->rowCount(); ++row) {
        QAccessibleInterface *header = table->child((row + 1) * width);
        EXPECT_EQ(header->role(), QAccessible::RowHeader) << row;
        heard << Name(header);
    }
    EXPECT_EQ(heard, expected);

    // Without week numbers the rows have nothing to be called by.
    calendar->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    EXPECT_EQ(table->tableInterface()->rowDescription(1), QString());
}

TEST(CalendarHeaders, a_day_is_read_with_its_day_name_and_week)
{
    auto calendar = TurkishCalendar(Qt::Monday, QCalendarWidget::ISOWeekNumbers);
    QAccessibleInterface *table = DaysTable(*calendar);
    // Tuesday 15 December: the week of 14 December, the column after Monday's.
    QAccessibleInterface *cell = table->tableInterface()->cellAt(3, 2);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->role(), QAccessible::Cell);
    EXPECT_EQ(Name(cell), "15");
    EXPECT_TRUE(cell->state().selected);
    QAccessibleTableCellInterface *place = cell->tableCellInterface();
    ASSERT_NE(place, nullptr);
    EXPECT_EQ(place->rowIndex(), 3);
    EXPECT_EQ(place->columnIndex(), 2);
    EXPECT_EQ(place->table(), table);
    ASSERT_EQ(place->columnHeaderCells().size(), 1);
    EXPECT_EQ(Name(place->columnHeaderCells().constFirst()), "Salı");
    ASSERT_EQ(place->rowHeaderCells().size(), 1);
    EXPECT_EQ(Name(place->rowHeaderCells().constFirst()), "51. hafta");
    EXPECT_EQ(table->tableInterface()->selectedCells(), QList<QAccessibleInterface *>{cell});

    // The reader finds the same cell by where it is shown.
    const QRect shown = cell->rect();
    EXPECT_EQ(table->childAt(shown.center().x(), shown.center().y()), cell);
}

TEST(CalendarHeaders, every_child_is_counted_where_the_table_lists_it)
{
    auto calendar = TurkishCalendar(Qt::Monday, QCalendarWidget::ISOWeekNumbers);
    QAccessibleInterface *table = DaysTable(*calendar);
    ASSERT_EQ(table->childCount(), (7 + 1) * (8 + 1));
    for (int index = 0; index < table->childCount(); ++index) {
        QAccessibleInterface *child = table->child(index);
        ASSERT_NE(child, nullptr) << index;
        EXPECT_EQ(table->indexOfChild(child), index);
        EXPECT_EQ(child->parent(), table);
        EXPECT_EQ(table->child(index), child) << "asked twice, the same child";
    }
    EXPECT_EQ(table->child(table->childCount()), nullptr);
}

// Each day's cell describes its whole date: the date a click on it picks,
// in months that begin on every weekday, from either first day of the week.
TEST(CalendarHeaders, a_days_description_is_the_date_a_click_on_it_picks)
{
    const QLocale turkish(QLocale::Turkish, QLocale::Turkey);
    for (const Qt::DayOfWeek firstDay : {Qt::Monday, Qt::Sunday}) {
        auto calendar = TurkishCalendar(firstDay, QCalendarWidget::ISOWeekNumbers);
        QAbstractItemView *view = CalendarView(calendar.get());
        QAccessibleTableInterface *table = DaysTable(*calendar)->tableInterface();
        // February 2026 begins on a Sunday, and the months after it on every
        // other weekday; February 2027 (a Monday) has only 28 days.
        for (const QDate month :
             {QDate(2026, 2, 1), QDate(2026, 3, 1), QDate(2026, 4, 1), QDate(2026, 5, 1),
              QDate(2026, 6, 1), QDate(2026, 7, 1), QDate(2026, 8, 1), QDate(2027, 2, 1)})
            for (int row = 1; row < table->rowCount(); ++row)
                for (int column = 1; column < table->columnCount(); ++column) {
                    calendar->setSelectedDate(month.addDays(14));
                    const QString description =
                        table->cellAt(row, column)->text(QAccessible::Description);
                    const QRect cell = view->visualRect(view->model()->index(row, column));
                    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, cell.center());
                    ASSERT_EQ(description,
                              turkish.toString(calendar->selectedDate(), "d MMMM yyyy dddd"))
                        << month.toString(Qt::ISODate).toStdString() << " first day " << firstDay
                        << " row " << row << " column " << column;
                }
    }
}

TEST(CalendarHeaders, a_days_press_action_picks_it_as_a_click_does)
{
    auto calendar = TurkishCalendar(Qt::Monday, QCalendarWidget::ISOWeekNumbers);
    QAccessibleTableInterface *table = DaysTable(*calendar)->tableInterface();
    int changes = 0;
    QObject::connect(calendar.get(), &TCalendar::changed, [&changes] { ++changes; });

    // Saturday 2 January 2027, in the week of 28 December.
    QAccessibleInterface *cell = table->cellAt(5, 6);
    EXPECT_EQ(cell->text(QAccessible::Description), "2 Ocak 2027 Cumartesi");
    ASSERT_NE(cell->actionInterface(), nullptr);
    EXPECT_EQ(cell->actionInterface()->actionNames(),
              QStringList{QAccessibleActionInterface::pressAction()});
    cell->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(calendar->selectedDate(), QDate(2027, 1, 2));
    EXPECT_EQ(calendar->monthShown(), 1);
    EXPECT_EQ(changes, 1);

    // A week number and a day name are nothing to pick.
    for (const auto &[row, column] : {std::pair{3, 0}, std::pair{0, 3}}) {
        QAccessibleInterface *notADay = table->cellAt(row, column);
        EXPECT_EQ(notADay->text(QAccessible::Description), QString());
        EXPECT_TRUE(notADay->actionInterface()->actionNames().isEmpty());
    }
}

// A reader asks the table which of its children has the focus.
TEST(CalendarHeaders, the_day_the_keys_moved_to_has_the_focus)
{
    auto calendar = TurkishCalendar(Qt::Monday, QCalendarWidget::ISOWeekNumbers);
    calendar->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(calendar.get()));
    CalendarView(calendar.get())->setFocus();
    QTest::keyClick(CalendarView(calendar.get()), Qt::Key_Right);

    EXPECT_EQ(calendar->selectedDate(), Shown.addDays(1));
    QAccessibleInterface *focused = DaysTable(*calendar)->focusChild();
    ASSERT_NE(focused, nullptr);
    EXPECT_EQ(Name(focused), "16");
    EXPECT_TRUE(focused->state().focused);
    ASSERT_NE(focused->tableCellInterface(), nullptr);
    EXPECT_EQ(Name(focused->tableCellInterface()->columnHeaderCells().value(0)), "Çarşamba");
}

} // namespace
