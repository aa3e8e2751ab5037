#include "calc/obstetrics/dating.h"
#include "calc/obstetrics/dating_summary.h"
#include "calendar_helpers.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace nuvelta::dating {
namespace {

using nuvelta_test::ChronoDay;

// One pregnancy and every way of dating it. Each method alone gives a due
// date of its own, so the date that holds names the method that won.
const Date LastPeriod = ChronoDay(2026, 6, 1); // 08.03.2027 by the last period
// 9+0 on 17.08.2026: 22.03.2027, 14 days from the last period's date; in the
// 9+0–13+6 band (threshold 7) it redates.
const UltrasoundExam EarlyScan{ChronoDay(2026, 8, 17), {9, 0}};
// 23+0 on 02.11.2026, 22+0 by the last period: 01.03.2027, within the 14
// days of the 22+0–27+6 band, so it keeps the last period's date.
const UltrasoundExam LateScan{ChronoDay(2026, 11, 2), {23, 0}};
// A day-5 embryo on 25.06.2026: + 261 days, 13.03.2027.
const EmbryoTransfer Transfer{ChronoDay(2026, 6, 25), EmbryoAge::Day5};
const Date Known = ChronoDay(2027, 3, 20);
// 22+0 or more by every due date above.
const Date Today = ChronoDay(2026, 12, 15);

struct PrecedenceCase {
    const char *name;
    bool lastPeriodKnown;
    std::optional<UltrasoundExam> scan;
    std::optional<EmbryoTransfer> transfer;
    std::optional<Date> knownDueDate;
    Date dueDate;
    DueDateSource source;
    bool suboptimal;
};

class Precedence : public ::testing::TestWithParam<PrecedenceCase> {};

// A due date already set holds over everything, then the transfer, then
// (ACOG CO 700) the earliest scan against the last period, or alone when the
// last period is unknown. From 22+0 a pregnancy is suboptimally dated unless
// a scan before 22+0, a transfer or a due date set elsewhere dates it.
TEST_P(Precedence, decides_the_due_date_its_source_and_whether_it_is_suboptimal)
{
    const PrecedenceCase &c = GetParam();
    DatingInputs inputs{c.lastPeriodKnown ? LastPeriod : ChronoDay(2026, 12, 1), 28, c.scan,
                        c.transfer};
    inputs.lastPeriodUnknown = !c.lastPeriodKnown;
    inputs.knownDueDate = c.knownDueDate;
    const DatingSummary summary = Summarize(inputs, Today);
    EXPECT_EQ(summary.choice.dueDate, c.dueDate);
    EXPECT_EQ(summary.choice.source, c.source);
    EXPECT_EQ(summary.suboptimallyDated, c.suboptimal);
}

using Source = DueDateSource;
constexpr std::nullopt_t None = std::nullopt;

INSTANTIATE_TEST_SUITE_P(
    EveryMethod, Precedence,
    ::testing::Values(PrecedenceCase{"last_period_alone", true, None, None, None,
                                     ChronoDay(2027, 3, 8), Source::LastPeriod, true},
                      PrecedenceCase{"last_period_and_a_scan_that_redates", true, EarlyScan, None,
                                     None, ChronoDay(2027, 3, 22), Source::Ultrasound, false},
                      PrecedenceCase{"last_period_and_a_scan_from_22_0", true, LateScan, None, None,
                                     ChronoDay(2027, 3, 8), Source::LastPeriod, true},
                      PrecedenceCase{"last_period_and_a_transfer", true, None, Transfer, None,
                                     ChronoDay(2027, 3, 13), Source::Transfer, false},
                      PrecedenceCase{"last_period_scan_and_transfer", true, EarlyScan, Transfer,
                                     None, ChronoDay(2027, 3, 13), Source::Transfer, false},
                      PrecedenceCase{"last_period_and_a_due_date_already_set", true, None, None,
                                     Known, Known, Source::KnownDueDate, false},
                      PrecedenceCase{"last_period_late_scan_and_a_due_date_already_set", true,
                                     LateScan, None, Known, Known, Source::KnownDueDate, false},
                      PrecedenceCase{"everything", true, EarlyScan, Transfer, Known, Known,
                                     Source::KnownDueDate, false},
                      PrecedenceCase{"unknown_period_and_a_scan", false, EarlyScan, None, None,
                                     ChronoDay(2027, 3, 22), Source::Ultrasound, false},
                      PrecedenceCase{"unknown_period_and_a_scan_from_22_0", false, LateScan, None,
                                     None, ChronoDay(2027, 3, 1), Source::Ultrasound, true},
                      PrecedenceCase{"unknown_period_and_a_transfer", false, None, Transfer, None,
                                     ChronoDay(2027, 3, 13), Source::Transfer, false},
                      PrecedenceCase{"unknown_period_the_transfer_holds_over_a_scan", false,
                                     EarlyScan, Transfer, None, ChronoDay(2027, 3, 13),
                                     Source::Transfer, false},
                      PrecedenceCase{"unknown_period_and_a_due_date_already_set", false, None, None,
                                     Known, Known, Source::KnownDueDate, false},
                      PrecedenceCase{"unknown_period_and_everything", false, LateScan, Transfer,
                                     Known, Known, Source::KnownDueDate, false}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
} // namespace nuvelta::dating
