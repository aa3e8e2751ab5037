#include "ui/record/recordfile.h"

#include "calc/time/typed_decimal.h"
#include "ui/record/antenatalfile.h"
#include "ui/record/recordfields.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QSet>
#include <QUuid>
#include <array>
#include <chrono>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

using namespace nuvelta::dating;
using namespace recordfields;

namespace {

constexpr auto FormatName = "nuvelta-pregnancy";

constexpr Names<Measure, MeasuresInOrder.size()> MeasureNames{{{Measure::CRL, "CRL"},
                                                               {Measure::BPD, "BPD"},
                                                               {Measure::HC, "HC"},
                                                               {Measure::AC, "AC"},
                                                               {Measure::FL, "FL"}}};
constexpr Names<DopplerMeasure, DopplerMeasuresInOrder.size()> DopplerNames{
    {{DopplerMeasure::UmbilicalPi, "UA_PI"},
     {DopplerMeasure::MiddleCerebralPi, "MCA_PI"},
     {DopplerMeasure::UterinePi, "UtA_PI"},
     {DopplerMeasure::DuctusPi, "DV_PI"},
     {DopplerMeasure::MiddleCerebralPsv, "MCA_PSV"},
     {DopplerMeasure::DeepestPocket, "deepestPocket"},
     {DopplerMeasure::Afi, "AFI"}}};
constexpr Names<EndDiastolicFlow, 3> FlowNames{{{EndDiastolicFlow::Present, "present"},
                                                {EndDiastolicFlow::Absent, "absent"},
                                                {EndDiastolicFlow::Reversed, "reversed"}}};
constexpr Names<DuctusAWave, 3> AWaveNames{{{DuctusAWave::Positive, "positive"},
                                            {DuctusAWave::Absent, "absent"},
                                            {DuctusAWave::Reversed, "reversed"}}};
constexpr Names<ScanDating, 4> DatingNames{{{ScanDating::ReportedAge, "reportedAge"},
                                            {ScanDating::CRL, "CRL"},
                                            {ScanDating::HC, "HC"},
                                            {ScanDating::HCFL, "HC+FL"}}};
constexpr Names<BiometryFormula, 3> FormulaNames{
    {{BiometryFormula::RobinsonBmus, "Robinson"},
     {BiometryFormula::Intergrowth, "INTERGROWTH-21st"},
     {BiometryFormula::Hadlock, "Hadlock"}}};
constexpr Names<Chorionicity, ChorionicitiesInOrder.size()> ChorionicityNames{
    {{Chorionicity::DichorionicDiamniotic, "DCDA"},
     {Chorionicity::MonochorionicDiamniotic, "MCDA"},
     {Chorionicity::MonochorionicMonoamniotic, "MCMA"},
     {Chorionicity::NotYetKnown, "notYetKnown"}}};
constexpr Names<nuvelta::GrowthStandard, 2> GrowthStandardNames{
    {{nuvelta::GrowthStandard::Intergrowth21st, "INTERGROWTH-21st"},
     {nuvelta::GrowthStandard::Who, "WHO"}}};
constexpr Names<nuvelta::EfwFormula, 2> EfwFormulaNames{
    {{nuvelta::EfwFormula::Hadlock, "Hadlock"},
     {nuvelta::EfwFormula::Intergrowth21st, "INTERGROWTH-21st"}}};

static_assert(InEnumOrder(MeasureNames) && InEnumOrder(DatingNames) && InEnumOrder(FormulaNames) &&
              InEnumOrder(ChorionicityNames) && InEnumOrder(GrowthStandardNames) &&
              InEnumOrder(EfwFormulaNames) && InEnumOrder(DopplerNames) && InEnumOrder(FlowNames) &&
              InEnumOrder(AWaveNames));

// Writing ------------------------------------------------------------------

QJsonObject MillimetresJson(const FetalMillimetres &millimetres)
{
    QJsonObject object;
    for (const auto &[measure, name] : MeasureNames)
        if (const auto value = millimetres[measure])
            object.insert(QString::fromLatin1(name), *value);
    return object;
}

// A second fetus has no uterine value of its own: it is the mother's.
QJsonObject DopplerJson(const FetalDoppler &doppler, bool secondFetus)
{
    QJsonObject object;
    for (const auto &[measure, name] : DopplerNames)
        if (const auto value = doppler[measure];
            value && (!secondFetus || MeasuredPerFetus(measure)))
            object.insert(QString::fromLatin1(name), *value);
    if (doppler.umbilicalFlow)
        object.insert(QStringLiteral("umbilicalFlow"), NameOf(FlowNames, *doppler.umbilicalFlow));
    if (doppler.ductusAWave)
        object.insert(QStringLiteral("ductusAWave"), NameOf(AWaveNames, *doppler.ductusAWave));
    return object;
}

QJsonObject ScanJson(const ScanVisit &scan)
{
    QJsonObject object;
    if (scan.date)
        object.insert(QStringLiteral("date"), DateText(*scan.date));
    if (scan.reportedWeeks)
        object.insert(QStringLiteral("reportedWeeks"), *scan.reportedWeeks);
    if (scan.reportedDays)
        object.insert(QStringLiteral("reportedDays"), *scan.reportedDays);
    if (const QJsonObject first = MillimetresJson(scan.millimetres); !first.isEmpty())
        object.insert(QStringLiteral("millimetres"), first);
    object.insert(QStringLiteral("twins"), scan.twins);
    // Kept without twins too: the window keeps them while twins is
    // unticked, and ticking it again shows them.
    if (const QJsonObject second = MillimetresJson(scan.secondFetus); !second.isEmpty())
        object.insert(QStringLiteral("secondFetus"), second);
    if (scan.dating)
        object.insert(QStringLiteral("dating"), NameOf(DatingNames, *scan.dating));
    if (scan.formula)
        object.insert(QStringLiteral("formula"), NameOf(FormulaNames, *scan.formula));
    if (const QJsonObject first = DopplerJson(scan.doppler, false); !first.isEmpty())
        object.insert(QStringLiteral("doppler"), first);
    // Kept without twins, as the second fetus's millimetres are.
    if (const QJsonObject second = DopplerJson(scan.secondDoppler, true); !second.isEmpty())
        object.insert(QStringLiteral("secondDoppler"), second);
    return object;
}

// A program of version 1 passes over the Doppler keys, and one of version 2
// over the antenatal visits', and would save the record without them: a
// record with any is written as the version that holds them, which such a
// program refuses. One without them stays readable by it.
int VersionOf(const PregnancyRecord &record)
{
    if (HoldsAntenatalCare(record))
        return RecordFormatVersion;
    for (const ScanVisit &scan : record.scans)
        if (scan.doppler != FetalDoppler{} || scan.secondDoppler != FetalDoppler{})
            return 2;
    return 1;
}

// Reading ------------------------------------------------------------------

// Qt's reader keeps the last of two equal keys in an object. Which of the
// two was meant cannot be told, so such a file is refused; the text is
// scanned for each object's keys, decoded, as Qt compares them.
class DuplicateKeys {
public:
    explicit DuplicateKeys(const QByteArray &json)
        : json_(json)
    {
    }

