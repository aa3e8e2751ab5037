#include "calc/obstetrics/growth_assessment.h"
#include "calc/obstetrics/growth_assessment_text.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace nuvelta {
namespace {

using dating::Chorionicity;

constexpr int Weeks(int weeks, int days = 0)
{
    return 7 * weeks + days;
}

// Gordijn 2016 and ISUOG 2020 say "below" the 3rd and the 10th and ISUOG
// 2019 "above" the 90th: a centile on a threshold stays on the inner side.
struct SizeCase {
    const char *name;
    GrowthMeasure measure;
    double centile;
    std::optional<FetalSize> size;
};

class FetalSizeThresholds : public ::testing::TestWithParam<SizeCase> {};

TEST_P(FetalSizeThresholds, put_a_centile_on_the_threshold_inside)
{
    const SizeCase &c = GetParam();
    EXPECT_EQ(SizeFor(c.measure, c.centile), c.size);
}

INSTANTIATE_TEST_SUITE_P(
    Gordijn2016, FetalSizeThresholds,
    ::testing::Values(SizeCase{"efw_below_3rd", GrowthMeasure::EFW, 2.99, FetalSize::FgrCriterion},
                      SizeCase{"efw_on_3rd", GrowthMeasure::EFW, 3.0, FetalSize::Small},
                      SizeCase{"ac_below_3rd", GrowthMeasure::AC, 2.5, FetalSize::FgrCriterion},
                      SizeCase{"ac_below_10th", GrowthMeasure::AC, 9.99, FetalSize::Small},
                      SizeCase{"ac_on_10th", GrowthMeasure::AC, 10.0, std::nullopt},
                      SizeCase{"efw_on_90th", GrowthMeasure::EFW, 90.0, std::nullopt},
                      SizeCase{"efw_above_90th", GrowthMeasure::EFW, 90.01, FetalSize::Large},
                      SizeCase{"ac_above_90th", GrowthMeasure::AC, 97.5, FetalSize::Large},
                      SizeCase{"hc_tells_no_size", GrowthMeasure::HC, 1.0, std::nullopt},
                      SizeCase{"bpd_tells_no_size", GrowthMeasure::BPD, 99.0, std::nullopt},
                      SizeCase{"fl_tells_no_size", GrowthMeasure::FL, 5.0, std::nullopt}),
    [](const auto &info) { return std::string(info.param.name); });

struct SizeTextCase {
    const char *name;
    GrowthMeasure measure;
    FetalSize size;
    int day;
    const char *text;
};

class FetalSizeTexts : public ::testing::TestWithParam<SizeTextCase> {};

TEST_P(FetalSizeTexts, name_the_consensus_terms_and_what_else_it_asks_for)
{
    const SizeTextCase &c = GetParam();
    EXPECT_EQ(SizeText(c.measure, c.size, c.day), c.text);
}

INSTANTIATE_TEST_SUITE_P(
    Gordijn2016, FetalSizeTexts,
    ::testing::Values(
        SizeTextCase{"below_3rd", GrowthMeasure::EFW, FetalSize::FgrCriterion, Weeks(28),
                     "EFW küçük (FGR ölçütü): 3. persentilin altı tek başına FGR ölçütüdür "
                     "(Gordijn ve ark., UOG 2016; ISUOG 2020)"},
        SizeTextCase{"small_on_the_last_early_day", GrowthMeasure::AC, FetalSize::Small,
                     Weeks(31, 6),
                     "AC küçük (SGA sınırının altında): 3. ile 10. persentil arası tek başına FGR "
                     "değildir; 32+0'dan önce uterin arter PI ya da umbilikal arter PI 95. "
                     "persentilin üstündeyse erken FGR ölçütü karşılanır (Gordijn ve ark., UOG "
                     "2016; ISUOG 2020)"},
        SizeTextCase{"small_on_the_first_late_day", GrowthMeasure::EFW, FetalSize::Small, Weeks(32),
                     "EFW küçük (SGA sınırının altında): 3. ile 10. persentil arası tek başına FGR "
                     "değildir; 32+0'dan sonra persentillerde iki çeyrekten fazla düşüş ya da "
                     "CPR 5. persentilin altında veya umbilikal arter PI 95. persentilin "
                     "üstündeyse geç FGR ölçütü karşılanır (Gordijn ve ark., UOG 2016; ISUOG "
                     "2020)"},
        SizeTextCase{"large", GrowthMeasure::EFW, FetalSize::Large, Weeks(36),
                     "EFW büyük (LGA): 90. persentilin üstünde (ISUOG 2019)"}),
    [](const auto &info) { return std::string(info.param.name); });

// Two scans two weeks apart or more; the hint for a fall of more than 50
// centiles (two quartiles) only when the later scan is at 32+0 or after.
struct ChangeCase {
    const char *name;
    GrowthMeasure measure;
    CentileAt first;
    CentileAt second;
    bool compared;
    bool hint;
};

class GrowthBetweenScans : public ::testing::TestWithParam<ChangeCase> {};

TEST_P(GrowthBetweenScans, hint_at_a_late_fall_of_more_than_two_quartiles)
{
    const ChangeCase &c = GetParam();
    const auto change = GrowthChangeBetween(c.measure, c.first, c.second);
    ASSERT_EQ(change.has_value(), c.compared);
    if (c.compared) {
        EXPECT_EQ(change->hint, c.hint);
        EXPECT_LT(change->earlier.gestationalDays, change->later.gestationalDays);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Gordijn2016, GrowthBetweenScans,
    ::testing::Values(
        ChangeCase{"fall_past_50_at_32_0",
                   GrowthMeasure::EFW,
                   {Weeks(30), 60},
                   {Weeks(32), 9.99},
                   true,
                   true},
        ChangeCase{"fall_of_50_at_32_0",
                   GrowthMeasure::EFW,
                   {Weeks(30), 60},
                   {Weeks(32), 10.0},
                   true,
                   false},
        ChangeCase{"fall_past_50_at_31_6",
                   GrowthMeasure::AC,
                   {Weeks(29, 6), 60},
                   {Weeks(31, 6), 9.99},
                   true,
                   false},
        ChangeCase{"later_scan_given_first",
                   GrowthMeasure::AC,
                   {Weeks(36), 20},
                   {Weeks(33), 80},
                   true,
                   true},
        ChangeCase{"rise", GrowthMeasure::EFW, {Weeks(32), 10}, {Weeks(36), 80}, true, false},
        ChangeCase{
            "fourteen_days_apart", GrowthMeasure::EFW, {Weeks(34), 70}, {Weeks(36), 5}, true, true},
        ChangeCase{"thirteen_days_apart",
                   GrowthMeasure::EFW,
                   {Weeks(34, 1), 70},
                   {Weeks(36), 5},
                   false,
                   false},
        ChangeCase{"hc_is_not_compared",
                   GrowthMeasure::HC,
                   {Weeks(30), 80},
                   {Weeks(34), 5},
                   false,
                   false}),
    [](const auto &info) { return std::string(info.param.name); });

struct ChangeTextCase {
    const char *name;
    GrowthChange change;
    const char *text;
};

class GrowthChangeTexts : public ::testing::TestWithParam<ChangeTextCase> {};

TEST_P(GrowthChangeTexts, give_both_centiles_the_days_and_the_criterion_when_hinted)
{
    const ChangeTextCase &c = GetParam();
    EXPECT_EQ(GrowthChangeText(c.change), c.text);
}

INSTANTIATE_TEST_SUITE_P(
    Gordijn2016, GrowthChangeTexts,
    ::testing::Values(
        ChangeTextCase{
            "late_fall",
            *GrowthChangeBetween(GrowthMeasure::EFW, {Weeks(30), 60}, {Weeks(32, 1), 9.94}),
            "EFW persentili 15 günde 60 → 9,9 (−50,1): iki çeyrekten fazla düşüş, "
            "32+0'dan sonra geç FGR'nin destekleyici ölçütlerinden biri (Gordijn ve "
            "ark., UOG 2016; ISUOG 2020)"},
        ChangeTextCase{"early_fall",
                       *GrowthChangeBetween(GrowthMeasure::AC, {Weeks(28), 62.5}, {Weeks(31), 8}),
                       "AC persentili 21 günde 62,5 → 8 (−54,5)"},
        ChangeTextCase{"rise",
                       *GrowthChangeBetween(GrowthMeasure::AC, {Weeks(30), 40}, {Weeks(34), 45.25}),
                       "AC persentili 28 günde 40 → 45,3 (+5,3)"}),
    [](const auto &info) { return std::string(info.param.name); });

// Khalil 2019: (larger − smaller) / larger; 25 % or more counts.
struct DiscordanceCase {
    const char *name;
    double first;
    double second;
    double percent;
    bool discordant;
    const char *text;
};

class TwinDiscordance : public ::testing::TestWithParam<DiscordanceCase> {};

TEST_P(TwinDiscordance, is_taken_of_the_larger_and_counts_from_25_percent)
{
    const DiscordanceCase &c = GetParam();
    EXPECT_DOUBLE_EQ(EfwDiscordancePercent(c.first, c.second), c.percent);
    const TwinGrowth growth =
        AssessTwinGrowth(Chorionicity::DichorionicDiamniotic, {c.first, 50, std::nullopt},
                         {c.second, 50, std::nullopt});
    EXPECT_EQ(growth.discordant, c.discordant);
    EXPECT_EQ(TwinDiscordanceText(growth), c.text);
}

constexpr const char *AtTwentyFive = "EFW uyumsuzluğu %25: %25 ve üstü sFGR'nin destekleyici "
                                     "ölçütlerinden biri (Khalil ve ark., UOG 2019)";

INSTANTIATE_TEST_SUITE_P(
    Khalil2019, TwinDiscordance,
    ::testing::Values(
        DiscordanceCase{"quarter", 1000, 750, 25.0, true, AtTwentyFive},
        DiscordanceCase{"just_under", 1000, 751, 24.9, false, "EFW uyumsuzluğu %24,9"},
        DiscordanceCase{"smaller_first", 1510, 2000, 24.5, false, "EFW uyumsuzluğu %24,5"},
        DiscordanceCase{"shown_as_25", 2000, 1500.8, 25.0, true, AtTwentyFive},
        DiscordanceCase{"equal", 1800, 1800, 0.0, false, "EFW uyumsuzluğu %0"}),
    [](const auto &info) { return std::string(info.param.name); });

// Khalil 2019: one twin's EFW below the 3rd centile alone, or two
// contributory criteria; the abdominal circumference counts only for
// monochorionic twins.
struct SfgrCase {
    const char *name;
    Chorionicity chorionicity;
    TwinFetus first;
    TwinFetus second;
    bool oneBelowThird;
    int found;
    int listed;
    bool selectiveFgr;
    const char *text;
};

class SelectiveFgr : public ::testing::TestWithParam<SfgrCase> {};

TEST_P(SelectiveFgr, follows_the_consensus_for_the_chorionicity)
{
    const SfgrCase &c = GetParam();
    const TwinGrowth growth = AssessTwinGrowth(c.chorionicity, c.first, c.second);
    EXPECT_EQ(growth.oneBelowThird, c.oneBelowThird);
    EXPECT_EQ(growth.contributoryFound, c.found);
    EXPECT_EQ(growth.contributoryListed, c.listed);
    EXPECT_EQ(growth.selectiveFgr, c.selectiveFgr);
    EXPECT_EQ(SelectiveFgrText(growth), c.text);
}

constexpr auto Dc = Chorionicity::DichorionicDiamniotic;
constexpr auto Mcda = Chorionicity::MonochorionicDiamniotic;
constexpr auto Mcma = Chorionicity::MonochorionicMonoamniotic;
constexpr auto Unknown = Chorionicity::NotYetKnown;
// One contributory criterion of the dichorionic list (and of what both lists
// share) found, one more wanted.
constexpr const char *OneOfThree =
    "sFGR için 3 destekleyici ölçütten 1 tanesi mevcut; küçük ikizde umbilikal arter PI 95. "
    "persentilin üstündeyse sFGR ölçütü karşılanır (Khalil ve ark., UOG 2019)";

INSTANTIATE_TEST_SUITE_P(
    Khalil2019, SelectiveFgr,
    ::testing::Values(
        SfgrCase{"dc_one_below_3rd",
                 Dc,
                 {2000, 40, 45},
                 {1800, 2.99, 30},
                 true,
                 1,
                 3,
                 true,
                 "Bir ikizin EFW'si 3. persentilin altında: tek başına sFGR ölçütü (Khalil ve "
                 "ark., UOG 2019)"},
        SfgrCase{
            "dc_on_3rd_alone", Dc, {2000, 40, 45}, {1800, 3.0, 30}, false, 1, 3, false, OneOfThree},
        SfgrCase{"dc_below_10th_and_discordant",
                 Dc,
                 {2000, 40, 45},
                 {1500, 9.99, 30},
                 false,
                 2,
                 3,
                 true,
                 "sFGR ölçütü karşılanıyor: 3 destekleyici ölçütten 2 tanesi mevcut, en az 2 "
                 "tanesi gerekir (Khalil ve "
                 "ark., UOG 2019)"},
        SfgrCase{"dc_on_10th_and_discordant",
                 Dc,
                 {2000, 40, 45},
                 {1500, 10.0, 30},
                 false,
                 1,
                 3,
                 false,
                 OneOfThree},
        SfgrCase{"dc_ac_does_not_count",
                 Dc,
                 {2000, 40, 45},
                 {1500, 20, 5},
                 false,
                 1,
                 3,
                 false,
                 OneOfThree},
        SfgrCase{"mcda_ac_and_discordant",
                 Mcda,
                 {2000, 40, 45},
                 {1500, 20, 5},
                 false,
                 2,
                 4,
                 true,
                 "sFGR ölçütü karşılanıyor: 4 destekleyici ölçütten 2 tanesi mevcut, en az 2 "
                 "tanesi gerekir (Khalil ve "
                 "ark., UOG 2019)"},
        SfgrCase{"mcma_all_three",
                 Mcma,
                 {2000, 8, 9},
                 {1500, 20, 50},
                 false,
                 3,
                 4,
                 true,
                 "sFGR ölçütü karşılanıyor: 4 destekleyici ölçütten 3 tanesi mevcut, en az 2 "
                 "tanesi gerekir (Khalil ve "
                 "ark., UOG 2019)"},
        SfgrCase{"mcda_without_ac",
                 Mcda,
                 {2000, 40, std::nullopt},
                 {1520, 20, std::nullopt},
                 false,
                 0,
                 4,
                 false,
                 ""},
        SfgrCase{"unknown_counts_what_both_share",
                 Unknown,
                 {2000, 40, 45},
                 {1500, 20, 5},
                 false,
                 1,
                 3,
                 false,
                 OneOfThree},
        SfgrCase{"dc_nothing", Dc, {2000, 40, 45}, {1900, 30, 35}, false, 0, 3, false, ""}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
} // namespace nuvelta
