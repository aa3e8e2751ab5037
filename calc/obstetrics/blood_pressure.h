#pragma once

#include "antenatal_visit.h"

#include <optional>
#include <string>

// What one visit's blood pressure reading is, by the thresholds of ACOG
// Practice Bulletin 222, Gestational Hypertension and Preeclampsia (2020):
// 140 mmHg systolic or 90 mmHg diastolic or more is hypertensive, 160 or 110
// or more the severe range; from 20+0 it is gestational hypertension, with
// proteinuria preeclampsia (by dipstick 2+ or more, the bulletin's Box 2 when
// no quantitative test is at hand); before 20+0 it is chronic hypertension
// (ACOG Practice Bulletin 203, Chronic Hypertension in Pregnancy, 2019).
//
// The bulletins diagnose on two readings at least 4 hours apart (the severe
// range confirmed within minutes), and preeclampsia also on signs a visit
// does not type (platelets, creatinine, liver enzymes, symptoms). One
// reading can only meet a criterion: the program names the criterion the
// reading meets and what confirms it, never the diagnosis.
namespace nuvelta {

inline constexpr int HypertensiveSystolicFrom = 140; // mmHg
inline constexpr int HypertensiveDiastolicFrom = 90;
inline constexpr int SevereSystolicFrom = 160;
inline constexpr int SevereDiastolicFrom = 110;
// 20+0: before it a raised pressure is read as chronic.
inline constexpr int GestationalHypertensionFromDay = 20 * 7;

enum class PressureRange { BelowHypertensive, Hypertensive, Severe };
PressureRange RangeOfPressure(int systolic, int diastolic);

// Proteinuria as a dipstick shows it: 2+ or more.
bool DipstickProteinuria(dating::UrineProtein protein);

enum class PressureCriterion {
    None,                // below 140/90
    ChronicHypertension, // before 20+0
    GestationalHypertension,
    Preeclampsia, // from 20+0 with dipstick proteinuria
};

struct BloodPressureReading {
    int systolic;
    int diastolic;
    int gestationalDays;
    std::optional<dating::UrineProtein> urineProtein;
    PressureRange range;
    PressureCriterion criterion;

    bool raised() const { return range != PressureRange::BelowHypertensive; }
};

BloodPressureReading ReadBloodPressure(int systolic, int diastolic, int gestationalDays,
                                       std::optional<dating::UrineProtein> urineProtein);

// "30+0'da kan basıncı 150/95 mmHg: 20. haftadan sonra 140/90 mmHg ve
// üzeri, gebelik hipertansiyonu ölçütünde; tanı için en az 4 saat arayla
// ikinci ölçüm gerekir (ACOG PB 222, 2020)".
std::string BloodPressureText(const BloodPressureReading &reading);
// What the reading meets, as BloodPressureText words it: "20. haftadan sonra
// 140/90 mmHg ve üzeri, gebelik hipertansiyonu ölçütünde"; below 140/90
// "140/90 mmHg'nin altında". The severe range: "160/110 mmHg ve üzeri ağır
// aralıkta".
std::string PressureCriterionText(const BloodPressureReading &reading);
inline constexpr const char *SevereRangeText = "160/110 mmHg ve üzeri ağır aralıkta";
// "negatif", "eser", "1+", "2+", "3+".
std::string UrineProteinText(dating::UrineProtein protein);

} // namespace nuvelta