    // The text is JSON that Qt has read: only its structure is followed.
    void Check()
    {
        while (at_ < json_.size()) {
            switch (json_[at_]) {
            case '{':
                frames_.push_back({true, {}, true});
                break;
            case '[':
                frames_.push_back({false, {}, false});
                break;
            case '}':
            case ']':
                frames_.pop_back();
                break;
            case ',':
                if (frames_.back().object)
                    frames_.back().expectsKey = true;
                break;
            case '"':
                String();
                continue;
            default:
                break;
            }
            ++at_;
        }
    }

private:
    struct Frame {
        bool object;
        QSet<QString> keys;
        bool expectsKey;
    };

    // Reads the string starting at the quote and moves past its end.
    void String()
    {
        QString text;
        qsizetype run = ++at_;
        const auto flush = [&] { text += QString::fromUtf8(json_.sliced(run, at_ - run)); };
        while (json_[at_] != '"') {
            if (json_[at_] != '\\') {
                ++at_;
                continue;
            }
            flush();
            const char escaped = json_[at_ + 1];
            at_ += 2;
            switch (escaped) {
            case 'b':
                text += u'\b';
                break;
            case 'f':
                text += u'\f';
                break;
            case 'n':
                text += u'\n';
                break;
            case 'r':
                text += u'\r';
                break;
            case 't':
                text += u'\t';
                break;
            case 'u':
                // A pair of \u escapes for one character lands as its two
                // UTF-16 halves, as Qt keeps it.
                text += QChar(json_.sliced(at_, 4).toUShort(nullptr, 16));
                at_ += 4;
                break;
            default: // '"', '\\', '/'
                text += QLatin1Char(escaped);
                break;
            }
            run = at_;
        }
        flush();
        ++at_;
        if (frames_.empty() || !frames_.back().object || !frames_.back().expectsKey)
            return;
        frames_.back().expectsKey = false;
        if (frames_.back().keys.contains(text))
            recordfields::Refuse(QStringLiteral("Dosyada \"%1\" alanı iki kez yazılmış").arg(text));
        frames_.back().keys.insert(text);
    }

