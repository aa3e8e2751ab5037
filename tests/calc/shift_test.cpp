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

constexpr std::int64_t Int64Max = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t Int64Min = std::numeric_limits<std::int64_t>::min();

struct Shift {
    const char *name;
    When from;
    std::int64_t hours;
    When to;
};

class ShiftByHoursMoves : public ::testing::TestWithParam<Shift> {};

// The result is the moment nearest to the exact count of days, and decodes
// to the expected date and time of day.
TEST_P(ShiftByHoursMoves, to_the_expected_moment)
{
    const Shift &shift = GetParam();
    const DateTimeValue result = ShiftByHours(shift.from.Value(), shift.hours);
    EXPECT_EQ(result, shift.to.Value());
    const DecodedMoment decoded = Decode(result);
    EXPECT_EQ(decoded.date, shift.to.Date());
    EXPECT_EQ(decoded.msOfDay, shift.to.msOfDay);
}

INSTANTIATE_TEST_SUITE_P(
    Examinations, ShiftByHoursMoves,
    ::testing::Values(
        Shift{"twelve_weeks_back_from_an_examination", {2021, 11, 4}, -84 * 24, {2021, 8, 12}},
        Shift{"forty_weeks_forward_to_the_due_date", {2021, 11, 4}, 6720, {2022, 8, 11}},
        Shift{"afternoon_back_keeps_its_time_of_day",
              {2021, 11, 4, Hms(14, 35)},
              -84 * 24,
              {2021, 8, 12, Hms(14, 35)}},
        Shift{"afternoon_forward_keeps_its_time_of_day",
              {2021, 6, 6, Hms(14, 35)},
              6720,
              {2022, 3, 13, Hms(14, 35)}},
        Shift{"last_millisecond_of_a_day_is_kept",
              {2021, 11, 4, MsPerDay - 1},
              -24,
              {2021, 11, 3, MsPerDay - 1}},
        Shift{
            "no_hours_leave_the_moment", {2021, 11, 4, Hms(14, 35)}, 0, {2021, 11, 4, Hms(14, 35)}},
        Shift{"hours_that_pass_midnight", {2021, 11, 4, Hms(22, 0)}, 5, {2021, 11, 5, Hms(3, 0)}},
        Shift{"hours_back_past_midnight", {2021, 11, 4, Hms(2, 0)}, -5, {2021, 11, 3, Hms(21, 0)}},
        Shift{"over_a_leap_day", {2024, 2, 28, Hms(12, 0)}, 48, {2024, 3, 1, Hms(12, 0)}},
        Shift{"over_the_end_of_february_in_a_common_century", {2100, 2, 28}, 24, {2100, 3, 1}},
        Shift{"over_the_leap_day_of_2000", {2000, 2, 28}, 48, {2000, 3, 1}}),
    [](const auto &info) { return std::string(info.param.name); });

