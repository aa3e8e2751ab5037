#include "growth_assessment.h"

#include <algorithm>
#include <cmath>

namespace nuvelta {

namespace {

bool TellsSize(GrowthMeasure measure)
{
    return measure == GrowthMeasure::EFW || measure == GrowthMeasure::AC;
}

bool Monochorionic(dating::Chorionicity chorionicity)
{
    return chorionicity == dating::Chorionicity::MonochorionicDiamniotic ||
           chorionicity == dating::Chorionicity::MonochorionicMonoamniotic;
}

bool BelowTenth(const std::optional<double> &centile)
{
    return centile && *centile < SmallBelowCentile;
}

} // namespace

std::optional<FetalSize> SizeFor(GrowthMeasure measure, double centile)
{
    if (!TellsSize(measure))
        return std::nullopt;
    if (centile < FgrBelowCentile)
        return FetalSize::FgrCriterion;
    if (centile < SmallBelowCentile)
        return FetalSize::Small;
    if (centile > LargeAboveCentile)
        return FetalSize::Large;
    return std::nullopt;
}

std::optional<GrowthChange> GrowthChangeBetween(GrowthMeasure measure, CentileAt first,
                                                CentileAt second)
{
    if (second.gestationalDays < first.gestationalDays)
        std::swap(first, second);
    if (!TellsSize(measure) ||
        second.gestationalDays - first.gestationalDays < GrowthScansApartAtLeastDays)
        return std::nullopt;
    const double fall = first.centile - second.centile;
    const bool hint =
        second.gestationalDays >= LateFgrFromDay && fall > MoreThanTwoQuartilesCentiles;
    return GrowthChange{measure, first, second, hint};
}

double EfwDiscordancePercent(double firstGrams, double secondGrams)
{
    const double larger = std::max(firstGrams, secondGrams);
    const double smaller = std::min(firstGrams, secondGrams);
    return std::round((larger - smaller) / larger * 1000.0) / 10.0;
}

TwinGrowth AssessTwinGrowth(dating::Chorionicity chorionicity, const TwinFetus &first,
                            const TwinFetus &second)
{
    const bool monochorionic = Monochorionic(chorionicity);
    TwinGrowth growth{};
    growth.discordancePercent = EfwDiscordancePercent(first.efwGrams, second.efwGrams);
    growth.discordant = growth.discordancePercent >= TwinDiscordantFromPercent;
    growth.oneBelowThird =
        first.efwCentile < FgrBelowCentile || second.efwCentile < FgrBelowCentile;
    growth.contributoryListed = monochorionic ? 4 : 3;
    growth.contributoryFound =
        static_cast<int>(BelowTenth(first.efwCentile) || BelowTenth(second.efwCentile)) +
        static_cast<int>(growth.discordant) +
        static_cast<int>(monochorionic &&
                         (BelowTenth(first.acCentile) || BelowTenth(second.acCentile)));
    growth.selectiveFgr = growth.oneBelowThird || growth.contributoryFound >= 2;
    return growth;
}

} // namespace nuvelta
