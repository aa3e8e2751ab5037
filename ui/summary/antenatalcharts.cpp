#include "ui/summary/antenatalcharts.h"

#include "calc/obstetrics/blood_pressure_chart.h"
#include "calc/obstetrics/fundal_height_chart.h"
#include "calc/obstetrics/visit_chart_axis.h"
#include "calc/obstetrics/weight_gain_chart.h"
#include "calc/time/typed_decimal.h"
#include "ui/platform/calctext.h"

namespace {

std::optional<GrowthChartData> FundalHeightChartData(const nuvelta::dating::PregnancyRecord &record,
                                                     nuvelta::dating::Date dueDate)
{
    const auto chart = nuvelta::FundalHeightChartOf(record, dueDate);
    if (!chart)
        return std::nullopt;
    GrowthChartData data;
    // The painter reads the curves and the points; the growth chart's
    // measure and standard are not this chart's and stay unread.
    data.chart.curves = chart->curves;
    data.chart.points = chart->points;
    data.objectName = QStringLiteral("fundalHeightChart");
    data.title = QStringLiteral("Fundus yüksekliği (cm)");
    data.standard = QStringLiteral("INTERGROWTH-21st (Papageorghiou 2016)");
    for (const nuvelta::GrowthChartCurve &curve : chart->curves)
        data.curveLabels << Text(nuvelta::TypedDecimalText(curve.centile, ""));
    data.name = QStringLiteral("Fundus yüksekliği eğrisi");
    data.description = Text(nuvelta::FundalHeightChartDescription(*chart));
    FitGrowthChartAxis(data);
    return data;
}

// The IOM band shaded between its edges, a point for each visit's gain. The
// curves' centile stays unread.
std::optional<GrowthChartData> WeightGainChartData(const nuvelta::dating::PregnancyRecord &record,
                                                   nuvelta::dating::Date dueDate)
{
    const auto chart = nuvelta::WeightGainChartOf(record, dueDate);
    if (!chart)
        return std::nullopt;
    GrowthChartData data;
    data.chart.curves = {{0, chart->lower}, {0, chart->upper}};
    for (const nuvelta::WeightGainPoint &point : chart->points)
        data.chart.points.push_back(
            {point.visit, 0, point.gestationalDays, point.gainKg, std::nullopt});
    data.objectName = QStringLiteral("weightGainChart");
    data.title = QStringLiteral("Kilo artışı (kg)");
    data.standard = QStringLiteral("IOM 2009, ") + Text(nuvelta::BmiCategoryText(chart->category));
    data.curveLabels = {QStringLiteral("alt"), QStringLiteral("üst")};
    data.name = QStringLiteral("Kilo artışı eğrisi");
    data.description = Text(nuvelta::WeightGainChartDescription(*chart));
    data.axis = nuvelta::VisitChartAxis;
    data.visitReadings = true;
    data.bands = {{0, 1, GrowthChartShade::Inner}};
    data.strokes = {GrowthCurveStroke::BandEdge, GrowthCurveStroke::BandEdge};
    FitGrowthChartAxis(data);
    return data;
}

// Each reading a circle at its systolic and a triangle at its diastolic
// pressure, the limits straight lines across the weeks named by their value.
std::optional<GrowthChartData>
BloodPressureChartData(const nuvelta::dating::PregnancyRecord &record,
                       nuvelta::dating::Date dueDate)
{
    const auto chart = nuvelta::BloodPressureChartOf(record, dueDate);
    if (!chart)
        return std::nullopt;
    GrowthChartData data;
    data.axis = nuvelta::VisitChartAxis;
    data.visitReadings = true;
    for (const nuvelta::PressureLimitLine &limit : nuvelta::PressureLimitLines) {
        data.chart.curves.push_back(
            {0, {{data.axis.first, double(limit.mmHg)}, {data.axis.last, double(limit.mmHg)}}});
        data.curveLabels << QString::number(limit.mmHg);
        data.strokes << (limit.severe ? GrowthCurveStroke::SevereLimit : GrowthCurveStroke::Limit);
    }
    for (const nuvelta::BloodPressurePoint &point : chart->points) {
        const nuvelta::BloodPressureReading &reading = point.reading;
        data.chart.points.push_back(
            {point.visit, 0, reading.gestationalDays, double(reading.systolic), std::nullopt});
        data.chart.points.push_back(
            {point.visit, 1, reading.gestationalDays, double(reading.diastolic), std::nullopt});
    }
    data.objectName = QStringLiteral("bloodPressureChart");
    data.title = QStringLiteral("Kan basıncı (mmHg)");
    // The bulletin's number is in the sentence; the narrow title row keeps
    // the year whole.
    data.standard = QStringLiteral("ACOG 2020");
    data.name = QStringLiteral("Kan basıncı grafiği");
    data.description = Text(nuvelta::BloodPressureChartDescription(*chart));
    data.bands = {};
    data.legend = {QStringLiteral("Sistolik"), QStringLiteral("Diyastolik")};
    FitGrowthChartAxis(data);
    // The severe line inside the plot, not on its frame.
    if (data.high <= nuvelta::SevereSystolicFrom)
        data.high += data.step;
    return data;
}

} // namespace

QList<GrowthChartData> MakeAntenatalCharts(const nuvelta::dating::PregnancyRecord &record,
                                           nuvelta::dating::Date dueDate)
{
    QList<GrowthChartData> charts;
    for (auto chart : {FundalHeightChartData(record, dueDate), WeightGainChartData(record, dueDate),
                       BloodPressureChartData(record, dueDate)})
        if (chart)
            charts << std::move(*chart);
    return charts;
}
