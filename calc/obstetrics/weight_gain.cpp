#include "weight_gain.h"

#include "calc/time/typed_decimal.h"
#include "growth_text.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace nuvelta {

namespace {

struct IomRow {
    GainRange total;
    GainRange weekly;
};
// In the order of BmiCategory.
constexpr std::array<IomRow, 4> IomTable{{
    {{12.5, 18.0}, {0.44, 0.58}},
    {{11.5, 16.0}, {0.35, 0.50}},
    {{7.0, 11.5}, {0.23, 0.33}},
    {{5.0, 9.0}, {0.17, 0.27}},
}};

const IomRow &RowOf(BmiCategory category)
{
    return IomTable[static_cast<std::size_t>(category)];
}

} // namespace

std::string BmiCategoryText(BmiCategory category)
{
    switch (category) {
    case BmiCategory::Underweight:
        return "zayıf";
    case BmiCategory::Normal:
        return "normal kilolu";
    case BmiCategory::Overweight:
        return "fazla kilolu";
    case BmiCategory::Obese:
        break;
    }
    return "obez";
}

std::string GainRangeText(GainRange range)
{
    return TypedDecimalText(range.low, "") + "–" + TypedDecimalText(range.high, "kg");
}

std::string GainFindingText(double gain, GainRange range)
{
    switch (GainFindingOf(gain, range)) {
    case GainFinding::Below:
        return "beklenen " + GainRangeText(range) + " aralığının altında";
    case GainFinding::Within:
        return "beklenen " + GainRangeText(range) + " aralığında";
    case GainFinding::Above:
        break;
    }
    return "beklenen " + GainRangeText(range) + " aralığının üstünde";
}

std::string FirstTrimesterGainText()
{
    return "ilk üç ayda beklenen artış toplam " + GainRangeText(FirstTrimesterGain);
}

double BodyMassIndex(double weightKg, double heightCm)
{
    const double metres = heightCm / 100;
    return weightKg / (metres * metres);
}

BmiCategory BmiCategoryOf(double bmi)
{
    if (bmi < 18.5)
        return BmiCategory::Underweight;
    if (bmi < 25.0)
        return BmiCategory::Normal;
    return bmi < 30.0 ? BmiCategory::Overweight : BmiCategory::Obese;
}

GainRange IomTotalGain(BmiCategory category)
{
    return RowOf(category).total;
}

GainRange IomWeeklyGain(BmiCategory category)
{
    return RowOf(category).weekly;
}

std::optional<GainRange> ExpectedGainAt(BmiCategory category, int gestationalDays)
{
    if (gestationalDays < WeeklyRatesFromDay)
        return std::nullopt;
    const double weeks = (std::min(gestationalDays, WeeklyRatesToDay) - WeeklyRatesFromDay) / 7.0;
    const GainRange weekly = IomWeeklyGain(category);
    return GainRange{FirstTrimesterGain.low + weekly.low * weeks,
                     FirstTrimesterGain.high + weekly.high * weeks};
}

GainFinding GainFindingOf(double gainKg, GainRange range)
{
    if (gainKg < range.low)
        return GainFinding::Below;
    return gainKg > range.high ? GainFinding::Above : GainFinding::Within;
}

std::string WeightGainText(double prePregnancyKg, double heightCm, double visitKg,
                           int gestationalDays)
{
    const double bmi = BodyMassIndex(prePregnancyKg, heightCm);
    const BmiCategory category = BmiCategoryOf(bmi);
    const double gain = visitKg - prePregnancyKg;
    std::string text = AgeAtText(gestationalDays) + " kilo " +
                       (gain < 0 ? "kaybı " + TypedDecimalText(-gain, "kg")
                                 : "artışı " + TypedDecimalText(gain, "kg")) +
                       " (gebelik öncesi VKİ " + TypedDecimalText(bmi, "") + ", " +
                       BmiCategoryText(category) + "): ";
    if (const auto range = ExpectedGainAt(category, gestationalDays))
        text += GainFindingText(gain, *range);
    else
        text += FirstTrimesterGainText();
    return text + "; doğuma kadar önerilen toplam " + GainRangeText(IomTotalGain(category)) +
           " (IOM 2009)";
}

} // namespace nuvelta
