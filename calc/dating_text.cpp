#include "dating_text.h"

#include <algorithm>

namespace nuvelta::dating {

namespace {

std::string DaysText(int days)
{
    return std::to_string(days) + " gün";
}

} // namespace

std::string AgeText(WeeksDays age)
{
    return std::to_string(age.weeks) + "+" + std::to_string(age.days);
}

std::string BandText(const RedatingBand &band)
{
    if (band.firstDay == 0)
        return AgeText(AsWeeksDays(*band.lastDay)) + "'ya kadar";
    if (!band.lastDay)
        return AgeText(AsWeeksDays(band.firstDay)) + " ve sonrası";
    return AgeText(AsWeeksDays(band.firstDay)) + "–" + AgeText(AsWeeksDays(*band.lastDay));
}

std::string WindowText(const ScheduleItem &item)
{
    if (InDays(item.from) == 0)
        return AgeText(AsWeeksDays(InDays(item.to) + 1)) + "'dan önce";
    return AgeText(item.from) + "–" + AgeText(item.to);
}

std::string TimingText(Timing timing)
{
    switch (timing) {
    case Timing::Past:
        return "geçti";
    case Timing::Now:
        return "şimdi";
    case Timing::Ahead:
        return "ileride";
    }
    return {};
}

std::string TrimesterText(Trimester trimester)
{
    return std::to_string(static_cast<int>(trimester)) + ". trimester";
}

std::string TermStatusText(TermStatus status)
{
    switch (status) {
    case TermStatus::ExtremelyPreterm:
        return "aşırı preterm";
    case TermStatus::VeryPreterm:
        return "çok preterm";
    case TermStatus::ModerateToLatePreterm:
        return "orta-geç preterm";
    case TermStatus::EarlyTerm:
        return "erken term";
    case TermStatus::FullTerm:
        return "tam term";
    case TermStatus::LateTerm:
        return "geç term";
    case TermStatus::PostTerm:
        return "postterm";
    }
    return {};
}

std::string HintText(DatingHint hint)
{
    switch (hint) {
    case DatingHint::None:
        return {};
    case DatingHint::LastPeriodInFuture:
        return "son adet tarihi bugünden sonra";
    case DatingHint::PastPostTerm:
        return "42+0 geçildi";
    case DatingHint::DateMayBeWrong:
        return "tarih hatalı olabilir";
    }
    return {};
}

std::string ReasonText(const DueDateChoice &choice)
{
    if (choice.source == DueDateSource::Transfer)
        return "Embriyo transferine göre doğum tarihi, son adet tarihi ve ultrasondan önce "
               "gelir (ACOG CO 700).";
    if (!choice.comparison)
        return "Yalnızca son adet tarihi verildi; doğum tarihi ona göre hesaplandı.";
    const UltrasoundComparison &c = *choice.comparison;
    const std::string facts = "Ultrason günü son adet tarihine göre gebelik yaşı " +
                              AgeText(AsWeeksDays(std::max(c.lastPeriodAgeDays, 0))) + " (" +
                              BandText(c.band) + " aralığı, eşik " +
                              DaysText(c.band.thresholdDays) + "); iki tarih arasında " +
                              DaysText(c.differenceDays) + " fark var, ";
    if (c.redated)
        return facts + "eşikten fazla: doğum tarihi ultrasona göre düzeltildi (ACOG CO 700).";
    return facts + "eşikten fazla değil: son adet tarihine göre doğum tarihi geçerli "
                   "(ACOG CO 700).";
}

std::string StatusText(int ageDays, DatingHint hint)
{
    if (ageDays < 0 || hint == DatingHint::LastPeriodInFuture)
        return {};
    const std::string age = AgeText(AsWeeksDays(ageDays));
    if (hint == DatingHint::DateMayBeWrong)
        return age;
    std::string text = age + " · " + TrimesterText(TrimesterAt(ageDays));
    if (ageDays >= TermStatusFirstDay(TermStatus::EarlyTerm))
        text += " · " + TermStatusText(TermStatusAt(ageDays));
    return text;
}

} // namespace nuvelta::dating
