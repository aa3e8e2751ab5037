#include "fundal_height_chart.h"

#include "calc/time/typed_decimal.h"
#include "dated_visits.h"
#include "fundal_height.h"
#include "growth_text.h"

namespace nuvelta {

namespace {

std::vector<GrowthChartCurve> Curves()
{
    std::vector<GrowthChartCurve> curves;
    for (double centile : FundalHeightChartCentiles) {
        GrowthChartCurve curve{centile, {}};
        for (int days = GrowthChartAxis.first; days <= GrowthChartAxis.last; days += 7)
            if (const auto height = FundalHeightAt(days, centile))
                curve.samples.push_back({days, *height});
        curves.push_back(std::move(curve));
    }
    return curves;
}

} // namespace

std::optional<FundalHeightChart> FundalHeightChartOf(const dating::PregnancyRecord &record,
                                                     dating::Date dueDate)
{
    FundalHeightChart chart;
    for (const DatedVisit &dated : DatedVisitsWithin(record, dueDate, GrowthChartAxis))
        if (const auto &height = dated.visit->fundalHeight)
            chart.points.push_back({dated.index, 0, dated.gestationalDays, *height,
                                    FundalHeightCentile(dated.gestationalDays, *height)});
    if (chart.points.empty())
        return std::nullopt;
    // The curves depend on nothing typed: worked out once.
    static const std::vector<GrowthChartCurve> curves = Curves();
    chart.curves = curves;
    return chart;
}

std::string FundalHeightChartDescription(const FundalHeightChart &chart)
{
    std::string sentence = "Fundus yüksekliği: ";
    for (std::size_t i = 0; i < chart.points.size(); ++i) {
        const GrowthChartPoint &point = chart.points[i];
        sentence += (i == 0 ? "" : ", ") + AgeAtText(point.gestationalDays) + " " +
                    TypedDecimalText(point.value, "cm") +
                    (point.centile ? ", " + CentileWords(*point.centile)
                                   : std::string(" (standardın haftaları dışında)"));
    }
    return sentence;
}

} // namespace nuvelta
