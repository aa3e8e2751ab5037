#include "calc/obstetrics/weight_gain_chart.h"

#include <chrono>
#include <gtest/gtest.h>
#include <string>

// The weight gain chart: the IOM 2009 range for her pre-pregnancy BMI
// category from 14+0 to 40+0 (the report's weekly rates over the first
// trimester's 0.5–2 kg), and each weighed visit's gain at its age.
namespace nuvelta {
namespace {

using dating::AntenatalVisit;
using dating::Date;
using dating::PregnancyRecord;

const Date LastPeriod = Date{std::chrono::year{2026} / 6 / 1};
const Date DueDate = LastPeriod + std::chrono::days{280};

AntenatalVisit Weighed(int days, double kg)
{
    return {.date = LastPeriod + std::chrono::days{days}, .weight = kg};
}

PregnancyRecord Record(double heightCm, double beforeKg, std::vector<AntenatalVisit> visits)
{
    PregnancyRecord record;
    record.height = heightCm;
    record.prePregnancyWeight = beforeKg;
    record.antenatalVisits = std::move(visits);
    return record;
}

struct BandCase {
    const char *name;
    double beforeKg; // at 162 cm
    BmiCategory category;
    // The range at 14+0, at 27+0 and at 40+0 from the IOM table's weekly
    // rates: 0.5–2 kg, then 13 and 26 weeks of them.
    GainRange at14;
    GainRange at27;
    GainRange at40;
};

class WeightGainBand : public ::testing::TestWithParam<BandCase> {};

TEST_P(WeightGainBand, is_the_iom_range_of_her_category_each_week_from_14_to_40)
{
    const BandCase &c = GetParam();
    const auto chart = WeightGainChartOf(Record(162, c.beforeKg, {Weighed(20 * 7, 64)}), DueDate);
    ASSERT_TRUE(chart);
    EXPECT_EQ(chart->category, c.category);
    ASSERT_EQ(chart->lower.size(), 27u);
    ASSERT_EQ(chart->upper.size(), 27u);
    const struct {
        std::size_t week;
        GainRange range;
    } samples[] = {{0, c.at14}, {13, c.at27}, {26, c.at40}};
    for (const auto &[index, range] : samples) {
        SCOPED_TRACE(index);
        const int days = (14 + static_cast<int>(index)) * 7;
        EXPECT_EQ(chart->lower[index].gestationalDays, days);
        EXPECT_EQ(chart->upper[index].gestationalDays, days);
        EXPECT_NEAR(chart->lower[index].value, range.low, 1e-9);
        EXPECT_NEAR(chart->upper[index].value, range.high, 1e-9);
        EXPECT_EQ(chart->lower[index].value, ExpectedGainAt(c.category, days)->low);
        EXPECT_EQ(chart->upper[index].value, ExpectedGainAt(c.category, days)->high);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Iom2009, WeightGainBand,
    ::testing::Values(
        // 60 kg at 162 cm: BMI 22,9; 0.35–0.50 kg a week.
        BandCase{"normal", 60, BmiCategory::Normal, {0.5, 2.0}, {5.05, 8.5}, {9.6, 15.0}},
        // 80 kg at 162 cm: BMI 30,5; 0.17–0.27 kg a week.
        BandCase{"obese", 80, BmiCategory::Obese, {0.5, 2.0}, {2.71, 5.51}, {4.92, 9.02}},
        // 48 kg at 162 cm: BMI 18,3; 0.44–0.58 kg a week.
        BandCase{
            "underweight", 48, BmiCategory::Underweight, {0.5, 2.0}, {6.22, 9.54}, {11.94, 17.08}}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(WeightGainChart, has_each_weighed_dated_visit_as_its_gain_at_its_age_within_4_to_42_weeks)
{
    AntenatalVisit undated{.weight = 70};
    AntenatalVisit notWeighed{.date = LastPeriod + std::chrono::days{26 * 7}, .systolic = 120};
    const auto chart =
        WeightGainChartOf(Record(162, 60,
                                 {Weighed(32 * 7, 72.5), Weighed(10 * 7, 59.5), undated, notWeighed,
                                  Weighed(4 * 7 - 1, 60), Weighed(4 * 7, 60.2), Weighed(42 * 7, 75),
                                  Weighed(42 * 7 + 1, 75)}),
                          DueDate);
    ASSERT_TRUE(chart);
    ASSERT_EQ(chart->points.size(), 4u);
    const struct {
        int visit;
        int days;
        double gain;
        bool ranged;
    } expected[] = {
        {5, 28, 0.2, false}, {1, 70, -0.5, false}, {0, 224, 12.5, true}, {6, 294, 15, true}};
    for (std::size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        const WeightGainPoint &point = chart->points[i];
        EXPECT_EQ(point.visit, expected[i].visit);
        EXPECT_EQ(point.gestationalDays, expected[i].days);
        EXPECT_NEAR(point.gainKg, expected[i].gain, 1e-9);
        EXPECT_EQ(point.expected.has_value(), expected[i].ranged);
    }
    // At 32+0, 18 weeks of 0.35–0.50 kg over 0.5–2 kg; past 40+0 the range
    // stays the one at 40+0.
    EXPECT_NEAR(chart->points[2].expected->low, 6.8, 1e-9);
    EXPECT_NEAR(chart->points[2].expected->high, 11.0, 1e-9);
    EXPECT_NEAR(chart->points[3].expected->high, 15.0, 1e-9);
}

TEST(WeightGainChart, is_not_drawn_without_a_height_a_weight_before_pregnancy_and_a_weighed_visit)
{
    const std::vector<AntenatalVisit> weighed = {Weighed(20 * 7, 64)};
    PregnancyRecord noHeight = Record(162, 60, weighed);
    noHeight.height = std::nullopt;
    PregnancyRecord noWeightBefore = Record(162, 60, weighed);
    noWeightBefore.prePregnancyWeight = std::nullopt;
    AntenatalVisit undated{.weight = 64};
    const PregnancyRecord cases[] = {noHeight,
                                     noWeightBefore,
                                     Record(0, 60, weighed),
                                     Record(162, 0, weighed),
                                     Record(162, 60, {undated, {.date = LastPeriod}}),
                                     Record(162, 60, {})};
    for (const PregnancyRecord &record : cases)
        EXPECT_FALSE(WeightGainChartOf(record, DueDate));
    EXPECT_TRUE(WeightGainChartOf(Record(162, 60, weighed), DueDate));
}

TEST(WeightGainChart, describes_each_gain_against_the_range_of_its_week_as_the_visits_line_does)
{
    const auto chart = WeightGainChartOf(
        Record(162, 60, {Weighed(10 * 7, 59), Weighed(24 * 7, 66), Weighed(32 * 7, 75)}), DueDate);
    ASSERT_TRUE(chart);
    EXPECT_EQ(WeightGainChartDescription(*chart),
              "Kilo artışı (gebelik öncesi VKİ 22,9, normal kilolu): 10+0'da 1 kg kayıp, ilk üç "
              "ayda beklenen artış toplam 0,5–2 kg; 24+0'da 6 kg, beklenen 4–7 kg aralığında; "
              "32+0'da 15 kg, beklenen 6,8–11 kg aralığının üstünde (IOM 2009)");
    const auto below = WeightGainChartOf(Record(162, 60, {Weighed(32 * 7, 66)}), DueDate);
    ASSERT_TRUE(below);
    EXPECT_EQ(WeightGainChartDescription(*below),
              "Kilo artışı (gebelik öncesi VKİ 22,9, normal kilolu): 32+0'da 6 kg, beklenen "
              "6,8–11 kg aralığının altında (IOM 2009)");
}

} // namespace
} // namespace nuvelta
