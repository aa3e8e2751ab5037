#include "recordfilerows.h"
#include "ui/record/recordfile.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <chrono>
#include <gtest/gtest.h>
#include <string>

// The antenatal visits and what is noted once for the pregnancy, in the
// record file: written as typed with no key for a blank value, read back as
// the same record, kept from a program before them by the version, and a
// value the window's field would not take refused with a message saying
// which.
namespace {

using namespace nuvelta::dating;

Date Day(int year, unsigned month, unsigned day)
{
    return std::chrono::sys_days{std::chrono::year{year} / std::chrono::month{month} /
                                 std::chrono::day{day}};
}

// A visit with every value typed, each other than the next visit's.
AntenatalVisit FullVisit(int offset)
{
    AntenatalVisit visit;
    visit.date = Day(2026, 8, 3 + offset);
    visit.weight = 67.5 + offset;
    visit.systolic = 150 + offset;
    visit.diastolic = 95 + offset;
    visit.haemoglobin = 9.5 + offset / 10.0;
    visit.urineProtein = static_cast<UrineProtein>(offset % 5);
    visit.fundalHeight = 20 + offset;
    visit.fetalHeart = 140 + offset;
    visit.movementsFelt = offset % 2 == 0;
    visit.oedema = offset % 2 == 1;
    visit.note = "Baş ağrısı yok; ödem ayak bileğinde " + std::to_string(offset);
    return visit;
}

PregnancyRecord WithCare()
{
    PregnancyRecord record;
    record.lastPeriod = Day(2026, 1, 5);
    record.height = 162.5;
    record.prePregnancyWeight = 60;
    record.bloodGroup = BloodGroup::AB;
    record.rh = RhFactor::Negative;
    record.partnerRh = RhFactor::Positive;
    record.hbsAg = TestResult::Negative;
    return record;
}

QJsonObject TopOf(const QByteArray &json)
{
    return QJsonDocument::fromJson(json).object();
}

struct CareRow {
    const char *name;
    PregnancyRecord record;
};

void PrintTo(const CareRow &row, std::ostream *out)
{
    *out << row.name;
}

const CareRow CareRows[] = {
    {"once_for_the_pregnancy_alone", WithCare()},
    {"only_the_height",
     [] {
         PregnancyRecord record;
         record.height = 150;
         return record;
     }()},
    {"a_visit_with_nothing_typed",
     [] {
         PregnancyRecord record;
         record.antenatalVisits = {AntenatalVisit{}};
         return record;
     }()},
    {"every_value_of_five_visits_with_each_dipstick_reading",
     [] {
         PregnancyRecord record = WithCare();
         for (int offset = 0; offset < 5; ++offset)
             record.antenatalVisits.push_back(FullVisit(offset));
         return record;
     }()},
    {"the_largest_values_and_the_longest_note_the_fields_take",
     [] {
         PregnancyRecord record = WithCare();
         record.height = TypedHeightCm.largest;
         record.prePregnancyWeight = TypedWeightKg.largest;
         AntenatalVisit visit;
         visit.weight = TypedWeightKg.largest;
         visit.systolic = static_cast<int>(TypedPressureMmHg.largest);
         visit.diastolic = 0;
         visit.haemoglobin = TypedHaemoglobin.largest;
         visit.fundalHeight = TypedFundalHeightCm.largest;
         visit.fetalHeart = static_cast<int>(TypedHeartRate.largest);
         visit.movementsFelt = false;
         visit.oedema = false;
         for (int character = 0; character < MaxVisitNoteCharacters; ++character)
             visit.note += "ğ";
         record.antenatalVisits = {visit};
         return record;
     }()},
    {"the_most_visits_beside_doppler",
     [] {
         PregnancyRecord record = WithCare();
         record.antenatalVisits.resize(MaxAntenatalVisits);
         for (int at = 0; at < MaxAntenatalVisits; ++at)
             record.antenatalVisits[static_cast<std::size_t>(at)].date =
                 Day(2026, 2, 1) + std::chrono::days{at};
         ScanVisit scan;
         scan.doppler[DopplerMeasure::UmbilicalPi] = 1.05;
         record.scans = {scan};
         return record;
     }()},
};

// A blank value has no key: neither 0, "" nor false stands for it.
void ExpectKeysOnlyForTypedValues(const PregnancyRecord &record, const QJsonObject &top)
{
    EXPECT_EQ(top.contains(QStringLiteral("height")), record.height.has_value());
    EXPECT_EQ(top.contains(QStringLiteral("prePregnancyWeight")),
              record.prePregnancyWeight.has_value());
    EXPECT_EQ(top.contains(QStringLiteral("bloodGroup")), record.bloodGroup.has_value());
    EXPECT_EQ(top.contains(QStringLiteral("rh")), record.rh.has_value());
    EXPECT_EQ(top.contains(QStringLiteral("partnerRh")), record.partnerRh.has_value());
    EXPECT_EQ(top.contains(QStringLiteral("hbsAg")), record.hbsAg.has_value());
    EXPECT_EQ(top.contains(QStringLiteral("antenatalVisits")), !record.antenatalVisits.empty());
    const QJsonArray visits = top.value(QStringLiteral("antenatalVisits")).toArray();
    ASSERT_EQ(visits.size(), static_cast<qsizetype>(record.antenatalVisits.size()));
    for (std::size_t at = 0; at < record.antenatalVisits.size(); ++at) {
        const AntenatalVisit &visit = record.antenatalVisits[at];
        const QJsonObject object = visits[static_cast<qsizetype>(at)].toObject();
        const std::pair<const char *, bool> keys[] = {
            {"date", visit.date.has_value()},
            {"weight", visit.weight.has_value()},
            {"systolic", visit.systolic.has_value()},
            {"diastolic", visit.diastolic.has_value()},
            {"haemoglobin", visit.haemoglobin.has_value()},
            {"urineProtein", visit.urineProtein.has_value()},
            {"fundalHeight", visit.fundalHeight.has_value()},
            {"fetalHeart", visit.fetalHeart.has_value()},
            {"movementsFelt", visit.movementsFelt.has_value()},
            {"oedema", visit.oedema.has_value()},
            {"note", !visit.note.empty()}};
        for (const auto &[key, typed] : keys)
            EXPECT_EQ(object.contains(QLatin1String(key)), typed) << "visit " << at << " " << key;
    }
}

class RecordFileAntenatalRoundTrip : public ::testing::TestWithParam<CareRow> {};

TEST_P(RecordFileAntenatalRoundTrip, reads_back_as_written_as_version_3_with_no_key_for_a_blank)
{
    const PregnancyRecord &record = GetParam().record;
    const QByteArray json = RecordJson(record);
    EXPECT_EQ(ReadRecordJson(json), record) << json.toStdString();
    // A program of version 2 would pass over these keys and save the record
    // without them: it refuses the file instead.
    const QJsonObject top = TopOf(json);
    EXPECT_EQ(top.value(QStringLiteral("version")).toInt(), 3);
    ExpectKeysOnlyForTypedValues(record, top);
}

INSTANTIATE_TEST_SUITE_P(RecordFile, RecordFileAntenatalRoundTrip, ::testing::ValuesIn(CareRows),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(RecordFileAntenatalVersion, stays_at_the_version_of_what_the_record_holds_without_them)
{
    PregnancyRecord record{.lastPeriod = Day(2026, 1, 5), .scans = {ScanVisit{}}};
    EXPECT_EQ(TopOf(RecordJson(record)).value(QStringLiteral("version")).toInt(), 1);
    record.scans[0].doppler.umbilicalFlow = EndDiastolicFlow::Absent;
    EXPECT_EQ(TopOf(RecordJson(record)).value(QStringLiteral("version")).toInt(), 2);
    record.rh = RhFactor::Positive;
    EXPECT_EQ(TopOf(RecordJson(record)).value(QStringLiteral("version")).toInt(), 3);
    for (PregnancyRecord alone : {PregnancyRecord{.partnerRh = RhFactor::Negative},
                                  PregnancyRecord{.hbsAg = TestResult::Negative}})
        EXPECT_EQ(TopOf(RecordJson(alone)).value(QStringLiteral("version")).toInt(), 3);
}

TEST(RecordFileAntenatalNames, are_the_documented_ascii_names)
{
    PregnancyRecord record = WithCare();
    record.bloodGroup = BloodGroup::O;
    record.rh = RhFactor::Positive;
    record.partnerRh = RhFactor::Negative;
    record.hbsAg = TestResult::Positive;
    for (int protein = 0; protein < 5; ++protein) {
        AntenatalVisit visit;
        visit.urineProtein = static_cast<UrineProtein>(protein);
        record.antenatalVisits.push_back(visit);
    }
    const QJsonObject top = TopOf(RecordJson(record));
    EXPECT_EQ(top.value(QStringLiteral("bloodGroup")).toString(), QStringLiteral("O"));
    EXPECT_EQ(top.value(QStringLiteral("rh")).toString(), QStringLiteral("positive"));
    EXPECT_EQ(top.value(QStringLiteral("partnerRh")).toString(), QStringLiteral("negative"));
    EXPECT_EQ(top.value(QStringLiteral("hbsAg")).toString(), QStringLiteral("positive"));
    const QJsonArray visits = top.value(QStringLiteral("antenatalVisits")).toArray();
    const char *names[] = {"negative", "trace", "1+", "2+", "3+"};
    for (int protein = 0; protein < 5; ++protein)
        EXPECT_EQ(visits[protein].toObject().value(QStringLiteral("urineProtein")).toString(),
                  QLatin1String(names[protein]));
}

QByteArray File(const char *fields)
{
    return QByteArray(R"({"format": "nuvelta-pregnancy", "version": 3, )") + fields + "}";
}

QByteArray WithVisit(const std::string &visit)
{
    return File(("\"antenatalVisits\": [{}, " + visit + "]").c_str());
}

TEST(RecordFileAntenatalReads, a_file_of_version_3_as_the_record_it_holds)
{
    PregnancyRecord expected;
    expected.height = 158;
    expected.bloodGroup = BloodGroup::B;
    AntenatalVisit visit;
    visit.systolic = 150;
    visit.diastolic = 95;
    visit.urineProtein = UrineProtein::Trace;
    visit.oedema = true;
    visit.note = "Ayşe'nin \"ilk\" izlemi";
    expected.antenatalVisits = {visit};
    EXPECT_EQ(ReadRecordJson(File(R"("height": 158, "bloodGroup": "B", "antenatalVisits": [
        {"systolic": 150, "diastolic": 95, "urineProtein": "trace", "oedema": true,
         "note": "Ay\u015fe'nin \"ilk\" izlemi", "ward": 3}])")),
              expected);
}

// The fuzz target starts from this seed: a record that opens, so that its
// mutations reach the visits' values rather than the reader's first refusal.
TEST(RecordFileAntenatalReads, the_fuzz_targets_seed_of_visits_as_a_record)
{
    QFile seed(
        QStringLiteral(NUVELTA_TEST_SOURCE_DIR "/../fuzz/corpus/record_file/antenatal_visits"));
    ASSERT_TRUE(seed.open(QIODevice::ReadOnly));
    const PregnancyRecord record = ReadRecordJson(seed.readAll());
    ASSERT_EQ(record.antenatalVisits.size(), 3u);
    EXPECT_EQ(record.antenatalVisits[0].systolic, 150);
    EXPECT_EQ(record.antenatalVisits[0].note, "Baş ağrısı yok");
    EXPECT_EQ(record.rh, RhFactor::Negative);
    EXPECT_EQ(record.antenatalVisits[2].urineProtein, UrineProtein::Trace);
}

using recordfilerows::RefusalOf;
using recordfilerows::RefusedRow;
using recordfilerows::Unwritable;

QByteArray TooLongNote()
{
    return WithVisit("{\"note\": \"" + std::string(MaxVisitNoteCharacters + 1, 'a') + "\"}");
}

// clang-format off
const RefusedRow RefusedRows[] = {
    {"height_over_the_field",     File(R"("height": 300)"), "Dosyadaki boy 0 ile 299,9 cm arasında ve en çok bir ondalıklı olmalı: 300"},
    {"height_with_two_decimals",  File(R"("height": 162.55)"), "Dosyadaki boy 0 ile 299,9 cm arasında ve en çok bir ondalıklı olmalı: 162.55"},
    {"weight_negative",           File(R"("prePregnancyWeight": -1)"), "Dosyadaki gebelik öncesi kilo 0 ile 499,9 kg arasında ve en çok bir ondalıklı olmalı: -1"},
    {"blood_group_in_lower_case", File(R"("bloodGroup": "ab")"), "Dosyadaki kan grubu tanınmıyor: ab"},
    {"rh_as_a_sign",              File(R"("rh": "+")"), "Dosyadaki Rh tanınmıyor: +"},
    {"partner_rh_as_a_sign",      File(R"("partnerRh": "-")"), "Dosyadaki eşin Rh'ı tanınmıyor: -"},
    {"hbsag_in_turkish",          File(R"("hbsAg": "negatif")"), "Dosyadaki HBsAg sonucu tanınmıyor: negatif"},
    {"visits_as_an_object",       File(R"("antenatalVisits": {})"), "Dosyadaki izlem listesi bir JSON dizisi [ ] olmalı"},
    {"a_visit_as_a_number",       WithVisit("7"), "Dosyadaki 2. izlem bir JSON nesnesi { } olmalı"},
    {"visit_date_that_does_not_exist", WithVisit(R"({"date": "2026-02-30"})"), "Dosyadaki 2. izlemin tarihi geçersiz: 2026-02-30"},
    {"visit_weight_as_text",      WithVisit(R"({"weight": "67,5"})"), "Dosyadaki 2. izlemdeki kilo bir sayı olmalı"},
    {"visit_weight_over_the_field", WithVisit(R"({"weight": 500})"), "Dosyadaki 2. izlemdeki kilo 0 ile 499,9 kg arasında ve en çok bir ondalıklı olmalı: 500"},
    {"systolic_with_a_fraction",  WithVisit(R"({"systolic": 150.5})"), "Dosyadaki 2. izlemdeki sistolik kan basıncı bir tam sayı olmalı"},
    {"systolic_over_the_field",   WithVisit(R"({"systolic": 400})"), "Dosyadaki 2. izlemdeki sistolik kan basıncı 0–399 mmHg arasında olmalı: 400"},
    {"diastolic_negative",        WithVisit(R"({"diastolic": -1})"), "Dosyadaki 2. izlemdeki diyastolik kan basıncı 0–399 mmHg arasında olmalı: -1"},
    {"haemoglobin_with_two_decimals", WithVisit(R"({"haemoglobin": 9.55})"), "Dosyadaki 2. izlemdeki hemoglobin 0 ile 29,9 g/dL arasında ve en çok bir ondalıklı olmalı: 9.55"},
    {"haemoglobin_in_grams_a_litre", WithVisit(R"({"haemoglobin": 95})"), "Dosyadaki 2. izlemdeki hemoglobin 0 ile 29,9 g/dL arasında ve en çok bir ondalıklı olmalı: 95"},
    {"protein_as_plus_plus",      WithVisit(R"({"urineProtein": "++"})"), "Dosyadaki 2. izlemdeki idrarda protein tanınmıyor: ++"},
    {"fundal_height_in_millimetres", WithVisit(R"({"fundalHeight": 200})"), "Dosyadaki 2. izlemdeki fundus yüksekliği 0 ile 99,9 cm arasında ve en çok bir ondalıklı olmalı: 200"},
    {"fetal_heart_over_the_field", WithVisit(R"({"fetalHeart": 400})"), "Dosyadaki 2. izlemdeki fetal kalp hızı 0–399/dk arasında olmalı: 400"},
    {"movements_as_text",         WithVisit(R"({"movementsFelt": "evet"})"), "Dosyadaki 2. izlemdeki bebek hareketi seçimi true ya da false olmalı"},
    {"oedema_as_a_number",        WithVisit(R"({"oedema": 1})"), "Dosyadaki 2. izlemdeki ödem seçimi true ya da false olmalı"},
    {"note_as_a_number",          WithVisit(R"({"note": 5})"), "Dosyadaki 2. izlemin notu bir metin olmalı"},
    {"note_one_character_too_long", TooLongNote(), "Dosyadaki 2. izlemin notu en çok 2000 karakter olabilir"},
    {"a_key_twice_in_a_visit",    WithVisit(R"({"systolic": 150, "systolic": 120})"), "Dosyada \"systolic\" alanı iki kez yazılmış"},
};
// clang-format on

class RecordFileAntenatalRefuses : public ::testing::TestWithParam<RefusedRow> {};

TEST_P(RecordFileAntenatalRefuses, saying_which_value_is_wrong)
{
    EXPECT_EQ(RefusalOf([] { ReadRecordJson(GetParam().bytes); }), GetParam().message);
}

INSTANTIATE_TEST_SUITE_P(RecordFile, RecordFileAntenatalRefuses, ::testing::ValuesIn(RefusedRows),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(RecordFileAntenatalRefuses, one_visit_over_the_limit)
{
    QByteArray visits;
    for (int at = 0; at <= MaxAntenatalVisits; ++at)
        visits += at == 0 ? "{}" : ", {}";
    EXPECT_EQ(RefusalOf([&] {
                  ReadRecordJson(File(("\"antenatalVisits\": [" + visits + "]").constData()));
              }),
              "Dosyada 61 izlem var; en çok 60 izlem açılabilir");
}

class RecordFileAntenatalWriter : public ::testing::TestWithParam<Unwritable> {};

// What the window's fields would not hold is never written to be refused
// when opened: the save names the value.
TEST_P(RecordFileAntenatalWriter, refuses_a_value_it_could_not_read_back_naming_it)
{
    PregnancyRecord record = WithCare();
    record.antenatalVisits = {AntenatalVisit{}, AntenatalVisit{}};
    GetParam().change(record);
    EXPECT_EQ(RefusalOf([&] { RecordJson(record); }), GetParam().message);
}

INSTANTIATE_TEST_SUITE_P(
    Beyond, RecordFileAntenatalWriter,
    ::testing::Values(
        Unwritable{"a_hundredth_of_a_kilogram",
                   [](PregnancyRecord &r) { r.antenatalVisits[1].weight = 67.25; },
                   "Kayıt kaydedilemedi: Dosyadaki 2. izlemdeki kilo 0 ile 499,9 kg arasında ve "
                   "en çok bir ondalıklı olmalı: 67.25"},
        Unwritable{"a_pressure_past_the_field",
                   [](PregnancyRecord &r) { r.antenatalVisits[0].diastolic = 400; },
                   "Kayıt kaydedilemedi: Dosyadaki 1. izlemdeki diyastolik kan basıncı 0–399 mmHg "
                   "arasında olmalı: 400"},
        Unwritable{"a_height_past_the_field", [](PregnancyRecord &r) { r.height = 300; },
                   "Kayıt kaydedilemedi: Dosyadaki boy 0 ile 299,9 cm arasında ve en çok bir "
                   "ondalıklı olmalı: 300"},
        Unwritable{"a_note_too_long",
                   [](PregnancyRecord &r) {
                       r.antenatalVisits[1].note = std::string(MaxVisitNoteCharacters + 1, 'x');
                   },
                   "Kayıt kaydedilemedi: Dosyadaki 2. izlemin notu en çok 2000 karakter olabilir"},
        Unwritable{"a_note_that_is_no_utf8",
                   [](PregnancyRecord &r) { r.antenatalVisits[0].note = "\xff"; },
                   "Kayıt kaydedilemedi: 1. izlem dosyaya olduğu gibi yazılamıyor"},
        Unwritable{"one_visit_too_many",
                   [](PregnancyRecord &r) { r.antenatalVisits.resize(MaxAntenatalVisits + 1); },
                   "Kayıt kaydedilemedi: Dosyada 61 izlem var; en çok 60 izlem açılabilir"}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
