#include "calc/time/convert_error.h"
#include "calc/time/datetimevalue.h"
#include "calendar_helpers.h"

#include <chrono>
#include <cmath>
#include <cstdint>
#include <gtest/gtest.h>
#include <random>
#include <sstream>
#include <string>

namespace nuvelta {
namespace {

using nuvelta_test::Hms;
using nuvelta_test::Moment;

constexpr std::int64_t EpochStamp = DayNumberOfEpoch * MsPerDay;

// Collects mismatches of a long loop, reporting only the first few so one
// fault does not flood the output with millions of lines.
class Mismatches {
public:
    void Add(const std::string &what)
    {
        if (count_++ < 10)
            ADD_FAILURE() << what;
    }
    int Count() const { return count_; }

private:
    int count_ = 0;
};

CivilDate ToCivil(const std::chrono::year_month_day &ymd)
{
    return {static_cast<int>(ymd.year()), static_cast<unsigned>(ymd.month()),
            static_cast<unsigned>(ymd.day())};
}

template <typename... Parts> std::string Describe(const Parts &...parts)
{
    std::ostringstream out;
    (out << ... << parts);
    return out.str();
}

// Every day the date edits can hold, against <chrono>: day numbers both
// ways, encoding and decoding, the value as a day count from 1899-12-30 and
// a stamp that grows by exactly one day per day. A time of day that wanders
// over the day checks the fraction, which is subtracted before 1899-12-30.
TEST(CalendarRoundTrip, every_day_from_year_1_to_9999_agrees_with_chrono)
{
    using namespace std::chrono;
    const sys_days first{year{1} / January / 1};
    const sys_days last{year{9999} / December / 31};
    const sys_days epoch{year{1899} / December / 30};

    Mismatches mismatches;
    std::int64_t dayNumber = 1;
    std::int64_t previousStamp = 0; // the stamp of day number 0
    for (sys_days day = first; day <= last; day += days{1}, ++dayNumber) {
        const CivilDate date = ToCivil(year_month_day{day});
        const std::int64_t fromEpoch = (day - epoch).count();

        if (const auto n = DayNumberOf(date); n != dayNumber)
            mismatches.Add(Describe("DayNumberOf(", date, ") is ", n, ", expected ", dayNumber));
        if (const CivilDate back = CivilDateOf(dayNumber); back != date)
            mismatches.Add(Describe("CivilDateOf(", dayNumber, ") is ", back, ", expected ", date));

        const DateTimeValue midnight = EncodeDate(date);
        if (midnight != static_cast<double>(fromEpoch))
            mismatches.Add(
                Describe("EncodeDate(", date, ") is ", midnight, ", expected ", fromEpoch));
        const DecodedMoment decoded = Decode(midnight);
        if (decoded.date != date || decoded.msOfDay != 0)
            mismatches.Add(Describe("Decode(EncodeDate(", date, ")) is ", decoded.date, " + ",
                                    decoded.msOfDay, " ms"));
        const std::int64_t stamp = MillisecondStamp(midnight);
        if (stamp != previousStamp + MsPerDay)
            mismatches.Add(
                Describe("stamp of ", date, " is ", stamp, ", previous day's is ", previousStamp));
        previousStamp = stamp;

        const std::int64_t msOfDay = dayNumber * 7'919'113 % MsPerDay;
        const DateTimeValue moment = EncodeDateTime(date, msOfDay);
        const bool wholePartRight =
            std::trunc(moment) == static_cast<double>(fromEpoch) && (moment < 0) == (fromEpoch < 0);
        const bool fractionRight = std::llround(std::fabs(moment - static_cast<double>(fromEpoch)) *
                                                static_cast<double>(MsPerDay)) == msOfDay;
        if (!wholePartRight || !fractionRight)
            mismatches.Add(Describe("EncodeDateTime(", date, ", ", msOfDay, ") is ", moment));
        const DecodedMoment decodedMoment = Decode(moment);
        if (decodedMoment.date != date || decodedMoment.msOfDay != msOfDay)
            mismatches.Add(Describe("Decode(EncodeDateTime(", date, ", ", msOfDay, ")) is ",
                                    decodedMoment.date, " + ", decodedMoment.msOfDay, " ms"));
        if (const auto s = MillisecondStamp(moment); s != dayNumber * MsPerDay + msOfDay)
            mismatches.Add(Describe("stamp of ", date, " + ", msOfDay, " ms is ", s));
    }
    EXPECT_EQ(dayNumber, 3'652'060); // 3,652,059 days were visited
    EXPECT_EQ(mismatches.Count(), 0);
}

// The calendar arithmetic itself reaches past the range of the date edits:
// years before 1 and after 9999 follow the same proleptic Gregorian rules.
TEST(CalendarRoundTrip, day_numbers_beyond_the_date_range_agree_with_chrono)
{
    using namespace std::chrono;
    const sys_days dayOne{year{1} / January / 1};
    Mismatches mismatches;
    for (const auto &[from, to] : {std::pair{year{-400} / January / 1, year{0} / December / 31},
                                   std::pair{year{10000} / January / 1, year{10400} / March / 1}}) {
        for (sys_days day{from}; day <= sys_days{to}; day += days{1}) {
            const CivilDate date = ToCivil(year_month_day{day});
            const std::int64_t dayNumber = (day - dayOne).count() + 1;
            if (DayNumberOf(date) != dayNumber || CivilDateOf(dayNumber) != date)
                mismatches.Add(Describe(date, " is not day number ", dayNumber, " both ways"));
        }
    }
    EXPECT_EQ(mismatches.Count(), 0);
}

TEST(CalendarRoundTrip, known_days_have_their_documented_values)
{
    EXPECT_EQ(EncodeDate({2021, 11, 4}), 44504.0);
    EXPECT_EQ(EncodeDate({2021, 6, 6}), 44353.0);
    EXPECT_EQ(EncodeDate({1899, 12, 30}), 0.0);
    EXPECT_EQ(Decode(44504.0).date, (CivilDate{2021, 11, 4}));
    EXPECT_EQ(Decode(44353.0).date, (CivilDate{2021, 6, 6}));
    EXPECT_EQ(DayNumberOf({1, 1, 1}), 1);
    EXPECT_EQ(DayNumberOf({1899, 12, 30}), DayNumberOfEpoch);
    EXPECT_EQ(CivilDateOf(1), (CivilDate{1, 1, 1}));
}

TEST(CalendarRoundTrip, a_moment_before_1899_subtracts_its_fraction)
{
    EXPECT_EQ(EncodeDateTime({1899, 12, 29}, Hms(6, 0)), -1.25);
    EXPECT_EQ(EncodeDateTime({1899, 12, 30}, Hms(6, 0)), 0.25);
    EXPECT_EQ(EncodeDateTime({1899, 12, 28}, Hms(18, 0)), -2.75);
    EXPECT_EQ(EncodeDateTime({1, 1, 1}, Hms(12, 0)), -693'593.5);

    const DecodedMoment decoded = Decode(-1.25);
    EXPECT_EQ(decoded.date, (CivilDate{1899, 12, 29}));
    EXPECT_EQ(decoded.msOfDay, Hms(6, 0));
}

struct StampCase {
    const char *name;
    DateTimeValue moment;
    std::int64_t stamp;
};

class MillisecondStampTest : public ::testing::TestWithParam<StampCase> {};

TEST_P(MillisecondStampTest, matches_the_day_number_and_time_of_day)
{
    EXPECT_EQ(MillisecondStamp(GetParam().moment), GetParam().stamp);
}

// 1/2048 and 3/2048 of a day are exactly 42,187.5 ms and 126,562.5 ms: the
// half milliseconds go to the even neighbour.
INSTANTIATE_TEST_SUITE_P(
    Stamps, MillisecondStampTest,
    ::testing::Values(
        StampCase{"epoch_midnight", 0.0, EpochStamp},
        StampCase{"day_after_the_epoch", 1.0, EpochStamp + MsPerDay},
        StampCase{"first_day_of_the_calendar", -693'593.0, MsPerDay},
        StampCase{"noon_of_an_examination_day", 44'504.5,
                  EpochStamp + 44'504 * MsPerDay + Hms(12, 0)},
        StampCase{"six_in_the_morning_the_day_before_the_epoch", -1.25,
                  EpochStamp - MsPerDay + Hms(6, 0)},
        StampCase{"fraction_between_minus_one_and_zero_counts_on_the_epoch_day", -0.25,
                  EpochStamp + Hms(6, 0)},
        StampCase{"half_millisecond_rounds_up_to_even", 1.0 / 2048, EpochStamp + 42'188},
        StampCase{"half_millisecond_rounds_down_to_even", 3.0 / 2048, EpochStamp + 126'562},
        StampCase{"negative_half_millisecond_rounds_to_even", -3.0 / 2048, EpochStamp + 126'562},
        StampCase{"last_millisecond_of_9999",
                  static_cast<double>(2'958'465 * MsPerDay + MsPerDay - 1) /
                      static_cast<double>(MsPerDay),
                  3'652'059 * MsPerDay + MsPerDay - 1}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(FromMillisecondStamp, turns_stamps_back_into_day_counts)
{
    EXPECT_EQ(FromMillisecondStamp(EpochStamp), 0.0);
    EXPECT_EQ(FromMillisecondStamp(MsPerDay), -693'593.0);
    EXPECT_EQ(FromMillisecondStamp(EpochStamp + 44'504 * MsPerDay + Hms(18, 0)), 44'504.75);
    EXPECT_EQ(FromMillisecondStamp(EpochStamp - MsPerDay + Hms(6, 0)), -1.25);
    EXPECT_EQ(FromMillisecondStamp(EpochStamp - 2 * MsPerDay + Hms(18, 0)), -2.75);
    EXPECT_EQ(FromMillisecondStamp(EpochStamp + Hms(14, 35)), Moment(1899, 12, 30, Hms(14, 35)));
    EXPECT_EQ(FromMillisecondStamp(EpochStamp - 5 * MsPerDay + Hms(14, 35)),
              Moment(1899, 12, 25, Hms(14, 35)));
}

// Any stamp of the calendar survives the trip through the double, up to the
// largest distance from the epoch that the library accepts.
TEST(FromMillisecondStamp, stamps_survive_the_trip_through_the_double)
{
    std::mt19937_64 random(20211104);
    std::uniform_int_distribution<std::int64_t> calendar(MsPerDay, 3'652'060 * MsPerDay - 1);
    std::uniform_int_distribution<std::int64_t> farFuture(EpochStamp + (MaxMsFromEpoch >> 1),
                                                          EpochStamp + MaxMsFromEpoch - 1);
    Mismatches mismatches;
    auto check = [&](std::int64_t stamp) {
        const DateTimeValue moment = FromMillisecondStamp(stamp);
        if (const auto back = MillisecondStamp(moment); back != stamp)
            mismatches.Add(Describe("stamp ", stamp, " came back as ", back));
    };
    for (int i = 0; i < 200'000; ++i)
        check(calendar(random));
    for (int i = 0; i < 20'000; ++i)
        check(farFuture(random));
    check(MsPerDay);
    check(EpochStamp - 1);
    check(EpochStamp + MaxMsFromEpoch - 1);
    EXPECT_EQ(mismatches.Count(), 0);
}

TEST(MillisecondStamp, rejects_moments_too_far_from_the_epoch)
{
    EXPECT_THROW(MillisecondStamp(3e7), ConvertError);
    EXPECT_THROW(MillisecondStamp(-3e7), ConvertError);
    EXPECT_NO_THROW(MillisecondStamp(2.6e7));
}

TEST(Decode, rejects_a_moment_before_the_first_day)
{
    EXPECT_THROW(Decode(-693'594.0), ConvertError); // 0000-12-31
    EXPECT_THROW(Decode(-693'594.5), ConvertError);
    EXPECT_THROW(Decode(-1'000'000.0), ConvertError);
    EXPECT_EQ(Decode(-693'593.0).date, (CivilDate{1, 1, 1}));
    // The fraction of a negative value is subtracted, so this is 0001-01-01 18:00.
    const DecodedMoment evening = Decode(-693'593.75);
    EXPECT_EQ(evening.date, (CivilDate{1, 1, 1}));
    EXPECT_EQ(evening.msOfDay, Hms(18, 0));
}

TEST(Decode, gives_the_time_of_day_to_the_millisecond)
{
    const DecodedMoment last = Decode(Moment(2021, 11, 4, MsPerDay - 1));
    EXPECT_EQ(last.date, (CivilDate{2021, 11, 4}));
    EXPECT_EQ(last.msOfDay, MsPerDay - 1);
    const DecodedMoment early = Decode(Moment(1850, 3, 23, 1));
    EXPECT_EQ(early.date, (CivilDate{1850, 3, 23}));
    EXPECT_EQ(early.msOfDay, 1);
}

} // namespace
} // namespace nuvelta
