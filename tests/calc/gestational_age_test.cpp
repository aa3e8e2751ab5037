#include "calc/time/gestational_age.h"
#include "calendar_helpers.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <limits>
#include <string>
#include <utility>

namespace nuvelta {
namespace {

using nuvelta_test::Hms;
using nuvelta_test::When;

struct Span {
    const char *name;
    When earlier;
    When later;
    std::int32_t wholeDays;
    std::int32_t weeks;
    std::int32_t days;
};

class WholeDaysAndWeeks : public ::testing::TestWithParam<Span> {};

TEST_P(WholeDaysAndWeeks, count_only_full_spans_in_either_order)
{
    const Span &span = GetParam();
    const DateTimeValue earlier = span.earlier.Value();
    const DateTimeValue later = span.later.Value();
    for (const auto &[a, b] : {std::pair{earlier, later}, std::pair{later, earlier}}) {
        SCOPED_TRACE(a < b ? "earlier first" : "later first");
        EXPECT_EQ(CountWholeDays(a, b), span.wholeDays);
        EXPECT_EQ(CountWholeWeeks(a, b), span.weeks);
        const GestationalAge age = GestationalAgeBetween(a, b);
        EXPECT_EQ(age.weeks, span.weeks);
        EXPECT_EQ(age.days, span.days);
    }
}

INSTANTIATE_TEST_SUITE_P(
    WeeksAndDays, WholeDaysAndWeeks,
    ::testing::Values(
        Span{"same_moment_is_nothing",
             {2021, 11, 4, Hms(10, 0)},
             {2021, 11, 4, Hms(10, 0)},
             0,
             0,
             0},
        Span{"thirteen_days_are_one_week_six_days", {2021, 11, 4}, {2021, 11, 17}, 13, 1, 6},
        Span{"fourteen_days_are_two_weeks", {2021, 11, 4}, {2021, 11, 18}, 14, 2, 0},
        Span{"a_whole_term", {2021, 2, 1}, {2021, 11, 8}, 280, 40, 0},
        Span{"over_a_leap_day", {2024, 2, 1}, {2024, 3, 1}, 29, 4, 1},
        Span{"the_whole_calendar", {1, 1, 1}, {9999, 12, 31}, 3'652'058, 521'722, 4}),
    [](const auto &info) { return std::string(info.param.name); });

// A last period at midnight and an examination during the day: the calendar
// difference. A due date at a future midnight: one day less until that
// midnight has passed.
INSTANTIATE_TEST_SUITE_P(
    MidnightAndClock, WholeDaysAndWeeks,
    ::testing::Values(
        Span{"past_midnight_to_a_clock_moment_counts_calendar_days",
             {2021, 6, 6},
             {2021, 11, 4, Hms(14, 35)},
             151,
             21,
             4},
        Span{"future_midnight_counts_full_days_only",
             {2021, 11, 4, Hms(10, 0)},
             {2022, 8, 11},
             279,
             39,
             6},
        Span{"tomorrow_midnight_from_this_morning_is_no_day",
             {2021, 11, 4, Hms(10, 0)},
             {2021, 11, 5},
             0,
             0,
             0},
        Span{"one_millisecond_before_seven_days_is_six_days",
             {2021, 11, 4},
             {2021, 11, 10, MsPerDay - 1},
             6,
             0,
             6},
        Span{"midnight_seven_days_after_is_one_week", {2021, 11, 4}, {2021, 11, 11}, 7, 1, 0},
        Span{"one_millisecond_short_of_forty_weeks",
             {2021, 2, 1, Hms(0, 0, 0, 1)},
             {2021, 11, 8},
             279,
             39,
             6}),
    [](const auto &info) { return std::string(info.param.name); });

// Before 1899-12-30 the fraction of a DateTimeValue is subtracted, so a plain
// difference of the values would be wrong by up to two days.
INSTANTIATE_TEST_SUITE_P(Before1899, WholeDaysAndWeeks,
                         ::testing::Values(Span{"seven_and_a_half_days_in_1899",
                                                {1899, 12, 20, Hms(18, 0)},
                                                {1899, 12, 28, Hms(6, 0)},
                                                7,
                                                1,
                                                0},
                                           Span{"twelve_hours_over_the_epoch",
                                                {1899, 12, 29, Hms(18, 0)},
                                                {1899, 12, 30, Hms(6, 0)},
                                                0,
                                                0,
                                                0},
                                           Span{"one_day_over_the_epoch",
                                                {1899, 12, 29, Hms(6, 0)},
                                                {1899, 12, 30, Hms(6, 0)},
                                                1,
                                                0,
                                                1},
                                           Span{"a_term_in_the_nineteenth_century",
                                                {1850, 3, 23, Hms(9, 0)},
                                                {1850, 12, 28, Hms(8, 0)},
                                                279,
                                                39,
                                                6}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(WholeDaysAndWeeks, the_documented_days_are_21_weeks_4_days_apart)
{
    EXPECT_EQ(CountWholeDays(44'504.0, 44'353.0), 151);
    EXPECT_EQ(CountWholeDays(44'353.0, 44'504.0), 151);
    EXPECT_EQ(CountWholeWeeks(44'504.0, 44'353.0), 21);
    EXPECT_EQ(CountWholeDays(-1.25, 0.25), 1);
    EXPECT_EQ(CountWholeDays(-1.75, 0.25), 0);
}

// A past date turns from 0 weeks 6 days into 1 week 0 days exactly at the
// midnight seven days later.
TEST(WholeDaysAndWeeks, a_past_date_reaches_one_week_at_the_seventh_midnight)
{
    const DateTimeValue lastPeriod = nuvelta_test::Midnight(2021, 11, 4);
    const DateTimeValue justBefore = nuvelta_test::Moment(2021, 11, 10, MsPerDay - 1);
    const DateTimeValue atMidnight = nuvelta_test::Midnight(2021, 11, 11);
    EXPECT_EQ(GestationalAgeText(GestationalAgeBetween(justBefore, lastPeriod)),
              "0  Hafta  6  gün");
    EXPECT_EQ(GestationalAgeText(GestationalAgeBetween(atMidnight, lastPeriod)),
              "1  Hafta  0  gün");
}

struct AgeText {
    const char *name;
    std::int32_t weeks;
    std::int32_t days;
    const char *text;
};

class GestationalAgeTextTest : public ::testing::TestWithParam<AgeText> {};

TEST_P(GestationalAgeTextTest, writes_weeks_and_days_with_two_blanks)
{
    EXPECT_EQ(MakeGestationalAgeText(GetParam().weeks, GetParam().days), GetParam().text);
    EXPECT_EQ(GestationalAgeText({GetParam().weeks, GetParam().days}), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, GestationalAgeTextTest,
    ::testing::Values(AgeText{"thirty_two_weeks_four_days", 32, 4, "32  Hafta  4  gün"},
                      AgeText{"nothing", 0, 0, "0  Hafta  0  gün"},
                      AgeText{"a_full_term", 40, 0, "40  Hafta  0  gün"},
                      AgeText{"six_days", 0, 6, "0  Hafta  6  gün"},
                      AgeText{"negative_parts", -1, -3, "-1  Hafta  -3  gün"},
                      AgeText{"largest", std::numeric_limits<std::int32_t>::max(), 6,
                              "2147483647  Hafta  6  gün"},
                      AgeText{"smallest", std::numeric_limits<std::int32_t>::min(), 0,
                              "-2147483648  Hafta  0  gün"}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(GestationalAgeTextTest, spells_the_day_word_in_utf8)
{
    EXPECT_EQ(MakeGestationalAgeText(1, 2), "1  Hafta  2  g\xC3\xBCn");
}

} // namespace
} // namespace nuvelta
