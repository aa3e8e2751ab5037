#pragma once

#include "growth.h"

#include <optional>

// The INTERGROWTH-21st fetal growth standards: where a fetal measurement or
// an estimated weight lies among fetuses of the same exact age, and the
// curves the charts draw. The age is read in exact weeks (days / 7), as the
// equations were fitted.
namespace nuvelta {

// The days a chart covers: 14+0–40+0 for BPD, HC, AC and FL; for the weight
// 22+0–40+0 on the INTERGROWTH-21st formula's chart and 18+0–41+0 on the chart
// for Hadlock's. `formula` only matters for GrowthMeasure::EFW.
GrowthChartDays IntergrowthChartDays(GrowthMeasure measure, EfwFormula formula);

// The centile and z of a measurement in millimetres, or of a weight in grams
// on the chart of the formula that estimated it; nullopt outside the chart's
// days. A weight must be above 1 g (the chart reads its logarithm's ratio).
std::optional<GrowthCentile> IntergrowthCentile(GrowthMeasure measure, EfwFormula formula,
                                                int gestationalDays, double value);

// The measurement (mm) or weight (g) at `centile`, in (0, 100), for the
// charts' curves; nullopt outside the chart's days.
std::optional<double> IntergrowthValueAt(GrowthMeasure measure, EfwFormula formula,
                                         int gestationalDays, double centile);

} // namespace nuvelta
