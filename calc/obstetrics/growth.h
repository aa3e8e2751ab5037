#pragma once

#include <optional>

namespace nuvelta {

// What a fetal growth standard reads: four measurements in millimetres and the
// estimated fetal weight in grams.
enum class GrowthMeasure { BPD, HC, AC, FL, EFW };

// The population a measurement is read against, chosen in the summary.
enum class GrowthStandard { Intergrowth21st, Who };

// How the weight was estimated from the measurements; a weight is read against
// the chart made for its own formula.
enum class EfwFormula { Hadlock, Intergrowth21st };

// Where a measurement lies among fetuses of the same exact age.
struct GrowthCentile {
    double centile; // in (0, 100)
    double z;
    // WHO publishes quantiles, not a mean and a spread: its z is read
    // between the published quantiles, not computed.
    bool zBetweenQuantiles = false;
    // Beyond the outermost quantile a chart publishes only the side is known:
    // centile and z then hold that quantile's.
    enum class Beyond { No, Below, Above } beyond = Beyond::No;
    friend bool operator==(const GrowthCentile &, const GrowthCentile &) = default;
};

// The first and last day of pregnancy (days since the last period) a chart
// covers; outside them it is not read, never extrapolated.
struct GrowthChartDays {
    int first;
    int last;

    bool covers(int gestationalDays) const
    {
        return gestationalDays >= first && gestationalDays <= last;
    }
    friend bool operator==(const GrowthChartDays &, const GrowthChartDays &) = default;
};

} // namespace nuvelta