    const QByteArray &json_;
    qsizetype at_ = 0;
    std::vector<Frame> frames_;
};

FetalMillimetres MillimetresOf(const std::optional<Fields> &fields)
{
    FetalMillimetres millimetres;
    if (!fields)
        return millimetres;
    for (const auto &[measure, name] : MeasureNames)
        millimetres[measure] = fields->NumberOf(
            name, QLatin1String(name) + QStringLiteral(" değeri"), nuvelta::TypedTenths, "mm");
    return millimetres;
}

FetalDoppler DopplerOf(const std::optional<Fields> &fields, bool secondFetus)
{
    FetalDoppler doppler;
    if (!fields)
        return doppler;
    for (const auto &[measure, name] : DopplerNames)
        if (!secondFetus || MeasuredPerFetus(measure))
            doppler[measure] =
                fields->NumberOf(name, QLatin1String(name) + QStringLiteral(" değeri"),
                                 TypedKindOf(measure), DopplerUnit(measure));
    doppler.umbilicalFlow = fields->ChoiceOf(
        "umbilicalFlow", QStringLiteral("umbilikal arter diyastol sonu akımı"), FlowNames);
    doppler.ductusAWave =
        fields->ChoiceOf("ductusAWave", QStringLiteral("duktus venozus a dalgası"), AWaveNames);
    return doppler;
}

ScanVisit ScanOf(const QJsonValue &value, int number)
{
    const QString visit = QStringLiteral("%1. ultrason").arg(number);
    if (!value.isObject())
        Refuse(QStringLiteral("Dosyadaki %1 bir JSON nesnesi { } olmalı").arg(visit));
    const Fields fields(value.toObject(), visit);
    ScanVisit scan;
    scan.date = fields.DateOf("date", QStringLiteral("un tarihi"));
    // As far as the window's fields take them: a week the dating refuses
    // opens with the rules' message, as typed.
    scan.reportedWeeks = fields.IntOf("reportedWeeks", QStringLiteral("daki gebelik haftası"), 0,
                                      MaxTypedReportedAge);
    scan.reportedDays = fields.IntOf("reportedDays", QStringLiteral("daki gebelik haftasının günü"),
                                     0, MaxTypedReportedAge);
    scan.millimetres = MillimetresOf(fields.ObjectOf("millimetres", QStringLiteral("un ölçümleri"),
                                                     visit + QStringLiteral("un ")));
    scan.twins = fields.BoolOf("twins", QStringLiteral("un ikiz seçimi")).value_or(false);
    scan.secondFetus =
        MillimetresOf(fields.ObjectOf("secondFetus", QStringLiteral("da ikinci fetüsün ölçümleri"),
                                      visit + QStringLiteral("da ikinci fetüsün ")));
    scan.dating = fields.ChoiceOf("dating", QStringLiteral("un tarihlendirme seçimi"), DatingNames);
    scan.formula = fields.ChoiceOf("formula", QStringLiteral("un formül seçimi"), FormulaNames);
    scan.doppler = DopplerOf(fields.ObjectOf("doppler", QStringLiteral("un Doppler değerleri"),
                                             visit + QStringLiteral("un Doppler ")),
                             false);
    scan.secondDoppler = DopplerOf(
        fields.ObjectOf("secondDoppler", QStringLiteral("da ikinci fetüsün Doppler değerleri"),
                        visit + QStringLiteral("da ikinci fetüsün Doppler ")),
        true);
    return scan;
}

} // namespace

QString NewRecordId()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces);
}

