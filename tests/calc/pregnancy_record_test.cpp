#include "calc/obstetrics/dating_summary.h"
#include "calc/obstetrics/pregnancy_record.h"
#include "calc/obstetrics/record_validation.h"
#include "calendar_helpers.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

namespace nuvelta::dating {

// A failed comparison names the field, not bytes.
void PrintTo(const RecordProblem &problem, std::ostream *out)
{
    *out << "{field " << static_cast<int>(problem.field) << ", scan "
         << (problem.scan ? std::to_string(*problem.scan) : "-") << ", measure "
         << (problem.measure ? std::to_string(static_cast<int>(*problem.measure)) : "-")
         << (problem.secondFetus ? ", second fetus" : "") << ", \"" << problem.message << "\"}";
}

namespace {

using nuvelta_test::ChronoDay;
using std::chrono::days;

const Date LastPeriod = ChronoDay(2026, 6, 1); // due date by the last period 08.03.2027
const Date ScanDay = ChronoDay(2026, 8, 17);   // 11+0 by the last period
const Date Today = ChronoDay(2027, 6, 30);

Date AfterLastPeriod(int dayCount)
{
    return LastPeriod + days{dayCount};
}

ScanVisit ReportedVisit(Date date, int weeks, int dayCount)
{
    ScanVisit visit;
    visit.date = date;
    visit.reportedWeeks = weeks;
    visit.reportedDays = dayCount;
    return visit;
}

ScanVisit MeasuredVisit(Date date, Measure measure, double millimetres)
{
    ScanVisit visit;
    visit.date = date;
    visit.millimetres[measure] = millimetres;
    return visit;
}

// A last period and one scan that reports 11+0 on its day: nothing to refuse.
PregnancyRecord ValidRecord()
{
    PregnancyRecord record;
    record.lastPeriod = LastPeriod;
    record.scans = {ReportedVisit(ScanDay, 11, 0)};
    return record;
}

RecordProblem On(RecordField field, std::string message)
{
    return {.field = field, .message = std::move(message)};
}

RecordProblem OnScan(int scan, RecordField field, std::string message)
{
    return {.field = field, .scan = scan, .message = std::move(message)};
}

RecordProblem OnMeasure(int scan, Measure measure, std::string message, bool second = false)
{
    return {.field = RecordField::ScanMeasurement,
            .scan = scan,
            .measure = measure,
            .secondFetus = second,
            .message = std::move(message)};
}

const std::string BeforeLastPeriod = "Ultrason tarihi son adet tarihinden önce olamaz";
const std::string AfterToday = "Ultrason tarihi bugünden sonra olamaz";
const std::string TooLongAfter =
    "Ultrason tarihi son adet tarihinden en fazla 44 hafta sonra olabilir";
const std::string TooLongBefore =
    "Son adet tarihi en erken ultrasondan en fazla 44 hafta önce olabilir";
const std::string CycleRange = "Adet döngüsü 20 ile 45 gün arasında olmalıdır";
const std::string WeeksRange = "Ultrasondaki gebelik haftası 0 ile 45 arasında olmalıdır";
const std::string DaysRange = "Ultrasondaki gün sayısı 0 ile 6 arasında olmalıdır";
const std::string TwinsRefused =
    "İkizlerde tarihleme yalnızca CRL ya da HC ile yapılır (ISUOG 2016); BPD, AC, FL ya da HC + "
    "FL ile ikiz gebelik tarihlenmez";
const std::string NothingToDate =
    "Son adet tarihi bilinmiyorsa tarihleme için tarihleyen bir ultrason (hafta + gün, CRL, HC ya "
    "da HC + FL), tüp bebek tarihi ya da önceden belirlenmiş doğum tarihi gerekir";

struct ValidationCase {
    const char *name;
    std::function<void(PregnancyRecord &)> change;
    std::vector<RecordProblem> expected;
};

class RecordValidation : public ::testing::TestWithParam<ValidationCase> {};

TEST_P(RecordValidation, finds_each_problem_on_its_field)
{
    PregnancyRecord record = ValidRecord();
    GetParam().change(record);
    EXPECT_EQ(Validate(record, Today), GetParam().expected);
}

void SetScanDay(PregnancyRecord &record, Date day)
{
    record.scans[0].date = day;
}

const ValidationCase ValidationCases[] = {
    {"scan_on_the_last_period", [](auto &r) { SetScanDay(r, LastPeriod); }, {}},
    {"scan_the_day_before_the_last_period",
     [](auto &r) { SetScanDay(r, LastPeriod - days{1}); },
     {OnScan(0, RecordField::ScanDate, BeforeLastPeriod)}},
    {"scan_today",
     [](auto &r) {
         r.lastPeriod = Today - days{100};
         SetScanDay(r, Today);
     },
     {}},
    {"scan_tomorrow",
     [](auto &r) {
         r.lastPeriod = Today - days{100};
         SetScanDay(r, Today + days{1});
     },
     {OnScan(0, RecordField::ScanDate, AfterToday)}},
    {"scan_308_days_after_the_last_period",
     [](auto &r) { SetScanDay(r, AfterLastPeriod(308)); },
     {}},
    {"only_scan_309_days_after_the_last_period",
     [](auto &r) { SetScanDay(r, AfterLastPeriod(309)); },
     {On(RecordField::LastPeriod, TooLongBefore), OnScan(0, RecordField::ScanDate, TooLongAfter)}},
    {"later_scan_309_days_after_the_last_period",
     [](auto &r) { r.scans.push_back(ReportedVisit(AfterLastPeriod(309), 40, 0)); },
     {OnScan(1, RecordField::ScanDate, TooLongAfter)}},
    {"scan_on_the_transfer", [](auto &r) { r.transferDate = ScanDay; }, {}},
    {"scan_the_day_before_the_transfer",
     [](auto &r) { r.transferDate = ScanDay + days{1}; },
     {OnScan(0, RecordField::ScanDate, "Ultrason tarihi embriyo transferinden önce olamaz")}},
    {"scan_on_the_retrieval", [](auto &r) { r.retrievalDate = ScanDay; }, {}},
    {"scan_the_day_before_the_retrieval",
     [](auto &r) { r.retrievalDate = ScanDay + days{1}; },
     {OnScan(0, RecordField::ScanDate, "Ultrason tarihi oosit toplama tarihinden önce olamaz")}},
    {"transfer_and_retrieval_both",
     [](auto &r) {
         r.transferDate = LastPeriod;
         r.retrievalDate = LastPeriod;
     },
     {On(RecordField::Retrieval, "Tüp bebek gebeliği transfer tarihiyle ya da oosit toplama "
                                 "tarihiyle tarihlenir; ikisinden yalnızca birini girin")}},
    {"cycle_19", [](auto &r) { r.cycleLength = 19; }, {On(RecordField::CycleLength, CycleRange)}},
    {"cycle_20", [](auto &r) { r.cycleLength = 20; }, {}},
    {"cycle_45", [](auto &r) { r.cycleLength = 45; }, {}},
    {"cycle_46", [](auto &r) { r.cycleLength = 46; }, {On(RecordField::CycleLength, CycleRange)}},
    {"cycle_unread_with_the_last_period_unknown",
     [](auto &r) {
         r.lastPeriodUnknown = true;
         r.cycleLength = 46;
     },
     {}},
    {"weeks_minus_1",
     [](auto &r) { r.scans[0].reportedWeeks = -1; },
     {OnScan(0, RecordField::ScanReportedAge, WeeksRange)}},
    {"weeks_0", [](auto &r) { r.scans[0].reportedWeeks = 0; }, {}},
    {"weeks_45", [](auto &r) { r.scans[0].reportedWeeks = 45; }, {}},
    {"weeks_46",
     [](auto &r) { r.scans[0].reportedWeeks = 46; },
     {OnScan(0, RecordField::ScanReportedAge, WeeksRange)}},
    {"days_minus_1",
     [](auto &r) { r.scans[0].reportedDays = -1; },
     {OnScan(0, RecordField::ScanReportedDays, DaysRange)}},
    {"days_6", [](auto &r) { r.scans[0].reportedDays = 6; }, {}},
    {"days_7",
     [](auto &r) { r.scans[0].reportedDays = 7; },
     {OnScan(0, RecordField::ScanReportedDays, DaysRange)}},
    {"weeks_and_days_both_out_of_range",
     [](auto &r) {
         r.scans[0].reportedWeeks = 46;
         r.scans[0].reportedDays = 7;
     },
     {OnScan(0, RecordField::ScanReportedAge, WeeksRange),
      OnScan(0, RecordField::ScanReportedDays, DaysRange)}},
    {"weeks_without_days",
     [](auto &r) { r.scans[0].reportedDays.reset(); },
     {OnScan(0, RecordField::ScanReportedAge,
             "Ultrasondaki gebelik haftasını ve gün sayısını birlikte girin")}},
    {"days_without_weeks",
     [](auto &r) { r.scans[0].reportedWeeks.reset(); },
     {OnScan(0, RecordField::ScanReportedAge,
             "Ultrasondaki gebelik haftasını ve gün sayısını birlikte girin")}},
    {"counting_scan_without_a_date",
     [](auto &r) { r.scans[0].date.reset(); },
     {OnScan(0, RecordField::ScanDate, "Ultrason tarihini girin")}},
    {"a_date_alone_counts_for_nothing",
     [](auto &r) { r.scans.push_back(ScanVisit{.date = Today + days{1}}); },
     {}},
    {"blank_last_period_and_nothing_else",
     [](auto &r) {
         r.lastPeriod.reset();
         r.scans.clear();
     },
     {On(RecordField::LastPeriod, "Son adet tarihini girin")}},
    {"blank_last_period_with_a_dating_scan", [](auto &r) { r.lastPeriod.reset(); }, {}},
    {"blank_last_period_with_a_growth_scan_only",
     [](auto &r) {
         r.lastPeriod.reset();
         r.scans = {MeasuredVisit(ScanDay, Measure::BPD, 50)};
     },
     {On(RecordField::LastPeriod, "Son adet tarihini girin")}},
    {"unknown_last_period_and_nothing_else",
     [](auto &r) {
         r.lastPeriodUnknown = true;
         r.scans.clear();
     },
     {On(RecordField::LastPeriod, NothingToDate)}},
    {"unknown_last_period_with_a_transfer",
     [](auto &r) {
         r.lastPeriodUnknown = true;
         r.scans.clear();
         r.transferDate = ScanDay;
     },
     {}},
    {"unknown_last_period_with_a_known_due_date",
     [](auto &r) {
         r.lastPeriodUnknown = true;
         r.scans.clear();
         r.knownDueDate = ChronoDay(2027, 3, 8);
     },
     {}},
    {"unknown_last_period_is_not_compared_with_the_scan",
     [](auto &r) {
         r.lastPeriodUnknown = true;
         SetScanDay(r, LastPeriod - days{1});
     },
     {}},
    {"chosen_crl_not_typed",
     [](auto &r) {
         r.scans[0] = MeasuredVisit(ScanDay, Measure::HC, 175);
         r.scans[0].dating = ScanDating::CRL;
     },
     {OnMeasure(0, Measure::CRL, "Tarihleme için CRL ölçümünü girin")}},
    {"chosen_reported_age_not_typed",
     [](auto &r) {
         r.scans[0] = MeasuredVisit(ScanDay, Measure::HC, 175);
         r.scans[0].dating = ScanDating::ReportedAge;
     },
     {OnScan(0, RecordField::ScanReportedAge,
             "Tarihleme için ultrasondaki gebelik haftasını ve gün sayısını girin")}},
    {"chosen_hc_with_fl_without_fl",
     [](auto &r) {
         r.scans[0] = MeasuredVisit(ScanDay, Measure::HC, 175);
         r.scans[0].dating = ScanDating::HCFL;
     },
     {OnMeasure(0, Measure::FL, "Tarihleme için FL ölçümünü girin")}},
    {"formula_that_does_not_date_the_head",
     [](auto &r) {
         r.scans[0] = MeasuredVisit(ScanDay, Measure::HC, 175);
         r.scans[0].formula = BiometryFormula::RobinsonBmus;
     },
     {OnScan(0, RecordField::ScanDating, "Robinson, BMUS formülü HC ile tarihlemez")}},
    {"hc_with_fl_giving_an_age_past_42_weeks",
     [](auto &r) {
         r.scans[0] = MeasuredVisit(ScanDay, Measure::HC, 357);
         r.scans[0].millimetres[Measure::FL] = 400;
         r.scans[0].dating = ScanDating::HCFL;
     },
     {OnScan(0, RecordField::ScanDating,
             "INTERGROWTH-21st formülü için HC ve FL'nin verdiği gebelik haftası 14+0–42+0 "
             "arasında olmalıdır")}},
    {"twins_dated_by_hc_with_fl",
     [](auto &r) {
         r.scans[0] = MeasuredVisit(ScanDay, Measure::HC, 175);
         r.scans[0].millimetres[Measure::FL] = 33;
         r.scans[0].dating = ScanDating::HCFL;
         r.scans[0].twins = true;
         r.scans[0].secondFetus[Measure::HC] = 170;
     },
     {OnScan(0, RecordField::ScanDating, TwinsRefused)}},
    {"twins_without_the_second_crl",
     [](auto &r) {
         r.scans[0] = MeasuredVisit(ScanDay, Measure::CRL, 45);
         r.scans[0].twins = true;
     },
     {OnMeasure(0, Measure::CRL, "İkinci fetüsün CRL ölçümünü girin", true)}},
    {"twins_second_crl_out_of_range",
     [](auto &r) {
         r.scans[0] = MeasuredVisit(ScanDay, Measure::CRL, 45);
         r.scans[0].twins = true;
         r.scans[0].secondFetus[Measure::CRL] = 4;
     },
     {OnMeasure(0, Measure::CRL, "Robinson, BMUS formülü için CRL 5–84 mm arasında olmalıdır",
                true)}},
    // A twin's BPD, AC or FL checks its own growth: each fetus's is held to
    // its formula's range, and one fetus may have it without the other.
    {"twins_second_bpd_out_of_range",
     [](auto &r) {
         r.scans[0] = MeasuredVisit(ScanDay, Measure::CRL, 45);
         r.scans[0].millimetres[Measure::BPD] = 20;
         r.scans[0].twins = true;
         r.scans[0].secondFetus[Measure::CRL] = 44;
         r.scans[0].secondFetus[Measure::BPD] = 20;
     },
     {OnMeasure(0, Measure::BPD, "Hadlock formülü için BPD 24–101 mm arasında olmalıdır"),
      OnMeasure(0, Measure::BPD, "Hadlock formülü için BPD 24–101 mm arasında olmalıdır", true)}},
    {"twins_ac_and_fl_for_either_fetus",
     [](auto &r) {
         r.scans[0] = MeasuredVisit(ScanDay, Measure::HC, 175);
         r.scans[0].millimetres[Measure::AC] = 150;
         r.scans[0].twins = true;
         r.scans[0].secondFetus[Measure::HC] = 170;
         r.scans[0].secondFetus[Measure::AC] = 145;
         r.scans[0].secondFetus[Measure::FL] = 32;
     },
     {}},
    {"twins_head_measured_for_the_second_only",
     [](auto &r) {
         r.scans[0] = MeasuredVisit(ScanDay, Measure::CRL, 45);
         r.scans[0].twins = true;
         r.scans[0].secondFetus[Measure::CRL] = 44;
         r.scans[0].secondFetus[Measure::HC] = 100;
     },
     {OnMeasure(0, Measure::HC, "Birinci fetüsün HC ölçümünü girin")}},
    {"second_fetus_unread_without_twins",
     [](auto &r) {
         r.scans[0] = MeasuredVisit(ScanDay, Measure::CRL, 45);
         r.scans[0].secondFetus[Measure::CRL] = 4;
         r.scans[0].secondFetus[Measure::BPD] = 20;
     },
     {}},
};

INSTANTIATE_TEST_SUITE_P(Limits, RecordValidation, ::testing::ValuesIn(ValidationCases),
                         [](const auto &info) { return std::string(info.param.name); });

// Each formula's range, from its paper (biometry.h): both edges are taken,
// a tenth of a millimetre beyond either is refused on the measurement.
struct RangeCase {
    const char *name;
    Measure measure;
    std::optional<ScanDating> dating;
    std::optional<BiometryFormula> formula;
    double first;
    double last;
    std::string message;
};

class MeasurementRange : public ::testing::TestWithParam<RangeCase> {};

TEST_P(MeasurementRange, takes_both_edges_and_refuses_beyond)
{
    const RangeCase &c = GetParam();
    const auto problems = [&](double mm) {
        PregnancyRecord record = ValidRecord();
        ScanVisit &visit = record.scans[0];
        visit.millimetres[c.measure] = mm;
        visit.dating = c.dating;
        visit.formula = c.formula;
        if (c.dating == ScanDating::HCFL)
            visit.millimetres[Measure::FL] = 30;
        return Validate(record, Today);
    };
    EXPECT_EQ(problems(c.first), std::vector<RecordProblem>{});
    EXPECT_EQ(problems(c.last), std::vector<RecordProblem>{});
    const std::vector<RecordProblem> refused{OnMeasure(0, c.measure, c.message)};
    EXPECT_EQ(problems(c.first - 0.1), refused);
    EXPECT_EQ(problems(c.last + 0.1), refused);
}

INSTANTIATE_TEST_SUITE_P(
    Formulas, MeasurementRange,
    ::testing::Values(
        RangeCase{"crl_robinson", Measure::CRL, std::nullopt, std::nullopt, 5, 84,
                  "Robinson, BMUS formülü için CRL 5–84 mm arasında olmalıdır"},
        RangeCase{"crl_intergrowth", Measure::CRL, std::nullopt, BiometryFormula::Intergrowth, 15,
                  95, "INTERGROWTH-21st formülü için CRL 15–95 mm arasında olmalıdır"},
        RangeCase{"crl_hadlock", Measure::CRL, std::nullopt, BiometryFormula::Hadlock, 2, 120,
                  "Hadlock formülü için CRL 2–120 mm arasında olmalıdır"},
        RangeCase{"hc_hadlock", Measure::HC, std::nullopt, std::nullopt, 90, 357,
                  "Hadlock formülü için HC 90–357 mm arasında olmalıdır"},
        RangeCase{"hc_intergrowth", Measure::HC, std::nullopt, BiometryFormula::Intergrowth, 98,
                  357, "INTERGROWTH-21st formülü için HC 98–357 mm arasında olmalıdır"},
        RangeCase{"hc_with_fl", Measure::HC, ScanDating::HCFL, std::nullopt, 98, 357,
                  "INTERGROWTH-21st formülü için HC 98–357 mm arasında olmalıdır"},
        RangeCase{"crl_checking_growth", Measure::CRL, ScanDating::ReportedAge, std::nullopt, 5, 84,
                  "Robinson, BMUS formülü için CRL 5–84 mm arasında olmalıdır"},
        RangeCase{"hc_checking_growth", Measure::HC, ScanDating::ReportedAge, std::nullopt, 90, 357,
                  "Hadlock formülü için HC 90–357 mm arasında olmalıdır"},
        RangeCase{"bpd", Measure::BPD, std::nullopt, std::nullopt, 24, 101,
                  "Hadlock formülü için BPD 24–101 mm arasında olmalıdır"},
        RangeCase{"ac", Measure::AC, std::nullopt, std::nullopt, 76, 380,
                  "Hadlock formülü için AC 76–380 mm arasında olmalıdır"},
        RangeCase{"fl", Measure::FL, std::nullopt, std::nullopt, 14, 82,
                  "Hadlock formülü için FL 14–82 mm arasında olmalıdır"}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(RecordValidation, lists_every_problem_in_the_order_of_the_form)
{
    PregnancyRecord record = ValidRecord();
    record.cycleLength = 50;
    record.scans[0].date = LastPeriod - days{1};
    record.scans.push_back(ScanVisit{}); // blank: skipped, yet keeps its number
    record.scans.push_back(MeasuredVisit(Today + days{1}, Measure::AC, 70));
    record.transferDate = LastPeriod;
    record.retrievalDate = LastPeriod;
    const std::vector<RecordProblem> expected{
        On(RecordField::CycleLength, CycleRange),
        OnScan(0, RecordField::ScanDate, BeforeLastPeriod),
        OnScan(0, RecordField::ScanDate, "Ultrason tarihi embriyo transferinden önce olamaz"),
        OnScan(0, RecordField::ScanDate, "Ultrason tarihi oosit toplama tarihinden önce olamaz"),
        OnScan(2, RecordField::ScanDate, TooLongAfter),
        OnScan(2, RecordField::ScanDate, AfterToday),
        OnMeasure(2, Measure::AC, "Hadlock formülü için AC 76–380 mm arasında olmalıdır"),
        On(RecordField::Retrieval, "Tüp bebek gebeliği transfer tarihiyle ya da oosit toplama "
                                   "tarihiyle tarihlenir; ikisinden yalnızca birini girin"),
    };
    EXPECT_EQ(Validate(record, Today), expected);
}

TEST(RecordConversion, refuses_a_record_with_problems_with_the_first_message)
{
    PregnancyRecord record = ValidRecord();
    record.scans[0].reportedWeeks = 46;
    record.cycleLength = 19;
    try {
        DatingInputsOf(record, Today);
        FAIL() << "accepted";
    } catch (const DatingError &error) {
        EXPECT_EQ(std::string(error.what()), CycleRange);
    }
}

// What dates a visit by default: CRL, else HC (alone, even with a femur),
// else the reported age.
struct DefaultCase {
    const char *name;
    std::vector<Measure> typed;
    bool reportedAge;
    std::optional<ScanDating> expected;
};

class DefaultDatingOf : public ::testing::TestWithParam<DefaultCase> {};

TEST_P(DefaultDatingOf, prefers_crl_then_hc_then_the_reported_age)
{
    ScanVisit visit = GetParam().reportedAge ? ReportedVisit(ScanDay, 20, 0) : ScanVisit{};
    for (Measure measure : GetParam().typed)
        visit.millimetres[measure] = 50;
    EXPECT_EQ(DefaultDating(visit), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Visits, DefaultDatingOf,
    ::testing::Values(
        DefaultCase{"everything",
                    {Measure::CRL, Measure::BPD, Measure::HC, Measure::AC, Measure::FL},
                    true,
                    ScanDating::CRL},
        DefaultCase{"head_and_femur", {Measure::HC, Measure::FL}, false, ScanDating::HC},
        DefaultCase{"head_and_reported_age", {Measure::HC}, true, ScanDating::HC},
        DefaultCase{"body_and_reported_age",
                    {Measure::BPD, Measure::AC, Measure::FL},
                    true,
                    ScanDating::ReportedAge},
        DefaultCase{"body_only", {Measure::BPD, Measure::AC, Measure::FL}, false, std::nullopt},
        DefaultCase{"nothing", {}, false, std::nullopt}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(RecordConversion, a_visit_gives_its_dating_exam_and_a_growth_check_per_other_measurement)
{
    PregnancyRecord record = ValidRecord();
    ScanVisit visit = MeasuredVisit(ScanDay, Measure::CRL, 45);
    visit.millimetres[Measure::BPD] = 30;
    visit.formula = BiometryFormula::Intergrowth;
    // The first panel left blank: the visit keeps its own number.
    record.scans = {ScanVisit{}, visit};
    record.cycleLength = 30;
    const DatingInputs inputs = DatingInputsOf(record, Today);

    ASSERT_TRUE(inputs.ultrasound);
    EXPECT_EQ(inputs.ultrasound->date, ScanDay);
    EXPECT_EQ(inputs.ultrasound->visit, 1);
    ASSERT_TRUE(inputs.ultrasound->measurement);
    EXPECT_EQ(inputs.ultrasound->measurement->kind, Biometric::CRL);
    EXPECT_EQ(inputs.ultrasound->measurement->formula, BiometryFormula::Intergrowth);
    EXPECT_EQ(inputs.ultrasound->measured, (WeeksDays{11, 1}));

    ASSERT_EQ(inputs.laterScans.size(), 1u);
    const UltrasoundExam &growth = inputs.laterScans.front();
    EXPECT_EQ(growth.date, ScanDay);
    EXPECT_EQ(growth.visit, 1);
    ASSERT_TRUE(growth.measurement);
    EXPECT_EQ(growth.measurement->kind, Biometric::BPD);
    EXPECT_EQ(growth.measurement->formula, BiometryFormula::Hadlock);
    EXPECT_EQ(growth.measurement->millimetres, 30);

    EXPECT_FALSE(inputs.lastPeriodUnknown);
    EXPECT_EQ(inputs.lastPeriod, LastPeriod);
    EXPECT_EQ(inputs.cycleLength, 30);
    EXPECT_EQ(inputs.chorionicity, std::nullopt);
}

// The worked example of CRL 30 mm (INTERGROWTH-21st) on 17.08.2026: 8 days
// from the last period in the 9+0–13+6 band redates to 16.03.2027, though a
// head measured the same day would not.
TEST(RecordConversion, the_chosen_measurement_dates_and_the_other_head_measure_checks_growth)
{
    PregnancyRecord record = ValidRecord();
    ScanVisit visit = MeasuredVisit(ScanDay, Measure::HC, 100);
    visit.millimetres[Measure::CRL] = 30;
    visit.dating = ScanDating::CRL;
    visit.formula = BiometryFormula::Intergrowth;
    record.scans = {visit};
    const DatingInputs inputs = DatingInputsOf(record, Today);

    ASSERT_TRUE(inputs.ultrasound && inputs.ultrasound->measurement);
    EXPECT_EQ(inputs.ultrasound->measurement->kind, Biometric::CRL);
    ASSERT_EQ(inputs.laterScans.size(), 1u);
    ASSERT_TRUE(inputs.laterScans[0].measurement);
    EXPECT_EQ(inputs.laterScans[0].measurement->kind, Biometric::HC);
    EXPECT_EQ(inputs.laterScans[0].measurement->formula, BiometryFormula::Hadlock);
    EXPECT_EQ(ChooseDueDate(inputs).dueDate, ChronoDay(2027, 3, 16));

    // Chosen the other way round, the head dates and the CRL checks growth.
    record.scans[0].dating = ScanDating::HC;
    record.scans[0].formula.reset();
    const DatingInputs byHead = DatingInputsOf(record, Today);
    ASSERT_TRUE(byHead.ultrasound && byHead.ultrasound->measurement);
    EXPECT_EQ(byHead.ultrasound->measurement->kind, Biometric::HC);
    ASSERT_EQ(byHead.laterScans.size(), 1u);
    EXPECT_EQ(byHead.laterScans[0].measurement->kind, Biometric::CRL);
}

TEST(RecordConversion, hc_with_fl_takes_both_and_leaves_no_growth_check_of_them)
{
    PregnancyRecord record = ValidRecord();
    ScanVisit visit = MeasuredVisit(ScanDay, Measure::HC, 175);
    visit.millimetres[Measure::FL] = 33;
    visit.millimetres[Measure::AC] = 150;
    visit.dating = ScanDating::HCFL;
    record.scans = {visit};
    const DatingInputs inputs = DatingInputsOf(record, Today);

    ASSERT_TRUE(inputs.ultrasound && inputs.ultrasound->measurement);
    EXPECT_EQ(inputs.ultrasound->measurement->kind, Biometric::HCFL);
    EXPECT_EQ(inputs.ultrasound->measurement->millimetres, 175);
    EXPECT_EQ(inputs.ultrasound->measurement->femurMillimetres, 33);
    ASSERT_EQ(inputs.laterScans.size(), 1u);
    EXPECT_EQ(inputs.laterScans[0].measurement->kind, Biometric::AC);
}

TEST(RecordConversion, visits_in_any_order_date_by_the_earliest_and_keep_their_numbers)
{
    PregnancyRecord record = ValidRecord();
    record.scans = {MeasuredVisit(ChronoDay(2026, 10, 20), Measure::HC, 175),
                    ReportedVisit(ScanDay, 11, 0), ScanVisit{.date = ChronoDay(2026, 9, 1)}};
    const DatingInputs inputs = DatingInputsOf(record, Today);
    ASSERT_TRUE(inputs.ultrasound);
    EXPECT_EQ(inputs.ultrasound->visit, 1);
    EXPECT_EQ(inputs.ultrasound->measured, (WeeksDays{11, 0}));
    EXPECT_FALSE(inputs.ultrasound->measurement);
    ASSERT_EQ(inputs.laterScans.size(), 1u);
    EXPECT_EQ(inputs.laterScans[0].visit, 0);
}

struct TwinConversionCase {
    const char *name;
    bool twins;
    std::optional<Chorionicity> chosen;
    std::optional<double> expectedSecond;
    std::optional<Chorionicity> expectedChorionicity;
};

class TwinConversion : public ::testing::TestWithParam<TwinConversionCase> {};

TEST_P(TwinConversion, reads_the_second_fetus_only_with_twins)
{
    const TwinConversionCase &c = GetParam();
    PregnancyRecord record = ValidRecord();
    ScanVisit visit = MeasuredVisit(ScanDay, Measure::CRL, 45);
    visit.secondFetus[Measure::CRL] = 50;
    visit.twins = c.twins;
    record.scans = {visit};
    record.chorionicity = c.chosen;
    const DatingInputs inputs = DatingInputsOf(record, Today);
    ASSERT_TRUE(inputs.ultrasound);
    EXPECT_EQ(inputs.ultrasound->secondFetusMillimetres, c.expectedSecond);
    EXPECT_EQ(inputs.chorionicity, c.expectedChorionicity);
}

INSTANTIATE_TEST_SUITE_P(
    Visits, TwinConversion,
    ::testing::Values(TwinConversionCase{"one_fetus", false, Chorionicity::DichorionicDiamniotic,
                                         std::nullopt, std::nullopt},
                      TwinConversionCase{"twins_not_yet_known", true, std::nullopt, 50.0,
                                         Chorionicity::NotYetKnown},
                      TwinConversionCase{"twins_dichorionic", true,
                                         Chorionicity::DichorionicDiamniotic, 50.0,
                                         Chorionicity::DichorionicDiamniotic}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(RecordConversion, a_blank_last_period_with_a_dating_scan_reads_as_unknown)
{
    PregnancyRecord record = ValidRecord();
    record.lastPeriod.reset();
    record.cycleLength = 35;
    const DatingInputs inputs = DatingInputsOf(record, Today);
    EXPECT_TRUE(inputs.lastPeriodUnknown);
    EXPECT_EQ(inputs.cycleLength, StandardCycleLength);
    EXPECT_EQ(ChooseDueDate(inputs).source, DueDateSource::Ultrasound);
}

// ACOG Committee Opinion 700 (2017), Table 1: a scan at 11+0 by the last
// period lies in the 9+0–13+6 band, threshold 7 days. CRL 42 mm
// (Robinson) measures 11+0 on 17.08.2026, so the last period and the scan
// both give 08.03.2027.
const Date BothDueDate = ChronoDay(2027, 3, 8);
const Date HintToday = ChronoDay(2026, 12, 15); // 28+1 by the last period

struct HintCase {
    const char *name;
    std::function<void(PregnancyRecord &)> change;
    Date knownDueDate;
    std::optional<DueDateSource> expectedSource;
    Date expectedOther;
    int expectedDifference;
    int expectedThreshold;
};

class KnownDueDateHints : public ::testing::TestWithParam<HintCase> {};

TEST_P(KnownDueDateHints, speak_only_beyond_the_band_of_the_earliest_dating_scan)
{
    const HintCase &c = GetParam();
    PregnancyRecord record = ValidRecord();
    record.scans = {MeasuredVisit(ScanDay, Measure::CRL, 42)};
    record.knownDueDate = c.knownDueDate;
    c.change(record);
    const auto hint = KnownDueDateHint(record, HintToday);
    if (!c.expectedSource) {
        EXPECT_EQ(hint, std::nullopt);
        return;
    }
    ASSERT_TRUE(hint);
    EXPECT_EQ(hint->knownDueDate, c.knownDueDate);
    EXPECT_EQ(hint->source, *c.expectedSource);
    EXPECT_EQ(hint->otherDueDate, c.expectedOther);
    EXPECT_EQ(hint->differenceDays, c.expectedDifference);
    EXPECT_EQ(hint->band.thresholdDays, c.expectedThreshold);
}

void Unchanged(PregnancyRecord &) {}

// A reported 10+1 on 17.08.2026 gives 14.03.2027, 6 days after the last
// period: within the band, so the last period would hold.
void ScanSixDaysLater(PregnancyRecord &record)
{
    record.scans = {ReportedVisit(ScanDay, 10, 1)};
}

void NoScan(PregnancyRecord &record)
{
    record.scans.clear();
}

void LastPeriodUnknown(PregnancyRecord &record)
{
    record.lastPeriodUnknown = true;
}

const HintCase HintCases[] = {
    {"82_days_from_both", Unchanged, BothDueDate + days{82}, DueDateSource::Ultrasound, BothDueDate,
     82, 7},
    {"7_days_after_both", Unchanged, BothDueDate + days{7}, std::nullopt, {}, 0, 0},
    {"7_days_before_both", Unchanged, BothDueDate - days{7}, std::nullopt, {}, 0, 0},
    {"8_days_after_both", Unchanged, BothDueDate + days{8}, DueDateSource::Ultrasound, BothDueDate,
     8, 7},
    {"8_days_before_both", Unchanged, BothDueDate - days{8}, DueDateSource::Ultrasound, BothDueDate,
     8, 7},
    {"near_the_last_period_far_from_the_scan", ScanSixDaysLater, ChronoDay(2027, 3, 6),
     DueDateSource::Ultrasound, ChronoDay(2027, 3, 14), 8, 7},
    {"near_the_scan_far_from_the_last_period", ScanSixDaysLater, ChronoDay(2027, 3, 16),
     DueDateSource::LastPeriod, BothDueDate, 8, 7},
    // Without a scan: the band of the last-period age today, 28+1 (21 days).
    {"no_scan_21_days", NoScan, BothDueDate + days{21}, std::nullopt, {}, 0, 0},
    {"no_scan_22_days", NoScan, BothDueDate + days{22}, DueDateSource::LastPeriod, BothDueDate, 22,
     21},
    // With the last period unknown the scan's own age (11+0) sets the band.
    {"unknown_last_period_8_days", LastPeriodUnknown, BothDueDate + days{8},
     DueDateSource::Ultrasound, BothDueDate, 8, 7},
    {"unknown_last_period_7_days",
     LastPeriodUnknown,
     BothDueDate + days{7},
     std::nullopt,
     {},
     0,
     0},
    {"nothing_to_compare",
     [](auto &r) {
         NoScan(r);
         LastPeriodUnknown(r);
     },
     BothDueDate + days{100},
     std::nullopt,
     {},
     0,
     0},
    {"record_with_problems",
     [](auto &r) { r.cycleLength = 50; },
     BothDueDate + days{82},
     std::nullopt,
     {},
     0,
     0},
};

INSTANTIATE_TEST_SUITE_P(AcogTable1, KnownDueDateHints, ::testing::ValuesIn(HintCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(KnownDueDateHint, none_without_a_set_date_and_the_set_date_still_holds)
{
    PregnancyRecord record = ValidRecord();
    EXPECT_EQ(KnownDueDateHint(record, HintToday), std::nullopt);
    record.knownDueDate = BothDueDate + days{82};
    ASSERT_TRUE(KnownDueDateHint(record, HintToday));
    const DueDateChoice choice = ChooseDueDate(DatingInputsOf(record, HintToday));
    EXPECT_EQ(choice.dueDate, BothDueDate + days{82});
    EXPECT_EQ(choice.source, DueDateSource::KnownDueDate);
}

// Anti-D immune globulin is for an Rh(D)-negative woman (ACOG Practice
// Bulletin 181, 2017): her schedule leaves it out only once her Rh is
// recorded as positive.
TEST(RecordConversion, an_rh_recorded_positive_leaves_anti_d_out_of_the_schedule)
{
    const auto antiDRows = [](std::optional<RhFactor> rh) {
        PregnancyRecord record = ValidRecord();
        record.rh = rh;
        const auto schedule = Summarize(DatingInputsOf(record, Today), Today).schedule;
        return std::ranges::count_if(
            schedule, [](const ScheduleRow &row) { return row.item == &AntiDImmuneGlobulin(); });
    };
    EXPECT_EQ(antiDRows(std::nullopt), 1) << "not recorded";
    EXPECT_EQ(antiDRows(RhFactor::Negative), 1);
    EXPECT_EQ(antiDRows(RhFactor::Positive), 0);
    EXPECT_TRUE(AntiDImmuneGlobulin().name.starts_with("Anti-D immünglobulin"));
}

} // namespace
} // namespace nuvelta::dating
