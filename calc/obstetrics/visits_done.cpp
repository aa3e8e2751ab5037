#include "visits_done.h"

#include <algorithm>

namespace nuvelta::dating {

bool IsMinistryVisit(const ScheduleItem &item)
{
    const auto visits = PrenatalSchedule().first(MinistryVisitCount);
    return std::ranges::any_of(visits,
                               [&item](const ScheduleItem &visit) { return &visit == &item; });
}

void MarkVisitsDone(std::vector<ScheduleRow> &rows, std::span<const Date> visitDates, Date dueDate,
                    Date today)
{
    const Date firstDay = dueDate - std::chrono::days{DaysFromLastPeriodToDueDate};
    std::vector<Date> made;
    for (Date visit : visitDates)
        if (visit >= firstDay && visit <= today)
            made.push_back(visit);
    std::ranges::sort(made);
    for (ScheduleRow &row : rows) {
        if (!IsMinistryVisit(*row.item))
            continue;
        const bool anyWeek = row.item->kind == ScheduleKind::StaysDue;
        const auto counted = std::ranges::find_if(made, [&row, anyWeek](Date visit) {
            return visit >= row.firstDate && (anyWeek || visit <= row.lastDate);
        });
        if (counted == made.end())
            continue;
        row.timing = Timing::Done;
        row.doneOn = *counted;
    }
}

std::array<std::optional<Date>, MinistryVisitCount>
MinistryVisitDays(std::span<const Date> visitDates, Date dueDate, Date today)
{
    std::vector<ScheduleRow> rows =
        ScheduleFor(PrenatalSchedule().first(MinistryVisitCount), dueDate, today);
    MarkVisitsDone(rows, visitDates, dueDate, today);
    std::array<std::optional<Date>, MinistryVisitCount> days;
    for (std::size_t i = 0; i < MinistryVisitCount; ++i)
        days[i] = rows[i].doneOn;
    return days;
}

} // namespace nuvelta::dating
