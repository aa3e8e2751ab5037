#include "summaryvisitsfixture.h"

#include <QComboBox>

// The midwife's visit typed in the summary: each value is the visit's own in
// the record, blank until typed, and the summary names what a reading meets
// by its rule (a raised blood pressure, anaemia, a fundal height below the
// standard's range with the scan it calls for), in the window and the copy.
namespace {

using nuvelta::dating::BloodGroup;
using nuvelta::dating::RhFactor;
using nuvelta::dating::UrineProtein;

TEST_F(SummaryVisits, a_blood_pressure_of_150_95_at_30_0_is_named_as_gestational_hypertension)
{
    visitOn(1, 210);
    keyIn("visitSystolic", "150");
    keyIn("visitDiastolic", "95");
    EXPECT_EQ(visit(1).systolic, 150);
    EXPECT_EQ(visit(1).diastolic, 95);
    const QString reading =
        QStringLiteral("30+0'da kan basıncı 150/95 mmHg: 20. haftadan sonra 140/90 mmHg ve "
                       "üzeri, gebelik hipertansiyonu ölçütünde; tanı için en az 4 saat arayla "
                       "ikinci ölçüm gerekir (ACOG PB 222, 2020)");
    const QString visitDay = QStringLiteral("İzlem, ") + Short(LastPeriod.addDays(210));
    EXPECT_EQ(findings(), QStringList{visitDay + QStringLiteral(": ") + reading});
    EXPECT_EQ(amberFindings(), findings());
    const QString copied = copiedText();
    EXPECT_TRUE(copied.contains(QStringLiteral("\nGebe izlemi\n")));
    EXPECT_TRUE(copied.contains(reading)) << copied.toStdString();
    EXPECT_TRUE(copied.contains(visitDay));
    const QString sources = QStringLiteral("Gebe izlemi: kan basıncı ACOG Practice Bulletin 222");
    EXPECT_TRUE(label("sourcesLabel").contains(sources));
    EXPECT_TRUE(copied.contains(sources));

    // Protein 2+ on the dipstick meets the preeclampsia criteria.
    choose(in<QComboBox>(QStringLiteral("visitUrineProtein")), QStringLiteral("2+"));
    EXPECT_EQ(visit(1).urineProtein, UrineProtein::TwoPlus);
    EXPECT_TRUE(findingsText().contains(QStringLiteral("preeklampsi ölçütlerinde")));
}

TEST_F(SummaryVisits, a_haemoglobin_of_9_5_at_an_added_visit_is_named_as_anaemia)
{
    visitOn(1, 84);
    keyIn("visitHb", "12");
    click("addVisitButton");
    visitOn(2, 196);
    keyIn("visitHb_2", "9,5");
    EXPECT_EQ(visit(1).haemoglobin, 12.0);
    EXPECT_EQ(visit(2).haemoglobin, 9.5);
    EXPECT_EQ(field("visitHb_2"), QStringLiteral("9,5 g/dL"));
    const QStringList lines = findings();
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(amberFindings(), QStringList{lines[2]}) << "only the anaemia is on amber";
    // Today is 23+0: the visit at 12+0 made the first of the guideline's
    // visits, and its line says what that visit asks that was not noted.
    EXPECT_EQ(lines[1],
              QStringLiteral("İzlem, ") + Short(LastPeriod.addDays(84)) +
                  QStringLiteral(
                      ": Rehberin 1. izlemde istediği ölçümlerden Hb kaydedildi; "
                      "kilo, boy, kan basıncı, idrarda protein, fetal kalp sesi, ödem, "
                      "kan grubu/Rh, eşin Rh'ı ve HBsAg kayıtta yok (Sağlık Bakanlığı Doğum Öncesi "
                      "Bakım Yönetim Rehberi, 2009 izlem listesi)"));
    EXPECT_TRUE(lines[0].endsWith(QStringLiteral("anemi sınırının üstünde (DSÖ 2011: gebelikte "
                                                 "< 11,0 g/dL anemi)")))
        << lines[0].toStdString();
    EXPECT_EQ(lines[2], QStringLiteral("İzlem 2, ") + Short(LastPeriod.addDays(196)) +
                            QStringLiteral(": Hb 9,5 g/dL: orta derecede anemi (DSÖ 2011: "
                                           "gebelikte < 11,0 g/dL anemi, 7,0–9,9 orta)"));
}

TEST_F(SummaryVisits, a_fundal_height_of_20_cm_at_32_0_is_below_the_standard_with_its_scan)
{
    visitOn(1, 224);
    keyIn("visitFundalHeight", "20");
    const QString text = findingsText();
    EXPECT_TRUE(text.contains(
        QStringLiteral("32+0'da fundus yüksekliği 20 cm: 1. persentilin altında (INTERGROWTH-21st, "
                       "Papageorghiou 2016); 10. persentilin altında: fetüsün büyümesi ultrasonla "
                       "değerlendirilmeli (RCOG GTG 31, 2013/2014)")))
        << text.toStdString();
}

TEST_F(SummaryVisits, every_value_is_blank_until_typed_and_blank_again_once_deleted)
{
    EXPECT_TRUE(window->record().antenatalVisits.empty());
    EXPECT_FALSE(findingsShown());
    for (const char *name :
         {"height", "prePregnancyWeight", "visitWeight", "visitSystolic", "visitDiastolic",
          "visitHb", "visitFundalHeight", "visitFetalHeart", "visitNote"})
        EXPECT_TRUE(field(name).isEmpty()) << name;
    for (const char *name : {"visitUrineProtein", "visitMovements", "visitOedema", "bloodGroup",
                             "rhFactor", "partnerRhFactor", "hbsAg"})
        EXPECT_TRUE(in<QComboBox>(QLatin1String(name))->currentText().isEmpty()) << name;

    keyIn("visitFetalHeart", "172");
    EXPECT_EQ(visit(1).fetalHeart, 172);
    EXPECT_FALSE(visit(1).date.has_value()) << "no day until one is picked";
    EXPECT_FALSE(findingsShown()) << "a visit without a day has no age to read at";
    visitOn(1, 210);
    EXPECT_TRUE(
        findingsText().endsWith(QStringLiteral("Fetal kalp hızı 172/dk: normal taban aralığının "
                                               "(110–160/dk) üstünde (FIGO 2015)")));
    type(QStringLiteral("visitFetalHeart"), QString());
    EXPECT_FALSE(visit(1).fetalHeart.has_value());
    EXPECT_FALSE(findingsShown());
}

TEST_F(SummaryVisits, the_weight_is_read_against_the_bmi_and_what_is_noted_once_is_kept)
{
    keyIn("height", "162");
    keyIn("prePregnancyWeight", "60");
    choose(in<QComboBox>(QStringLiteral("bloodGroup")), QStringLiteral("AB"));
    choose(in<QComboBox>(QStringLiteral("rhFactor")), QStringLiteral("−"));
    choose(in<QComboBox>(QStringLiteral("partnerRhFactor")), QStringLiteral("+"));
    choose(in<QComboBox>(QStringLiteral("hbsAg")), QStringLiteral("Negatif"));
    visitOn(1, 196);
    keyIn("visitWeight", "67,5");
    choose(in<QComboBox>(QStringLiteral("visitMovements")), QStringLiteral("Evet"));
    choose(in<QComboBox>(QStringLiteral("visitOedema")), QStringLiteral("Hayır"));
    keyInNote("visitNote", "Tansiyon takibi");
    const auto record = window->record();
    EXPECT_EQ(record.height, 162.0);
    EXPECT_EQ(record.prePregnancyWeight, 60.0);
    EXPECT_EQ(record.bloodGroup, BloodGroup::AB);
    EXPECT_EQ(record.rh, RhFactor::Negative);
    EXPECT_EQ(record.partnerRh, RhFactor::Positive);
    EXPECT_EQ(record.hbsAg, nuvelta::dating::TestResult::Negative);
    // Her Rh negative and his positive: the guideline's indirect Coombs test,
    // on amber above the visits' readings.
    const QString coombs = QStringLiteral(
        "Kan grubu: Gebe Rh (−), eşi Rh (+): Rh uygunsuzluğu açısından indirekt Coombs testi "
        "yapılmalı (Sağlık Bakanlığı Doğum Öncesi Bakım Yönetim Rehberi, 2009)");
    EXPECT_EQ(findings().value(0), coombs);
    EXPECT_EQ(amberFindings(), QStringList{coombs});
    EXPECT_EQ(visit(1).movementsFelt, true);
    EXPECT_EQ(visit(1).oedema, false);
    EXPECT_EQ(visit(1).note, "Tansiyon takibi");
    EXPECT_TRUE(
        findingsText().endsWith(QStringLiteral("28+0'da kilo artışı 7,5 kg (gebelik öncesi VKİ "
                                               "22,9, normal kilolu): beklenen 5,4–9 kg "
                                               "aralığında; doğuma kadar önerilen toplam "
                                               "11,5–16 kg (IOM 2009)")))
        << findingsText().toStdString();
}

TEST_F(SummaryVisits, a_number_the_field_does_not_take_is_refused_under_it_and_holds_none)
{
    visitOn(1, 210);
    keyIn("visitSystolic", "1500");
    keyIn("visitDiastolic", "95");
    EXPECT_FALSE(visit(1).systolic.has_value());
    EXPECT_EQ(field("visitSystolic"), QStringLiteral("1500"));
    EXPECT_EQ(label("visitSystolicError"), QStringLiteral("En çok 399 mmHg yazılabilir: 1500"));
    EXPECT_FALSE(findingsShown()) << "a pressure needs both of its numbers";
    type(QStringLiteral("visitSystolic"), QStringLiteral("150"));
    EXPECT_EQ(window->findChild<QLabel *>(QStringLiteral("visitSystolicError")), nullptr)
        << "the message goes once the typing is a number";
}

TEST_F(SummaryVisits, undo_takes_back_an_added_visit_and_then_a_fields_typing_in_one_step_each)
{
    auto *systolic = in<NumberField>(QStringLiteral("visitSystolic"));
    systolic->setFocus(Qt::OtherFocusReason);
    QTest::keyClicks(systolic, QStringLiteral("150"));
    ASSERT_EQ(visit(1).systolic, 150);
    click("addVisitButton");
    ASSERT_EQ(window->record().antenatalVisits.size(), 2u);
    ASSERT_NE(window->findChild<QWidget *>(QStringLiteral("visitSystolic_2")), nullptr);

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(window->record().antenatalVisits.size(), 1u);
    EXPECT_EQ(visit(1).systolic, 150);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(systolic->text(), QString());
    EXPECT_TRUE(window->record().antenatalVisits.empty());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z,
                    Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(visit(1).systolic, 150) << "and redo brings it back";
}

// A removed visit comes back whole with undo; the first visit's tests noted
// once are undone a step each, and a new pregnancy holds none of them.
TEST_F(SummaryVisits, undo_brings_a_removed_visit_back_and_a_new_pregnancy_keeps_nothing)
{
    visitOn(1, 84);
    keyIn("visitHb", "12");
    click("addVisitButton");
    visitOn(2, 196);
    keyIn("visitHb_2", "9,5");
    const auto typed = window->record().antenatalVisits;
    ASSERT_EQ(typed.size(), 2u);
    click("removeVisitButton_2");
    ASSERT_EQ(window->record().antenatalVisits.size(), 1u);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(window->record().antenatalVisits, typed);
    EXPECT_EQ(field("visitHb_2"), QStringLiteral("9,5 g/dL"));

    choose(in<QComboBox>(QStringLiteral("partnerRhFactor")), QStringLiteral("+"));
    choose(in<QComboBox>(QStringLiteral("hbsAg")), QStringLiteral("Pozitif"));
    EXPECT_EQ(window->record().hbsAg, nuvelta::dating::TestResult::Positive);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_FALSE(window->record().hbsAg.has_value());
    EXPECT_EQ(window->record().partnerRh, RhFactor::Positive);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_FALSE(window->record().partnerRh.has_value());

    choose(in<QComboBox>(QStringLiteral("hbsAg")), QStringLiteral("Negatif"));
    window->files()->document()->startFrom({});
    EXPECT_FALSE(window->record().hbsAg.has_value());
    EXPECT_TRUE(window->record().antenatalVisits.empty());
    EXPECT_TRUE(in<QComboBox>(QStringLiteral("hbsAg"))->currentText().isEmpty());
    EXPECT_TRUE(in<QComboBox>(QStringLiteral("partnerRhFactor"))->currentText().isEmpty());
}

} // namespace
