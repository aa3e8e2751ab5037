#include "summaryscansfixture.h"
#include "ui/record/recordfile.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QSpinBox>
#include <chrono>
#include <functional>
#include <optional>
#include <string_view>

#ifdef __linux__
#include <linux/capability.h>
#include <linux/securebits.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <unistd.h>
#endif

// A pregnancy record goes into the summary window and comes back out as it
// went in: every input the window has, the visits at their sections' places.
namespace {

using namespace nuvelta::dating;
using namespace std::chrono;

Date Day(int y, unsigned m, unsigned d)
{
    return sys_days{year{y} / month{m} / day{d}};
}

FetalMillimetres Mm(std::initializer_list<std::pair<Measure, double>> values)
{
    FetalMillimetres mm;
    for (const auto &[measure, value] : values)
        mm[measure] = value;
    return mm;
}

// Everything at once, set before each case's record so that nothing of it
// may linger: three visits, twins, an IVF transfer, a due date already set.
PregnancyRecord Everything()
{
    return {.lastPeriod = Day(2026, 5, 20),
            .cycleLength = 31,
            .scans = {ScanVisit{.date = Day(2026, 7, 20),
                                .millimetres = Mm({{Measure::CRL, 22.5}}),
                                .twins = true,
                                .secondFetus = Mm({{Measure::CRL, 21}}),
                                .formula = BiometryFormula::RobinsonBmus},
                      ScanVisit{.date = Day(2026, 9, 1),
                                .millimetres = Mm({{Measure::BPD, 40},
                                                   {Measure::HC, 150.5},
                                                   {Measure::AC, 130},
                                                   {Measure::FL, 28}}),
                                .formula = BiometryFormula::Hadlock},
                      ScanVisit{.date = Day(2026, 10, 1), .reportedWeeks = 20, .reportedDays = 3}},
            .transferDate = Day(2026, 6, 2),
            .embryo = EmbryoAge::Day5,
            .knownDueDate = Day(2027, 2, 20),
            .chorionicity = Chorionicity::DichorionicDiamniotic,
            .patientName = "Zeynep Kaya",
            .id = "everything"};
}

struct RecordCase {
    const char *name;
    PregnancyRecord record;
};

class RoundTrip : public SummaryScans, public ::testing::WithParamInterface<RecordCase> {};

TEST_P(RoundTrip, the_window_gives_back_the_record_it_was_given)
{
    const PregnancyRecord &record = GetParam().record;
    window->files()->document()->startFrom(Everything());
    ASSERT_EQ(window->record(), Everything());
    window->files()->document()->startFrom(record);
    EXPECT_EQ(window->record(), record);
}

const RecordCase RecordCases[] = {
    {"last_period_only",
     {.lastPeriod = Day(2026, 6, 1),
      .cycleLength = 28,
      .scans = {ScanVisit{}},
      .chorionicity = Chorionicity::NotYetKnown,
      .id = "a"}},
    {"longer_cycle_and_a_name",
     {.lastPeriod = Day(2026, 4, 30),
      .cycleLength = 35,
      .scans = {ScanVisit{}},
      .chorionicity = Chorionicity::NotYetKnown,
      .patientName = "Ayşe Yılmaz",
      .id = "b"}},
    {"last_period_unknown_dated_by_a_reported_age",
     {.lastPeriod = Day(2026, 6, 1),
      .lastPeriodUnknown = true,
      .scans = {ScanVisit{.date = Day(2026, 8, 17), .reportedWeeks = 11, .reportedDays = 2}},
      .chorionicity = Chorionicity::NotYetKnown,
      .id = "c"}},
    {"crl_by_a_chosen_formula_with_twins",
     {.lastPeriod = Day(2026, 6, 1),
      .scans = {ScanVisit{.date = Day(2026, 8, 17),
                          .millimetres = Mm({{Measure::CRL, 45.5}}),
                          .twins = true,
                          .secondFetus = Mm({{Measure::CRL, 44}}),
                          .formula = BiometryFormula::Intergrowth}},
      .chorionicity = Chorionicity::MonochorionicDiamniotic,
      .id = "d"}},
    {"reported_age_chosen_over_a_measurement",
     {.lastPeriod = Day(2026, 6, 1),
      .scans = {ScanVisit{.date = Day(2026, 8, 17),
                          .reportedWeeks = 11,
                          .reportedDays = 0,
                          .millimetres = Mm({{Measure::CRL, 45.5}}),
                          .dating = ScanDating::ReportedAge}},
      .chorionicity = Chorionicity::NotYetKnown,
      .id = "e"}},
    {"head_and_femur_in_the_third_section_after_a_removed_one",
     {.lastPeriod = Day(2026, 6, 1),
      .scans = {ScanVisit{.date = Day(2026, 8, 17), .reportedWeeks = 11, .reportedDays = 0},
                ScanVisit{},
                ScanVisit{.date = Day(2026, 10, 20),
                          .millimetres = Mm({{Measure::HC, 180}, {Measure::FL, 35.5}}),
                          .dating = ScanDating::HCFL,
                          .formula = BiometryFormula::Intergrowth}},
      .chorionicity = Chorionicity::NotYetKnown,
      .id = "f"}},
    {"first_section_switched_off_before_a_second",
     {.lastPeriod = Day(2026, 6, 1),
      .scans = {ScanVisit{}, ScanVisit{.date = Day(2026, 10, 20),
                                       .millimetres = Mm({{Measure::AC, 150}}),
                                       .twins = true,
                                       .secondFetus = Mm({{Measure::AC, 148}})}},
      .chorionicity = Chorionicity::NotYetKnown,
      .id = "g"}},
    {"a_visit_with_only_its_date",
     {.lastPeriod = Day(2026, 6, 1),
      .scans = {ScanVisit{.date = Day(2026, 9, 9)}},
      .chorionicity = Chorionicity::NotYetKnown,
      .id = "h"}},
    {"ivf_transfer_of_a_day_3_embryo",
     {.lastPeriod = Day(2026, 6, 1),
      .scans = {ScanVisit{}},
      .transferDate = Day(2026, 6, 17),
      .embryo = EmbryoAge::Day3,
      .chorionicity = Chorionicity::NotYetKnown,
      .id = "i"}},
    {"ivf_retrieval",
     {.lastPeriod = Day(2026, 6, 1),
      .scans = {ScanVisit{}},
      .retrievalDate = Day(2026, 6, 15),
      .chorionicity = Chorionicity::NotYetKnown,
      .id = "j"}},
    {"a_due_date_already_set",
     {.lastPeriod = Day(2026, 6, 1),
      .scans = {ScanVisit{}},
      .knownDueDate = Day(2027, 3, 1),
      .chorionicity = Chorionicity::NotYetKnown,
      .id = "k"}},
    {"monoamniotic_twins_by_the_head",
     {.lastPeriod = Day(2026, 6, 1),
      .scans = {ScanVisit{.date = Day(2026, 10, 20),
                          .millimetres = Mm({{Measure::HC, 180}}),
                          .twins = true,
                          .secondFetus = Mm({{Measure::HC, 176.5}}),
                          .formula = BiometryFormula::Hadlock}},
      .chorionicity = Chorionicity::MonochorionicMonoamniotic,
      .id = "l"}},
    {"everything", Everything()},
    // No field shows them yet: they come back whole rather than be lost on
    // the next save.
    {"antenatal_visits_and_what_is_noted_once",
     {.lastPeriod = Day(2026, 6, 1),
      .scans = {ScanVisit{}},
      .chorionicity = Chorionicity::NotYetKnown,
      .id = "m",
      .height = 162,
      .prePregnancyWeight = 60.5,
      .bloodGroup = BloodGroup::A,
      .rh = RhFactor::Negative,
      .partnerRh = RhFactor::Positive,
      .hbsAg = TestResult::Negative,
      .antenatalVisits = {AntenatalVisit{.date = Day(2026, 9, 1),
                                         .systolic = 150,
                                         .diastolic = 95,
                                         .urineProtein = UrineProtein::TwoPlus,
                                         .note = "Baş ağrısı yok"},
                          AntenatalVisit{}}}},
};

INSTANTIATE_TEST_SUITE_P(Records, RoundTrip, ::testing::ValuesIn(RecordCases),
                         [](const auto &info) { return std::string(info.param.name); });

// What is shown is what the record says, not only what record() reads back.
TEST_F(SummaryScans, a_record_set_shows_in_its_fields_and_results)
{
    window->files()->document()->startFrom(Everything());
    EXPECT_EQ(in<NumberField>(QStringLiteral("scanMeasurement_HC_2"))->text(),
              QStringLiteral("150,5 mm"));
    EXPECT_TRUE(in<QCheckBox>(QStringLiteral("secondFetus"))->isChecked());
    EXPECT_TRUE(in<QGroupBox>(QStringLiteral("ultrasoundGroup_3"))->isVisible());
    EXPECT_EQ(in<QLineEdit>(QStringLiteral("patientName"))->text(), QStringLiteral("Zeynep Kaya"));
    EXPECT_EQ(field("chosenDueDate"), Short(QDate(2027, 2, 20))) << "the due date already set";
    EXPECT_TRUE(in<QLabel>(QStringLiteral("prefillNote"))->isHidden());

    window->files()->document()->startFrom({.lastPeriod = Day(2026, 6, 1), .scans = {ScanVisit{}}});
    EXPECT_EQ(window->findChild<QGroupBox *>(QStringLiteral("ultrasoundGroup_2")), nullptr);
    EXPECT_FALSE(in<QGroupBox>(QStringLiteral("ultrasoundGroup"))->isChecked());
    EXPECT_EQ(in<NumberField>(QStringLiteral("scanMeasurement_CRL"))->text(), QString());
    EXPECT_EQ(field("chosenDueDate"), Short(DueDate));
}

TEST_F(SummaryScans, a_new_record_has_an_id_of_its_own_that_edits_keep)
{
    const std::string id = window->record().id;
    ASSERT_FALSE(id.empty());
    type(QStringLiteral("scanMeasurement_CRL"), 45.5);
    in<QLineEdit>(QStringLiteral("patientName"))->setText(QStringLiteral("Ayşe"));
    EXPECT_EQ(window->record().id, id);

    const std::unique_ptr<SummaryWindow> other(BuildSummaryWindow(env.services()));
    EXPECT_FALSE(other->record().id.empty());
    EXPECT_NE(other->record().id, id);
}

// The record as a file: Kaydet, "Farklı kaydet" and Aç through their buttons,
// the dialogs answered as a user would.
class SummaryFileTest : public SummaryScans {
protected:
    // "Kaydet" or "Farklı kaydet" as if the user chose `fileName` in the
    // folder, were they asked.
    QString save(const char *button, const QString &fileName)
    {
        const QString path = folder.filePath(fileName);
        env.saveDialog->answer = path;
        click(button);
        return path;
    }
    void open(const QString &path)
    {
        env.openDialog->answer = path;
        click("openActionButton");
    }
    QString write(const QString &fileName, const QByteArray &bytes)
    {
        const QString path = folder.filePath(fileName);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }
    static QByteArray read(const QString &path)
    {
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
        return file.readAll();
    }
    void check(const char *name) { in<QCheckBox>(QLatin1String(name))->setChecked(true); }
    void typeThreeVisits()
    {
        RetypeText(in<QLineEdit>(QStringLiteral("patientName")), QStringLiteral("Elif Demir"));
        measure(1, FirstScan, QStringLiteral("CRL"), 62.5, QStringLiteral("INTERGROWTH"));
        check("secondFetus");
        type(QStringLiteral("secondScanMeasurement_CRL"), 61);
        addScan();
        // A twin pregnancy's next visit starts as twins; these two are typed
        // as the first fetus's alone.
        in<QCheckBox>(QStringLiteral("secondFetus_2"))->setChecked(false);
        for (const auto &[kind, mm] :
             {std::pair{"BPD", 45.0}, {"HC", 165.5}, {"AC", 140.0}, {"FL", 30.5}})
            measure(2, SecondScan, QLatin1String(kind), mm, QStringLiteral("Hadlock"));
        addScan();
        in<QCheckBox>(QStringLiteral("secondFetus_3"))->setChecked(false);
        pick(QStringLiteral("ultrasoundDate_3"), Today);
        type(QStringLiteral("ultrasoundWeeks_3"), QStringLiteral("23"));
        type(QStringLiteral("ultrasoundDays_3"), QStringLiteral("1"));
        in<QGroupBox>(QStringLiteral("ivfGroup"))->setChecked(true);
        pick(QStringLiteral("transferDate"), LastPeriod.addDays(17));
        choose(in<QComboBox>(QStringLiteral("embryoAge")), QStringLiteral("5"));
    }
    // The page's text as poppler reads it; empty in the Windows build, where
    // it cannot be read back (on Linux a missing pdftotext fails the test).
    QString PdfText(const char *fileName)
    {
        if (!PdfTextReadable())
            return {};
        const QString text =
            OutputOf(QStringLiteral("pdftotext"),
                     {QStringLiteral("-raw"), saveAs("pdfButton", QLatin1String(fileName)),
                      QStringLiteral("-")});
        EXPECT_TRUE(text.contains(QStringLiteral("Elif Demir"))) << text.toStdString();
        return text;
    }
};

// What typeThreeVisits typed, as the record must hold it: the window's own
// record is checked against these, not only against itself.
void ExpectTheThreeTypedVisits(const PregnancyRecord &record)
{
    EXPECT_EQ(record.patientName, "Elif Demir");
    EXPECT_EQ(record.lastPeriod, Day(2026, 6, 1));
    ASSERT_EQ(record.scans.size(), 3u);
    const ScanVisit &crl = record.scans[0];
    EXPECT_EQ(crl.date, Day(2026, 8, 17));
    EXPECT_EQ(crl.millimetres[Measure::CRL], 62.5);
    EXPECT_TRUE(crl.twins);
    EXPECT_EQ(crl.secondFetus[Measure::CRL], 61);
    EXPECT_EQ(crl.formula, BiometryFormula::Intergrowth);
    const ScanVisit &biometry = record.scans[1];
    EXPECT_EQ(biometry.date, Day(2026, 10, 20));
    EXPECT_EQ(biometry.millimetres[Measure::BPD], 45);
    EXPECT_EQ(biometry.millimetres[Measure::HC], 165.5);
    EXPECT_EQ(biometry.millimetres[Measure::AC], 140);
    EXPECT_EQ(biometry.millimetres[Measure::FL], 30.5);
    EXPECT_FALSE(biometry.twins);
    const ScanVisit &reported = record.scans[2];
    EXPECT_EQ(reported.date, Day(2026, 11, 9));
    EXPECT_EQ(reported.reportedWeeks, 23);
    EXPECT_EQ(reported.reportedDays, 1);
    EXPECT_EQ(record.transferDate, Day(2026, 6, 18));
    EXPECT_EQ(record.embryo, EmbryoAge::Day5);
}

// Three visits typed as a user types them: a CRL with twins, the four growth
// measurements, a reported age; an IVF transfer and a name.
TEST_F(SummaryFileTest, a_typed_record_saved_and_opened_again_is_the_same_record)
{
    typeThreeVisits();
    const PregnancyRecord typed = window->record();
    ExpectTheThreeTypedVisits(typed);
    const QString copied = copiedText();

    const QString path = save("saveActionButton", QStringLiteral("elif.nuvelta"));
    ASSERT_EQ(env.saveDialog->asked.size(), 1);
    EXPECT_EQ(env.saveDialog->asked[0],
              (QStringList{QStringLiteral("Kaydet"), QStringLiteral("Elif Demir.nuvelta"),
                           QStringLiteral("Nuvelta gebelik kaydı (*.nuvelta)")}));
    EXPECT_EQ(read(path), RecordJson(typed));
    EXPECT_EQ(env.boxes->errors, QStringList());

    window->files()->document()->startFrom({.lastPeriod = Day(2026, 1, 1), .scans = {ScanVisit{}}});
    ASSERT_NE(window->record(), typed);
    open(path);
    const QList<QStringList> openAsked{
        {QStringLiteral("Aç"), QStringLiteral("Nuvelta gebelik kaydı (*.nuvelta)")}};
    EXPECT_EQ(env.openDialog->asked, openAsked);
    EXPECT_EQ(window->record(), typed);
    ExpectTheThreeTypedVisits(window->record());
    EXPECT_EQ(copiedText(), copied);
    EXPECT_EQ(env.boxes->errors, QStringList());
}

// Every field and label the window shows, by name, but the lines that say
// where the last file went and which tab the first values came from.
QMap<QString, QString> Shown(const QWidget *window)
{
    QMap<QString, QString> shown;
    for (const QLineEdit *field : window->findChildren<QLineEdit *>())
        if (!field->objectName().isEmpty() && field->isVisible())
            shown[field->objectName()] = field->text();
    for (const QLabel *label : window->findChildren<QLabel *>())
        if (!label->objectName().isEmpty() && label->isVisible() &&
            label->objectName() != QStringLiteral("saveStatus") &&
            label->objectName() != QStringLiteral("prefillNote"))
            shown[label->objectName()] = label->text();
    return shown;
}

// The next visit: the record saved, its window closed, and opened in a new
// one shows the same summary, copy and page.
TEST_F(SummaryFileTest, a_record_opened_in_a_new_window_shows_the_same_summary_copy_and_pdf)
{
    typeThreeVisits();
    const QMap<QString, QString> shown = Shown(window.get());
    ASSERT_GT(shown.size(), 40);
    // What was typed is among what the window shows, not only its echo.
    EXPECT_EQ(shown.value(QStringLiteral("patientName")), QStringLiteral("Elif Demir"));
    EXPECT_EQ(shown.value(QStringLiteral("scanMeasurement_HC_2")), QStringLiteral("165,5 mm"));
    EXPECT_EQ(shown.value(QStringLiteral("secondScanMeasurement_CRL")), QStringLiteral("61 mm"));
    const QString copied = copiedText();
    const QString page = PdfText("ilk.pdf");
    const QString path = save("saveActionButton", QStringLiteral("elif.nuvelta"));
    ASSERT_TRUE(window->close());

    window.reset(BuildSummaryWindow(env.services()));
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    open(path);

    EXPECT_EQ(env.boxes->errors, QStringList());
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Gebelik Özeti — elif.nuvelta[*]"));
    EXPECT_EQ(Shown(window.get()), shown);
    EXPECT_EQ(copiedText(), copied);
    EXPECT_EQ(PdfText("sonra.pdf"), page);
}

TEST_F(SummaryFileTest, kaydet_asks_only_the_first_time_and_farkli_kaydet_always)
{
    const QString first = save("saveActionButton", QStringLiteral("ilk.nuvelta"));
    in<QGroupBox>(QStringLiteral("ultrasoundGroup"))->setChecked(true);
    type(QStringLiteral("scanMeasurement_CRL"), 45.5);
    env.saveDialog->answer = folder.filePath(QStringLiteral("never.nuvelta"));
    click("saveActionButton");
    EXPECT_EQ(env.saveDialog->asked.size(), 1) << "the file is known by now";
    EXPECT_EQ(read(first), RecordJson(window->record()));
    EXPECT_FALSE(QFile::exists(folder.filePath(QStringLiteral("never.nuvelta"))));

    const QString second = save("saveAsActionButton", QStringLiteral("ikinci.nuvelta"));
    ASSERT_EQ(env.saveDialog->asked.size(), 2);
    EXPECT_EQ(env.saveDialog->asked[1][0], QStringLiteral("Farklı kaydet"));
    type(QStringLiteral("scanMeasurement_CRL"), 50);
    click("saveActionButton");
    EXPECT_EQ(env.saveDialog->asked.size(), 2);
    EXPECT_EQ(read(second), RecordJson(window->record())) << "Kaydet follows the new file";
    EXPECT_NE(read(first), read(second));
}

TEST_F(SummaryFileTest, a_cancelled_save_writes_nothing_and_asks_again_next_time)
{
    env.saveDialog->answer.reset();
    click("saveActionButton");
    click("saveActionButton");
    EXPECT_EQ(env.saveDialog->asked.size(), 2);
    EXPECT_TRUE(QDir(folder.path()).isEmpty());
    EXPECT_EQ(env.boxes->errors, QStringList());
}

TEST_F(SummaryFileTest, a_file_that_cannot_be_written_is_named_in_the_error_box)
{
    const QString path = save("saveActionButton", QStringLiteral("yok/kayit.nuvelta"));
    ASSERT_EQ(env.boxes->errors.size(), 1);
    EXPECT_EQ(env.boxes->errorCaptions, QStringList{QStringLiteral("Hata")});
    EXPECT_TRUE(env.boxes->errors[0].contains(QDir::toNativeSeparators(path)))
        << env.boxes->errors[0].toStdString();
    // Not taken as the record's file: Kaydet asks again.
    env.saveDialog->answer.reset();
    click("saveActionButton");
    EXPECT_EQ(env.saveDialog->asked.size(), 2);
}

struct NameCase {
    const char *name;
    const char *typed;
    const char *offered;
};

class SuggestedName : public SummaryFileTest, public ::testing::WithParamInterface<NameCase> {};

TEST_P(SuggestedName, comes_from_the_patients_name)
{
    RetypeText(in<QLineEdit>(QStringLiteral("patientName")), QString::fromUtf8(GetParam().typed));
    env.saveDialog->answer.reset();
    click("saveAsActionButton");
    ASSERT_EQ(env.saveDialog->asked.size(), 1);
    EXPECT_EQ(env.saveDialog->asked[0][1], QString::fromUtf8(GetParam().offered));
}

INSTANTIATE_TEST_SUITE_P(
    Names, SuggestedName,
    ::testing::Values(NameCase{"none", "", "gebelik-kaydi.nuvelta"},
                      NameCase{"blank", "   ", "gebelik-kaydi.nuvelta"},
                      NameCase{"turkish", "  Şule   Çağlar ", "Şule Çağlar.nuvelta"},
                      NameCase{"no_folder_in_a_name", "A/B: C*?", "A-B- C--.nuvelta"}),
    [](const auto &info) { return std::string(info.param.name); });

struct BadFileCase {
    const char *name;
    QByteArray bytes;
};

class BadFile : public SummaryFileTest, public ::testing::WithParamInterface<BadFileCase> {};

// The reader's own message, whatever it is, behind the file's name; what the
// window showed stays.
TEST_P(BadFile, is_named_with_what_is_wrong_and_changes_nothing)
{
    in<QGroupBox>(QStringLiteral("ultrasoundGroup"))->setChecked(true);
    type(QStringLiteral("scanMeasurement_CRL"), 45.5);
    const PregnancyRecord before = window->record();
    const QString copied = copiedText();
    const QString path = write(QStringLiteral("bozuk.nuvelta"), GetParam().bytes);
    QString reason;
    try {
        ReadRecordJson(GetParam().bytes);
    } catch (const RecordFileError &error) {
        reason = QString::fromUtf8(error.what());
    }
    ASSERT_FALSE(reason.isEmpty()) << "the case must be a file the reader refuses";

    open(path);
    ASSERT_EQ(env.boxes->errors.size(), 1);
    EXPECT_EQ(env.boxes->errorCaptions, QStringList{QStringLiteral("Hata")});
    const QString &text = env.boxes->errors[0];
    EXPECT_TRUE(text.contains(QDir::toNativeSeparators(path))) << text.toStdString();
    EXPECT_TRUE(text.contains(reason)) << text.toStdString();
    EXPECT_EQ(window->record(), before);
    EXPECT_EQ(copiedText(), copied);
}

QByteArray Padded(QByteArray json, qsizetype size)
{
    json.append(QByteArray(size - json.size(), ' '));
    return json;
}

const PregnancyRecord Small{.lastPeriod = Day(2026, 6, 1), .scans = {ScanVisit{}}};

INSTANTIATE_TEST_SUITE_P(
    Files, BadFile,
    ::testing::Values(BadFileCase{"empty", QByteArray()}, BadFileCase{"not_json", "Merhaba"},
                      BadFileCase{"a_list", "[]"},
                      BadFileCase{"a_later_version",
                                  RecordJson(Small).replace("\"version\": 1", "\"version\": 4")},
                      BadFileCase{"one_byte_too_large",
                                  Padded(RecordJson(Small), MaxRecordFileBytes + 1)}),
    [](const auto &info) { return std::string(info.param.name); });

#ifdef __linux__
// Root reads any file whatever its permissions, through two capabilities.
// While this lives the calling thread has put them aside, and has the kernel
// answer access() with the capabilities in effect rather than lend root all
// it is permitted (SECBIT_NO_SETUID_FIXUP), so that a file's permissions
// decide for root as for any user; both come back after. Capabilities and
// secure bits belong to a thread: the window's file is opened on this one.
class PermissionsBindRoot {
public:
    PermissionsBindRoot()
    {
        if (geteuid() != 0)
            return;
        secureBits_ = prctl(PR_GET_SECUREBITS);
        if (secureBits_ < 0 || syscall(SYS_capget, &header_, saved_) != 0)
            return;
        __user_cap_data_struct lowered[2] = {saved_[0], saved_[1]};
        lowered[0].effective &= ~(CAP_TO_MASK(CAP_DAC_OVERRIDE) | CAP_TO_MASK(CAP_DAC_READ_SEARCH));
        bound_ = prctl(PR_SET_SECUREBITS, secureBits_ | SECBIT_NO_SETUID_FIXUP) == 0 &&
                 syscall(SYS_capset, &header_, lowered) == 0;
    }
    ~PermissionsBindRoot()
    {
        if (!bound_)
            return;
        syscall(SYS_capset, &header_, saved_);
        prctl(PR_SET_SECUREBITS, secureBits_);
    }
    PermissionsBindRoot(const PermissionsBindRoot &) = delete;
    PermissionsBindRoot &operator=(const PermissionsBindRoot &) = delete;

