#pragma once

#include "blood_pressure.h"
#include "pregnancy_record.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

// What the blood pressure chart shows: each dated visit's systolic and
// diastolic pressure at its age by the due date that holds, on
// VisitChartAxis, against the limits of ACOG Practice Bulletin 222 (2020):
// 140 and 90 mmHg, from which a reading is hypertensive, and 160 and 110
// mmHg, the severe range.
namespace nuvelta {

struct PressureLimitLine {
    int mmHg;
    bool severe;
};
// From the lowest.
inline constexpr std::array<PressureLimitLine, 4> PressureLimitLines{{
    {HypertensiveDiastolicFrom, false},
    {SevereDiastolicFrom, true},
    {HypertensiveSystolicFrom, false},
    {SevereSystolicFrom, true},
}};

struct BloodPressurePoint {
    int visit; // the visit's index in the record
    BloodPressureReading reading;
};

struct BloodPressureChart {
    // Within the axis, by age.
    std::vector<BloodPressurePoint> points;
};

// None when no dated visit within the axis has both pressures.
std::optional<BloodPressureChart> BloodPressureChartOf(const dating::PregnancyRecord &record,
                                                       dating::Date dueDate);

// For a screen reader and the picture's alternative text: "Kan basıncı:
// 12+0'da 120/80 mmHg; 32+0'da 150/95 mmHg, 20. haftadan sonra 140/90 mmHg
// ve üzeri, gebelik hipertansiyonu ölçütünde (ACOG PB 222, 2020)"; a reading
// in the severe range adds "160/110 mmHg ve üzeri ağır aralıkta".
std::string BloodPressureChartDescription(const BloodPressureChart &chart);

} // namespace nuvelta
