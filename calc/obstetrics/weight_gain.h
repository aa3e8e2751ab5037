#pragma once

#include <optional>
#include <string>

// Weight gained in pregnancy against the Institute of Medicine's ranges by
// the body mass index before pregnancy (IOM and National Research Council,
// Weight Gain During Pregnancy: Reexamining the Guidelines, 2009, the table
// of new recommendations): underweight (BMI < 18.5) 12.5–18 kg in all and
// 0.44–0.58 kg a week in the second and third trimesters, normal weight
// (18.5–24.9) 11.5–16 kg and 0.35–0.50, overweight (25.0–29.9) 7–11.5 kg and
// 0.23–0.33, obese (≥ 30.0) 5–9 kg and 0.17–0.27; the weekly rates assume
// 0.5–2 kg gained in the first trimester.
//
// The report gives no range week by week. The range at a visit is the one
// its rates make: 0.5–2 kg by 14+0, then each day a seventh of the week's
// lower and upper rate, up to 40+0. At term this is not the total range
// (for normal weight 9.6–15.0 against 11.5–16 kg), since the table rounds
// each; a line names both. Before 14+0 there is no range to read against:
// the line says what the first trimester is expected to add.
namespace nuvelta {

enum class BmiCategory { Underweight, Normal, Overweight, Obese };

// The body mass index, kg/m²; both must be above zero.
double BodyMassIndex(double weightKg, double heightCm);
// By the WHO cut-offs the IOM adopted: below 18.5, below 25, below 30, and
// from 30.
BmiCategory BmiCategoryOf(double bmi);

struct GainRange {
    double low;
    double high;
};
// The IOM's total range and its weekly rate in the second and third
// trimesters.
GainRange IomTotalGain(BmiCategory category);
GainRange IomWeeklyGain(BmiCategory category);
inline constexpr GainRange FirstTrimesterGain{0.5, 2.0};
inline constexpr int WeeklyRatesFromDay = 14 * 7;
inline constexpr int WeeklyRatesToDay = 40 * 7;

// The range at this day of pregnancy; none before 14+0.
std::optional<GainRange> ExpectedGainAt(BmiCategory category, int gestationalDays);

enum class GainFinding { Below, Within, Above };
GainFinding GainFindingOf(double gainKg, GainRange range);

// The words the lines use: "normal kilolu"; "5,3–9,0 kg"; "beklenen 5,3–9,0
// kg aralığının altında"; before 14+0 "ilk üç ayda beklenen artış toplam
// 0,5–2 kg".
std::string BmiCategoryText(BmiCategory category);
std::string GainRangeText(GainRange range);
std::string GainFindingText(double gainKg, GainRange range);
std::string FirstTrimesterGainText();

// "28+0'da kilo artışı 7,5 kg (gebelik öncesi VKİ 22,9, normal kilolu):
// beklenen 5,3–9,0 kg aralığında; doğuma kadar önerilen toplam 11,5–16 kg
// (IOM 2009)".
std::string WeightGainText(double prePregnancyKg, double heightCm, double visitKg,
                           int gestationalDays);

} // namespace nuvelta