    // For a user other than root the permissions bind anyway.
    bool bind() const { return bound_ || geteuid() != 0; }

private:
    __user_cap_header_struct header_{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct saved_[2] = {};
    int secureBits_ = -1;
    bool bound_ = false;
};
#endif

// A file gone since it was chosen, a folder given for a file and a file
// the user may not read: each named, with why in Turkish.
struct UnopenedCase {
    const char *name;
    const char *reason;
};

void PrintTo(const UnopenedCase &c, std::ostream *out)
{
    *out << c.name;
}

class Unopened : public SummaryFileTest, public ::testing::WithParamInterface<UnopenedCase> {};

TEST_P(Unopened, is_named_with_why_and_changes_nothing)
{
    const PregnancyRecord before = window->record();
    const QString path = folder.filePath(QStringLiteral("kayit.nuvelta"));
    const std::string_view name = GetParam().name;
    if (name == "a_folder") {
        ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("kayit.nuvelta")));
    }
#ifdef __linux__
    std::optional<PermissionsBindRoot> asAnyUser;
#endif
    if (name == "not_readable") {
        write(QStringLiteral("kayit.nuvelta"), RecordJson(before));
        ASSERT_TRUE(QFile::setPermissions(path, QFileDevice::WriteOwner));
#ifdef __linux__
        asAnyUser.emplace();
        ASSERT_TRUE(asAnyUser->bind())
            << "root's capabilities to read past a file's permissions could not be put aside";
#else
        if (QFileInfo(path).isReadable())
            GTEST_SKIP() << "this system lets the user read the file all the same";
#endif
        ASSERT_FALSE(QFileInfo(path).isReadable());
    }

