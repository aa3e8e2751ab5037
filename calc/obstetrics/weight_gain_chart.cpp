#include "weight_gain_chart.h"

#include "calc/time/typed_decimal.h"
#include "dated_visits.h"
#include "growth_text.h"
#include "visit_chart_axis.h"

namespace nuvelta {

namespace {

void AddBand(WeightGainChart &chart)
{
    for (int days = WeeklyRatesFromDay; days <= WeeklyRatesToDay; days += 7)
        if (const auto range = ExpectedGainAt(chart.category, days)) {
            chart.lower.push_back({days, range->low});
            chart.upper.push_back({days, range->high});
        }
}

std::string PointText(const WeightGainPoint &point)
{
    const std::string gain = point.gainKg < 0 ? TypedDecimalText(-point.gainKg, "kg") + " kayıp"
                                              : TypedDecimalText(point.gainKg, "kg");
    return AgeAtText(point.gestationalDays) + " " + gain + ", " +
           (point.expected ? GainFindingText(point.gainKg, *point.expected)
                           : FirstTrimesterGainText());
}

} // namespace

std::optional<WeightGainChart> WeightGainChartOf(const dating::PregnancyRecord &record,
                                                 dating::Date dueDate)
{
    if (!(record.height > 0.0) || !(record.prePregnancyWeight > 0.0))
        return std::nullopt;
    const double before = *record.prePregnancyWeight;
    const double bmi = BodyMassIndex(before, *record.height);
    WeightGainChart chart{bmi, BmiCategoryOf(bmi), {}, {}, {}};
    for (const DatedVisit &dated : DatedVisitsWithin(record, dueDate, VisitChartAxis))
        if (const auto &weight = dated.visit->weight)
            chart.points.push_back({dated.index, dated.gestationalDays, *weight - before,
                                    ExpectedGainAt(chart.category, dated.gestationalDays)});
    if (chart.points.empty())
        return std::nullopt;
    AddBand(chart);
    return chart;
}

std::string WeightGainChartDescription(const WeightGainChart &chart)
{
    std::string sentence = "Kilo artışı (gebelik öncesi VKİ " + TypedDecimalText(chart.bmi, "") +
                           ", " + BmiCategoryText(chart.category) + "): ";
    for (std::size_t i = 0; i < chart.points.size(); ++i)
        sentence += (i == 0 ? "" : "; ") + PointText(chart.points[i]);
    return sentence + " (IOM 2009)";
}

} // namespace nuvelta
