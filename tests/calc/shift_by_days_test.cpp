#include "calc/obstetrics/milestones.h"
#include "calc/time/convert_error.h"
#include "calc/time/shift.h"
#include "calendar_helpers.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <limits>
#include <string>

namespace nuvelta {
namespace {

using nuvelta_test::Hms;
using nuvelta_test::When;

struct DayShift {
    const char *name;
    When from;
    std::int64_t days;
    When to;
};

class ShiftByDaysMoves : public ::testing::TestWithParam<DayShift> {};

TEST_P(ShiftByDaysMoves, by_whole_calendar_days_keeping_the_time_of_day)
{
    const DayShift &shift = GetParam();
    const DecodedMoment moved = Decode(ShiftByDays(shift.from.Value(), shift.days));
    EXPECT_EQ(moved.date, shift.to.Date());
    EXPECT_EQ(moved.msOfDay, shift.to.msOfDay);
}

INSTANTIATE_TEST_SUITE_P(
    Milestones, ShiftByDaysMoves,
    ::testing::Values(
        DayShift{"due_date_over_a_leap_day", {2023, 5, 26}, DaysToDelivery, {2024, 3, 1}},
        DayShift{"due_date_in_a_common_year", {2022, 5, 26}, DaysToDelivery, {2023, 3, 2}},
        DayShift{
            "afternoon_keeps_its_time", {2021, 6, 6, Hms(14, 35)}, 84, {2021, 8, 29, Hms(14, 35)}},
        DayShift{"backwards", {2021, 11, 4}, -84, {2021, 8, 12}},
        DayShift{"past_year_9999", {9999, 12, 31}, 41 * 7, {10000, 10, 13}}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(ShiftByDays, refuses_day_counts_whose_hours_do_not_fit_with_the_exact_message)
{
    constexpr std::int64_t tooMany = std::numeric_limits<std::int64_t>::max() / 24 + 1;
    try {
        ShiftByDays(0.0, tooMany);
        FAIL() << "no error";
    } catch (const ConvertError &error) {
        EXPECT_STREQ(error.what(),
                     ("A shift of " + std::to_string(tooMany) + " days is out of range").c_str());
    }
    try {
        ShiftByDays(0.0, -tooMany);
        FAIL() << "no error";
    } catch (const ConvertError &error) {
        EXPECT_STREQ(error.what(),
                     ("A shift of -" + std::to_string(tooMany) + " days is out of range").c_str());
    }
}

TEST(ShiftByDays, refuses_a_result_before_year_one_as_hours_do)
{
    try {
        ShiftByDays(nuvelta_test::Midnight(1, 1, 1), -2);
        FAIL() << "no error";
    } catch (const ConvertError &error) {
        EXPECT_STREQ(error.what(), "The date falls before 1 January 0001");
    }
}

} // namespace
} // namespace nuvelta
