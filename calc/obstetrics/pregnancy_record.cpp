#include "pregnancy_record.h"

#include "record_validation.h"
#include "twins.h"

#include <cstdlib>

namespace nuvelta::dating {

Biometric BiometricOf(Measure measure)
{
    switch (measure) {
    case Measure::CRL:
        return Biometric::CRL;
    case Measure::BPD:
        return Biometric::BPD;
    case Measure::HC:
        return Biometric::HC;
    case Measure::AC:
        return Biometric::AC;
    case Measure::FL:
        return Biometric::FL;
    }
    return Biometric::CRL;
}

bool MeasuredPerFetus(DopplerMeasure measure)
{
    return measure != DopplerMeasure::UterinePi;
}

TypedNumberKind TypedKindOf(DopplerMeasure measure)
{
    switch (measure) {
    case DopplerMeasure::MiddleCerebralPsv:
        return TypedVelocity;
    case DopplerMeasure::DeepestPocket:
    case DopplerMeasure::Afi:
        return TypedFluidPocket;
    default:
        return TypedPulsatilityIndex;
    }
}

std::string_view DopplerUnit(DopplerMeasure measure)
{
    switch (measure) {
    case DopplerMeasure::MiddleCerebralPsv:
        return "cm/sn";
    case DopplerMeasure::DeepestPocket:
    case DopplerMeasure::Afi:
        return "mm";
    default:
        return "";
    }
}

namespace {

bool AnyTyped(const FetalMillimetres &fetus)
{
    for (const std::optional<double> &value : fetus.values)
        if (value)
            return true;
    return false;
}

bool HasReportedAge(const ScanVisit &scan)
{
    return scan.reportedWeeks || scan.reportedDays;
}

} // namespace

std::optional<Biometric> BiometricOf(ScanDating dating)
{
    switch (dating) {
    case ScanDating::CRL:
        return Biometric::CRL;
    case ScanDating::HC:
        return Biometric::HC;
    case ScanDating::HCFL:
        return Biometric::HCFL;
    case ScanDating::ReportedAge:
        break;
    }
    return std::nullopt;
}

bool DatesBy(ScanDating dating, Measure measure)
{
    switch (dating) {
    case ScanDating::CRL:
        return measure == Measure::CRL;
    case ScanDating::HC:
        return measure == Measure::HC;
    case ScanDating::HCFL:
        return measure == Measure::HC || measure == Measure::FL;
    case ScanDating::ReportedAge:
        break;
    }
    return false;
}

bool Counts(const ScanVisit &scan)
{
    return AnyTyped(scan.millimetres) || (scan.twins && AnyTyped(scan.secondFetus)) ||
           HasReportedAge(scan);
}

std::optional<ScanDating> DefaultDating(const ScanVisit &scan)
{
    if (scan.millimetres[Measure::CRL])
        return ScanDating::CRL;
    if (scan.millimetres[Measure::HC])
        return ScanDating::HC;
    if (HasReportedAge(scan))
        return ScanDating::ReportedAge;
    return std::nullopt;
}

std::optional<ScanDating> DatingOf(const ScanVisit &scan)
{
    return scan.dating ? scan.dating : DefaultDating(scan);
}

BiometryFormula FormulaOf(const ScanVisit &scan, Biometric kind)
{
    if (scan.formula)
        return *scan.formula;
    return FormulasFor(kind).front();
}

std::optional<FetalMeasurement> DatingMeasurement(const ScanVisit &scan)
{
    const std::optional<ScanDating> dating = DatingOf(scan);
    if (!dating || *dating == ScanDating::ReportedAge)
        return std::nullopt;
    const Biometric kind = *BiometricOf(*dating);
    const BiometryFormula formula = FormulaOf(scan, kind);
    const FetalMillimetres &mm = scan.millimetres;
    if (*dating == ScanDating::HCFL) {
        if (!mm[Measure::HC] || !mm[Measure::FL])
            return std::nullopt;
        return FetalMeasurement{Biometric::HCFL, formula, *mm[Measure::HC], *mm[Measure::FL]};
    }
    const Measure measure = *dating == ScanDating::CRL ? Measure::CRL : Measure::HC;
    if (!mm[measure])
        return std::nullopt;
    return FetalMeasurement{kind, formula, *mm[measure]};
}

std::vector<Measure> GrowthMeasures(const ScanVisit &scan)
{
    const std::optional<ScanDating> dating = DatingOf(scan);
    std::vector<Measure> measures;
    for (Measure measure : MeasuresInOrder)
        if (scan.millimetres[measure] && !(dating && DatesBy(*dating, measure)))
            measures.push_back(measure);
    return measures;
}

FetalMeasurement GrowthMeasurement(Measure measure, double millimetres)
{
    const Biometric kind = BiometricOf(measure);
    return {kind, FormulasFor(kind).front(), millimetres};
}

namespace {

// The second fetus's value of a measurement, when it goes with the first's:
// twins date and are compared by CRL and HC only (twins.h).
std::optional<double> SecondFetus(const ScanVisit &scan, Measure measure)
{
    if (!scan.twins || !DatesTwins(BiometricOf(measure)))
        return std::nullopt;
    return scan.secondFetus[measure];
}

} // namespace

std::optional<UltrasoundExam> DatingExam(const ScanVisit &scan)
{
    const Date date = *scan.date;
    if (const auto measurement = DatingMeasurement(scan)) {
        const Measure measure = measurement->kind == Biometric::CRL ? Measure::CRL : Measure::HC;
        return ExamFromMeasurement(date, *measurement, SecondFetus(scan, measure));
    }
    if (DatingOf(scan) == ScanDating::ReportedAge && scan.reportedWeeks && scan.reportedDays)
        return UltrasoundExam{.date = date, .measured = {*scan.reportedWeeks, *scan.reportedDays}};
    return std::nullopt;
}

namespace {

void AddExams(std::vector<UltrasoundExam> &exams, const ScanVisit &scan, int index)
{
    const Date date = *scan.date;
    const std::size_t first = exams.size();
    // The dating exam goes first: AssignScans keeps the order of a day's
    // exams, and the visit's other head or crown–rump measurement must not
    // date in its place.
    if (auto dating = DatingExam(scan))
        exams.push_back(std::move(*dating));
    for (Measure measure : GrowthMeasures(scan))
        exams.push_back(ExamFromMeasurement(date,
                                            GrowthMeasurement(measure, *scan.millimetres[measure]),
                                            SecondFetus(scan, measure)));
    for (std::size_t i = first; i < exams.size(); ++i)
        exams[i].visit = index;
}

bool AnyTwins(const PregnancyRecord &record)
{
    for (const ScanVisit &scan : record.scans)
        if (Counts(scan) && scan.twins)
            return true;
    return false;
}

} // namespace

DatingInputs DatingInputsOf(const PregnancyRecord &record, Date today)
{
    if (const std::vector<RecordProblem> problems = Validate(record, today); !problems.empty())
        throw DatingError(problems.front().message);
    return AssembleDatingInputs(record);
}

DatingInputs AssembleDatingInputs(const PregnancyRecord &record)
{
    DatingInputs inputs{};
    inputs.lastPeriodUnknown = record.lastPeriodUnknown || !record.lastPeriod;
    if (!inputs.lastPeriodUnknown) {
        inputs.lastPeriod = *record.lastPeriod;
        inputs.cycleLength = record.cycleLength;
    }
    std::vector<UltrasoundExam> exams;
    for (std::size_t index = 0; index < record.scans.size(); ++index)
        if (Counts(record.scans[index]))
            AddExams(exams, record.scans[index], static_cast<int>(index));
    AssignScans(inputs, std::move(exams));
    if (record.transferDate)
        inputs.transfer = EmbryoTransfer{*record.transferDate, record.embryo};
    inputs.retrieval = record.retrievalDate;
    inputs.knownDueDate = record.knownDueDate;
    for (const AntenatalVisit &visit : record.antenatalVisits)
        if (visit.date)
            inputs.antenatalVisitDates.push_back(*visit.date);
    inputs.rhPositive = record.rh == RhFactor::Positive;
    if (AnyTwins(record))
        inputs.chorionicity = record.chorionicity.value_or(Chorionicity::NotYetKnown);
    return inputs;
}

std::optional<KnownDueDateDisagreement> KnownDueDateHint(const PregnancyRecord &record, Date today)
{
    if (!record.knownDueDate || !Validate(record, today).empty())
        return std::nullopt;
    const DatingInputs inputs = DatingInputsOf(record, today);
    const Date known = *record.knownDueDate;
    const auto against =
        [known](Date other, DueDateSource source,
                const RedatingBand &band) -> std::optional<KnownDueDateDisagreement> {
        const int difference = std::abs(static_cast<int>((known - other).count()));
        if (difference <= band.thresholdDays)
            return std::nullopt;
        return KnownDueDateDisagreement{known, other, source, difference, band};
    };
    std::optional<Date> byLastPeriod;
    if (!inputs.lastPeriodUnknown)
        byLastPeriod = DueDateFromLastPeriod(inputs.lastPeriod, inputs.cycleLength);
    if (const auto &exam = inputs.ultrasound) {
        const int ageDays = byLastPeriod
                                ? static_cast<int>((exam->date - inputs.lastPeriod).count())
                                : InDays(exam->measured);
        const RedatingBand &band = RedatingBandAt(ageDays);
        if (auto disagreement = against(DueDateFromUltrasound(exam->date, exam->measured),
                                        DueDateSource::Ultrasound, band))
            return disagreement;
        if (byLastPeriod)
            return against(*byLastPeriod, DueDateSource::LastPeriod, band);
        return std::nullopt;
    }
    if (!byLastPeriod)
        return std::nullopt;
    return against(*byLastPeriod, DueDateSource::LastPeriod,
                   RedatingBandAt(static_cast<int>((today - inputs.lastPeriod).count())));
}

AntenatalCare AntenatalCareOf(const PregnancyRecord &record)
{
    return {
        record.height, record.prePregnancyWeight, record.bloodGroup, record.rh, record.partnerRh,
        record.hbsAg,  record.antenatalVisits};
}

void SetAntenatalCare(PregnancyRecord &record, const AntenatalCare &care)
{
    record.height = care.height;
    record.prePregnancyWeight = care.prePregnancyWeight;
    record.bloodGroup = care.bloodGroup;
    record.rh = care.rh;
    record.partnerRh = care.partnerRh;
    record.hbsAg = care.hbsAg;
    record.antenatalVisits = care.visits;
}

} // namespace nuvelta::dating
