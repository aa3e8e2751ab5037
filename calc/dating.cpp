#include "dating.h"

#include <array>
#include <cstdlib>

namespace nuvelta::dating {

namespace {

using std::chrono::days;

// Ovulation, and with it conception, 14 days before the next period.
constexpr int LutealPhaseDays = 14;
// From conception to the due date: 280 days less the 14 of a standard cycle.
constexpr int ConceptionToDueDate = DaysFromLastPeriodToDueDate - LutealPhaseDays;

void CheckCycleLength(int cycleLength)
{
    if (cycleLength < MinCycleLength || cycleLength > MaxCycleLength)
        throw DatingError("Adet döngüsü 20 ile 45 gün arasında olmalıdır");
}

void CheckMeasuredAge(WeeksDays measured)
{
    if (measured.weeks < 0 || measured.weeks > MaxUltrasoundWeeks)
        throw DatingError("Ultrasondaki gebelik haftası 0 ile 45 arasında olmalıdır");
    if (measured.days < 0 || measured.days > 6)
        throw DatingError("Ultrasondaki gün sayısı 0 ile 6 arasında olmalıdır");
}

constexpr WeeksDays Week(int weeks, int days)
{
    return {weeks, days};
}

} // namespace

Date DueDateFromLastPeriod(Date lastPeriod, int cycleLength)
{
    CheckCycleLength(cycleLength);
    return lastPeriod + days{DaysFromLastPeriodToDueDate + cycleLength - StandardCycleLength};
}

Date ConceptionFromLastPeriod(Date lastPeriod, int cycleLength)
{
    CheckCycleLength(cycleLength);
    return lastPeriod + days{cycleLength - LutealPhaseDays};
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

Date DueDateFromTransfer(Date transfer, EmbryoAge embryo)
{
    // The embryo was conceived its own age in days before the transfer.
    return transfer + days{ConceptionToDueDate - static_cast<int>(embryo)};
}

EmbryoAge EmbryoAgeOf(int days)
{
    if (days == 3)
        return EmbryoAge::Day3;
    if (days == 5)
        return EmbryoAge::Day5;
    throw DatingError("Embriyo yaşı 3 ya da 5 gün olmalıdır");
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

DueDateChoice ChooseDueDate(const DatingInputs &inputs)
{
    const Date byLastPeriod = DueDateFromLastPeriod(inputs.lastPeriod, inputs.cycleLength);
    DueDateChoice choice{byLastPeriod, DueDateSource::LastPeriod, std::nullopt};

    if (const auto &exam = inputs.ultrasound) {
        if (exam->date < inputs.lastPeriod)
            throw DatingError("Ultrason tarihi son adet tarihinden önce olamaz");
        const Date byUltrasound = DueDateFromUltrasound(exam->date, exam->measured);
        // The age the last-period dating gives on the examination day.
        const int lastPeriodAge = GestationalAgeDays(byLastPeriod, exam->date);
        const RedatingBand &band = RedatingBandAt(lastPeriodAge);
        const int difference = std::abs((byUltrasound - byLastPeriod).count());
        const bool redated = difference > band.thresholdDays;
        choice.comparison = UltrasoundComparison{lastPeriodAge, band, difference, redated};
        if (redated) {
            choice.dueDate = byUltrasound;
            choice.source = DueDateSource::Ultrasound;
        }
    }
    if (const auto &transfer = inputs.transfer) {
        choice.dueDate = DueDateFromTransfer(transfer->date, transfer->embryo);
        choice.source = DueDateSource::Transfer;
    }
    return choice;
}

int GestationalAgeDays(Date dueDate, Date day)
{
    return DaysFromLastPeriodToDueDate - static_cast<int>((dueDate - day).count());
}

Trimester TrimesterAt(int ageDays)
{
    // ACOG; ICD-10-CM: first trimester less than 14+0, second 14+0 to less
    // than 28+0, third from 28+0.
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

std::span<const ScheduleItem> PrenatalSchedule()
{
    static const std::array<ScheduleItem, 9> Items{{
        // T.C. Sağlık Bakanlığı, Doğum Öncesi Bakım Yönetim Rehberi (2018):
        // at least four visits, the first before 14+0.
        {"1. izlem", Week(0, 0), Week(13, 6)},
        {"2. izlem", Week(18, 0), Week(24, 6)},
        {"3. izlem", Week(28, 0), Week(32, 6)},
        {"4. izlem", Week(36, 0), Week(38, 6)},
        // ACOG Practice Bulletin 226 (2020): combined screening with nuchal
        // translucency between 11+0 and 13+6.
        {"İlk üç ay birleşik tarama (NT)", Week(11, 0), Week(13, 6)},
        // ACOG Practice Bulletin 175 (2016): the anatomy scan at 18–22 weeks.
        {"Ayrıntılı anomali ultrasonu", Week(18, 0), Week(22, 6)},
        // ACOG Practice Bulletin 190 (2018): glucose screening at 24–28 weeks.
        {"Glukoz tarama testi", Week(24, 0), Week(28, 6)},
        // ACOG Practice Bulletin 181 (2017): anti-D immune globulin at 28
        // weeks for an Rh-negative mother; the row spans that week.
        {"Anti-D (Rh negatif anne)", Week(28, 0), Week(28, 6)},
        // ACOG Committee Opinion 782 (2019): group B streptococcus culture
        // at 36+0–37+6.
        {"GBS kültürü", Week(36, 0), Week(37, 6)},
    }};
    return Items;
}

std::vector<ScheduleRow> ScheduleFor(Date dueDate, Date today)
{
    const Date datingLastPeriod = dueDate - days{DaysFromLastPeriodToDueDate};
    std::vector<ScheduleRow> rows;
    for (const ScheduleItem &item : PrenatalSchedule()) {
        const Date first = datingLastPeriod + days{InDays(item.from)};
        const Date last = datingLastPeriod + days{InDays(item.to)};
        const Timing timing = today > last    ? Timing::Past
                              : today < first ? Timing::Ahead
                                              : Timing::Now;
        rows.push_back({&item, first, last, timing});
    }
    return rows;
}

DatingHint HintFor(int ageDays, Date lastPeriod, Date today)
{
    using namespace std::chrono;
    if (lastPeriod > today)
        return DatingHint::LastPeriodInFuture;
    // Our own plausibility check, no clinical rule: no pregnancy reaches
    // 45+0, and a last period over a year back is most often a mistyped year.
    const year_month_day yearBack = year_month_day{today} - years{1};
    const Date aYearAgo =
        yearBack.ok() ? sys_days{yearBack} : sys_days{yearBack.year() / yearBack.month() / last};
    if (ageDays >= InDays(Week(45, 0)) || lastPeriod < aYearAgo)
        return DatingHint::DateMayBeWrong;
    // ACOG Committee Opinion 579 (2013): post-term from 42+0.
    if (ageDays >= TermStatusFirstDay(TermStatus::PostTerm))
        return DatingHint::PastPostTerm;
    return DatingHint::None;
}

} // namespace nuvelta::dating
