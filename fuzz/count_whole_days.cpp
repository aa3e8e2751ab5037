#include "calc/time/convert_error.h"
#include "calc/time/gestational_age.h"
#include "calendar_helpers.h"

#include <cstdint>
#include <cstdlib>
#include <fuzzer/FuzzedDataProvider.h>

namespace {

struct Moment {
    double value;
    std::int64_t msSinceFirstDay;
};

Moment AnyMomentOfYears1To9999(FuzzedDataProvider &input)
{
    using namespace std::chrono;
    const auto day = sys_days{days{input.ConsumeIntegralInRange<std::int64_t>(
        nuvelta_test::FirstDay.time_since_epoch().count(),
        nuvelta_test::LastDay.time_since_epoch().count())}};
    const auto msOfDay = input.ConsumeIntegralInRange<std::int64_t>(0, nuvelta::MsPerDay - 1);
    return {nuvelta_test::Moment(day, msOfDay), nuvelta_test::MsSinceFirstDay(day, msOfDay)};
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    FuzzedDataProvider input(data, size);
    const Moment a = AnyMomentOfYears1To9999(input);
    const Moment b = AnyMomentOfYears1To9999(input);

    const std::int32_t days = nuvelta::CountWholeDays(a.value, b.value);
    const std::int32_t weeks = nuvelta::CountWholeWeeks(a.value, b.value);
    if (days != nuvelta::CountWholeDays(b.value, a.value) ||
        weeks != nuvelta::CountWholeWeeks(b.value, a.value))
        std::abort();
    if (weeks != days / 7)
        std::abort();
    const std::int64_t distance = a.msSinceFirstDay > b.msSinceFirstDay
                                      ? a.msSinceFirstDay - b.msSinceFirstDay
                                      : b.msSinceFirstDay - a.msSinceFirstDay;
    if (days != distance / nuvelta::MsPerDay)
        std::abort();
    const nuvelta::GestationalAge age = nuvelta::GestationalAgeBetween(a.value, b.value);
    if (age.weeks != weeks || age.days != days - 7 * weeks)
        std::abort();

    // Raw doubles, NaN and infinities included: a count or a ConvertError.
    if (input.remaining_bytes() >= 2 * sizeof(double)) {
        const double x = input.ConsumeFloatingPoint<double>();
        const double y = input.ConsumeFloatingPoint<double>();
        try {
            if (nuvelta::CountWholeDays(x, y) < 0 || nuvelta::CountWholeWeeks(x, y) < 0)
                std::abort();
        } catch (const nuvelta::ConvertError &) {
        }
    }
    return 0;
}
