#pragma once

#include "calc/time/datetimevalue.h"

#include <array>
#include <cstdint>

namespace nuvelta {

// A pregnancy is counted from the first day of the last period; the
// estimated delivery date is 40 completed weeks after it.
inline constexpr std::int64_t WeeksToDelivery = 40;
inline constexpr std::int64_t DaysToDelivery = WeeksToDelivery * DaysPerWeek;

// The completed weeks whose dates the last-period tab shows, in the order of
// its rows: the estimated delivery date, then 12, 24, 32, 37, 40 and 41 weeks.
inline constexpr std::array<std::int64_t, 7> LastPeriodMilestoneWeeks{
    WeeksToDelivery, 12, 24, 32, 37, 40, 41};

// An ultrasound age above these is warned about before the tab computes with
// it all the same: 41 weeks is past any usual dating scan, and a day count
// above 6 is a week.
inline constexpr std::int32_t MaxUltrasoundWeeksWithoutWarning = 41;
inline constexpr std::int32_t MaxUltrasoundDaysWithoutWarning = 6;

} // namespace nuvelta
