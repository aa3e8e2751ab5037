#pragma once

#include "ui/summary/growthchart.h"

// The charts of the antenatal visits, drawn as the growth charts are, after
// the Doppler charts in the window, on the page and in the copies, each
// titled with its unit and its source: the fundal heights on the
// INTERGROWTH-21st standard (calc/obstetrics/fundal_height_chart.h,
// "fundalHeightChart"), the weight gained against the IOM 2009 band of her
// BMI category (weight_gain_chart.h, "weightGainChart") and the blood
// pressures against ACOG's limits (blood_pressure_chart.h,
// "bloodPressureChart"), across the weeks of the visits.
QList<GrowthChartData> MakeAntenatalCharts(const nuvelta::dating::PregnancyRecord &record,
                                           nuvelta::dating::Date dueDate);
