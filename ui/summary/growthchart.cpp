#include "ui/summary/growthchart.h"

#include "calc/obstetrics/growth_text.h"
#include "calc/time/typed_decimal.h"
#include "ui/widgets/looks.h"

#include <QPalette>
#include <algorithm>
#include <cmath>

namespace {

using nuvelta::GrowthChart;
using nuvelta::GrowthMeasure;

QString Text(const std::string &utf8)
{
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

// The step of about five lines over the values' range: 1, 2 or 5 times a
// power of ten, as a reader counts them.
double NiceStep(double range)
{
    const double rough = range / 5;
    const double power = std::pow(10.0, std::floor(std::log10(rough)));
    for (double multiple : {1.0, 2.0, 5.0})
        if (multiple * power >= rough)
            return multiple * power;
    return 10 * power;
}

GrowthChartData DataOf(const GrowthChart &chart)
{
    GrowthChartData data;
    data.chart = chart;
    const QString name = Text(nuvelta::GrowthMeasureText(chart.measure));
    static const char *const ObjectNames[] = {"growthChart_BPD", "growthChart_HC", "growthChart_AC",
                                              "growthChart_FL", "growthChart_EFW"};
    data.objectName = QLatin1String(ObjectNames[static_cast<int>(chart.measure)]);
    const bool weight = chart.measure == GrowthMeasure::EFW;
    data.title = name + (weight ? QStringLiteral(" (g)") : QStringLiteral(" (mm)"));
    data.standard = Text(nuvelta::GrowthStandardName(chart.standard));
    if (weight)
        data.standard +=
            QStringLiteral(", ") +
            (chart.formula == nuvelta::EfwFormula::Hadlock
                 ? QStringLiteral("Hadlock")
                 : Text(nuvelta::GrowthStandardName(nuvelta::GrowthStandard::Intergrowth21st)));
    for (const nuvelta::GrowthChartCurve &curve : chart.curves)
        data.curveLabels << Text(nuvelta::TypedDecimalText(curve.centile, ""));
    data.name = QStringLiteral("Büyüme eğrisi: ") + name;
    data.description = Text(nuvelta::GrowthChartDescription(chart));

    FitGrowthChartAxis(data);
    return data;
}

} // namespace

void FitGrowthChartAxis(GrowthChartData &data)
{
    const GrowthChart &chart = data.chart;
    double low = HUGE_VAL;
    double high = -HUGE_VAL;
    bool twins = false;
    for (const nuvelta::GrowthChartCurve &curve : chart.curves)
        for (const nuvelta::GrowthChartSample &sample : curve.samples) {
            low = std::min(low, sample.value);
            high = std::max(high, sample.value);
        }
    for (const nuvelta::GrowthChartPoint &point : chart.points) {
        low = std::min(low, point.value);
        high = std::max(high, point.value);
        twins = twins || point.fetus == 1;
    }
    if (twins && data.legend.isEmpty())
        data.legend = {QStringLiteral("1. fetüs"), QStringLiteral("2. fetüs")};
    if (low > high) { // nothing to show: an empty plot still has its axis
        low = 0;
        high = 1;
    }
    data.step = NiceStep(std::max(high - low, 1.0));
    data.low = std::floor(low / data.step) * data.step;
    data.high = std::max(std::ceil(high / data.step) * data.step, data.low + data.step);
}

QList<GrowthChartData> MakeGrowthCharts(const nuvelta::dating::PregnancyRecord &record,
                                        nuvelta::dating::Date dueDate,
                                        nuvelta::GrowthStandard standard,
                                        nuvelta::EfwFormula formula, std::optional<int> datingVisit)
{
    QList<GrowthChartData> charts;
    for (const GrowthChart &chart :
         nuvelta::GrowthCharts(record, dueDate, standard, formula, datingVisit))
        charts << DataOf(chart);
    return charts;
}

QString GrowthChartsTitle(const QList<GrowthChartData> &charts)
{
    const auto readings = [](const GrowthChartData &chart) { return chart.visitReadings; };
    if (std::ranges::all_of(charts, readings) && !charts.isEmpty())
        return QStringLiteral("Gebe izlem grafikleri");
    if (std::ranges::any_of(charts, readings))
        return QStringLiteral("Büyüme eğrileri ve gebe izlem grafikleri");
    return QStringLiteral("Büyüme eğrileri");
}

GrowthChartStyle ScreenGrowthChartStyle(const QFont &font, const QPalette &palette)
{
    return {font, palette.color(QPalette::WindowText), palette.color(QPalette::Mid)};
}

GrowthChartStyle PaperGrowthChartStyle(const QFont &font)
{
    return {font, Look::PaperText, Look::PaperPast};
}