namespace {

QByteArray JsonOf(const PregnancyRecord &record)
{
    QJsonObject top;
    top.insert(QStringLiteral("format"), QLatin1String(FormatName));
    top.insert(QStringLiteral("version"), VersionOf(record));
    if (!record.id.empty())
        top.insert(QStringLiteral("id"), QString::fromStdString(record.id));
    if (record.lastPeriod)
        top.insert(QStringLiteral("lastPeriod"), DateText(*record.lastPeriod));
    top.insert(QStringLiteral("lastPeriodUnknown"), record.lastPeriodUnknown);
    top.insert(QStringLiteral("cycleLength"), record.cycleLength);
    if (!record.scans.empty()) {
        QJsonArray scans;
        for (const ScanVisit &scan : record.scans)
            scans.append(ScanJson(scan));
        top.insert(QStringLiteral("scans"), scans);
    }
    // The embryo's day is a choice of its own: kept while the date is blank.
    if (record.transferDate || record.embryo != PregnancyRecord{}.embryo) {
        QJsonObject transfer;
        if (record.transferDate)
            transfer.insert(QStringLiteral("date"), DateText(*record.transferDate));
        transfer.insert(QStringLiteral("embryoDay"), static_cast<int>(record.embryo));
        top.insert(QStringLiteral("transfer"), transfer);
    }
    if (record.retrievalDate)
        top.insert(QStringLiteral("retrievalDate"), DateText(*record.retrievalDate));
    if (record.knownDueDate)
        top.insert(QStringLiteral("knownDueDate"), DateText(*record.knownDueDate));
    if (record.chorionicity)
        top.insert(QStringLiteral("chorionicity"), NameOf(ChorionicityNames, *record.chorionicity));
    // Always written: the user chose them, and a later version's defaults
    // may differ.
    top.insert(QStringLiteral("growthStandard"),
               NameOf(GrowthStandardNames, record.growthStandard));
    top.insert(QStringLiteral("efwFormula"), NameOf(EfwFormulaNames, record.efwFormula));
    if (!record.patientName.empty())
        top.insert(QStringLiteral("patientName"), QString::fromStdString(record.patientName));
    InsertAntenatalCare(record, top);
    return QJsonDocument(top).toJson(QJsonDocument::Indented);
}

// The first of the record's fields that `read` holds otherwise, by its
// name in the window.
QString FirstDifference(const PregnancyRecord &record, const PregnancyRecord &read)
{
    for (std::size_t at = 0; at < std::min(record.scans.size(), read.scans.size()); ++at)
        if (record.scans[at] != read.scans[at])
            return QStringLiteral("%1. ultrason").arg(at + 1);
    for (std::size_t at = 0;
         at < std::min(record.antenatalVisits.size(), read.antenatalVisits.size()); ++at)
        if (record.antenatalVisits[at] != read.antenatalVisits[at])
            return QStringLiteral("%1. izlem").arg(at + 1);
    const std::pair<bool, const char *> fields[] = {
        {record.patientName != read.patientName, "hasta adı"},
        {record.id != read.id, "kaydın kimliği"},
        {record.lastPeriod != read.lastPeriod || record.lastPeriodUnknown != read.lastPeriodUnknown,
         "son adet tarihi"},
        {record.cycleLength != read.cycleLength, "adet döngüsü"},
        {record.transferDate != read.transferDate || record.embryo != read.embryo ||
             record.retrievalDate != read.retrievalDate,
         "tüp bebek tarihi"},
        {record.knownDueDate != read.knownDueDate, "bilinen doğum tarihi"},
        {record.height != read.height, "boy"},
        {record.prePregnancyWeight != read.prePregnancyWeight, "gebelik öncesi kilo"},
        {record.bloodGroup != read.bloodGroup || record.rh != read.rh, "kan grubu"},
        {record.partnerRh != read.partnerRh, "eşin Rh'ı"},
        {record.hbsAg != read.hbsAg, "HBsAg"}};
    for (const auto &[differs, name] : fields)
        if (differs)
            return QString::fromUtf8(name);
    return QStringLiteral("kayıt");
}

} // namespace

// What is written must open again as it was: the file is read back here,
// by the reader's own limits.
QByteArray RecordJson(const PregnancyRecord &record)
{
    const QByteArray json = JsonOf(record);
    const QString refused = QStringLiteral("Kayıt kaydedilemedi: ");
    PregnancyRecord read;
    try {
        read = ReadRecordJson(json);
    } catch (const RecordFileError &error) {
        throw RecordFileError((refused + QString::fromUtf8(error.what())).toStdString());
    }
    if (read != record)
        Refuse(refused + FirstDifference(record, read) +
               QStringLiteral(" dosyaya olduğu gibi yazılamıyor"));
    return json;
}

