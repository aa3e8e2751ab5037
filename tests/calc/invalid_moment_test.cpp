#include "calc/time/convert_error.h"
#include "calc/time/datetimevalue.h"
#include "calc/time/gestational_age.h"
#include "calc/time/regional_settings.h"
#include "calc/time/shift.h"
#include "calc/time/short_date.h"

#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <string>
#include <utility>

namespace nuvelta {
namespace {

struct NotAMoment {
    const char *name;
    DateTimeValue value;
};

class InvalidMoment : public ::testing::TestWithParam<NotAMoment> {};

// Whatever reaches the calculations from a broken date edit must come back as
// a ConvertError the program can show, never as a crash or a wrapped number.
TEST_P(InvalidMoment, is_refused_by_every_calculation)
{
    const DateTimeValue bad = GetParam().value;
    const DateTimeValue good = 44'504.0;
    const RegionalSettings settings;
    const std::pair<const char *, std::function<void()>> calculations[] = {
        {"MillisecondStamp", [&] { MillisecondStamp(bad); }},
        {"Decode", [&] { Decode(bad); }},
        {"CountWholeDays first", [&] { CountWholeDays(bad, good); }},
        {"CountWholeDays second", [&] { CountWholeDays(good, bad); }},
        {"CountWholeWeeks", [&] { CountWholeWeeks(good, bad); }},
        {"GestationalAgeBetween", [&] { GestationalAgeBetween(bad, good); }},
        {"ShiftByHours", [&] { ShiftByHours(bad, 0); }},
        {"ShiftByHours back", [&] { ShiftByHours(bad, -6720); }},
        {"FormatDate", [&] { FormatDate("d/m/yyyy", bad, settings); }},
        {"ShortDateText", [&] { ShortDateText(bad, settings); }},
    };
    for (const auto &[name, calculation] : calculations) {
        SCOPED_TRACE(name);
        EXPECT_THROW(calculation(), ConvertError);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Values, InvalidMoment,
    ::testing::Values(NotAMoment{"quiet_nan", std::numeric_limits<double>::quiet_NaN()},
                      NotAMoment{"negative_nan", -std::numeric_limits<double>::quiet_NaN()},
                      NotAMoment{"positive_infinity", std::numeric_limits<double>::infinity()},
                      NotAMoment{"negative_infinity", -std::numeric_limits<double>::infinity()},
                      NotAMoment{"largest_double", std::numeric_limits<double>::max()},
                      NotAMoment{"smallest_double", std::numeric_limits<double>::lowest()},
                      NotAMoment{"beyond_64_bit_milliseconds", 1e300}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
} // namespace nuvelta
