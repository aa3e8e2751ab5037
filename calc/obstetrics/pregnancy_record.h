#pragma once

#include "antenatal_visit.h"
#include "calc/time/typed_decimal.h"
#include "dating.h"
#include "growth.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Everything the user types about one pregnancy, as one plain value: the
// window shows and edits it, and the dating is computed from it alone. A
// field not yet typed holds no value; blank is never zero or today.
namespace nuvelta::dating {

// The millimetres a scan may measure, in the order the window lists them.
enum class Measure { CRL, BPD, HC, AC, FL };
inline constexpr std::array<Measure, 5> MeasuresInOrder{Measure::CRL, Measure::BPD, Measure::HC,
                                                        Measure::AC, Measure::FL};
Biometric BiometricOf(Measure measure);

// One fetus's measurements, indexed by Measure.
struct FetalMillimetres {
    std::array<std::optional<double>, MeasuresInOrder.size()> values{};

    std::optional<double> &operator[](Measure measure)
    {
        return values[static_cast<std::size_t>(measure)];
    }
    const std::optional<double> &operator[](Measure measure) const
    {
        return values[static_cast<std::size_t>(measure)];
    }
    friend bool operator==(const FetalMillimetres &, const FetalMillimetres &) = default;
};

// What a visit is dated by: the age its report gives, or one of the
// measurements that date alone (DatesAlone).
enum class ScanDating { ReportedAge, CRL, HC, HCFL };
// The measurement a dating uses: none for a reported age.
std::optional<Biometric> BiometricOf(ScanDating dating);
// Whether a dating takes this measurement (HC + FL takes two).
bool DatesBy(ScanDating dating, Measure measure);

// What a visit's numbers hold as typed, whatever the dating rules make of
// them: the summary's fields take these (ReadTypedNumber) and no more, and
// the record file writes and reads exactly these, so that every record the
// window holds opens again as it was. What the rules refuse within them (a
// week of 50) Validate says, and the record keeps as typed.
inline constexpr int MaxTypedReportedAge = LargestTypedWhole;      // weeks, and days
inline constexpr double MaxTypedMillimetres = LargestTypedDecimal; // to a tenth
// Our own limit, no clinical rule: room for a closely followed pregnancy
// (twins scanned every two weeks from 16+0 are some fifteen visits), while a
// damaged file cannot make the window build thousands of rows.
inline constexpr int MaxScanVisits = 20;

// The Doppler indices and amniotic fluid a visit may measure, in the order
// the window lists them. The uterine arteries are the mother's: a visit has
// one value of them, which the first fetus's values hold.
enum class DopplerMeasure {
    UmbilicalPi,       // umbilical artery pulsatility index
    MiddleCerebralPi,  // middle cerebral artery PI
    UterinePi,         // mean PI of both uterine arteries
    DuctusPi,          // ductus venosus PI for veins (PIV)
    MiddleCerebralPsv, // MCA peak systolic velocity, cm/s
    DeepestPocket,     // amniotic fluid, single deepest pocket, mm
    Afi,               // amniotic fluid index, mm
};
inline constexpr std::array<DopplerMeasure, 7> DopplerMeasuresInOrder{
    DopplerMeasure::UmbilicalPi, DopplerMeasure::MiddleCerebralPi,  DopplerMeasure::UterinePi,
    DopplerMeasure::DuctusPi,    DopplerMeasure::MiddleCerebralPsv, DopplerMeasure::DeepestPocket,
    DopplerMeasure::Afi};
// Whether each fetus has its own value: all but the uterine arteries.
bool MeasuredPerFetus(DopplerMeasure measure);

// The umbilical artery's flow at the end of diastole.
enum class EndDiastolicFlow { Present, Absent, Reversed };
// The ductus venosus a-wave, at atrial contraction.
enum class DuctusAWave { Positive, Absent, Reversed };

// One fetus's Doppler and amniotic fluid as typed, each blank until typed.
struct FetalDoppler {
    std::array<std::optional<double>, DopplerMeasuresInOrder.size()> values{};
    std::optional<EndDiastolicFlow> umbilicalFlow = std::nullopt;
    std::optional<DuctusAWave> ductusAWave = std::nullopt;

