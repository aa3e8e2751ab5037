#include "calc/biometry.h"
#include "calc/dating.h"

#include <gtest/gtest.h>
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
    // HC and FL inside their own ranges can still give an age past 42+0.
    EXPECT_THROW(AgeDaysFrom({HCFL, Intergrowth, 357, 200}), DatingError);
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

// ISUOG 2016: twins date from the larger fetus.
TEST(Twins, date_from_the_larger_fetus_and_measure_their_discordance)
{
    const Date day = std::chrono::sys_days{std::chrono::year{2026} / 8 / 17};
    const UltrasoundExam twins = ExamFromMeasurement(day, {CRL, Intergrowth, 30}, 34.0);
    EXPECT_EQ(InDays(twins.measured), AgeDaysFrom({CRL, Intergrowth, 34}));
    EXPECT_EQ(ExamFromMeasurement(day, {CRL, Intergrowth, 34}, 30.0).measured, twins.measured);
    EXPECT_NEAR(DiscordancePercent(45, 34), 24.44, 0.01);
    EXPECT_NEAR(DiscordancePercent(34, 45), 24.44, 0.01);
    EXPECT_EQ(DiscordancePercent(30, 30), 0);
    EXPECT_THROW(ExamFromMeasurement(day, {CRL, Intergrowth, 30}, 120.0), DatingError);
    EXPECT_THROW(ExamFromMeasurement(day, {CRL, Intergrowth, 30}, 10.0), DatingError);
    EXPECT_THROW(ExamFromMeasurement(day, {HCFL, Intergrowth, 250, 55}, 240.0), DatingError);
}

} // namespace
} // namespace nuvelta::dating
