#pragma once

#include "dating.h"

#include <optional>
#include <utility>
#include <vector>

namespace nuvelta::dating {

// A scan other than the one that dates, against the due date that holds:
// the age it measured and the age the pregnancy had that day. Checks growth,
// never dates (BMUS 2009).
struct GrowthCheck {
    UltrasoundExam exam;
    int expectedDays;
    int differenceDays; // measured − expected: above 0 the fetus measures ahead
};

// Everything the dating summary says about one pregnancy on one day, apart
// from how it is written: the window shows it, and a copy or a print can be
// made from the same object.
struct DatingSummary {
    DatingInputs inputs;
    Date today;

    std::optional<Date> dueDateByLastPeriod; // none when the last period is unknown
    std::optional<Date> dueDateByUltrasound; // by the earliest scan
    std::optional<Date> dueDateByTransfer;
    std::optional<Date> dueDateByRetrieval;
    std::optional<Date> knownDueDate;
    DueDateChoice choice;

    // Ages, trimester and term by the due date that holds.
    int ageTodayDays; // negative before the dating last period
    Trimester trimester;
    std::optional<TermStatus> pregnancyTerm; // none before 37+0
    Date termBegins;                         // the day of 37+0
    DatingHint hint;
    bool suboptimallyDated;
    Date conception;
    // The day from which a birth would fall in each category, from very
    // preterm on: a classification of births, not of the pregnancy.
    std::vector<std::pair<TermStatus, Date>> termStarts;
    std::vector<ScheduleRow> schedule;
    std::vector<GrowthCheck> growthChecks; // one for each of inputs.laterScans
    // Twins of a known chorionicity: the days their delivery window spans
    // (TwinDeliveryWindow); their own rows follow the schedule's.
    std::optional<std::pair<Date, Date>> twinDelivery;
};

// Throws DatingError for inputs the rules reject.
DatingSummary Summarize(const DatingInputs &inputs, Date today);

} // namespace nuvelta::dating
