#pragma once

#include "growth.h"

// The weeks across the charts of what a midwife notes at each visit (weight
// gained, blood pressure): unlike the growth charts' 14+0–40+0, they start
// at 4+0, since the first visit falls in the first trimester (the earliest
// one when a test has just turned positive, some four weeks from the last
// period), and end at 42+0, since a visit after 40+0 is common while a
// pregnancy is rarely left to go on past 42+0. A visit outside them has its
// lines in the summary but no point on the chart.
namespace nuvelta {

inline constexpr GrowthChartDays VisitChartAxis{7 * 4, 7 * 42};

} // namespace nuvelta
