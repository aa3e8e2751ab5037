#pragma once

#include "biometry.h"
#include "chorionicity.h"
#include "dating_error.h"
#include "milestones.h"

#include <array>
#include <chrono>
#include <optional>
#include <span>
#include <string>
#include <vector>

// The obstetric dating rules a clinician applies beyond the plain 280 days:
// which due date holds when the last period, an ultrasound and an IVF
// transfer disagree, where a pregnancy stands on a given day and which visits
// and screenings fall when. Whole calendar days throughout; every rule names
// its source beside it.
namespace nuvelta::dating {

using Date = std::chrono::sys_days;

// A gestational age in completed weeks and days, as clinicians write it: 21+4.
struct WeeksDays {
    int weeks;
    int days; // [0, 6]
    friend bool operator==(const WeeksDays &, const WeeksDays &) = default;
};

constexpr int InDays(WeeksDays age)
{
    return 7 * age.weeks + age.days;
}

// For an age of 0 days or more.
constexpr WeeksDays AsWeeksDays(int days)
{
    return {days / 7, days % 7};
}

inline constexpr int DaysFromLastPeriodToDueDate = static_cast<int>(DaysToDelivery);
inline constexpr int StandardCycleLength = 28;
inline constexpr int MinCycleLength = 20;
inline constexpr int MaxCycleLength = 45;
// The largest age an ultrasound's weeks and days are taken in.
inline constexpr int MaxUltrasoundWeeks = 45;
inline constexpr int MaxUltrasoundDays = 6;
// Our own plausibility check, no clinical rule: no pregnancy reaches 45+0.
inline constexpr int ImplausibleAgeDays = 7 * 45;

// Naegele's rule (LMP + 280 days) assumes ovulation on day 14 of a 28-day
// cycle, as ACOG Committee Opinion 700 (2017) notes and no more. Ovulation
// falls 14 days before the next period, so a longer cycle moves the due date
// later and a shorter one earlier by the difference: the common correction of
// Naegele's rule, not ACOG's (Parikh R, Pandia K. Chron Young Sci
// 2011;2(3):171–173: "for subjects with lengthier or shorter cycles,
// correction is needed"). Throws DatingError for a cycle outside 20–45 days.
Date DueDateFromLastPeriod(Date lastPeriod, int cycleLength = StandardCycleLength);
// Throws DatingError for a cycle outside 20–45 days.
void CheckCycleLength(int cycleLength);
// Conception 266 days before the due date, however the due date was found:
// the 280 days less the 14 from the last period to ovulation in a 28-day
// cycle.
Date ConceptionFromDueDate(Date dueDate);

// The age measured at the examination counts back to a dating last period,
// and 280 days forward from there. Throws DatingError for more than 45 weeks
// or more than 6 days.
Date DueDateFromUltrasound(Date examination, WeeksDays measured);
// Throws DatingError for more than 45 weeks or more than 6 days, the weeks
// checked first.
void CheckMeasuredAge(WeeksDays measured);

// The embryo's age in days on the day of its transfer, fresh or frozen: a
// frozen embryo's age is the days it grew before freezing, so the arithmetic
// is the same.
enum class EmbryoAge { Day2 = 2, Day3, Day4, Day5, Day6 };
inline constexpr int FirstEmbryoDay = 2;
inline constexpr int LastEmbryoDay = 6;
// ACOG Committee Opinion 700 (2017) gives two figures: "for a day-5 embryo,
// the EDD would be 261 days from the embryo replacement date", and 263 for a
// day-3 embryo. Both are 266 days from conception less the embryo's age; the
// other days follow from that rule (264, 262, 260), not from ACOG's text.
Date DueDateFromTransfer(Date transfer, EmbryoAge embryo);
// Whether ACOG Committee Opinion 700 states this day's figure itself.
bool AcogStatesTransferDays(EmbryoAge embryo);
// The days from the transfer to the due date: 266 less the embryo's age.
int TransferToDueDateDays(EmbryoAge embryo);
// Throws DatingError for an embryo age outside 2–6 days.
EmbryoAge EmbryoAgeOf(int days);
// The oocyte retrieval of a fresh IVF cycle is the day of fertilisation:
// 266 days to the due date, the same rule with an embryo of age 0. (After a
// frozen transfer the retrieval lies outside this pregnancy's arithmetic.)
Date DueDateFromRetrieval(Date retrieval);
inline constexpr int RetrievalToDueDateDays = 266;

// A row of ACOG Committee Opinion 700 (2017), Table 1: for an ultrasound
// taken while the age by the last period (the days from its first day to the
// examination, whatever the cycle) lies in [firstDay, lastDay], the due date
// is changed to the ultrasound's only when the two differ by more than
// thresholdDays.
struct RedatingBand {
    int firstDay;
    std::optional<int> lastDay; // none for the open last band
    int thresholdDays;
};
std::span<const RedatingBand> RedatingBands();
// The band for a last-period age on the examination day; ages below 0 fall
// into the first band.
const RedatingBand &RedatingBandAt(int lastPeriodAgeDays);

// Whether a scan of this measurement alone may date a pregnancy. BMUS 2009
// (Loughna et al., Ultrasound 2009;17:161–167) dates by the crown–rump length,
// then the head circumference, and gives dating tables for these two alone;
// ACOG Committee Opinion 700 (2017) dates in the second trimester from a
// composite of fetal biometric measurements (BPD, HC, AC, FL), never from
// one of them. INTERGROWTH-21st's HC + FL equation (Papageorghiou et al., UOG
// 2016) is a dating equation of the head with the femur. No guideline found
// dates by the BPD, the AC or the FL alone: those show the age they
// correspond to and check growth.
bool DatesAlone(Biometric kind);

struct UltrasoundExam {
    Date date;
    // The age that dates: with twins, the larger fetus's.
    WeeksDays measured;
    // How it was found, when the scan gives a measurement rather than weeks
    // and days; with twins the second fetus's measurement of the same kind.
    std::optional<FetalMeasurement> measurement = std::nullopt;
    std::optional<double> secondFetusMillimetres = std::nullopt;
    // The index of the visit it was measured at, so that a finding is
    // numbered as the visit's panel is titled.
    int visit = 0;
};

// A scan dated by a measurement. With twins it dates from the larger fetus
// (ISUOG Practice Guidelines: role of ultrasound in twin pregnancy, UOG
// 2016;47:247–263: the larger crown–rump length, from 45 to 84 mm; later the
// head circumference). Throws DatingError for a measurement outside its
// formula's range, and for twins measured by anything but CRL or HC, which
// that guideline does not date from (twins.h).
UltrasoundExam ExamFromMeasurement(Date date, const FetalMeasurement &measurement,
                                   std::optional<double> secondFetusMillimetres = std::nullopt);
// Twins' discordance: (larger − smaller) / larger, in percent.
double DiscordancePercent(double firstMillimetres, double secondMillimetres);

struct EmbryoTransfer {
    Date date;
    EmbryoAge embryo;
};

struct DatingInputs {
    Date lastPeriod; // ignored when lastPeriodUnknown
    int cycleLength = StandardCycleLength;
    // The earliest scan that may date (DatesAlone): the one compared with
    // the last period.
    std::optional<UltrasoundExam> ultrasound;
    std::optional<EmbryoTransfer> transfer;
    // Every other scan, by date: growth checks that never redate (BMUS 2009:
    // "once the gestational age has been assigned, later measurements should
    // be used to assess fetal size and should not normally be used to
    // reassign gestational age"), and the scans of a measurement that does
    // not date alone, whenever they were taken.
    std::vector<UltrasoundExam> laterScans = {};
    bool lastPeriodUnknown = false;
    // A due date already set elsewhere, as a referral letter gives it.
    std::optional<Date> knownDueDate = std::nullopt;
    // The oocyte retrieval of a fresh IVF cycle, given instead of a transfer.
    std::optional<Date> retrieval = std::nullopt;
    // Twins, and of which kind: none for a single fetus.
    std::optional<Chorionicity> chorionicity = std::nullopt;
    // Twins for whom a scan met the consensus definition of selective fetal
    // growth restriction (Khalil et al., UOG 2019): their own timing
    // (TwinDeliveryWindow, TwinSchedule). Growth is read by the due date that
    // holds, so the summary is made again with it once growth has been read.
    bool twinSelectiveFgr = false;
    // The days of the record's antenatal visits, in any order: the
    // schedule's visit rows they fall in are done (MarkVisitsDone).
    std::vector<Date> antenatalVisitDates = {};
    // The woman's Rh factor recorded as positive: the anti-D immune globulin
    // row, for an Rh(D)-negative woman, is left out of her schedule.
    bool rhPositive = false;
};

// Whether this scan may date the pregnancy: weeks and days as the report
// gives them, or a measurement that dates alone.
bool MayDate(const UltrasoundExam &exam);

// Puts the scans, in any order, where the rules look for them: the earliest
// that may date as `ultrasound`, all the others by date as `laterScans`.
void AssignScans(DatingInputs &inputs, std::vector<UltrasoundExam> scans);

enum class DueDateSource { LastPeriod, Ultrasound, Transfer, Retrieval, KnownDueDate };

// How the ultrasound compared with the last period, kept so that the window
// can say why one of them holds.
struct UltrasoundComparison {
    int lastPeriodAgeDays; // examination − last period, [0, ...): the table's age
    RedatingBand band;
    int differenceDays; // |ultrasound − last period|
    bool redated;       // differenceDays > band.thresholdDays
};

struct DueDateChoice {
    Date dueDate;
    DueDateSource source;
    std::optional<UltrasoundComparison> comparison; // when an ultrasound was given
};

// A due date already set holds over everything: it was chosen by someone
// who saw what this program does not. Then, ACOG Committee Opinion 700
// (2017): an IVF pregnancy is dated by its transfer (or its oocyte
// retrieval) in place of the last period and the ultrasound; with the last
// period unknown the earliest scan that may date dates it; otherwise that
// scan's due date holds when it differs from the last period's by more than
// the threshold of the band the last-period age falls in, else the last
// period's. Throws DatingError for an examination before the last period,
// for an unknown last period with nothing else to date from, for both a
// transfer and a retrieval, and for inputs the rules above reject.
DueDateChoice ChooseDueDate(const DatingInputs &inputs);
// ChooseDueDate's refusals, for a form that shows them on their fields.
inline constexpr const char *ScanBeforeLastPeriodText =
    "Ultrason tarihi son adet tarihinden önce olamaz";
inline constexpr const char *NothingToDateText =
    "Son adet tarihi bilinmiyorsa tarihleme için tarihleyen bir ultrason (hafta + gün, CRL, HC ya "
    "da HC + FL), tüp bebek tarihi ya da önceden belirlenmiş doğum tarihi gerekir";
inline constexpr const char *TransferAndRetrievalText =
    "Tüp bebek gebeliği transfer tarihiyle ya da oosit toplama tarihiyle tarihlenir; ikisinden "
    "yalnızca birini girin";

// The age on `day` of a pregnancy with this due date, in days; negative
// before its dating last period.
int GestationalAgeDays(Date dueDate, Date day);

enum class Trimester { First = 1, Second = 2, Third = 3 };
// ICD-10-CM, chapter 15 (O00–O9A), counted from the last period: first
// trimester less than 14+0, second 14+0 to less than 28+0, third from 28+0.
Trimester TrimesterAt(int ageDays);

// What a birth at a given age is called. These categories classify a
// delivery, never an ongoing pregnancy: a pregnancy is only "before term"
// until 37+0 (PregnancyTermCategory).
enum class TermStatus {
    ExtremelyPreterm,
    VeryPreterm,
    ModerateToLatePreterm,
    EarlyTerm,
    FullTerm,
    LateTerm,
    PostTerm,
};
inline constexpr std::array<TermStatus, 7> TermStatusesInOrder{
    TermStatus::ExtremelyPreterm, TermStatus::VeryPreterm, TermStatus::ModerateToLatePreterm,
    TermStatus::EarlyTerm,        TermStatus::FullTerm,    TermStatus::LateTerm,
    TermStatus::PostTerm};
// The category of a birth at this age: ACOG Committee Opinion 579 (2013)
// from 37+0; WHO's preterm subcategories (preterm birth fact sheet) below it.
TermStatus TermStatusAt(int ageDays);
// The first day (age in days) of a category: 0, 196, 224, 259, 273, 287, 294.
int TermStatusFirstDay(TermStatus status);

// The term category of the pregnancy itself: none before 37+0, when it is
// simply not yet term; from 37+0 the ACOG Committee Opinion 579 (2013)
// category of the day, which describes the pregnancy as well as a birth.
std::optional<TermStatus> PregnancyTermCategory(int ageDays);

// ICD-10 and WHO count the perinatal period, and with it births rather than
// losses, from 22 completed weeks.
inline constexpr int PerinatalPeriodFirstDay = 7 * 22;
// What a birth on this day would be called, said only as a condition: from
// 22+0 to 36+6 the WHO preterm subcategory; none before 22+0 and from term.
std::optional<TermStatus> BirthTodayCategory(int ageDays);

// ACOG Committee Opinion 700 (2017): a pregnancy without an ultrasound that
// confirms or revises the due date before 22+0 is suboptimally dated.
inline constexpr int SuboptimalDatingAge = 7 * 22;
// True from 22+0 (ageTodayDays, by the due date that holds) when neither an
// ultrasound that may date, taken before 22+0, nor an IVF date dates the
// pregnancy.
bool SuboptimallyDated(const DatingInputs &inputs, Date dueDate, int ageTodayDays);

enum class Timing {
    Past,
    Now,
    Ahead,
    Started, // a start (iron, vitamin D) whose day has come
    Overdue, // the first visit past its window: still due if it did not happen
    Done,    // an antenatal visit that took place in its window (MarkVisitsDone)
};

enum class ScheduleKind {
    Window,     // due between two ages, both included
    Start,      // begins at an age and goes on
    StaysDue,   // a window that stays due when missed: a first visit counts at any
                // week, a check a protocol asks for is missed until it is done
    AsRecorded, // due as the woman's own record says, at no set age
    Series      // a scan every `everyWeeks` weeks from one age to another, both included
};

struct ScheduleItem {
    std::string name; // Turkish, as the window shows it
    ScheduleKind kind;
    WeeksDays from;
    WeeksDays to; // equal to `from` for a start
    // For a start that goes on after the birth: for how many months.
    int monthsAfterBirth = 0;
    int everyWeeks = 0; // only for a series
};
std::span<const ScheduleItem> PrenatalSchedule();
// The item of PrenatalSchedule that gives anti-D immune globulin to an
// Rh(D)-negative woman.
const ScheduleItem &AntiDImmuneGlobulin();

struct ScheduleRow {
    const ScheduleItem *item;
    Date firstDate;
    Date lastDate; // the first date again for a start
    // (Both mean nothing for ScheduleKind::AsRecorded.)
    Timing timing; // as seen from the given day
    // The day an antenatal visit of the record counted for this visit row;
    // none for every other row and for a visit not yet made.
    std::optional<Date> doneOn = std::nullopt;
};
// The schedule's rows in the order of PrenatalSchedule, for a pregnancy with
// this due date, seen from `today`.
std::vector<ScheduleRow> ScheduleFor(Date dueDate, Date today);
// The same for any items, in their order.
std::vector<ScheduleRow> ScheduleFor(std::span<const ScheduleItem> items, Date dueDate, Date today);

// What makes the dates doubtful enough to say so beside the age.
enum class DatingHint {
    None,
    LastPeriodInFuture, // the last period lies after today
    PostTermReached,    // the age has reached 42+0
    DateMayBeWrong,     // 45+0 or more, or a last period over a year ago
};
DatingHint HintFor(int ageDays, Date lastPeriod, Date today);

} // namespace nuvelta::dating
