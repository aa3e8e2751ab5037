#include "calc/time/convert_error.h"
#include "calc/time/datetimevalue.h"
#include "calc/time/shift.h"
#include "calendar_helpers.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fuzzer/FuzzedDataProvider.h>

namespace {

// Half the time a moment of years 1 to 9999 on the millisecond grid, the
// rest of the time any double at all (NaN, infinities, far past and future).
double AnyMoment(FuzzedDataProvider &input)
{
    if (input.ConsumeBool())
        return input.ConsumeFloatingPoint<double>();
    using namespace std::chrono;
    const auto day = sys_days{days{input.ConsumeIntegralInRange<std::int64_t>(
        nuvelta_test::FirstDay.time_since_epoch().count(),
        nuvelta_test::LastDay.time_since_epoch().count())}};
    return nuvelta_test::Moment(
        day, input.ConsumeIntegralInRange<std::int64_t>(0, nuvelta::MsPerDay - 1));
}

// Small counts, gestational ages and the extremes are all worth reaching.
std::int64_t AnyHours(FuzzedDataProvider &input)
{
    switch (input.ConsumeIntegralInRange(0, 2)) {
    case 0:
        return input.ConsumeIntegralInRange<std::int64_t>(-100'000, 100'000);
    case 1:
        return input.ConsumeIntegral<std::int32_t>();
    default:
        return input.ConsumeIntegral<std::int64_t>();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    FuzzedDataProvider input(data, size);
    const double moment = AnyMoment(input);
    const std::int64_t hours = AnyHours(input);

    bool startsInRange = true;
    try {
        nuvelta::Decode(moment);
    } catch (const nuvelta::ConvertError &) {
        startsInRange = false;
    }

    double shifted = 0;
    try {
        shifted = nuvelta::ShiftByHours(moment, hours);
    } catch (const nuvelta::ConvertError &) {
        return 0;
    }
    // A successful shift is exact, lands on a moment the library can read,
    // and from a moment it can read the way back leads home.
    try {
        const std::int64_t start = nuvelta::MillisecondStamp(moment);
        if (nuvelta::MillisecondStamp(shifted) - start != hours * nuvelta::MsPerHour)
            std::abort();
        if (nuvelta::Decode(shifted).date.year < 1)
            std::abort();
        if (startsInRange &&
            nuvelta::MillisecondStamp(nuvelta::ShiftByHours(shifted, -hours)) != start)
            std::abort();
    } catch (const nuvelta::ConvertError &error) {
        std::fprintf(stderr,
                     "%.17g shifted by %lld hours gave %.17g, which does not read back: %s\n",
                     moment, static_cast<long long>(hours), shifted, error.what());
        std::abort();
    }
    return 0;
}
