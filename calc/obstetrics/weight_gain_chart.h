#pragma once

#include "growth_chart.h"
#include "pregnancy_record.h"
#include "weight_gain.h"

#include <optional>
#include <string>
#include <vector>

// What the weight gain chart shows: the range the IOM's recommendations
// (2009) make for her pre-pregnancy BMI category from 14+0 to 40+0
// (ExpectedGainAt), and each weighed visit's gain over her weight before
// pregnancy at its age by the due date that holds, on VisitChartAxis.
namespace nuvelta {

struct WeightGainPoint {
    int visit; // the visit's index in the record
    int gestationalDays;
    double gainKg; // below zero for a loss
    // None before 14+0, where the IOM gives a first trimester's total only.
    std::optional<GainRange> expected;
};

struct WeightGainChart {
    double bmi;
    BmiCategory category;
    // The band's edges: a sample at each whole week from 14+0 to 40+0.
    std::vector<GrowthChartSample> lower;
    std::vector<GrowthChartSample> upper;
    // Within the axis, by age.
    std::vector<WeightGainPoint> points;
};

// None without a height and a weight before pregnancy (both above zero), or
// when no dated visit within the axis has a weight.
std::optional<WeightGainChart> WeightGainChartOf(const dating::PregnancyRecord &record,
                                                 dating::Date dueDate);

// For a screen reader and the picture's alternative text: "Kilo artışı
// (gebelik öncesi VKİ 22,9, normal kilolu): 10+0'da 1 kg, ilk üç ayda
// beklenen artış toplam 0,5–2 kg; 30+0'da 12 kg, beklenen 6,1–10,0 kg
// aralığının üstünde (IOM 2009)".
std::string WeightGainChartDescription(const WeightGainChart &chart);

} // namespace nuvelta
