#include "benchsummarywindow.h"
#include "measure.h"
#include "ui/record/recorddocument.h"
#include "ui/record/recordfiles.h"
#include "ui/summary/summaryreport.h"
#include "ui/widgets/numberfield.h"

#include <chrono>
#include <memory>

namespace {

using namespace nuvelta::dating;

// A change typed at a visit recomputes the summary as any input does.
constexpr double VisitTargetNs = 200'000;

// Her height and weight before pregnancy, and three visits (10+0, 24+0,
// 32+0) each with a weight, a blood pressure and, from 24+0, a fundal
// height: the fundal height, weight gain and blood pressure charts.
PregnancyRecord ThreeVisits(PregnancyRecord record)
{
    const Date lastPeriod = std::chrono::sys_days{std::chrono::year{2026} / 6 / 1};
    const auto visit = [&](int days, double kg, int systolic, int diastolic,
                           std::optional<double> fundus) {
        return AntenatalVisit{.date = lastPeriod + std::chrono::days{days},
                              .weight = kg,
                              .systolic = systolic,
                              .diastolic = diastolic,
                              .fundalHeight = fundus};
    };
    record.height = 162;
    record.prePregnancyWeight = 60;
    record.antenatalVisits = {visit(70, 61, 118, 76, std::nullopt), visit(168, 66, 124, 80, 23),
                              visit(224, 71, 150, 95, 29)};
    return record;
}

// Each call types the last visit's weight: the weight gain chart changes,
// the other two stay as they were.
void SummaryWindowOfThreeVisits(benchmark::State &state)
{
    std::unique_ptr<SummaryWindow> window = BenchSummaryWindow(QDate(2026, 12, 15));
    window->prefill({QDate(2026, 6, 1), std::nullopt});
    window->show();
    window->files()->document()->startFrom(ThreeVisits(window->record()));
    window->recompute();
    if (window->report().growthCharts.size() != 3)
        qFatal("the summary did not chart the three visits");
    auto *typed =
        static_cast<NumberField *>(window->findChild<QWidget *>(QStringLiteral("visitWeight_3")));
    if (!typed)
        qFatal("no weight at the third visit");
    int i = 0;
    ::Measure(state, VisitTargetNs, -1, [&] {
        typed->setValue(70 + (++i % 20) / 10.0);
        window->recompute();
    });
}
BENCHMARK(SummaryWindowOfThreeVisits)
    ->Name("Summary window recompute, 3 antenatal visits with their charts: a weight typed")
    ->Repetitions(15)
    ->ReportAggregatesOnly(true)
    ->MinTime(0.05);

} // namespace
