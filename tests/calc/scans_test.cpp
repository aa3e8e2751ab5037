#include "calc/obstetrics/dating.h"
#include "calc/obstetrics/dating_summary.h"
#include "calc/obstetrics/dating_text.h"
#include "calc/obstetrics/scan_text.h"
#include "calendar_helpers.h"

#include <gtest/gtest.h>
#include <string>

namespace nuvelta::dating {
namespace {

using nuvelta_test::ChronoDay;

const Date LastPeriod = ChronoDay(2026, 6, 1); // due date by the last period 08.03.2027
const Date FirstScanDay = ChronoDay(2026, 8, 17);
const Date SecondScanDay = ChronoDay(2026, 10, 20);
const Date Today = ChronoDay(2026, 12, 15);

UltrasoundExam Crl(double mm, std::optional<double> secondFetus = std::nullopt)
{
    return ExamFromMeasurement(FirstScanDay, {Biometric::CRL, BiometryFormula::Intergrowth, mm},
                               secondFetus);
}

const UltrasoundExam HeadAt20Weeks =
    ExamFromMeasurement(SecondScanDay, {Biometric::HC, BiometryFormula::Hadlock, 175});

DatingInputs WithScans(std::vector<UltrasoundExam> scans)
{
    DatingInputs inputs{LastPeriod, 28, std::nullopt, std::nullopt};
    AssignScans(inputs, std::move(scans));
    return inputs;
}

bool Contains(const std::string &text, const std::string &part)
{
    return text.find(part) != std::string::npos;
}

// The worked examples: one day apart keeps the last period, eight days
// apart in the 9+0–13+6 band (threshold 7) redates.
TEST(MeasuredScan, dates_against_the_last_period_as_a_typed_age_would)
{
    const DueDateChoice oneDay = ChooseDueDate(WithScans({Crl(45)}));
    EXPECT_EQ(Crl(45).measured, (WeeksDays{11, 1}));
    EXPECT_EQ(DueDateFromUltrasound(FirstScanDay, Crl(45).measured), ChronoDay(2027, 3, 7));
    EXPECT_EQ(oneDay.dueDate, ChronoDay(2027, 3, 8));
    EXPECT_EQ(oneDay.source, DueDateSource::LastPeriod);

    const DueDateChoice eightDays = ChooseDueDate(WithScans({Crl(30)}));
    EXPECT_EQ(eightDays.dueDate, ChronoDay(2027, 3, 16));
    EXPECT_EQ(eightDays.source, DueDateSource::Ultrasound);
    ASSERT_TRUE(eightDays.comparison);
    EXPECT_EQ(eightDays.comparison->differenceDays, 8);
    EXPECT_EQ(eightDays.comparison->band.thresholdDays, 7);
}

// HC 198 mm is 22+0 by Hadlock 1984. On 20.10.2026 the last period says
// 20+1: 13 days apart in the 16+0–21+6 band, whose threshold is 10.
const UltrasoundExam HeadAt22Weeks =
    ExamFromMeasurement(SecondScanDay, {Biometric::HC, BiometryFormula::Hadlock, 198});

TEST(LaterScan, checks_growth_and_never_redates)
{
    // Alone, the head measurement is the earliest scan and redates.
    const DueDateChoice alone = ChooseDueDate(WithScans({HeadAt22Weeks}));
    EXPECT_EQ(alone.dueDate, ChronoDay(2027, 2, 23));
    EXPECT_EQ(alone.source, DueDateSource::Ultrasound);

    // Entered out of order after a crown–rump length: the earliest still dates.
    const DatingSummary summary = Summarize(WithScans({HeadAt22Weeks, Crl(30)}), Today);
    EXPECT_EQ(summary.inputs.ultrasound->date, FirstScanDay);
    EXPECT_EQ(summary.choice.dueDate, ChronoDay(2027, 3, 16));
    EXPECT_EQ(summary.choice.source, DueDateSource::Ultrasound);
    EXPECT_EQ(summary.dueDateByUltrasound, ChronoDay(2027, 3, 16));
    ASSERT_EQ(summary.growthChecks.size(), 1u);
    const GrowthCheck &check = summary.growthChecks.front();
    // 16.03.2027 puts 20.10.2026 at 19+0; the head measures 22+0.
    EXPECT_EQ(check.expectedDays, 7 * 19);
    EXPECT_EQ(check.differenceDays, 21);
    EXPECT_EQ(GrowthCheckText(check),
              "HC 198 mm (Hadlock): 22+0; esas alınan doğum tarihine göre 19+0: ölçüm 21 gün büyük "
              "(büyüme değerlendirmesi; doğum tarihi değiştirilmez)");
}

// BMUS 2009: once the earliest scan has dated the pregnancy, a later one
// never reassigns the age, however far past its band's threshold it lies.
TEST(LaterScan, never_redates_even_past_its_bands_threshold)
{
    // CRL 45 mm, 11+1, is a day from the last period: the last period holds.
    const DueDateChoice choice = ChooseDueDate(WithScans({Crl(45), HeadAt22Weeks}));
    EXPECT_EQ(choice.dueDate, ChronoDay(2027, 3, 8));
    EXPECT_EQ(choice.source, DueDateSource::LastPeriod);
    ASSERT_TRUE(choice.comparison);
    EXPECT_EQ(choice.comparison->differenceDays, 1) << "compared with the earliest scan only";
    EXPECT_FALSE(choice.comparison->redated);
}

// CRL 30 and 34 mm: the larger, 10+2, gives 13.03.2027, five days from the
// last period's 08.03.2027 at 11+0, within the 7 days of its band. (Which
// fetus dates is in the biometry tests.)
TEST(Twins, are_compared_with_the_last_period_and_say_how_far_apart_they_are)
{
    const UltrasoundExam twins = Crl(30, 34.0);
    const DueDateChoice choice = ChooseDueDate(WithScans({twins}));
    EXPECT_EQ(choice.dueDate, ChronoDay(2027, 3, 8));
    EXPECT_EQ(choice.source, DueDateSource::LastPeriod);
    ASSERT_TRUE(choice.comparison);
    EXPECT_EQ(choice.comparison->differenceDays, 5);
    EXPECT_EQ(ScanText(twins), "ikiz, CRL 30 ve 34 mm (INTERGROWTH-21st): büyük olana göre 10+2");
    // The last period holds: nothing was dated by the larger fetus.
    EXPECT_EQ(TwinText(twins, false),
              "CRL 30 ve 34 mm: ikizler arası CRL uyumsuzluğu %11,8 (farkın büyük ölçüme oranı)");
    EXPECT_EQ(TwinText(Crl(30), true), "");
}

// BMUS 2009 dates by the crown–rump length, then the head circumference;
// ACOG CO 700 dates the second trimester by the composite of BPD, HC, AC and
// FL. A BPD, AC or FL alone shows its age and checks growth, wherever it
// stands among the scans. On 20.10.2026 the last period gives 20+1 (141
// days); AC 200 mm gives 24+4, FL 40 mm 22+6, BPD 50 mm 21+1 (Hadlock 1984's
// reference ages), each enough to redate by the 10 days of the 16+0–21+6
// band, were it allowed to.
struct GrowthOnlyCase {
    const char *name;
    Biometric kind;
    double mm;
    int measuredDays;
};

class GrowthOnly : public ::testing::TestWithParam<GrowthOnlyCase> {
protected:
    UltrasoundExam scan(Date day) const
    {
        return ExamFromMeasurement(day, {GetParam().kind, BiometryFormula::Hadlock, GetParam().mm});
    }
};

TEST_P(GrowthOnly, as_the_only_scan_leaves_the_last_period_and_says_why)
{
    const UltrasoundExam only = scan(SecondScanDay);
    EXPECT_EQ(InDays(only.measured), GetParam().measuredDays);
    const DatingSummary summary = Summarize(WithScans({only}), Today);
    EXPECT_EQ(summary.choice.dueDate, ChronoDay(2027, 3, 8));
    EXPECT_EQ(summary.choice.source, DueDateSource::LastPeriod);
    EXPECT_FALSE(summary.choice.comparison);
    EXPECT_FALSE(summary.dueDateByUltrasound);
    ASSERT_EQ(summary.growthChecks.size(), 1u);
    EXPECT_EQ(summary.growthChecks.front().expectedDays, 141);
    EXPECT_EQ(summary.growthChecks.front().differenceDays, GetParam().measuredDays - 141);
    EXPECT_TRUE(summary.suboptimallyDated) << "no ultrasound confirmed the date before 22+0";
    const std::string why = GrowthOnlyText(only);
    EXPECT_TRUE(Contains(why, BiometricText(GetParam().kind) + " tek başına tarihlemez")) << why;
    EXPECT_TRUE(Contains(why, "BMUS 2009") && Contains(why, "ACOG CO 700")) << why;
    EXPECT_TRUE(Contains(ScanSourcesText(summary.inputs), "tek başına tarihlemez"));

    DatingInputs unknown = WithScans({only});
    unknown.lastPeriodUnknown = true;
    EXPECT_THROW(ChooseDueDate(unknown), DatingError) << "nothing else dates";
}

TEST_P(GrowthOnly, as_a_later_scan_checks_growth_against_the_crown_rump_lengths_date)
{
    const DatingSummary summary = Summarize(WithScans({scan(SecondScanDay), Crl(30)}), Today);
    EXPECT_EQ(summary.choice.dueDate, ChronoDay(2027, 3, 16));
    ASSERT_EQ(summary.growthChecks.size(), 1u);
    // 16.03.2027 puts 20.10.2026 at 19+0.
    EXPECT_EQ(summary.growthChecks.front().expectedDays, 7 * 19);
}

// Taken before the head was measured, the growth scan leaves the dating to
// the later HC: 175 mm (20+0) on 27.10.2026, when the last period gives 21+1,
// 8 days apart, within the band's 10.
TEST_P(GrowthOnly, before_a_scan_that_dates_lets_that_one_date)
{
    const Date headDay = ChronoDay(2026, 10, 27);
    const UltrasoundExam head =
        ExamFromMeasurement(headDay, {Biometric::HC, BiometryFormula::Hadlock, 175});
    const DueDateChoice choice = ChooseDueDate(WithScans({scan(SecondScanDay), head}));
    ASSERT_TRUE(choice.comparison);
    EXPECT_EQ(choice.comparison->lastPeriodAgeDays, 7 * 21 + 1);
    EXPECT_EQ(choice.comparison->differenceDays, 8);
    EXPECT_EQ(choice.dueDate, ChronoDay(2027, 3, 8));

    DatingInputs unknown = WithScans({scan(SecondScanDay), head});
    unknown.lastPeriodUnknown = true;
    EXPECT_EQ(ChooseDueDate(unknown).dueDate, ChronoDay(2027, 3, 16));
}

INSTANTIATE_TEST_SUITE_P(Hadlock1984, GrowthOnly,
                         ::testing::Values(GrowthOnlyCase{"ac_200_mm", Biometric::AC, 200, 172},
                                           GrowthOnlyCase{"fl_40_mm", Biometric::FL, 40, 160},
                                           GrowthOnlyCase{"bpd_50_mm", Biometric::BPD, 50, 148}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(GrowthOnly, is_said_of_bpd_ac_and_fl_and_of_nothing_that_dates)
{
    EXPECT_EQ(GrowthOnlyText(Crl(30)), "");
    EXPECT_EQ(GrowthOnlyText(HeadAt20Weeks), "");
    EXPECT_EQ(GrowthOnlyText({FirstScanDay, {9, 0}}), "");
    EXPECT_EQ(GrowthOnlyText(ExamFromMeasurement(
                  SecondScanDay, {Biometric::HCFL, BiometryFormula::Intergrowth, 250, 55})),
              "");
}

// The INTERGROWTH-21st head equations are documented for scans at 98–181
// days (14+0–25+6; gigs, rOpenSci, after Papageorghiou et al., UOG 2016).
// The measurements either side of 181 days were worked out by hand from the
// paper's equations: HC 238.3 mm gives 181.47 days, 238.4 mm 181.54; with FL
// 45 mm, HC 244 mm gives 181.21, 245 mm 181.53.
struct HeadUseCase {
    const char *name;
    FetalMeasurement measurement;
    const char *age;
    bool hint;
};

class IntergrowthHeadUse : public ::testing::TestWithParam<HeadUseCase> {};

TEST_P(IntergrowthHeadUse, is_hinted_past_25_6)
{
    const HeadUseCase &c = GetParam();
    const UltrasoundExam exam = ExamFromMeasurement(SecondScanDay, c.measurement);
    EXPECT_EQ(AgeText(exam.measured), c.age);
    const std::string hint = IntergrowthHeadAdviceText(exam);
    EXPECT_EQ(!hint.empty(), c.hint) << hint;
    if (c.hint) {
        EXPECT_TRUE(Contains(hint, "14+0–25+6")) << hint;
        EXPECT_TRUE(Contains(hint, std::string("bu ölçüm ") + c.age)) << hint;
        EXPECT_TRUE(Contains(hint, "Papageorghiou ve ark., UOG 2016")) << hint;
    }
}

INSTANTIATE_TEST_SUITE_P(
    PapersLimits, IntergrowthHeadUse,
    ::testing::Values(HeadUseCase{"hc_98_mm_at_the_lower_limit",
                                  {Biometric::HC, BiometryFormula::Intergrowth, 98},
                                  "14+0",
                                  false},
                      HeadUseCase{"hc_238_3_mm_at_25_6",
                                  {Biometric::HC, BiometryFormula::Intergrowth, 238.3},
                                  "25+6",
                                  false},
                      HeadUseCase{"hc_238_4_mm_at_26_0",
                                  {Biometric::HC, BiometryFormula::Intergrowth, 238.4},
                                  "26+0",
                                  true},
                      HeadUseCase{"hc_fl_244_45_mm_at_25_6",
                                  {Biometric::HCFL, BiometryFormula::Intergrowth, 244, 45},
                                  "25+6",
                                  false},
                      HeadUseCase{"hc_fl_245_45_mm_at_26_0",
                                  {Biometric::HCFL, BiometryFormula::Intergrowth, 245, 45},
                                  "26+0",
                                  true},
                      HeadUseCase{"hadlocks_hc_is_not_concerned",
                                  {Biometric::HC, BiometryFormula::Hadlock, 300},
                                  "33+2",
                                  false}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(UnknownLastPeriod, is_dated_by_the_earliest_scan)
{
    DatingInputs inputs = WithScans({HeadAt20Weeks, Crl(30)});
    inputs.lastPeriodUnknown = true;
    inputs.lastPeriod = ChronoDay(1990, 1, 1); // whatever the box still holds
    const DatingSummary summary = Summarize(inputs, Today);
    EXPECT_EQ(summary.choice.dueDate, ChronoDay(2027, 3, 16));
    EXPECT_EQ(summary.choice.source, DueDateSource::Ultrasound);
    EXPECT_FALSE(summary.dueDateByLastPeriod);
    EXPECT_EQ(summary.hint, DatingHint::None); // no year-old period to warn of
    EXPECT_TRUE(Contains(ReasonText(summary.choice), "Son adet tarihi bilinmediğinden"));
    EXPECT_TRUE(Contains(ReasonText(summary.choice), "ultrason"));

    DatingInputs nothing{LastPeriod, 28, std::nullopt, std::nullopt};
    nothing.lastPeriodUnknown = true;
    EXPECT_THROW(ChooseDueDate(nothing), DatingError);
    nothing.transfer = EmbryoTransfer{ChronoDay(2026, 6, 20), EmbryoAge::Day5};
    EXPECT_EQ(ChooseDueDate(nothing).source, DueDateSource::Transfer);
}

// A due date set elsewhere holds over every method, the transfer included;
// the transfer holds over every scan.
TEST(KnownDueDate, holds_over_everything_else)
{
    const Date known = ChronoDay(2027, 3, 20);
    const EmbryoTransfer transfer{ChronoDay(2026, 6, 20), EmbryoAge::Day5};
    DatingInputs inputs = WithScans({Crl(30), HeadAt20Weeks});
    inputs.transfer = transfer;
    EXPECT_EQ(ChooseDueDate(inputs).source, DueDateSource::Transfer);
    inputs.knownDueDate = known;
    const DatingSummary summary = Summarize(inputs, Today);
    EXPECT_EQ(summary.choice.dueDate, known);
    EXPECT_EQ(summary.choice.source, DueDateSource::KnownDueDate);
    EXPECT_EQ(summary.knownDueDate, known);
    EXPECT_EQ(summary.ageTodayDays, GestationalAgeDays(known, Today));
    EXPECT_EQ(summary.growthChecks.front().expectedDays, GestationalAgeDays(known, SecondScanDay));
    EXPECT_TRUE(Contains(ReasonText(summary.choice), "Önceden belirlenmiş doğum tarihi"));
    inputs.lastPeriodUnknown = true;
    EXPECT_EQ(ChooseDueDate(inputs).dueDate, known);
}

TEST(CrlAdvice, suggests_the_head_above_84_mm)
{
    EXPECT_EQ(CrlAdviceText(Crl(84)), "");
    EXPECT_TRUE(Contains(CrlAdviceText(Crl(84.1)), "ACOG CO 700"));
    EXPECT_TRUE(Contains(CrlAdviceText(Crl(60, 85.0)), "baş ölçümleri"));
    EXPECT_EQ(CrlAdviceText(HeadAt20Weeks), "");
}

TEST(ScanText, puts_one_pair_of_brackets_around_the_formula)
{
    const UltrasoundExam robinson =
        ExamFromMeasurement(FirstScanDay, {Biometric::CRL, BiometryFormula::RobinsonBmus, 45});
    EXPECT_EQ(ScanText(robinson), "CRL 45 mm (Robinson, BMUS): 11+2");
    EXPECT_TRUE(Contains(ScanSourcesText(WithScans({robinson})),
                         "Robinson ve Fleming, Br J Obstet Gynaecol 1975;82:702–710"));
}

TEST(ScanSources, name_each_formula_used_and_the_rules_for_twins_and_later_scans)
{
    EXPECT_EQ(ScanSourcesText(WithScans({})), "");
    EXPECT_EQ(ScanSourcesText(WithScans({{FirstScanDay, {9, 0}}})), "");
    const std::string sources = ScanSourcesText(WithScans({Crl(30, 34.0), HeadAt20Weeks}));
    for (const char *part : {"INTERGROWTH-21st: Papageorghiou ve ark., UOG 2014",
                             "Hadlock: Hadlock ve ark., Radiology 1984", "ISUOG 2016", "BMUS 2009"})
        EXPECT_TRUE(Contains(sources, part)) << part << " not in: " << sources;
}

} // namespace
// Said once for a visit's measurements that do not date, in Turkish's list.
TEST(GrowthOnly, is_said_once_for_all_of_a_visits_measurements)
{
    const auto starts = [](const std::vector<Biometric> &kinds, const std::string &head) {
        return GrowthOnlyText(kinds).rfind(head, 0) == 0;
    };
    EXPECT_TRUE(starts({Biometric::BPD, Biometric::AC, Biometric::FL},
                       "BPD, AC ve FL tek başına tarihlemez; "));
    EXPECT_TRUE(starts({Biometric::AC, Biometric::FL}, "AC ve FL tek başına tarihlemez; "));
    EXPECT_TRUE(starts({Biometric::FL}, "FL tek başına tarihlemez; "));
    EXPECT_EQ(GrowthOnlyText(std::vector<Biometric>{}), "");
}

} // namespace nuvelta::dating