// Before 1899-12-30 the fraction is subtracted, so these cross the sign change
// of the DateTimeValue.
INSTANTIATE_TEST_SUITE_P(
    Before1899, ShiftByHoursMoves,
    ::testing::Values(
        Shift{"forward_over_the_epoch_keeps_six_in_the_morning",
              {1899, 12, 29, Hms(6, 0)},
              24,
              {1899, 12, 30, Hms(6, 0)}},
        Shift{"back_over_the_epoch_keeps_six_in_the_morning",
              {1899, 12, 30, Hms(6, 0)},
              -24,
              {1899, 12, 29, Hms(6, 0)}},
        Shift{"two_days_forward_over_the_epoch",
              {1899, 12, 29, Hms(6, 0)},
              48,
              {1899, 12, 31, Hms(6, 0)}},
        Shift{"to_the_epoch_midnight", {1899, 12, 29, Hms(6, 0)}, 18, {1899, 12, 30}},
        Shift{"one_hour_before_the_epoch", {1899, 12, 30}, -1, {1899, 12, 29, Hms(23, 0)}},
        Shift{
            "within_a_day_before_1899", {1899, 12, 28, Hms(6, 0)}, 12, {1899, 12, 28, Hms(18, 0)}},
        Shift{"twelve_weeks_back_in_1850",
              {1850, 6, 15, Hms(9, 0)},
              -84 * 24,
              {1850, 3, 23, Hms(9, 0)}}),
    [](const auto &info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(
    EdgesOfTheCalendar, ShiftByHoursMoves,
    ::testing::Values(
        Shift{"back_to_the_first_day", {1, 1, 2}, -24, {1, 1, 1}},
        Shift{"back_to_the_first_midnight", {1, 1, 1, Hms(5, 0)}, -5, {1, 1, 1}},
        Shift{"into_year_10000", {9999, 12, 31, Hms(7, 30)}, 24, {10000, 1, 1, Hms(7, 30)}},
        Shift{"a_due_date_in_year_10000", {9999, 12, 31}, 287 * 24, {10000, 10, 13}}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(ShiftByHours, the_documented_day_values)
{
    EXPECT_EQ(ShiftByHours(44'504.0, -84 * 24), 44'420.0);
    EXPECT_EQ(ShiftByHours(44'504.0, 6720), 44'784.0);
    EXPECT_EQ(ShiftByHours(-1.25, 24), 0.25);
    EXPECT_EQ(ShiftByHours(0.25, -24), -1.25);
    EXPECT_EQ(ShiftByHours(-1.25, -24), -2.25);
}

struct DayNumberZero {
    const char *name;
    When from;
    std::int64_t hours;
    const char *message;
};

class ShiftByHoursToDayNumberZero : public ::testing::TestWithParam<DayNumberZero> {};

TEST_P(ShiftByHoursToDayNumberZero, names_the_timestamp)
{
    try {
        const DateTimeValue result = ShiftByHours(GetParam().from.Value(), GetParam().hours);
        ADD_FAILURE() << "gave " << result;
    } catch (const ConvertError &error) {
        EXPECT_STREQ(error.what(), GetParam().message);
    }
}

INSTANTIATE_TEST_SUITE_P(
    FirstDay, ShiftByHoursToDayNumberZero,
    ::testing::Values(
        DayNumberZero{"exactly_zero", {1, 1, 1}, -24, "'0.0' is not a valid timestamp"},
        DayNumberZero{
            "last_hour_of_day_zero", {1, 1, 1}, -1, "'0.82800000' is not a valid timestamp"},
        DayNumberZero{
            "first_hour_of_day_zero", {1, 1, 1}, -23, "'0.3600000' is not a valid timestamp"},
        DayNumberZero{"keeps_the_minutes",
                      {1, 1, 1, Hms(5, 30)},
                      -6,
                      "'0.84600000' is not a valid timestamp"},
        DayNumberZero{"from_the_next_day",
                      {1, 1, 2, Hms(0, 0, 0, 1)},
                      -47,
                      "'0.3600001' is not a valid timestamp"}),
    [](const auto &info) { return std::string(info.param.name); });

struct Refused {
    const char *name;
    DateTimeValue from;
    std::int64_t hours;
    const char *message;
};

class ShiftByHoursRefuses : public ::testing::TestWithParam<Refused> {};

TEST_P(ShiftByHoursRefuses, with_its_exact_message)
{
    try {
        const DateTimeValue result = ShiftByHours(GetParam().from, GetParam().hours);
        ADD_FAILURE() << "gave " << result;
    } catch (const ConvertError &error) {
        EXPECT_STREQ(error.what(), GetParam().message);
    }
}

INSTANTIATE_TEST_SUITE_P(
    BelowZero, ShiftByHoursRefuses,
    ::testing::Values(Refused{"one_hour_before_day_zero", nuvelta_test::Midnight(1, 1, 1), -25,
                              "The date falls before 1 January 0001"},
                      Refused{"a_millisecond_before_day_zero",
                              nuvelta_test::Moment(1, 1, 1, Hms(0, 0, 0, 999)), -48,
                              "The date falls before 1 January 0001"},
                      Refused{"three_thousand_years_back", 44'504.0, -24 * 1'100'000,
                              "The date falls before 1 January 0001"}),
    [](const auto &info) { return std::string(info.param.name); });

// Hour counts whose milliseconds would not fit 64 bits, or that reach tens of
// thousands of years away, are refused rather than wrapped.
INSTANTIATE_TEST_SUITE_P(
    AbsurdHours, ShiftByHoursRefuses,
    ::testing::Values(Refused{"largest_64_bit_count", 44'504.0, Int64Max,
                              "A shift of 9223372036854775807 hours is out of range"},
                      Refused{"smallest_64_bit_count", 44'504.0, Int64Min,
                              "A shift of -9223372036854775808 hours is out of range"},
                      Refused{"just_past_64_bit_milliseconds", 44'504.0, Int64Max / MsPerHour + 1,
                              "A shift of 2562047788016 hours is out of range"},
                      Refused{"just_past_64_bit_milliseconds_back", 44'504.0,
                              -(Int64Max / MsPerHour + 1),
                              "A shift of -2562047788016 hours is out of range"},
                      Refused{"ten_trillion_hours", 44'504.0, 10'000'000'000'000,
                              "A shift of 10000000000000 hours is out of range"},
                      Refused{"ten_trillion_hours_back", 44'504.0, -10'000'000'000'000,
                              "A shift of -10000000000000 hours is out of range"},
                      // About 80,000 years ahead: the result could not keep its milliseconds.
                      Refused{"beyond_the_millisecond_range", 45'292.0, 700'000'000,
                              "A shift of 700000000 hours is out of range"}),
    [](const auto &info) { return std::string(info.param.name); });

struct GestationalHours {
    const char *name;
    std::int32_t weeks;
    std::int32_t days;
    std::int64_t hours;
};

class HoursOfGestationalAgeFits : public ::testing::TestWithParam<GestationalHours> {};

TEST_P(HoursOfGestationalAgeFits, counts_twenty_four_hours_a_day)
{
    EXPECT_EQ(HoursOfGestationalAge(GetParam().weeks, GetParam().days), GetParam().hours);
}

// 24 × 89,478,485 = 2,147,483,640 is the last whole day below 2^31.
INSTANTIATE_TEST_SUITE_P(
    Ages, HoursOfGestationalAgeFits,
    ::testing::Values(
        GestationalHours{"nothing", 0, 0, 0}, GestationalHours{"a_full_term", 40, 0, 6720},
        GestationalHours{"twelve_weeks", 12, 0, 2016},
        GestationalHours{"thirty_two_weeks_four_days", 32, 4, 5472},
        GestationalHours{"six_days", 0, 6, 144}, GestationalHours{"days_beyond_a_week", 1, 10, 408},
        GestationalHours{"a_week_back", -1, 0, -168}, GestationalHours{"mixed_signs", 2, -3, 264},
        GestationalHours{"largest_in_weeks_and_days", 12'782'640, 5, 2'147'483'640},
        GestationalHours{"largest_in_days", 0, 89'478'485, 2'147'483'640},
        GestationalHours{"smallest_in_weeks_and_days", -12'782'640, -5, -2'147'483'640}),
    [](const auto &info) { return std::string(info.param.name); });

struct TooManyHours {
    const char *name;
    std::int32_t weeks;
    std::int32_t days;
};

class HoursOfGestationalAgeRefuses : public ::testing::TestWithParam<TooManyHours> {};

TEST_P(HoursOfGestationalAgeRefuses, when_the_hours_pass_32_bits)
{
    EXPECT_THROW(HoursOfGestationalAge(GetParam().weeks, GetParam().days), ConvertError);
}

INSTANTIATE_TEST_SUITE_P(
    Ages, HoursOfGestationalAgeRefuses,
    ::testing::Values(
        TooManyHours{"one_day_past_the_largest", 12'782'640, 6},
        TooManyHours{"one_day_past_in_days", 0, 89'478'486},
        TooManyHours{"one_day_below_the_smallest", -12'782'640, -6},
        TooManyHours{"largest_32_bit_weeks", std::numeric_limits<std::int32_t>::max(), 0},
        TooManyHours{"largest_32_bit_everything", std::numeric_limits<std::int32_t>::max(),
                     std::numeric_limits<std::int32_t>::max()},
        TooManyHours{"smallest_32_bit_everything", std::numeric_limits<std::int32_t>::min(),
                     std::numeric_limits<std::int32_t>::min()},
        TooManyHours{"largest_32_bit_days", 0, std::numeric_limits<std::int32_t>::max()}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
} // namespace nuvelta