    std::optional<double> &operator[](DopplerMeasure measure)
    {
        return values[static_cast<std::size_t>(measure)];
    }
    const std::optional<double> &operator[](DopplerMeasure measure) const
    {
        return values[static_cast<std::size_t>(measure)];
    }
    friend bool operator==(const FetalDoppler &, const FetalDoppler &) = default;
};

// What a Doppler field takes, as the millimetres' limits are: our own
// limits, no clinical rule, each well beyond what is measured (a
// pulsatility index of a few units, a velocity of a few hundred cm/s, an
// amniotic fluid index of some 400 mm at the most), so that a slip of the
// finger ("105" for "1,05") is refused under its field rather than read.
inline constexpr TypedNumberKind TypedPulsatilityIndex{2, 9.99};
inline constexpr TypedNumberKind TypedVelocity{1, 999.9};    // cm/s
inline constexpr TypedNumberKind TypedFluidPocket{1, 999.9}; // mm
TypedNumberKind TypedKindOf(DopplerMeasure measure);
// The unit a value is typed and shown in: "cm/sn", "mm", none for an index.
std::string_view DopplerUnit(DopplerMeasure measure);

// One ultrasound visit with whatever it measured.
struct ScanVisit {
    std::optional<Date> date = std::nullopt;
    // An age read off a report, in weeks and days.
    std::optional<int> reportedWeeks = std::nullopt;
    std::optional<int> reportedDays = std::nullopt;
    FetalMillimetres millimetres = {};
    bool twins = false;
    FetalMillimetres secondFetus = {}; // read only with twins
    FetalDoppler doppler = {};
    FetalDoppler secondDoppler = {}; // read only with twins; no uterine value
    // The user's choice of what dates this visit; none for DefaultDating.
    std::optional<ScanDating> dating = std::nullopt;
    // The formula of the measurement that dates; none for its usual one
    // (the first of FormulasFor).
    std::optional<BiometryFormula> formula = std::nullopt;
    friend bool operator==(const ScanVisit &, const ScanVisit &) = default;
};

struct PregnancyRecord {
    std::optional<Date> lastPeriod = std::nullopt;
    bool lastPeriodUnknown = false;
    int cycleLength = StandardCycleLength;
    // In the order the user added them: index 0 is "Ultrason", 1 "Ultrason 2".
    std::vector<ScanVisit> scans = {};
    // IVF: a transfer or, for a fresh cycle, the oocyte retrieval.
    std::optional<Date> transferDate = std::nullopt;
    EmbryoAge embryo = EmbryoAge::Day3;
    std::optional<Date> retrievalDate = std::nullopt;
    std::optional<Date> knownDueDate = std::nullopt;
    // Asked for once a visit measures twins; none (or no twins) reads as not
    // yet known.
    std::optional<Chorionicity> chorionicity = std::nullopt;
    // What later scans' growth is read against and how the weight is
    // estimated, as the user chose them in the summary.
    GrowthStandard growthStandard = GrowthStandard::Intergrowth21st;
    EfwFormula efwFormula = EfwFormula::Hadlock;
    // Heads a copy or a page; the dating never reads it.
    std::string patientName = {};
    // Made once when the record is first created and kept through every
    // save, so that what is derived from the record (a calendar's events)
    // can be found again as the same; empty until then.
    std::string id = {};
    // Noted once for the pregnancy, at the first antenatal visit.
    std::optional<double> height = std::nullopt;             // cm, to a tenth
    std::optional<double> prePregnancyWeight = std::nullopt; // kg, to a tenth
    std::optional<BloodGroup> bloodGroup = std::nullopt;
    std::optional<RhFactor> rh = std::nullopt;
    // The first visit's tests besides: the partner's Rh, for Rh
    // incompatibility, and the hepatitis B surface antigen.
    std::optional<RhFactor> partnerRh = std::nullopt;
    std::optional<TestResult> hbsAg = std::nullopt;
    // The antenatal visits in the order the user added them: index 0 is
    // "İzlem", 1 "İzlem 2".
    std::vector<AntenatalVisit> antenatalVisits = {};
    friend bool operator==(const PregnancyRecord &, const PregnancyRecord &) = default;
};

// What a record holds of the antenatal visits and of what is noted once for
// the pregnancy, apart from the rest, for a view that keeps it as it came.
struct AntenatalCare {
    std::optional<double> height = std::nullopt;
    std::optional<double> prePregnancyWeight = std::nullopt;
    std::optional<BloodGroup> bloodGroup = std::nullopt;
    std::optional<RhFactor> rh = std::nullopt;
    std::optional<RhFactor> partnerRh = std::nullopt;
    std::optional<TestResult> hbsAg = std::nullopt;
    std::vector<AntenatalVisit> visits = {};
};
AntenatalCare AntenatalCareOf(const PregnancyRecord &record);
void SetAntenatalCare(PregnancyRecord &record, const AntenatalCare &care);

// Whether a visit counts: it measured something or gives a reported age
// (one of its weeks and days is enough to be checked). A date alone counts
// for nothing; the second fetus's values count only with twins.
bool Counts(const ScanVisit &scan);

// What dates a visit when the user has not chosen: the crown–rump length if
// typed, else the head circumference, else the reported age, else nothing
// (the visit only checks growth). The head dates alone even when a femur is
// typed too: HC alone is the usual dating of the head (BMUS 2009 gives its
// table; FormulasFor offers Hadlock first), while INTERGROWTH-21st's HC + FL
// equation is documented only up to 25+6 (IntergrowthHeadLastDay) and is
// used when the user picks it; the femur then checks growth.
std::optional<ScanDating> DefaultDating(const ScanVisit &scan);
// The user's choice, else DefaultDating.
std::optional<ScanDating> DatingOf(const ScanVisit &scan);
// The formula the visit dates with by this measurement: the chosen one, else
// the measurement's usual one.
BiometryFormula FormulaOf(const ScanVisit &scan, Biometric kind);
// The measurement a visit dates by (first fetus); none for a reported age,
// for no dating, and while a millimetre value it needs is blank.
std::optional<FetalMeasurement> DatingMeasurement(const ScanVisit &scan);
// The typed measurements that only check growth, each with its usual
// formula: all but the dating one (both HC and FL for HC + FL).
std::vector<Measure> GrowthMeasures(const ScanVisit &scan);
// The exam that dates a counting visit, on its date: its dating measurement
// (for twins with the second fetus's value of it), or its reported age; none
// when nothing dates it. Throws DatingError for a measurement its formula
// does not take.
std::optional<UltrasoundExam> DatingExam(const ScanVisit &scan);
FetalMeasurement GrowthMeasurement(Measure measure, double millimetres);

// The inputs of the dating rules, as DatingInputsOf gives them, from a
// record whose every value is one its rule takes (a blank one gives
// nothing): a visit whose dating measurement or age is blank gives no dating
// exam, only its growth checks. UsableRecord leaves a record's refused
// values out before it calls this.
DatingInputs AssembleDatingInputs(const PregnancyRecord &record);

// The inputs of the dating rules. Each counting visit gives its dating exam
// first and a growth check for each of GrowthMeasures, all carrying the
// visit's index; the second fetus's values only with twins, and only for the
// measurements that date twins (CRL, HC). A blank last period with something
// else to date from reads as unknown. Throws DatingError with the message of
// the first of Validate's problems.
DatingInputs DatingInputsOf(const PregnancyRecord &record, Date today);

// A due date already set that differs from the last period's or the
// earliest dating scan's by more than ACOG Committee Opinion 700 (2017),
// Table 1, lets a scan differ from the last period before it redates. The
// set date still holds (ChooseDueDate); the window only says so.
struct KnownDueDateDisagreement {
    Date knownDueDate;
    Date otherDueDate;
    DueDateSource source; // LastPeriod or Ultrasound
    int differenceDays;   // |knownDueDate − otherDueDate|
    RedatingBand band;
};
// The band is the one the earliest dating scan falls in: by the last-period
// age on its day, or with the last period unknown by the scan's own age.
// Without a dating scan the set date is compared with the last period by the
// band of the last-period age today: whatever scan fixed the set date was
// taken by today, so no band before today's could have allowed more. When
// both disagree the scan is named, as the measurement of this pregnancy.
// None without a set date, without anything to compare, or for a record with
// problems (Validate).
std::optional<KnownDueDateDisagreement> KnownDueDateHint(const PregnancyRecord &record, Date today);

} // namespace nuvelta::dating
