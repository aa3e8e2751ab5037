#pragma once

#include "growth.h"
#include "pregnancy_record.h"

#include <vector>

// The antenatal visits a chart places: each dated one whose age by the due
// date that holds falls within the chart's weeks, by age (visits of one day
// in the order they were added).
namespace nuvelta {

struct DatedVisit {
    int index; // in the record
    int gestationalDays;
    const dating::AntenatalVisit *visit;
};

std::vector<DatedVisit> DatedVisitsWithin(const dating::PregnancyRecord &record,
                                          dating::Date dueDate, GrowthChartDays axis);

} // namespace nuvelta
