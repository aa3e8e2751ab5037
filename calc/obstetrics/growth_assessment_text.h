#pragma once

#include "growth_assessment.h"

#include <string>

// The findings of growth_assessment.h as one line each, in the terms the
// consensus uses for a fetus (SGA, FGR, LGA, sFGR) with its source. UTF-8.
namespace nuvelta {

// "EFW küçük (SGA sınırının altında): …", "AC küçük (FGR ölçütü): …",
// "EFW büyük (LGA): …"; below the 10th centile it adds what else Gordijn 2016
// asks for early (before 32+0) or late FGR.
std::string SizeText(GrowthMeasure measure, FetalSize size, int gestationalDays);

// "EFW persentili 15 günde 60 → 9,9 (−50,1)", with Gordijn 2016's late
// criterion after it when the change carries the hint.
std::string GrowthChangeText(const GrowthChange &change);

// "EFW uyumsuzluğu %24,9"; from 25 % on with Khalil 2019's word after it.
std::string TwinDiscordanceText(const TwinGrowth &growth);

// What Khalil 2019 makes of the twins' criteria: the solitary one, two or more
// contributory ones, or the one found and what else would count; empty when
// none is found.
std::string SelectiveFgrText(const TwinGrowth &growth);

} // namespace nuvelta