    open(path);
#ifdef __linux__
    asAnyUser.reset();
#endif

    ASSERT_EQ(env.boxes->errors.size(), 1);
    EXPECT_EQ(env.boxes->errors[0].toStdString(),
              QStringLiteral("\"%1\" dosyası açılamadı: %2.")
                  .arg(QDir::toNativeSeparators(path), QString::fromUtf8(GetParam().reason))
                  .toStdString());
    EXPECT_EQ(window->record(), before);
}

INSTANTIATE_TEST_SUITE_P(Files, Unopened,
                         ::testing::Values(UnopenedCase{"gone", "böyle bir dosya yok"},
                                           UnopenedCase{"a_folder",
                                                        "bu bir klasör, gebelik kaydı değil"},
                                           UnopenedCase{"not_readable", "dosyayı okuma izni yok"}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(SummaryFileTest, a_file_just_under_the_limit_opens)
{
    const PregnancyRecord record{.lastPeriod = Day(2026, 5, 1),
                                 .scans = {ScanVisit{}},
                                 .chorionicity = Chorionicity::NotYetKnown,
                                 .id = "sinirda"};
    open(write(QStringLiteral("buyuk.nuvelta"), Padded(RecordJson(record), MaxRecordFileBytes)));
    EXPECT_EQ(env.boxes->errors, QStringList());
    EXPECT_EQ(window->record(), record);
}

// A file the reader takes but whose inputs the dating rules refuse opens as
// it is, with the field's own message, as if it had been typed: the refused
// scan is left out and the last period dates.
TEST_F(SummaryFileTest, a_record_the_rules_refuse_opens_with_the_summarys_own_message)
{
    const PregnancyRecord refused{
        .lastPeriod = Day(2026, 6, 1),
        .scans = {ScanVisit{.date = Day(2026, 5, 31), .reportedWeeks = 8, .reportedDays = 0}},
        .chorionicity = Chorionicity::NotYetKnown,
        .id = "once"};
    open(write(QStringLiteral("once.nuvelta"), RecordJson(refused)));

    EXPECT_EQ(env.boxes->errors, QStringList());
    EXPECT_EQ(window->record(), refused);
    EXPECT_EQ(label("ultrasoundDateError"),
              QStringLiteral("Ultrason tarihi son adet tarihinden önce olamaz"));
    EXPECT_EQ(
        label("leftOutFields"),
        QStringLiteral("Ultrason: tarihi kabul edilmediği için bu ultrason hesaba katılmadı"));
    EXPECT_EQ(field("chosenDueDate"), Short(QDate(2027, 3, 8)));
}

TEST_F(SummaryFileTest, a_cancelled_open_changes_nothing)
{
    const PregnancyRecord before = window->record();
    env.openDialog->answer.reset();
    click("openActionButton");
    EXPECT_EQ(env.openDialog->asked.size(), 1);
    EXPECT_EQ(window->record(), before);
    EXPECT_EQ(env.boxes->errors, QStringList());
}

// Another program wrote the record's file since it was opened or saved:
// Kaydet asks before writing over that, and a file gone is written anew.
enum class Elsewhere { Untouched, Rewritten, Deleted };

struct ElsewhereCase {
    const char *name;
    bool openedFirst; // else saved first
    Elsewhere change;
    bool overwrite; // the user's answer, were they asked
    bool asked;
    bool written;
};

class ChangedElsewhere : public SummaryFileTest,
                         public ::testing::WithParamInterface<ElsewhereCase> {};

TEST_P(ChangedElsewhere, kaydet_asks_before_writing_over_it)
{
    const ElsewhereCase &c = GetParam();
    const QString path = c.openedFirst ? write(QStringLiteral("kayit.nuvelta"), RecordJson(Small))
                                       : save("saveActionButton", QStringLiteral("kayit.nuvelta"));
    if (c.openedFirst)
        open(path);
    in<QGroupBox>(QStringLiteral("ultrasoundGroup"))->setChecked(true);
    type(QStringLiteral("scanMeasurement_CRL"), 45.5);
    const QByteArray theirs = "{\"format\": \"nuvelta-pregnancy\"}";
    if (c.change == Elsewhere::Rewritten)
        write(QStringLiteral("kayit.nuvelta"), theirs);
    if (c.change == Elsewhere::Deleted)
        QFile::remove(path);

    env.saveQuestion->overwrite = c.overwrite;
    click("saveActionButton");

    if (c.asked) {
        const QList<QStringList> asked{
            {QStringLiteral("Gebelik Özeti"),
             QStringLiteral("\"%1\" dosyası, burada açıldıktan ya da kaydedildikten sonra başka "
                            "bir programda değiştirilmiş. Kaydederseniz o değişiklikler silinir.")
                 .arg(QDir::toNativeSeparators(path))}};
        EXPECT_EQ(env.saveQuestion->overwriteAsked, asked);
    } else {
        EXPECT_EQ(env.saveQuestion->overwriteAsked, QList<QStringList>());
    }
    EXPECT_EQ(read(path), c.written ? RecordJson(window->record()) : theirs);
    EXPECT_EQ(window->isWindowModified(), !c.written);
    EXPECT_EQ(env.saveDialog->asked.size(), c.openedFirst ? 0 : 1) << "the file stays known";
    EXPECT_EQ(env.boxes->errors, QStringList());
}

INSTANTIATE_TEST_SUITE_P(
    Files, ChangedElsewhere,
    ::testing::Values(
        ElsewhereCase{"saved_untouched", false, Elsewhere::Untouched, false, false, true},
        ElsewhereCase{"opened_untouched", true, Elsewhere::Untouched, false, false, true},
        ElsewhereCase{"saved_rewritten_kept", false, Elsewhere::Rewritten, false, true, false},
        ElsewhereCase{"opened_rewritten_kept", true, Elsewhere::Rewritten, false, true, false},
        ElsewhereCase{"saved_rewritten_overwritten", false, Elsewhere::Rewritten, true, true, true},
        ElsewhereCase{"saved_deleted", false, Elsewhere::Deleted, false, false, true}),
    [](const auto &info) { return std::string(info.param.name); });

struct KeyCase {
    const char *name;
    QKeyCombination keys;
    int saveAsked;
    int openAsked;
};

class FileKeys : public SummaryFileTest, public ::testing::WithParamInterface<KeyCase> {};

// The keys work from any field, as the exports' do.
TEST_P(FileKeys, ask_what_their_button_asks)
{
    env.saveDialog->answer.reset();
    in<QLineEdit>(QStringLiteral("patientName"))->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(QApplication::focusWidget(), GetParam().keys.key(),
                    GetParam().keys.keyboardModifiers());
    EXPECT_EQ(env.saveDialog->asked.size(), GetParam().saveAsked);
    EXPECT_EQ(env.openDialog->asked.size(), GetParam().openAsked);
}

INSTANTIATE_TEST_SUITE_P(Keys, FileKeys,
                         ::testing::Values(KeyCase{"ctrl_s", Qt::CTRL | Qt::Key_S, 1, 0},
                                           KeyCase{"ctrl_shift_s", Qt::CTRL | Qt::SHIFT | Qt::Key_S,
                                                   1, 0},
                                           KeyCase{"ctrl_o", Qt::CTRL | Qt::Key_O, 0, 1}),
                         [](const auto &info) { return std::string(info.param.name); });

class Title;

// What the title says after each step, and whether it marks a change.
struct TitleStep {
    const char *name;
    std::function<void(Title &)> act;
    QString title;
    bool modified;
};

struct TitleCase {
    const char *name;
    std::vector<TitleStep> steps;
};

class Title : public SummaryFileTest, public ::testing::WithParamInterface<TitleCase> {
public:
    using SummaryScans::in;
    void typeCrl(double mm)
    {
        in<QGroupBox>(QStringLiteral("ultrasoundGroup"))->setChecked(true);
        type(QStringLiteral("scanMeasurement_CRL"), mm);
    }
    QString saveAsFile(const char *button, const char *fileName)
    {
        return save(button, QLatin1String(fileName));
    }
    void openFile(const char *fileName, const QByteArray &bytes)
    {
        open(write(QLatin1String(fileName), bytes));
    }
    void cancelSave()
    {
        env.saveDialog->answer.reset();
        click("saveAsActionButton");
    }
};

TEST_P(Title, names_the_file_and_marks_a_change_since_it_was_saved)
{
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Gebelik Özeti — Adsız[*]"));
    EXPECT_FALSE(window->isWindowModified()) << "a tab's dates are nothing typed yet";
    for (const TitleStep &step : GetParam().steps) {
        step.act(*this);
        EXPECT_EQ(window->windowTitle(), step.title) << step.name;
        EXPECT_EQ(window->isWindowModified(), step.modified) << step.name;
    }
}

const PregnancyRecord Opened{.lastPeriod = Day(2026, 5, 1),
                             .scans = {ScanVisit{}},
                             .chorionicity = Chorionicity::NotYetKnown,
                             .id = "acilan"};
const QString Untitled = QStringLiteral("Gebelik Özeti — Adsız[*]");

INSTANTIATE_TEST_SUITE_P(
    Steps, Title,
    ::testing::Values(
        TitleCase{
            "typed_saved_typed_again",
            {{"typed", [](Title &t) { t.typeCrl(45.5); }, Untitled, true},
             {"saved", [](Title &t) { t.saveAsFile("saveActionButton", "ayse.nuvelta"); },
              QStringLiteral("Gebelik Özeti — ayse.nuvelta[*]"), false},
             {"typed again", [](Title &t) { t.typeCrl(50); },
              QStringLiteral("Gebelik Özeti — ayse.nuvelta[*]"), true},
             {"saved as", [](Title &t) { t.saveAsFile("saveAsActionButton", "yeni.nuvelta"); },
              QStringLiteral("Gebelik Özeti — yeni.nuvelta[*]"), false}}},
        TitleCase{"a_name_typed_counts",
                  {{"name",
                    [](Title &t) {
                        RetypeText(t.in<QLineEdit>(QStringLiteral("patientName")),
                                   QStringLiteral("Ayşe"));
                    },
                    Untitled, true}}},
        TitleCase{"opened_then_changed",
                  {{"opened", [](Title &t) { t.openFile("kayit.nuvelta", RecordJson(Opened)); },
                    QStringLiteral("Gebelik Özeti — kayit.nuvelta[*]"), false},
                   {"cycle",
                    [](Title &t) { t.in<QSpinBox>(QStringLiteral("cycleLength"))->setValue(30); },
                    QStringLiteral("Gebelik Özeti — kayit.nuvelta[*]"), true}}},
        TitleCase{
            "a_cancelled_save_or_a_bad_file_change_nothing",
            {{"typed", [](Title &t) { t.typeCrl(45.5); }, Untitled, true},
             {"cancelled", [](Title &t) { t.cancelSave(); }, Untitled, true},
             {"bad file", [](Title &t) { t.openFile("bozuk.nuvelta", "{"); }, Untitled, true}}}),
    [](const auto &info) { return std::string(info.param.name); });

// Closing the window or opening another record while the record is changed:
// what the user answers, and where "Kaydet" saves to when it asks.
enum class Leaving { Close, Open };
enum class SaveTo { AFile, Cancelled, NoFolder };

struct LeaveCase {
    const char *name;
    Leaving leaving;
    UnsavedAnswer answer;
    SaveTo saveTo;
    bool goesOn;  // closed, or the other record opened
    bool written; // the changed record is in its file
};

class Unsaved : public SummaryFileTest, public ::testing::WithParamInterface<LeaveCase> {};

TEST_P(Unsaved, asks_and_goes_on_only_as_the_user_says)
{
    const LeaveCase &c = GetParam();
    const PregnancyRecord other{.lastPeriod = Day(2026, 5, 1),
                                .scans = {ScanVisit{}},
                                .chorionicity = Chorionicity::NotYetKnown,
                                .id = "diger"};
    const QString otherPath = write(QStringLiteral("diger.nuvelta"), RecordJson(other));
    in<QGroupBox>(QStringLiteral("ultrasoundGroup"))->setChecked(true);
    type(QStringLiteral("scanMeasurement_CRL"), 45.5);
    const PregnancyRecord changed = window->record();

    env.saveQuestion->answer = c.answer;
    const QString savePath =
        folder.filePath(c.saveTo == SaveTo::NoFolder ? QStringLiteral("yok/kayit.nuvelta")
                                                     : QStringLiteral("kayit.nuvelta"));
    env.saveDialog->answer = c.saveTo == SaveTo::Cancelled ? std::nullopt : std::optional(savePath);
    env.openDialog->answer = otherPath;
    if (c.leaving == Leaving::Close)
        click("closeButton");
    else
        click("openActionButton");

    const QList<QStringList> asked{
        {QStringLiteral("Gebelik Özeti"),
         QStringLiteral("\"Adsız\" kaydında kaydedilmemiş değişiklikler var. Kaydedilsin mi?")}};
    EXPECT_EQ(env.saveQuestion->asked, asked);
    EXPECT_EQ(QFile::exists(savePath), c.written);
    if (c.written) {
        EXPECT_EQ(read(savePath), RecordJson(changed));
    }
    EXPECT_EQ(env.boxes->errors.size(), c.saveTo == SaveTo::NoFolder ? 1 : 0);
    if (c.leaving == Leaving::Close) {
        EXPECT_EQ(window->isVisible(), !c.goesOn);
        if (!c.goesOn) {
            EXPECT_EQ(window->record(), changed) << "the window keeps what it had";
            EXPECT_TRUE(window->isWindowModified());
        }
    } else {
        EXPECT_EQ(env.openDialog->asked.size(), c.goesOn ? 1 : 0);
        EXPECT_EQ(window->record(), c.goesOn ? other : changed);
        EXPECT_EQ(window->isWindowModified(), !c.goesOn);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Answers, Unsaved,
    ::testing::Values(
        LeaveCase{"close_save", Leaving::Close, UnsavedAnswer::Save, SaveTo::AFile, true, true},
        LeaveCase{"close_save_cancelled", Leaving::Close, UnsavedAnswer::Save, SaveTo::Cancelled,
                  false, false},
        LeaveCase{"close_save_failed", Leaving::Close, UnsavedAnswer::Save, SaveTo::NoFolder, false,
                  false},
        LeaveCase{"close_discard", Leaving::Close, UnsavedAnswer::Discard, SaveTo::AFile, true,
                  false},
        LeaveCase{"close_cancel", Leaving::Close, UnsavedAnswer::Cancel, SaveTo::AFile, false,
                  false},
        LeaveCase{"open_save", Leaving::Open, UnsavedAnswer::Save, SaveTo::AFile, true, true},
        LeaveCase{"open_save_cancelled", Leaving::Open, UnsavedAnswer::Save, SaveTo::Cancelled,
                  false, false},
        LeaveCase{"open_save_failed", Leaving::Open, UnsavedAnswer::Save, SaveTo::NoFolder, false,
                  false},
        LeaveCase{"open_discard", Leaving::Open, UnsavedAnswer::Discard, SaveTo::AFile, true,
                  false},
        LeaveCase{"open_cancel", Leaving::Open, UnsavedAnswer::Cancel, SaveTo::AFile, false,
                  false}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(SummaryFileTest, a_record_saved_as_it_stands_closes_and_opens_without_asking)
{
    env.saveQuestion->answer = UnsavedAnswer::Cancel;
    in<QGroupBox>(QStringLiteral("ultrasoundGroup"))->setChecked(true);
    type(QStringLiteral("scanMeasurement_CRL"), 45.5);
    save("saveActionButton", QStringLiteral("kayit.nuvelta"));
    env.openDialog->answer.reset();
    click("openActionButton");
    EXPECT_EQ(env.openDialog->asked.size(), 1);
    click("closeButton");
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(env.saveQuestion->asked, QList<QStringList>());
}

TEST_F(SummaryFileTest, the_question_names_the_records_file)
{
    save("saveActionButton", QStringLiteral("elif.nuvelta"));
    RetypeText(in<QLineEdit>(QStringLiteral("patientName")), QStringLiteral("Elif"));
    env.saveQuestion->answer = UnsavedAnswer::Cancel;
    click("closeButton");
    ASSERT_EQ(env.saveQuestion->asked.size(), 1);
    EXPECT_EQ(env.saveQuestion->asked[0][1],
              QStringLiteral("\"elif.nuvelta\" kaydında kaydedilmemiş değişiklikler var. "
                             "Kaydedilsin mi?"));
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->record().patientName, "Elif") << "the name stays while the window does";
}

} // namespace
