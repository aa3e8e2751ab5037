#include "calc/obstetrics/blood_pressure_chart.h"

#include <chrono>
#include <gtest/gtest.h>
#include <string>

// The blood pressure chart: each visit with both pressures at its age, the
// limit lines of ACOG Practice Bulletin 222 (2020), 140/90 and the severe
// range's 160/110 mmHg, and its sentence in the words of the visit's line.
namespace nuvelta {
namespace {

using dating::AntenatalVisit;
using dating::Date;
using dating::PregnancyRecord;

const Date LastPeriod = Date{std::chrono::year{2026} / 6 / 1};
const Date DueDate = LastPeriod + std::chrono::days{280};

AntenatalVisit Pressure(int days, std::optional<int> systolic, std::optional<int> diastolic)
{
    return {
        .date = LastPeriod + std::chrono::days{days}, .systolic = systolic, .diastolic = diastolic};
}

PregnancyRecord Visits(std::vector<AntenatalVisit> visits)
{
    return {.antenatalVisits = std::move(visits)};
}

TEST(BloodPressureChart, draws_acog_2020s_limits_90_110_140_and_160_mmhg_the_upper_pair_severe)
{
    ASSERT_EQ(PressureLimitLines.size(), 4u);
    const PressureLimitLine expected[] = {{90, false}, {110, true}, {140, false}, {160, true}};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(PressureLimitLines[i].mmHg, expected[i].mmHg) << i;
        EXPECT_EQ(PressureLimitLines[i].severe, expected[i].severe) << i;
    }
}

TEST(BloodPressureChart, has_each_dated_visit_with_both_pressures_at_its_age_within_4_to_42_weeks)
{
    AntenatalVisit undated{.systolic = 120, .diastolic = 80};
    const auto chart = BloodPressureChartOf(
        Visits({Pressure(32 * 7, 150, 95), Pressure(12 * 7, 120, 80),
                Pressure(20 * 7, 130, std::nullopt), Pressure(21 * 7, std::nullopt, 85), undated,
                Pressure(4 * 7 - 1, 110, 70), Pressure(42 * 7 + 1, 110, 70),
                Pressure(42 * 7, 118, 76)}),
        DueDate);
    ASSERT_TRUE(chart);
    ASSERT_EQ(chart->points.size(), 3u);
    EXPECT_EQ(chart->points[0].visit, 1);
    EXPECT_EQ(chart->points[0].reading.gestationalDays, 12 * 7);
    EXPECT_EQ(chart->points[0].reading.systolic, 120);
    EXPECT_EQ(chart->points[0].reading.diastolic, 80);
    EXPECT_EQ(chart->points[1].visit, 0);
    EXPECT_EQ(chart->points[1].reading.criterion, PressureCriterion::GestationalHypertension);
    EXPECT_EQ(chart->points[2].visit, 7);
    EXPECT_EQ(chart->points[2].reading.gestationalDays, 42 * 7);

    EXPECT_FALSE(BloodPressureChartOf(
        Visits({Pressure(20 * 7, 130, std::nullopt), Pressure(21 * 7, std::nullopt, 85), undated}),
        DueDate));
    EXPECT_FALSE(BloodPressureChartOf(Visits({}), DueDate));
}

TEST(BloodPressureChart, describes_each_reading_and_names_the_criterion_a_raised_one_meets)
{
    AntenatalVisit proteinuric = Pressure(34 * 7, 142, 92);
    proteinuric.urineProtein = dating::UrineProtein::TwoPlus;
    const auto chart =
        BloodPressureChartOf(Visits({Pressure(12 * 7, 120, 80), Pressure(30 * 7, 165, 100),
                                     Pressure(32 * 7, 150, 95), proteinuric}),
                             DueDate);
    ASSERT_TRUE(chart);
    EXPECT_EQ(BloodPressureChartDescription(*chart),
              "Kan basıncı: 12+0'da 120/80 mmHg; 30+0'da 165/100 mmHg, 20. haftadan sonra 140/90 "
              "mmHg ve üzeri, gebelik hipertansiyonu ölçütünde, 160/110 mmHg ve üzeri ağır "
              "aralıkta; 32+0'da 150/95 mmHg, 20. haftadan sonra 140/90 mmHg ve üzeri, gebelik "
              "hipertansiyonu ölçütünde; 34+0'da 142/92 mmHg, 20. haftadan sonra 140/90 mmHg ve "
              "üzeri ile idrarda protein 2+, preeklampsi ölçütlerinde (ACOG PB 222, 2020)");
    // Before 20+0 a raised reading is read against the chronic hypertension
    // bulletin, which the sentence names.
    const auto early = BloodPressureChartOf(Visits({Pressure(19 * 7 + 6, 140, 85)}), DueDate);
    ASSERT_TRUE(early);
    EXPECT_EQ(BloodPressureChartDescription(*early),
              "Kan basıncı: 19+6'da 140/85 mmHg, 20. haftadan önce 140/90 mmHg ve üzeri, kronik "
              "hipertansiyon ölçütünde (ACOG PB 222, 2020; ACOG PB 203, 2019)");
}

} // namespace
} // namespace nuvelta
