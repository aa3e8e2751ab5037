#include "calc/time/datetimevalue.h"
#include "calc/time/gestational_age.h"
#include "calc/time/parse_whole_number.h"
#include "calc/time/regional_settings.h"
#include "calc/time/shift.h"
#include "calc/time/short_date.h"
#include "measure.h"

#include <array>
#include <cstddef>

namespace {

constexpr double CalcTargetNs = 150;

// Day, month and year as the window receives them from a Turkish locale.
const nuvelta::RegionalSettings &Turkish()
{
    static const nuvelta::RegionalSettings settings =
        nuvelta::RegionalSettings::FromLocale("d.mm.yyyy", ".");
    return settings;
}

// Inputs cycle through dates some months apart, so that the branch
// predictor cannot learn a single answer.
constexpr std::size_t Spread = 64;

std::array<nuvelta::DateTimeValue, Spread> Moments()
{
    std::array<nuvelta::DateTimeValue, Spread> moments{};
    for (std::size_t i = 0; i < Spread; ++i)
        moments[i] = nuvelta::EncodeDateTime({2000 + static_cast<std::int64_t>(i % 30),
                                              static_cast<unsigned>(1 + i % 12),
                                              static_cast<unsigned>(1 + (i * 7) % 28)},
                                             (i * 3'600'000 + 61'000) % nuvelta::MsPerDay);
    return moments;
}

void ShortDateText(benchmark::State &state)
{
    const auto moments = Moments();
    std::size_t i = 0;
    const double needed = AllocationsNeededFor(nuvelta::ShortDateText(moments[0], Turkish()));
    Measure(state, CalcTargetNs, needed, [&] {
        benchmark::DoNotOptimize(nuvelta::ShortDateText(moments[i++ % Spread], Turkish()));
    });
}
NUVELTA_BENCHMARK(ShortDateText, "ShortDateText");

void ShiftByHours(benchmark::State &state)
{
    const auto moments = Moments();
    const std::int64_t hours = -nuvelta::HoursOfGestationalAge(12, 3);
    std::size_t i = 0;
    Measure(state, CalcTargetNs, 0,
            [&] { benchmark::DoNotOptimize(nuvelta::ShiftByHours(moments[i++ % Spread], hours)); });
}
NUVELTA_BENCHMARK(ShiftByHours, "ShiftByHours");

void CountWholeDays(benchmark::State &state)
{
    const auto moments = Moments();
    std::size_t i = 0;
    Measure(state, CalcTargetNs, 0, [&] {
        benchmark::DoNotOptimize(
            nuvelta::CountWholeDays(moments[i % Spread], moments[(i + 17) % Spread]));
        ++i;
    });
}
NUVELTA_BENCHMARK(CountWholeDays, "CountWholeDays");

void MakeGestationalAgeText(benchmark::State &state)
{
    std::int32_t i = 0;
    const double needed = AllocationsNeededFor(nuvelta::MakeGestationalAgeText(32, 4));
    Measure(state, CalcTargetNs, needed, [&] {
        benchmark::DoNotOptimize(nuvelta::MakeGestationalAgeText(30 + i % 12, i % 7));
        ++i;
    });
}
NUVELTA_BENCHMARK(MakeGestationalAgeText, "MakeGestationalAgeText");

void ParseWholeNumber(benchmark::State &state)
{
    // What people type into the weeks and days fields.
    static constexpr std::array<std::string_view, 8> typed{"12", "3",  "40", "0",
                                                           "6",  "38", "9",  "41"};
    std::size_t i = 0;
    Measure(state, CalcTargetNs, 0, [&] {
        benchmark::DoNotOptimize(nuvelta::ParseWholeNumber(typed[i++ % typed.size()]));
    });
}
NUVELTA_BENCHMARK(ParseWholeNumber, "ParseWholeNumber");

} // namespace
