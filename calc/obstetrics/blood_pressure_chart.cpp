#include "blood_pressure_chart.h"

#include "dated_visits.h"
#include "growth_text.h"
#include "visit_chart_axis.h"

namespace nuvelta {

namespace {

// Below 140/90 the value alone; above it what it meets, as the visit's line
// words it.
std::string PointText(const BloodPressureReading &reading)
{
    std::string text = AgeAtText(reading.gestationalDays) + " " + std::to_string(reading.systolic) +
                       "/" + std::to_string(reading.diastolic) + " mmHg";
    if (reading.raised())
        text += ", " + PressureCriterionText(reading);
    if (reading.range == PressureRange::Severe)
        text += std::string(", ") + SevereRangeText;
    return text;
}

} // namespace

std::optional<BloodPressureChart> BloodPressureChartOf(const dating::PregnancyRecord &record,
                                                       dating::Date dueDate)
{
    BloodPressureChart chart;
    for (const DatedVisit &dated : DatedVisitsWithin(record, dueDate, VisitChartAxis)) {
        const dating::AntenatalVisit &visit = *dated.visit;
        if (visit.systolic && visit.diastolic)
            chart.points.push_back(
                {dated.index, ReadBloodPressure(*visit.systolic, *visit.diastolic,
                                                dated.gestationalDays, visit.urineProtein)});
    }
    if (chart.points.empty())
        return std::nullopt;
    return chart;
}

std::string BloodPressureChartDescription(const BloodPressureChart &chart)
{
    std::string sentence = "Kan basıncı: ";
    bool chronic = false;
    for (std::size_t i = 0; i < chart.points.size(); ++i) {
        const BloodPressureReading &reading = chart.points[i].reading;
        sentence += (i == 0 ? "" : "; ") + PointText(reading);
        chronic = chronic || reading.criterion == PressureCriterion::ChronicHypertension;
    }
    return sentence + " (ACOG PB 222, 2020" + (chronic ? "; ACOG PB 203, 2019)" : ")");
}

} // namespace nuvelta
