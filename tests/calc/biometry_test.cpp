#include "calc/obstetrics/biometry.h"
#include "calc/obstetrics/dating.h"

#include <chrono>
#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace nuvelta::dating {
namespace {

constexpr int Age(int weeks, int day)
{
    return 7 * weeks + day;
}

const auto Name = [](const auto &info) { return std::string(info.param.name); };

using enum Biometric;
constexpr BiometryFormula Robinson = BiometryFormula::RobinsonBmus;
constexpr BiometryFormula Intergrowth = BiometryFormula::Intergrowth;
constexpr BiometryFormula Hadlock = BiometryFormula::Hadlock;

// Reference ages: INTERGROWTH-21st's crown–rump lengths across its whole
// range, one each for Robinson and Hadlock, and Hadlock 1984's four.
struct ReferenceAge {
    const char *name;
    FetalMeasurement measurement;
    int ageDays;
};

class ReferenceAges : public ::testing::TestWithParam<ReferenceAge> {};

TEST_P(ReferenceAges, round_to_the_published_day)
{
    EXPECT_EQ(AgeDaysFrom(GetParam().measurement), GetParam().ageDays);
}

INSTANTIATE_TEST_SUITE_P(
    Published, ReferenceAges,
    ::testing::Values(ReferenceAge{"intergrowth_crl_15", {CRL, Intergrowth, 15}, Age(8, 3)},
                      ReferenceAge{"intergrowth_crl_30", {CRL, Intergrowth, 30}, Age(9, 6)},
                      ReferenceAge{"intergrowth_crl_45", {CRL, Intergrowth, 45}, Age(11, 1)},
                      ReferenceAge{"intergrowth_crl_60", {CRL, Intergrowth, 60}, Age(12, 3)},
                      ReferenceAge{"intergrowth_crl_84", {CRL, Intergrowth, 84}, Age(14, 2)},
                      ReferenceAge{"intergrowth_crl_95", {CRL, Intergrowth, 95}, Age(15, 0)},
                      ReferenceAge{"robinson_crl_45", {CRL, Robinson, 45}, Age(11, 2)},
                      ReferenceAge{"hadlock_crl_45", {CRL, Hadlock, 45}, Age(11, 2)},
                      ReferenceAge{"hadlock_hc_175", {HC, Hadlock, 175}, Age(20, 0)},
                      ReferenceAge{"hadlock_bpd_50", {BPD, Hadlock, 50}, Age(21, 1)},
                      ReferenceAge{"hadlock_ac_200", {AC, Hadlock, 200}, Age(24, 4)},
                      ReferenceAge{"hadlock_fl_40", {FL, Hadlock, 40}, Age(22, 6)}),
    Name);

// The worked examples of Papageorghiou et al., UOG 2016, to a tenth of a day.
TEST(IntergrowthHead, gives_the_papers_own_examples)
{
    EXPECT_NEAR(UnroundedAgeDays({HC, Intergrowth, 250}), 189.8, 0.05);
    EXPECT_NEAR(UnroundedAgeDays({HCFL, Intergrowth, 250, 55}), 200.5, 0.05);
    EXPECT_EQ(AgeDaysFrom({HCFL, Intergrowth, 250, 55}), 201);
}

// Each formula's range, on both sides of both ends.
struct RangeCase {
    const char *name;
    Biometric kind;
    BiometryFormula formula;
    double first;
    double last;
};

class Ranges : public ::testing::TestWithParam<RangeCase> {};

TEST_P(Ranges, take_both_ends_and_refuse_beyond_them)
{
    const RangeCase &c = GetParam();
    const auto age = [&c](double mm) { return UnroundedAgeDays({c.kind, c.formula, mm, 40}); };
    EXPECT_THROW(age(c.first - 0.1), DatingError);
    EXPECT_NO_THROW(age(c.first));
    EXPECT_NO_THROW(age(c.last));
    EXPECT_THROW(age(c.last + 0.1), DatingError);
    EXPECT_EQ(ValidRange(c.kind, c.formula).first, c.first);
    EXPECT_EQ(ValidRange(c.kind, c.formula).last, c.last);
}

INSTANTIATE_TEST_SUITE_P(EveryFormula, Ranges,
                         ::testing::Values(RangeCase{"robinson_crl", CRL, Robinson, 5, 84},
                                           RangeCase{"intergrowth_crl", CRL, Intergrowth, 15, 95},
                                           RangeCase{"hadlock_crl", CRL, Hadlock, 2, 120},
                                           RangeCase{"hadlock_hc", HC, Hadlock, 90, 357},
                                           RangeCase{"intergrowth_hc", HC, Intergrowth, 98, 357},
                                           RangeCase{"intergrowth_hc_with_fl", HCFL, Intergrowth,
                                                     98, 357},
                                           RangeCase{"hadlock_bpd", BPD, Hadlock, 24, 101},
                                           RangeCase{"hadlock_ac", AC, Hadlock, 76, 380},
                                           RangeCase{"hadlock_fl", FL, Hadlock, 14, 82}),
                         Name);

// The head and body formulas take the measurements that give 14+0 to 42+0,
// the ages they were fitted on, rounded inwards: each end lies within a
// millimetre's growth of its age.
TEST(Ranges, of_the_head_and_body_formulas_are_the_fitted_ages)
{
    for (Biometric kind : {HC, BPD, AC, FL}) {
        for (BiometryFormula formula : FormulasFor(kind)) {
            SCOPED_TRACE(BiometricText(kind) + " " + FormulaText(formula));
            const MillimetreRange range = ValidRange(kind, formula);
            const auto age = [&](double mm) { return UnroundedAgeDays({kind, formula, mm}); };
            EXPECT_GE(age(range.first), Age(14, 0));
            EXPECT_LT(age(range.first) - (age(range.first + 1) - age(range.first)), Age(14, 0));
            EXPECT_LE(age(range.last), Age(42, 0));
            EXPECT_GT(age(range.last) + (age(range.last) - age(range.last - 1)), Age(42, 0));
        }
    }
}

TEST(Ranges, are_named_in_the_message)
{
    try {
        AgeDaysFrom({CRL, Intergrowth, 120});
        FAIL() << "CRL 120 mm was taken";
    } catch (const DatingError &error) {
        EXPECT_STREQ(error.what(), "INTERGROWTH-21st formülü için CRL 15–95 mm arasında olmalıdır");
    }
    EXPECT_THROW(AgeDaysFrom({HCFL, Intergrowth, 250, 0}), DatingError);
    EXPECT_THROW(ValidRange(BPD, Intergrowth), DatingError);
}

TEST(Formulas, offer_the_usual_one_first)
{
    EXPECT_EQ(FormulasFor(CRL).front(), Robinson);
    EXPECT_EQ(FormulasFor(CRL).size(), 3u);
    EXPECT_EQ(FormulasFor(HC).front(), Hadlock);
    EXPECT_EQ(FormulasFor(HCFL).front(), Intergrowth);
    for (Biometric kind : {BPD, AC, FL})
        EXPECT_EQ(FormulasFor(kind).size(), 1u);
}

// HC and FL each inside their own ranges can still give an age outside the
// 14+0–42+0 the INTERGROWTH-21st formula was fitted on (Papageorghiou et
// al., UOG 2016): such a pair is refused. Ages worked out from the paper's
// formula by hand: exp(0.03243 ln²HC + 0.001644 FL ln HC + 3.813).
struct HeadAndFemur {
    const char *name;
    double hc;
    double femur;
    bool taken;
};

class HeadWithFemur : public ::testing::TestWithParam<HeadAndFemur> {};

TEST_P(HeadWithFemur, dates_only_between_14_0_and_42_0)
{
    const HeadAndFemur &c = GetParam();
    const FetalMeasurement measurement{HCFL, Intergrowth, c.hc, c.femur};
    if (c.taken) {
        EXPECT_NO_THROW(AgeDaysFrom(measurement));
        return;
    }
    try {
        AgeDaysFrom(measurement);
        ADD_FAILURE() << "taken";
    } catch (const DatingError &error) {
        EXPECT_STREQ(error.what(), "INTERGROWTH-21st formülü için HC ve FL'nin verdiği gebelik "
                                   "haftası 14+0–42+0 arasında olmalıdır");
    }
}

INSTANTIATE_TEST_SUITE_P(
    FittedAges, HeadWithFemur,
    ::testing::Values(HeadAndFemur{"hc_98_fl_11_9_gives_13_6", 98, 11.9, false}, // 97.95 days
                      HeadAndFemur{"hc_98_fl_12_gives_14_0", 98, 12, true},      // 98.02 days
                      HeadAndFemur{"hc_100_fl_10_gives_13_6", 100, 10, false},   // 97.17 days
                      HeadAndFemur{"hc_357_fl_77_gives_41_5", 357, 77, true},    // 292.2 days
                      HeadAndFemur{"hc_357_fl_78_gives_42_1", 357, 78, false},   // 295.0 days
                      HeadAndFemur{"hc_357_fl_200_gives_137_weeks", 357, 200, false}),
    Name);

// ISUOG 2016: twins date from the larger fetus, whichever is entered first;
// the smaller must lie in its formula's range too, and HC + FL does not date
// twins. INTERGROWTH-21st's CRL 34 mm is 71.5 days, 10+2.
struct TwinCase {
    const char *name;
    FetalMeasurement first;
    double secondMillimetres;
    std::optional<WeeksDays> measured; // none: refused
};

class TwinMeasurements : public ::testing::TestWithParam<TwinCase> {};

TEST_P(TwinMeasurements, date_from_the_larger_fetus)
{
    const TwinCase &c = GetParam();
    const Date day = std::chrono::sys_days{std::chrono::year{2026} / 8 / 17};
    if (!c.measured) {
        EXPECT_THROW(ExamFromMeasurement(day, c.first, c.secondMillimetres), DatingError);
        return;
    }
    const UltrasoundExam twins = ExamFromMeasurement(day, c.first, c.secondMillimetres);
    EXPECT_EQ(twins.measured, *c.measured);
    EXPECT_EQ(twins.date, day);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TwinMeasurements,
    ::testing::Values(TwinCase{"larger_second", {CRL, Intergrowth, 30}, 34, WeeksDays{10, 2}},
                      TwinCase{"larger_first", {CRL, Intergrowth, 34}, 30, WeeksDays{10, 2}},
                      TwinCase{"smaller_below_the_range", {CRL, Intergrowth, 30}, 10, std::nullopt},
                      TwinCase{
                          "larger_beyond_the_range", {CRL, Intergrowth, 30}, 120, std::nullopt},
                      TwinCase{"head_with_femur", {HCFL, Intergrowth, 250, 55}, 240, std::nullopt}),
    Name);

// (larger − smaller) / larger: 11 / 45 = 24.44 %.
TEST(TwinDiscordance, is_the_difference_over_the_larger)
{
    EXPECT_NEAR(DiscordancePercent(45, 34), 24.44, 0.01);
    EXPECT_NEAR(DiscordancePercent(34, 45), 24.44, 0.01);
    EXPECT_EQ(DiscordancePercent(30, 30), 0);
}

} // namespace
} // namespace nuvelta::dating
