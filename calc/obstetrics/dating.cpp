#include "dating.h"

#include "twins.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>

namespace nuvelta::dating {

namespace {

using std::chrono::days;

// Ovulation, and with it conception, 14 days before the next period.
constexpr int LutealPhaseDays = 14;
// From conception to the due date: 280 days less the 14 of a standard cycle.
constexpr int ConceptionToDueDate = DaysFromLastPeriodToDueDate - LutealPhaseDays;

// "… 0 ile 45 arasında olmalıdır" for a range of whole numbers.
DatingError OutOfRange(const std::string &what, int first, int last, const std::string &unit = "")
{
    return DatingError(what + " " + std::to_string(first) + " ile " + std::to_string(last) + unit +
                       " arasında olmalıdır");
}

constexpr WeeksDays Week(int weeks, int days)
{
    return {weeks, days};
}

} // namespace

void CheckCycleLength(int cycleLength)
{
    if (cycleLength < MinCycleLength || cycleLength > MaxCycleLength)
        throw OutOfRange("Adet döngüsü", MinCycleLength, MaxCycleLength, " gün");
}

void CheckMeasuredAge(WeeksDays measured)
{
    if (measured.weeks < 0 || measured.weeks > MaxUltrasoundWeeks)
        throw OutOfRange("Ultrasondaki gebelik haftası", 0, MaxUltrasoundWeeks);
    if (measured.days < 0 || measured.days > MaxUltrasoundDays)
        throw OutOfRange("Ultrasondaki gün sayısı", 0, MaxUltrasoundDays);
}

Date DueDateFromLastPeriod(Date lastPeriod, int cycleLength)
{
    CheckCycleLength(cycleLength);
    return lastPeriod + days{DaysFromLastPeriodToDueDate + cycleLength - StandardCycleLength};
}

Date ConceptionFromDueDate(Date dueDate)
{
    return dueDate - days{ConceptionToDueDate};
}

Date DueDateFromUltrasound(Date examination, WeeksDays measured)
{
    CheckMeasuredAge(measured);
    return examination - days{InDays(measured)} + days{DaysFromLastPeriodToDueDate};
}

int TransferToDueDateDays(EmbryoAge embryo)
{
    // The embryo was conceived its own age in days before the transfer.
    return ConceptionToDueDate - static_cast<int>(embryo);
}

Date DueDateFromTransfer(Date transfer, EmbryoAge embryo)
{
    return transfer + days{TransferToDueDateDays(embryo)};
}

bool AcogStatesTransferDays(EmbryoAge embryo)
{
    return embryo == EmbryoAge::Day3 || embryo == EmbryoAge::Day5;
}

EmbryoAge EmbryoAgeOf(int days)
{
    if (days < FirstEmbryoDay || days > LastEmbryoDay)
        throw OutOfRange("Embriyo yaşı", FirstEmbryoDay, LastEmbryoDay, " gün");
    return static_cast<EmbryoAge>(days);
}

Date DueDateFromRetrieval(Date retrieval)
{
    static_assert(RetrievalToDueDateDays == ConceptionToDueDate);
    return retrieval + days{RetrievalToDueDateDays};
}

bool DatesAlone(Biometric kind)
{
    return kind == Biometric::CRL || kind == Biometric::HC || kind == Biometric::HCFL;
}

bool MayDate(const UltrasoundExam &exam)
{
    return !exam.measurement || DatesAlone(exam.measurement->kind);
}

std::span<const RedatingBand> RedatingBands()
{
    // ACOG Committee Opinion 700 (2017), Table 1, in whole days of the
    // last-period age: up to 8+6, 9+0–13+6, 14+0–15+6, 16+0–21+6, 22+0–27+6,
    // from 28+0.
    static constexpr std::array<RedatingBand, 6> Bands{{
        {0, InDays(Week(8, 6)), 5},
        {InDays(Week(9, 0)), InDays(Week(13, 6)), 7},
        {InDays(Week(14, 0)), InDays(Week(15, 6)), 7},
        {InDays(Week(16, 0)), InDays(Week(21, 6)), 10},
        {InDays(Week(22, 0)), InDays(Week(27, 6)), 14},
        {InDays(Week(28, 0)), std::nullopt, 21},
    }};
    return Bands;
}

const RedatingBand &RedatingBandAt(int lastPeriodAgeDays)
{
    for (const RedatingBand &band : RedatingBands())
        if (!band.lastDay || lastPeriodAgeDays <= *band.lastDay)
            return band;
    return RedatingBands().back(); // not reached: the last band is open
}

UltrasoundExam ExamFromMeasurement(Date date, const FetalMeasurement &measurement,
                                   std::optional<double> secondFetusMillimetres)
{
    FetalMeasurement dating = measurement;
    if (secondFetusMillimetres) {
        CheckTwinMeasurement(measurement.kind);
        dating.millimetres = std::max(measurement.millimetres, *secondFetusMillimetres);
        // The smaller fetus's measurement must be one its formula takes too.
        FetalMeasurement smaller = measurement;
        smaller.millimetres = std::min(measurement.millimetres, *secondFetusMillimetres);
        AgeDaysFrom(smaller);
    }
    return {date, AsWeeksDays(AgeDaysFrom(dating)), measurement, secondFetusMillimetres};
}

double DiscordancePercent(double firstMillimetres, double secondMillimetres)
{
    const double larger = std::max(firstMillimetres, secondMillimetres);
    return 100 * std::abs(firstMillimetres - secondMillimetres) / larger;
}

void AssignScans(DatingInputs &inputs, std::vector<UltrasoundExam> scans)
{
    std::stable_sort(
        scans.begin(), scans.end(),
        [](const UltrasoundExam &a, const UltrasoundExam &b) { return a.date < b.date; });
    inputs.ultrasound.reset();
    inputs.laterScans.clear();
    for (UltrasoundExam &scan : scans) {
        if (!inputs.ultrasound && MayDate(scan))
            inputs.ultrasound = std::move(scan);
        else
            inputs.laterScans.push_back(std::move(scan));
    }
}

namespace {

// The IVF date that dates the pregnancy, if any: a transfer or a retrieval.
std::optional<DueDateChoice> ByIvf(const DatingInputs &inputs)
{
    if (inputs.transfer && inputs.retrieval)
        throw DatingError(TransferAndRetrievalText);
    if (inputs.transfer)
        return DueDateChoice{DueDateFromTransfer(inputs.transfer->date, inputs.transfer->embryo),
                             DueDateSource::Transfer, std::nullopt};
    if (inputs.retrieval)
        return DueDateChoice{DueDateFromRetrieval(*inputs.retrieval), DueDateSource::Retrieval,
                             std::nullopt};
    return std::nullopt;
}

} // namespace

DueDateChoice ChooseDueDate(const DatingInputs &inputs)
{
    if (inputs.knownDueDate)
        return {*inputs.knownDueDate, DueDateSource::KnownDueDate, std::nullopt};
    const auto &exam = inputs.ultrasound;
    const std::optional<DueDateChoice> ivf = ByIvf(inputs);
    if (inputs.lastPeriodUnknown) {
        if (ivf)
            return *ivf;
        if (!exam)
            throw DatingError(NothingToDateText);
        return {DueDateFromUltrasound(exam->date, exam->measured), DueDateSource::Ultrasound,
                std::nullopt};
    }
    const Date byLastPeriod = DueDateFromLastPeriod(inputs.lastPeriod, inputs.cycleLength);
    DueDateChoice choice{byLastPeriod, DueDateSource::LastPeriod, std::nullopt};
    if (exam) {
        if (exam->date < inputs.lastPeriod)
            throw DatingError(ScanBeforeLastPeriodText);
        const Date byUltrasound = DueDateFromUltrasound(exam->date, exam->measured);
        // Table 1 reads the band from the age by the last period itself, not
        // from a cycle-adjusted one.
        const int lastPeriodAge = static_cast<int>((exam->date - inputs.lastPeriod).count());
        const RedatingBand &band = RedatingBandAt(lastPeriodAge);
        const int difference = std::abs((byUltrasound - byLastPeriod).count());
        const bool redated = difference > band.thresholdDays;
        choice.comparison = UltrasoundComparison{lastPeriodAge, band, difference, redated};
        if (redated) {
            choice.dueDate = byUltrasound;
            choice.source = DueDateSource::Ultrasound;
        }
    }
    if (ivf) {
        choice.dueDate = ivf->dueDate;
        choice.source = ivf->source;
    }
    return choice;
}

int GestationalAgeDays(Date dueDate, Date day)
{
    return DaysFromLastPeriodToDueDate - static_cast<int>((dueDate - day).count());
}

Trimester TrimesterAt(int ageDays)
{
    if (ageDays < InDays(Week(14, 0)))
        return Trimester::First;
    if (ageDays < InDays(Week(28, 0)))
        return Trimester::Second;
    return Trimester::Third;
}

int TermStatusFirstDay(TermStatus status)
{
    switch (status) {
    case TermStatus::ExtremelyPreterm: // WHO: less than 28 weeks
        return 0;
    case TermStatus::VeryPreterm: // WHO: 28 to less than 32 weeks
        return InDays(Week(28, 0));
    case TermStatus::ModerateToLatePreterm: // WHO: 32 to less than 37 weeks
        return InDays(Week(32, 0));
    case TermStatus::EarlyTerm: // ACOG CO 579 (2013): 37+0–38+6
        return InDays(Week(37, 0));
    case TermStatus::FullTerm: // ACOG CO 579: 39+0–40+6
        return InDays(Week(39, 0));
    case TermStatus::LateTerm: // ACOG CO 579: 41+0–41+6
        return InDays(Week(41, 0));
    case TermStatus::PostTerm: // ACOG CO 579: 42+0 and beyond
        return InDays(Week(42, 0));
    }
    return 0;
}

TermStatus TermStatusAt(int ageDays)
{
    TermStatus status = TermStatus::ExtremelyPreterm;
    for (TermStatus later : TermStatusesInOrder)
        if (ageDays >= TermStatusFirstDay(later))
            status = later;
    return status;
}

std::optional<TermStatus> PregnancyTermCategory(int ageDays)
{
    if (ageDays < TermStatusFirstDay(TermStatus::EarlyTerm))
        return std::nullopt;
    return TermStatusAt(ageDays);
}

std::optional<TermStatus> BirthTodayCategory(int ageDays)
{
    if (ageDays < PerinatalPeriodFirstDay || PregnancyTermCategory(ageDays))
        return std::nullopt;
    return TermStatusAt(ageDays);
}

bool SuboptimallyDated(const DatingInputs &inputs, Date dueDate, int ageTodayDays)
{
    // A due date set elsewhere comes without how it was found.
    if (ageTodayDays < SuboptimalDatingAge || inputs.transfer || inputs.retrieval ||
        inputs.knownDueDate)
        return false;
    const auto &exam = inputs.ultrasound;
    return !exam || GestationalAgeDays(dueDate, exam->date) >= SuboptimalDatingAge;
}

std::span<const ScheduleItem> PrenatalSchedule()
{
    using enum ScheduleKind;
    static const std::array<ScheduleItem, 13> Items{{
        // Doğum Öncesi Bakım Yönetim Rehberi, T.C. Sağlık Bakanlığı Türkiye
        // Halk Sağlığı Kurumu, Yayın No: 924, Ankara 2014: at least four
        // visits, the first within the first 14 weeks; a first visit counts
        // at any week.
        {"1. izlem", StaysDue, Week(0, 0), Week(13, 6)},
        {"2. izlem", Window, Week(18, 0), Week(24, 6)},
        {"3. izlem", Window, Week(28, 0), Week(32, 6)},
        {"4. izlem", Window, Week(36, 0), Week(38, 6)},
        // The same guideline: tetanus-diphtheria doses as the woman's
        // vaccination record requires, reviewed from the first visit on.
        {"Td aşısı", AsRecorded, Week(0, 0), Week(0, 0)},
        // Sağlık Bakanlığı Genelge 2011/34, Gebelere D Vitamini Destek
        // Programı: 1200 IU a day from the 12th week, to every pregnant woman
        // "ve doğumdan sonra da anneye"; six months after the birth.
        {"D vitamini desteği (günde 1200 IU)", Start, Week(12, 0), Week(12, 0), 6},
        // Sağlık Bakanlığı Genelge 2007/6, Gebelere Demir Destek Programı:
        // 40–60 mg elemental iron a day, from the 16th week; with the
        // programme's first circular (2005), six months of pregnancy and
        // three after the birth.
        {"Demir desteği (günde 40–60 mg elementer demir)", Start, Week(16, 0), Week(16, 0), 3},
        // Combined first-trimester screening, serum markers with nuchal
        // translucency, at 11+0–13+6 (crown–rump length 45–84 mm): the window
        // of the Fetal Medicine Foundation and of ISUOG Practice Guidelines:
        // performance of first-trimester fetal ultrasound scan (UOG
        // 2013;41:102–113).
        {"1. trimester kombine tarama (ikili test + NT)", Window, Week(11, 0), Week(13, 6)},
        // ACOG Practice Bulletin 175 (2016): the anatomy scan at 18–22 weeks.
        {"Ayrıntılı ultrason (anomali taraması)", Window, Week(18, 0), Week(22, 6)},
        // ACOG Practice Bulletin 190 (2018): glucose screening at 24–28 weeks.
        {"Glukoz tarama testi", Window, Week(24, 0), Week(28, 6)},
        // ACOG Committee Opinion 718 (2017): Tdap in every pregnancy, between
        // 27 and 36 weeks.
        {"Tdap aşısı (boğmaca)", Window, Week(27, 0), Week(36, 6)},
        // ACOG Practice Bulletin 181 (2017): anti-D immune globulin at 28
        // weeks for an Rh(D)-negative woman not yet sensitised; the row spans
        // that week.
        {"Anti-D immünglobulin (RhD negatif, duyarlanmamış gebe)", Window, Week(28, 0),
         Week(28, 6)},
        // ACOG Committee Opinion 797 (2020): vaginal-rectal culture for
        // group B streptococcus at 36+0–37+6.
        {"GBS taraması (vajinal-rektal kültür)", Window, Week(36, 0), Week(37, 6)},
    }};
    return Items;
}

const ScheduleItem &AntiDImmuneGlobulin()
{
    constexpr std::size_t AntiDRow = 11;
    return PrenatalSchedule()[AntiDRow];
}

namespace {

Timing TimingOf(const ScheduleItem &item, Date first, Date last, Date today)
{
    if (today < first)
        return Timing::Ahead;
    if (item.kind == ScheduleKind::Start || item.kind == ScheduleKind::AsRecorded)
        return Timing::Started;
    if (today <= last)
        return Timing::Now;
    return item.kind == ScheduleKind::StaysDue ? Timing::Overdue : Timing::Past;
}

} // namespace

std::vector<ScheduleRow> ScheduleFor(Date dueDate, Date today)
{
    return ScheduleFor(PrenatalSchedule(), dueDate, today);
}

std::vector<ScheduleRow> ScheduleFor(std::span<const ScheduleItem> items, Date dueDate, Date today)
{
    const Date datingLastPeriod = dueDate - days{DaysFromLastPeriodToDueDate};
    std::vector<ScheduleRow> rows;
    for (const ScheduleItem &item : items) {
        const Date first = datingLastPeriod + days{InDays(item.from)};
        const Date last = datingLastPeriod + days{InDays(item.to)};
        rows.push_back({&item, first, last, TimingOf(item, first, last, today)});
    }
    return rows;
}

DatingHint HintFor(int ageDays, Date lastPeriod, Date today)
{
    using namespace std::chrono;
    if (lastPeriod > today)
        return DatingHint::LastPeriodInFuture;
    // Our own plausibility check, no clinical rule: no pregnancy reaches
    // ImplausibleAgeDays, and a last period over a year back is most often a
    // mistyped year.
    const year_month_day yearBack = year_month_day{today} - years{1};
    const Date aYearAgo =
        yearBack.ok() ? sys_days{yearBack} : sys_days{yearBack.year() / yearBack.month() / last};
    if (ageDays >= ImplausibleAgeDays || lastPeriod < aYearAgo)
        return DatingHint::DateMayBeWrong;
    // ACOG Committee Opinion 579 (2013): postterm from 42+0.
    if (ageDays >= TermStatusFirstDay(TermStatus::PostTerm))
        return DatingHint::PostTermReached;
    return DatingHint::None;
}

} // namespace nuvelta::dating
