#include "ui/record/antenatalfile.h"

#include <QJsonArray>

using namespace nuvelta::dating;
using namespace recordfields;

namespace {

constexpr Names<UrineProtein, 5> UrineProteinNames{{{UrineProtein::Negative, "negative"},
                                                    {UrineProtein::Trace, "trace"},
                                                    {UrineProtein::OnePlus, "1+"},
                                                    {UrineProtein::TwoPlus, "2+"},
                                                    {UrineProtein::ThreePlus, "3+"}}};
constexpr Names<BloodGroup, 4> BloodGroupNames{
    {{BloodGroup::O, "O"}, {BloodGroup::A, "A"}, {BloodGroup::B, "B"}, {BloodGroup::AB, "AB"}}};
constexpr Names<RhFactor, 2> RhNames{
    {{RhFactor::Positive, "positive"}, {RhFactor::Negative, "negative"}}};
constexpr Names<TestResult, 2> TestResultNames{
    {{TestResult::Negative, "negative"}, {TestResult::Positive, "positive"}}};
static_assert(InEnumOrder(UrineProteinNames) && InEnumOrder(BloodGroupNames) &&
              InEnumOrder(RhNames) && InEnumOrder(TestResultNames));

template <typename Value>
void InsertIf(QJsonObject &object, const char *key, const std::optional<Value> &value)
{
    if (value)
        object.insert(QLatin1String(key), *value);
}

QJsonObject VisitJson(const AntenatalVisit &visit)
{
    QJsonObject object;
    if (visit.date)
        object.insert(QStringLiteral("date"), DateText(*visit.date));
    InsertIf(object, "weight", visit.weight);
    InsertIf(object, "systolic", visit.systolic);
    InsertIf(object, "diastolic", visit.diastolic);
    InsertIf(object, "haemoglobin", visit.haemoglobin);
    if (visit.urineProtein)
        object.insert(QStringLiteral("urineProtein"),
                      NameOf(UrineProteinNames, *visit.urineProtein));
    InsertIf(object, "fundalHeight", visit.fundalHeight);
    InsertIf(object, "fetalHeart", visit.fetalHeart);
    InsertIf(object, "movementsFelt", visit.movementsFelt);
    InsertIf(object, "oedema", visit.oedema);
    if (!visit.note.empty())
        object.insert(QStringLiteral("note"), QString::fromStdString(visit.note));
    return object;
}

// The note as far as the window keeps it, in characters as a person counts
// them.
std::string NoteOf(const Fields &fields)
{
    const QString note = fields.StringOf("note", QStringLiteral("in notu")).value_or(QString{});
    if (note.toUcs4().size() > MaxVisitNoteCharacters)
        fields.Wrong(QStringLiteral("in notu"),
                     QStringLiteral("en çok %1 karakter olabilir").arg(MaxVisitNoteCharacters));
    return note.toStdString();
}

AntenatalVisit VisitOf(const QJsonValue &value, int number)
{
    const QString owner = QStringLiteral("%1. izlem").arg(number);
    if (!value.isObject())
        Refuse(QStringLiteral("Dosyadaki %1 bir JSON nesnesi { } olmalı").arg(owner));
    const Fields fields(value.toObject(), owner);
    const QString at = QStringLiteral("deki ");
    AntenatalVisit visit;
    visit.date = fields.DateOf("date", QStringLiteral("in tarihi"));
    visit.weight = fields.NumberOf("weight", at + QStringLiteral("kilo"), TypedWeightKg, "kg");
    visit.systolic =
        fields.IntOf("systolic", at + QStringLiteral("sistolik kan basıncı"), 0,
                     static_cast<int>(TypedPressureMmHg.largest), QStringLiteral(" mmHg"));
    visit.diastolic =
        fields.IntOf("diastolic", at + QStringLiteral("diyastolik kan basıncı"), 0,
                     static_cast<int>(TypedPressureMmHg.largest), QStringLiteral(" mmHg"));
    visit.haemoglobin =
        fields.NumberOf("haemoglobin", at + QStringLiteral("hemoglobin"), TypedHaemoglobin, "g/dL");
    visit.urineProtein =
        fields.ChoiceOf("urineProtein", at + QStringLiteral("idrarda protein"), UrineProteinNames);
    visit.fundalHeight = fields.NumberOf("fundalHeight", at + QStringLiteral("fundus yüksekliği"),
                                         TypedFundalHeightCm, "cm");
    visit.fetalHeart =
        fields.IntOf("fetalHeart", at + QStringLiteral("fetal kalp hızı"), 0,
                     static_cast<int>(TypedHeartRate.largest), QStringLiteral("/dk"));
    visit.movementsFelt =
        fields.BoolOf("movementsFelt", at + QStringLiteral("bebek hareketi seçimi"));
    visit.oedema = fields.BoolOf("oedema", at + QStringLiteral("ödem seçimi"));
    visit.note = NoteOf(fields);
    return visit;
}

} // namespace

bool HoldsAntenatalCare(const PregnancyRecord &record)
{
    return record.height || record.prePregnancyWeight || record.bloodGroup || record.rh ||
           record.partnerRh || record.hbsAg || !record.antenatalVisits.empty();
}

void InsertAntenatalCare(const PregnancyRecord &record, QJsonObject &top)
{
    InsertIf(top, "height", record.height);
    InsertIf(top, "prePregnancyWeight", record.prePregnancyWeight);
    if (record.bloodGroup)
        top.insert(QStringLiteral("bloodGroup"), NameOf(BloodGroupNames, *record.bloodGroup));
    if (record.rh)
        top.insert(QStringLiteral("rh"), NameOf(RhNames, *record.rh));
    if (record.partnerRh)
        top.insert(QStringLiteral("partnerRh"), NameOf(RhNames, *record.partnerRh));
    if (record.hbsAg)
        top.insert(QStringLiteral("hbsAg"), NameOf(TestResultNames, *record.hbsAg));
    if (record.antenatalVisits.empty())
        return;
    QJsonArray visits;
    for (const AntenatalVisit &visit : record.antenatalVisits)
        visits.append(VisitJson(visit));
    top.insert(QStringLiteral("antenatalVisits"), visits);
}

void ReadAntenatalCare(const Fields &top, PregnancyRecord &record)
{
    record.height = top.NumberOf("height", QStringLiteral("boy"), TypedHeightCm, "cm");
    record.prePregnancyWeight = top.NumberOf(
        "prePregnancyWeight", QStringLiteral("gebelik öncesi kilo"), TypedWeightKg, "kg");
    record.bloodGroup = top.ChoiceOf("bloodGroup", QStringLiteral("kan grubu"), BloodGroupNames);
    record.rh = top.ChoiceOf("rh", QStringLiteral("Rh"), RhNames);
    record.partnerRh = top.ChoiceOf("partnerRh", QStringLiteral("eşin Rh'ı"), RhNames);
    record.hbsAg = top.ChoiceOf("hbsAg", QStringLiteral("HBsAg sonucu"), TestResultNames);
    const QJsonArray visits = top.ArrayOf("antenatalVisits", QStringLiteral("izlem listesi"));
    if (visits.size() > MaxAntenatalVisits)
        Refuse(QStringLiteral("Dosyada %1 izlem var; en çok %2 izlem açılabilir")
                   .arg(visits.size())
                   .arg(MaxAntenatalVisits));
    for (qsizetype index = 0; index < visits.size(); ++index)
        record.antenatalVisits.push_back(VisitOf(visits[index], static_cast<int>(index) + 1));
}
