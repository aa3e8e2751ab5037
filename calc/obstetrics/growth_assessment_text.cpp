#include "growth_assessment_text.h"

#include <cmath>
#include <cstdint>

namespace nuvelta {

namespace {

std::string MeasureText(GrowthMeasure measure)
{
    return measure == GrowthMeasure::AC ? "AC" : "EFW";
}

// To a tenth with the Turkish decimal comma: "9,9", "60".
std::string TenthsText(double value)
{
    const auto tenths = static_cast<std::int64_t>(std::llround(std::abs(value) * 10.0));
    std::string text = std::to_string(tenths / 10);
    if (tenths % 10 != 0)
        text += "," + std::to_string(tenths % 10);
    return text;
}

std::string SignedTenthsText(double value)
{
    if (std::llround(value * 10.0) == 0)
        return "0";
    return (value < 0 ? "−" : "+") + TenthsText(value);
}

constexpr const char *Gordijn = "Gordijn ve ark., UOG 2016; ISUOG 2020";
constexpr const char *Khalil = "Khalil ve ark., UOG 2019";

} // namespace

std::string SizeText(GrowthMeasure measure, FetalSize size, int gestationalDays)
{
    const std::string name = MeasureText(measure);
    switch (size) {
    case FetalSize::FgrCriterion:
        return name + " küçük (FGR ölçütü): 3. persentilin altı tek başına FGR ölçütüdür (" +
               Gordijn + ")";
    case FetalSize::Small:
        if (gestationalDays < LateFgrFromDay)
            return name +
                   " küçük (SGA sınırının altında): 3. ile 10. persentil arası tek başına FGR "
                   "değildir; 32+0'dan önce uterin arter PI ya da umbilikal arter PI "
                   "95. persentilin üstündeyse erken FGR ölçütü karşılanır (" +
                   std::string(Gordijn) + ")";
        return name +
               " küçük (SGA sınırının altında): 3. ile 10. persentil arası tek başına FGR "
               "değildir; 32+0'dan sonra persentillerde iki çeyrekten fazla düşüş ya da "
               "CPR 5. persentilin altında veya umbilikal arter PI 95. persentilin "
               "üstündeyse geç FGR ölçütü karşılanır (" +
               std::string(Gordijn) + ")";
    case FetalSize::Large:
        return name + " büyük (LGA): 90. persentilin üstünde (ISUOG 2019)";
    }
    return {};
}

std::string GrowthChangeText(const GrowthChange &change)
{
    const int days = change.later.gestationalDays - change.earlier.gestationalDays;
    std::string text = MeasureText(change.measure) + " persentili " + std::to_string(days) +
                       " günde " + TenthsText(change.earlier.centile) + " → " +
                       TenthsText(change.later.centile) + " (" +
                       SignedTenthsText(change.later.centile - change.earlier.centile) + ")";
    if (change.hint)
        text += ": iki çeyrekten fazla düşüş, 32+0'dan sonra geç FGR'nin destekleyici "
                "ölçütlerinden biri (" +
                std::string(Gordijn) + ")";
    return text;
}

std::string TwinDiscordanceText(const TwinGrowth &growth)
{
    std::string text = "EFW uyumsuzluğu %" + TenthsText(growth.discordancePercent);
    if (growth.discordant)
        text +=
            ": %25 ve üstü sFGR'nin destekleyici ölçütlerinden biri (" + std::string(Khalil) + ")";
    return text;
}

std::string SelectiveFgrText(const TwinGrowth &growth)
{
    const std::string listed = std::to_string(growth.contributoryListed);
    if (growth.oneBelowThird)
        return "Bir ikizin EFW'si 3. persentilin altında: tek başına sFGR ölçütü (" +
               std::string(Khalil) + ")";
    if (growth.selectiveFgr)
        return "sFGR ölçütü karşılanıyor: " + listed + " destekleyici ölçütten " +
               std::to_string(growth.contributoryFound) +
               " tanesi mevcut, en az 2 tanesi gerekir (" + Khalil + ")";
    if (growth.contributoryFound == 1)
        return "sFGR için " + listed +
               " destekleyici ölçütten 1 tanesi mevcut; küçük ikizde umbilikal arter PI 95. "
               "persentilin üstündeyse sFGR ölçütü karşılanır (" +
               Khalil + ")";
    return {};
}

} // namespace nuvelta
