#include "calc/obstetrics/rh_incompatibility.h"
#include "calc/obstetrics/visit_checklist.h"
#include "calendar_helpers.h"

#include <chrono>
#include <gtest/gtest.h>
#include <string>
#include <vector>

// The measurements Doğum Öncesi Bakım Yönetim Rehberi (2009 edition's visit
// lists) asks at each of the four visits, against what the record holds for
// the visit that made it.
namespace nuvelta {
namespace {

using dating::AntenatalVisit;
using dating::BloodGroup;
using dating::Date;
using dating::PregnancyRecord;
using dating::RhFactor;
using dating::TestResult;
using dating::UrineProtein;
using nuvelta_test::ChronoDay;
using enum ChecklistItem;

const Date DueDate = ChronoDay(2027, 3, 22);
const Date FirstDay = ChronoDay(2026, 6, 15); // 280 days before the due date
const Date Late = FirstDay + std::chrono::days{7 * 42};

Date AtAge(int days)
{
    return FirstDay + std::chrono::days{days};
}

// A visit with every value the record holds for it.
AntenatalVisit FullVisit(int days)
{
    return {.date = AtAge(days),
            .weight = 62,
            .systolic = 110,
            .diastolic = 70,
            .haemoglobin = 12,
            .urineProtein = UrineProtein::Negative,
            .fundalHeight = 24,
            .fetalHeart = 140,
            .movementsFelt = true,
            .oedema = false};
}

TEST(VisitChecklists, each_visit_asks_its_own_list_and_a_full_record_holds_all)
{
    PregnancyRecord record{.height = 162,
                           .bloodGroup = BloodGroup::A,
                           .rh = RhFactor::Positive,
                           .partnerRh = RhFactor::Positive,
                           .hbsAg = TestResult::Negative};
    for (int days : {70, 140, 210, 259}) // 10+0, 20+0, 30+0, 37+0
        record.antenatalVisits.push_back(FullVisit(days));
    const auto checklists = VisitChecklists(record, DueDate, Late);
    ASSERT_EQ(checklists.size(), 4U);
    const std::vector<std::vector<ChecklistItem>> expected{
        // Before 12+0 the hand Doppler need not hear the heart.
        {Weight, Height, BloodPressure, Haemoglobin, UrineProtein, Oedema, BloodGroup, PartnerRh,
         HbsAg},
        // The blood groups were taken at the first: not asked again.
        {Weight, BloodPressure, Haemoglobin, UrineProtein, FundalHeight, FetalHeart, Oedema},
        {Weight, BloodPressure, Haemoglobin, UrineProtein, FundalHeight, FetalHeart, FetalMovements,
         Oedema},
        {Weight, BloodPressure, Haemoglobin, UrineProtein, FundalHeight, FetalHeart, FetalMovements,
         Oedema},
    };
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(checklists[i].ministryVisit, i + 1);
        EXPECT_EQ(checklists[i].visit, i);
        EXPECT_EQ(checklists[i].recorded, expected[i]) << i + 1 << ". izlem";
        EXPECT_TRUE(checklists[i].missing.empty()) << i + 1 << ". izlem";
    }
}

// What the record lacks is named for the visit that made the row: the fetal
// heart from 12+0 at the first visit, the blood group again at the second and
// third while it is not recorded, a blood pressure only with both numbers.
TEST(VisitChecklists, names_what_the_visit_left_unrecorded)
{
    AntenatalVisit first{.date = AtAge(83), .weight = 60, .systolic = 110};
    AntenatalVisit second{.date = AtAge(84), .haemoglobin = 11};
    PregnancyRecord record{.bloodGroup = BloodGroup::O, .antenatalVisits = {first}};
    auto checklists = VisitChecklists(record, DueDate, Late);
    ASSERT_EQ(checklists.size(), 1U);
    EXPECT_EQ(checklists[0].recorded, (std::vector{Weight}));
    EXPECT_EQ(checklists[0].missing, (std::vector{Height, BloodPressure, Haemoglobin, UrineProtein,
                                                  Oedema, BloodGroup, PartnerRh, HbsAg}))
        << "at 11+6, no fetal heart asked; the blood group without its Rh is not taken";

    record.antenatalVisits = {second};
    checklists = VisitChecklists(record, DueDate, Late);
    ASSERT_EQ(checklists.size(), 1U);
    EXPECT_EQ(checklists[0].missing.size(), 9U);
    EXPECT_EQ(checklists[0].missing[4], FetalHeart) << "asked from 12+0";

    record.antenatalVisits = {FullVisit(70), {.date = AtAge(210)}};
    checklists = VisitChecklists(record, DueDate, Late);
    ASSERT_EQ(checklists.size(), 2U);
    EXPECT_EQ(checklists[1].ministryVisit, 3);
    EXPECT_TRUE(checklists[1].recorded.empty());
    EXPECT_EQ(checklists[1].missing.back(), PartnerRh) << "not taken at the first two";
    EXPECT_EQ(checklists[1].missing.end()[-2], BloodGroup);
}

// Only a visit that made a row has a list: one ahead of today, or outside
// every later window, has none; a first visit at 20+0 makes the second too.
TEST(VisitChecklists, only_a_made_visit_has_a_list_and_a_late_first_visit_has_two)
{
    PregnancyRecord record{.antenatalVisits = {FullVisit(70), FullVisit(196)}}; // 10+0, 28+0
    EXPECT_EQ(VisitChecklists(record, DueDate, AtAge(195)).size(), 1U) << "28+0 still ahead";
    EXPECT_EQ(VisitChecklists(record, DueDate, AtAge(196)).size(), 2U);

    record.antenatalVisits = {FullVisit(70), FullVisit(175)}; // 25+0: between the windows
    EXPECT_EQ(VisitChecklists(record, DueDate, Late).size(), 1U);

    record.antenatalVisits = {{.date = AtAge(140), .weight = 64}};
    const auto late = VisitChecklists(record, DueDate, Late);
    ASSERT_EQ(late.size(), 2U);
    EXPECT_EQ(late[0].ministryVisit, 1);
    EXPECT_EQ(late[1].ministryVisit, 2);
    EXPECT_EQ(late[1].visit, 0);
}

TEST(VisitChecklists, the_line_names_what_was_recorded_and_what_is_missing)
{
    const std::string source =
        " (Sağlık Bakanlığı Doğum Öncesi Bakım Yönetim Rehberi, 2009 izlem listesi)";
    EXPECT_EQ(
        VisitChecklistText(
            {3, 1, {Weight, BloodPressure, Haemoglobin}, {UrineProtein, FundalHeight, Oedema}}),
        "Rehberin 3. izlemde istediği ölçümlerden kilo, kan basıncı ve Hb kaydedildi; "
        "idrarda protein, fundus yüksekliği ve ödem kayıtta yok" +
            source);
    EXPECT_EQ(VisitChecklistText({4, 2, {Weight, FetalMovements}, {}}),
              "Rehberin 4. izlemde istediği ölçümlerin hepsi kaydedildi: kilo ve fetal "
              "hareketler" +
                  source);
    EXPECT_EQ(VisitChecklistText({1, 0, {}, {Height}}),
              "Rehberin 1. izlemde istediği ölçümler kayıtta yok: boy" + source);
}

// Anne Rh (-), baba Rh (+): the indirect Coombs test; every other pair, or a
// group not recorded, says nothing.
TEST(RhIncompatibility, only_her_rh_negative_with_his_positive_calls_for_indirect_coombs)
{
    const auto said = [](std::optional<RhFactor> hers, std::optional<RhFactor> his) {
        return RhIncompatibilityText({.rh = hers, .partnerRh = his}).has_value();
    };
    EXPECT_TRUE(said(RhFactor::Negative, RhFactor::Positive));
    EXPECT_FALSE(said(RhFactor::Negative, RhFactor::Negative));
    EXPECT_FALSE(said(RhFactor::Positive, RhFactor::Positive));
    EXPECT_FALSE(said(RhFactor::Positive, RhFactor::Negative));
    EXPECT_FALSE(said(RhFactor::Negative, std::nullopt));
    EXPECT_FALSE(said(std::nullopt, RhFactor::Positive));
    EXPECT_EQ(*RhIncompatibilityText({.rh = RhFactor::Negative, .partnerRh = RhFactor::Positive}),
              "Gebe Rh (−), eşi Rh (+): Rh uygunsuzluğu açısından indirekt Coombs testi "
              "yapılmalı (Sağlık Bakanlığı Doğum Öncesi Bakım Yönetim Rehberi, 2009)");
}

} // namespace
} // namespace nuvelta