PregnancyRecord ReadRecordJson(const QByteArray &bytes)
{
    if (bytes.isEmpty())
        Refuse(QStringLiteral("Dosya boş"));
    if (bytes.size() > MaxRecordFileBytes)
        Refuse(QStringLiteral("Dosya bir gebelik kaydı olamayacak kadar büyük (1 MB'tan büyük)"));
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError)
        Refuse(QStringLiteral("Dosya bozuk ya da eksik; gebelik kaydı olarak okunamıyor"));
    DuplicateKeys(bytes).Check();
    const QString notOurs = QStringLiteral("Dosya bir Nuvelta gebelik kaydı değil");
    if (!document.isObject())
        Refuse(notOurs);
    const QJsonObject top = document.object();
    if (top.value(QStringLiteral("format")) != QJsonValue(QLatin1String(FormatName)))
        Refuse(notOurs);
    const QJsonValue version = top.value(QStringLiteral("version"));
    if (version.isUndefined())
        Refuse(QStringLiteral("Dosyada kayıt biçiminin sürümü yok"));
    const double number = version.toDouble();
    if (!version.isDouble() || !std::isfinite(number) || number != std::trunc(number))
        Refuse(QStringLiteral("Dosyadaki kayıt biçimi sürümü bir tam sayı olmalı"));
    if (number < 1)
        Refuse(
            QStringLiteral("Dosyadaki kayıt biçimi sürümü geçersiz: %1").arg(NumberText(number)));
    if (number > RecordFormatVersion)
        Refuse(QStringLiteral("Bu dosya Nuvelta'nın daha yeni bir sürümüyle kaydedilmiş; açmak "
                              "için Nuvelta'yı güncelleyin"));

    const Fields fields(top, {});
    PregnancyRecord record;
    record.id =
        fields.StringOf("id", QStringLiteral("kaydın kimliği")).value_or(QString{}).toStdString();
    record.lastPeriod = fields.DateOf("lastPeriod", QStringLiteral("son adet tarihi"));
    record.lastPeriodUnknown =
        fields.BoolOf("lastPeriodUnknown", QStringLiteral("\"son adet tarihi bilinmiyor\" seçimi"))
            .value_or(false);
    record.cycleLength = fields
                             .IntOf("cycleLength", QStringLiteral("adet döngüsü süresi"),
                                    MinCycleLength, MaxCycleLength, QStringLiteral(" gün"))
                             .value_or(StandardCycleLength);
    const QJsonArray scans = fields.ArrayOf("scans", QStringLiteral("ultrason listesi"));
    if (scans.size() > MaxScanVisits)
        Refuse(QStringLiteral("Dosyada %1 ultrason var; en çok %2 ultrason açılabilir")
                   .arg(scans.size())
                   .arg(MaxScanVisits));
    for (qsizetype index = 0; index < scans.size(); ++index)
        record.scans.push_back(ScanOf(scans[index], static_cast<int>(index) + 1));
    if (const std::optional<Fields> transfer =
            fields.ObjectOf("transfer", QStringLiteral("embriyo transferi"), {})) {
        record.transferDate = transfer->DateOf("date", QStringLiteral("transfer tarihi"));
        const std::optional<int> day =
            transfer->IntOf("embryoDay", QStringLiteral("transferdeki embriyo günü"),
                            FirstEmbryoDay, LastEmbryoDay);
        if (!day)
            Refuse(QStringLiteral("Dosyadaki transferde embriyo günü yok"));
        record.embryo = EmbryoAgeOf(*day);
    }
    record.retrievalDate = fields.DateOf("retrievalDate", QStringLiteral("oosit toplama tarihi"));
    record.knownDueDate =
        fields.DateOf("knownDueDate", QStringLiteral("bilinen tahmini doğum tarihi"));
    record.chorionicity =
        fields.ChoiceOf("chorionicity", QStringLiteral("koryonisite"), ChorionicityNames);
    // Absent from a file written before the growth charts: their defaults.
    record.growthStandard =
        fields.ChoiceOf("growthStandard", QStringLiteral("büyüme standardı"), GrowthStandardNames)
            .value_or(PregnancyRecord{}.growthStandard);
    record.efwFormula =
        fields.ChoiceOf("efwFormula", QStringLiteral("TFA formülü"), EfwFormulaNames)
            .value_or(PregnancyRecord{}.efwFormula);
    record.patientName = fields.StringOf("patientName", QStringLiteral("hasta adı"))
                             .value_or(QString{})
                             .toStdString();
    ReadAntenatalCare(fields, record);
    return record;
}
