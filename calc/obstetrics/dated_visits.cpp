#include "dated_visits.h"

#include <algorithm>
#include <chrono>

namespace nuvelta {

std::vector<DatedVisit> DatedVisitsWithin(const dating::PregnancyRecord &record,
                                          dating::Date dueDate, GrowthChartDays axis)
{
    const dating::Date lastPeriod =
        dueDate - std::chrono::days(dating::DaysFromLastPeriodToDueDate);
    std::vector<DatedVisit> visits;
    for (std::size_t i = 0; i < record.antenatalVisits.size(); ++i) {
        const dating::AntenatalVisit &visit = record.antenatalVisits[i];
        if (!visit.date)
            continue;
        const int days = static_cast<int>((*visit.date - lastPeriod).count());
        if (axis.covers(days))
            visits.push_back({static_cast<int>(i), days, &visit});
    }
    std::stable_sort(visits.begin(), visits.end(), [](const DatedVisit &a, const DatedVisit &b) {
        return a.gestationalDays < b.gestationalDays;
    });
    return visits;
}

} // namespace nuvelta
