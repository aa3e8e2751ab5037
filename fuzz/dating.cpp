#include "calc/obstetrics/dating.h"

#include "calc/obstetrics/dating_error.h"
#include "calc/obstetrics/dating_summary.h"
#include "calendar_helpers.h"

#include <cstdint>
#include <cstdlib>
#include <fuzzer/FuzzedDataProvider.h>
#include <vector>

// Any inputs the summary's fields can hold, run through the dating rules:
// they either give a summary or refuse with a DatingError (anything else
// escapes and ends the run), and what they give keeps the rules' promises.
namespace {

using namespace nuvelta::dating;
using std::chrono::days;

// A day of years 1–9999 as a date edit holds it; most near the last period,
// where the rules compare dates, some anywhere.
Date AnyDayNear(FuzzedDataProvider &input, Date base)
{
    if (input.ConsumeBool()) {
        return Date{days{
            input.ConsumeIntegralInRange<int>(nuvelta_test::FirstDay.time_since_epoch().count(),
                                              nuvelta_test::LastDay.time_since_epoch().count())}};
    }
    const Date day = base + days{input.ConsumeIntegralInRange<int>(-400, 400)};
    return day < nuvelta_test::FirstDay || day > nuvelta_test::LastDay ? base : day;
}

template <typename Enum> Enum AnyOf(FuzzedDataProvider &input, int count)
{
    return static_cast<Enum>(input.ConsumeIntegralInRange<int>(0, count - 1));
}

UltrasoundExam AnyScan(FuzzedDataProvider &input, Date base)
{
    const Date date = AnyDayNear(input, base);
    if (input.ConsumeBool())
        return {date,
                {input.ConsumeIntegralInRange<int>(-1, MaxUltrasoundWeeks + 1),
                 input.ConsumeIntegralInRange<int>(-1, MaxUltrasoundDays + 1)}};
    FetalMeasurement measurement{AnyOf<Biometric>(input, 6), AnyOf<BiometryFormula>(input, 3),
                                 input.ConsumeFloatingPointInRange<double>(-10, 500),
                                 input.ConsumeFloatingPointInRange<double>(-10, 200)};
    std::optional<double> second;
    if (input.ConsumeBool())
        second = input.ConsumeFloatingPointInRange<double>(-10, 500);
    return ExamFromMeasurement(date, measurement, second);
}

DatingInputs AnyInputs(FuzzedDataProvider &input, Date base)
{
    DatingInputs inputs{.lastPeriod = base};
    inputs.lastPeriodUnknown = input.ConsumeBool();
    inputs.cycleLength = input.ConsumeIntegralInRange<int>(MinCycleLength - 2, MaxCycleLength + 2);
    std::vector<UltrasoundExam> scans;
    for (int count = input.ConsumeIntegralInRange<int>(0, 3); count > 0; --count)
        scans.push_back(AnyScan(input, base));
    AssignScans(inputs, scans);
    if (input.ConsumeBool())
        inputs.transfer = EmbryoTransfer{AnyDayNear(input, base),
                                         EmbryoAgeOf(input.ConsumeIntegralInRange<int>(0, 8))};
    if (input.ConsumeBool())
        inputs.retrieval = AnyDayNear(input, base);
    if (input.ConsumeBool())
        inputs.knownDueDate = AnyDayNear(input, base);
    if (input.ConsumeBool())
        inputs.chorionicity = input.PickValueInArray(ChorionicitiesInOrder);
    return inputs;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    FuzzedDataProvider input(data, size);
    const Date base{
        days{input.ConsumeIntegralInRange<int>(nuvelta_test::FirstDay.time_since_epoch().count(),
                                               nuvelta_test::LastDay.time_since_epoch().count())}};
    try {
        const DatingInputs inputs = AnyInputs(input, base);
        const Date today = AnyDayNear(input, base);
        const DatingSummary summary = Summarize(inputs, today);

        // A due date already set holds over everything.
        if (inputs.knownDueDate && summary.choice.dueDate != *inputs.knownDueDate)
            std::abort();
        // A later scan checks growth and never moves the due date.
        DatingInputs earliestOnly = inputs;
        earliestOnly.laterScans.clear();
        if (ChooseDueDate(earliestOnly).dueDate != summary.choice.dueDate)
            std::abort();
        // Twins add their own rows after the schedule's.
        if (summary.growthChecks.size() != inputs.laterScans.size() ||
            summary.schedule.size() < PrenatalSchedule().size())
            std::abort();
    } catch (const DatingError &) {
    }
    return 0;
}
