#include "blood_pressure.h"

#include "growth_text.h"

namespace nuvelta {

PressureRange RangeOfPressure(int systolic, int diastolic)
{
    if (systolic >= SevereSystolicFrom || diastolic >= SevereDiastolicFrom)
        return PressureRange::Severe;
    if (systolic >= HypertensiveSystolicFrom || diastolic >= HypertensiveDiastolicFrom)
        return PressureRange::Hypertensive;
    return PressureRange::BelowHypertensive;
}

bool DipstickProteinuria(dating::UrineProtein protein)
{
    return protein == dating::UrineProtein::TwoPlus || protein == dating::UrineProtein::ThreePlus;
}

BloodPressureReading ReadBloodPressure(int systolic, int diastolic, int gestationalDays,
                                       std::optional<dating::UrineProtein> urineProtein)
{
    BloodPressureReading reading{systolic,
                                 diastolic,
                                 gestationalDays,
                                 urineProtein,
                                 RangeOfPressure(systolic, diastolic),
                                 PressureCriterion::None};
    if (!reading.raised())
        return reading;
    if (gestationalDays < GestationalHypertensionFromDay)
        reading.criterion = PressureCriterion::ChronicHypertension;
    else if (urineProtein && DipstickProteinuria(*urineProtein))
        reading.criterion = PressureCriterion::Preeclampsia;
    else
        reading.criterion = PressureCriterion::GestationalHypertension;
    return reading;
}

std::string UrineProteinText(dating::UrineProtein protein)
{
    switch (protein) {
    case dating::UrineProtein::Negative:
        return "negatif";
    case dating::UrineProtein::Trace:
        return "eser";
    case dating::UrineProtein::OnePlus:
        return "1+";
    case dating::UrineProtein::TwoPlus:
        return "2+";
    case dating::UrineProtein::ThreePlus:
        break;
    }
    return "3+";
}

// In the words of the bulletins.
std::string PressureCriterionText(const BloodPressureReading &reading)
{
    switch (reading.criterion) {
    case PressureCriterion::None:
        break;
    case PressureCriterion::ChronicHypertension:
        return "20. haftadan önce 140/90 mmHg ve üzeri, kronik hipertansiyon ölçütünde";
    case PressureCriterion::GestationalHypertension:
        return "20. haftadan sonra 140/90 mmHg ve üzeri, gebelik hipertansiyonu ölçütünde";
    case PressureCriterion::Preeclampsia:
        return "20. haftadan sonra 140/90 mmHg ve üzeri ile idrarda protein " +
               UrineProteinText(*reading.urineProtein) + ", preeklampsi ölçütlerinde";
    }
    return "140/90 mmHg'nin altında";
}

namespace {

// What confirms the criterion: a second reading, sooner in the severe range.
std::string ConfirmationText(const BloodPressureReading &reading)
{
    switch (reading.range) {
    case PressureRange::BelowHypertensive:
        break;
    case PressureRange::Hypertensive:
        return "; tanı için en az 4 saat arayla ikinci ölçüm gerekir";
    case PressureRange::Severe:
        return std::string("; ") + SevereRangeText +
               ": birkaç dakika içinde yeniden ölçülüp doğrulanmalı";
    }
    return "";
}

} // namespace

std::string BloodPressureText(const BloodPressureReading &reading)
{
    const bool chronic = reading.criterion == PressureCriterion::ChronicHypertension;
    return AgeAtText(reading.gestationalDays) + " kan basıncı " + std::to_string(reading.systolic) +
           "/" + std::to_string(reading.diastolic) + " mmHg: " + PressureCriterionText(reading) +
           ConfirmationText(reading) + " (ACOG PB 222, 2020" +
           (chronic ? "; ACOG PB 203, 2019)" : ")");
}

} // namespace nuvelta
