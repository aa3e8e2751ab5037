#pragma once

#include "growth.h"
#include "pregnancy_record.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

// What a growth chart shows of one measurement: the chosen standard's centile
// curves and each scan's value at the age it was taken, by the due date that
// holds. The window, the page and the copied picture all draw it.
namespace nuvelta {

// Every chart runs from 14+0 to 40+0 across, where the standards for the
// measurements begin and end.
inline constexpr GrowthChartDays GrowthChartAxis{7 * 14, 7 * 40};

// The curves a chart draws, from the lowest: INTERGROWTH-21st's 3rd, 10th,
// 50th, 90th and 97th; WHO publishes no 3rd or 97th (WhoPublishedCentiles),
// so its chart draws the 2.5th and 97.5th in their place.
std::array<double, 5> GrowthChartCentiles(GrowthStandard standard);

struct GrowthChartSample {
    int gestationalDays;
    double value; // mm, or g for the weight
    friend bool operator==(const GrowthChartSample &, const GrowthChartSample &) = default;
};

struct GrowthChartCurve {
    double centile;
    // A sample at each whole week the standard covers within the axis: the
    // curves bend slowly enough for a week, and the summary recomputes them
    // with every change typed.
    std::vector<GrowthChartSample> samples;
    friend bool operator==(const GrowthChartCurve &, const GrowthChartCurve &) = default;
};

struct GrowthChartPoint {
    int scan;  // the visit's index in the record
    int fetus; // 0 for the first, 1 for the second of twins
    int gestationalDays;
    double value;
    // Nothing where the standard does not cover the age.
    std::optional<GrowthCentile> centile;
    friend bool operator==(const GrowthChartPoint &, const GrowthChartPoint &) = default;
};

struct GrowthChart {
    GrowthMeasure measure;
    GrowthStandard standard;
    EfwFormula formula;
    std::vector<GrowthChartCurve> curves; // in the order of GrowthChartCentiles
    // Within the axis, by fetus and then by age.
    std::vector<GrowthChartPoint> points;
    friend bool operator==(const GrowthChart &, const GrowthChart &) = default;
};

// The order the charts come in: head, abdomen, femur, weight.
inline constexpr std::array<GrowthMeasure, 5> GrowthChartMeasures{
    GrowthMeasure::HC, GrowthMeasure::BPD, GrowthMeasure::AC, GrowthMeasure::FL,
    GrowthMeasure::EFW};

// One chart for each measurement that a dated visit has a value of (for the
// weight, the measurements its formula needs, and a chart of the standard
// built for that formula), in GrowthChartMeasures' order.
// A visit's age is its day's distance from the due date less 280 days, for
// twins the second fetus's values too; a value outside the axis's days gets
// no point, nor does a measurement that gave the due date in force (of the
// record's scan `datingVisit`): GrowthReadMeasures, as the summary's lines.
std::vector<GrowthChart> GrowthCharts(const dating::PregnancyRecord &record, dating::Date dueDate,
                                      GrowthStandard standard, EfwFormula formula,
                                      std::optional<int> datingVisit);

// The chart as a sentence for a screen reader and the picture's alternative
// text: "AC: 20+0'da 60. persentil, 32+0'da 7. persentil; 20+0'dan bu yana
// 60 → 7 (−53)". The centiles are written as the summary's lines write them
// (CentileWords), and the change at the last scan is the one its line gives
// (GrowthChangeSince), for the abdomen and the weight only. Each fetus of
// twins is a sentence of its own ("HC, 1. fetüs: …. HC, 2. fetüs: …"). UTF-8.
std::string GrowthChartDescription(const GrowthChart &chart);

} // namespace nuvelta
