#pragma once

#include "dating.h"

#include <optional>
#include <span>
#include <vector>

// Twins as their own sources treat them: how they are dated and how far apart
// they measure (ISUOG Practice Guidelines: role of ultrasound in twin
// pregnancy, Khalil et al., Ultrasound Obstet Gynecol 2016;47:247–263), the
// scans each chorionicity needs (the same guideline) and when uncomplicated
// twins of each chorionicity are delivered (ACOG Committee Opinion 831,
// Medically Indicated Late-Preterm and Early-Term Deliveries, July 2021).
namespace nuvelta::dating {

// ISUOG 2016: twins are dated by the larger crown–rump length, from 45 to
// 84 mm, and after 14 weeks by the larger head circumference; the guideline
// dates them by nothing else.
bool DatesTwins(Biometric kind);
// Throws DatingError for a measurement that does not date twins.
void CheckTwinMeasurement(Biometric kind);

// ISUOG 2016 dates twins by a larger crown–rump length of 45 mm or more.
inline constexpr double TwinCrlDatesFrom = 45.0;
// A twin scan whose larger crown–rump length is below 45 mm: it still dates,
// and the window says that the guideline dates from 45 mm.
bool TwinCrlBelowGuidelineRange(const UltrasoundExam &exam);

// ISUOG 2016: chorionicity is determined in the first trimester, before this
// age (14+0).
inline constexpr int ChorionicityDeterminedBefore = 7 * 14;

// The difference between the twins is said for the measurements that date
// them (CRL, HC) only. No threshold goes with it: none that ISUOG 2016
// states for a crown–rump length could be confirmed.
bool ShowsTwinDifference(Biometric kind);

struct AgeWindow {
    WeeksDays from;
    WeeksDays to; // included
};
// ACOG CO 831 (2021), Table 1, for uncomplicated twins: dichorionic-
// diamniotic 38+0–38+6, monochorionic-diamniotic 34+0–37+6,
// monochorionic-monoamniotic 32+0–34+0. None before the chorionicity is known.
std::optional<AgeWindow> TwinDeliveryWindow(Chorionicity chorionicity);

// The twins' own rows, after the singleton's schedule: their series of scans
// (ISUOG 2016) and their delivery window (ACOG CO 831). None before the
// chorionicity is known.
std::span<const ScheduleItem> TwinSchedule(Chorionicity chorionicity);

// The age of each scan of a series, from its first to its last.
std::vector<WeeksDays> SeriesAges(const ScheduleItem &item);

} // namespace nuvelta::dating
