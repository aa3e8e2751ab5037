#include "dating_summary.h"

#include "twins.h"
#include "visits_done.h"

#include <span>

namespace nuvelta::dating {

DatingSummary Summarize(const DatingInputs &inputs, Date today)
{
    const DueDateChoice choice = ChooseDueDate(inputs);
    const int age = GestationalAgeDays(choice.dueDate, today);
    const Date datingLastPeriod = choice.dueDate - std::chrono::days{DaysFromLastPeriodToDueDate};

    DatingSummary summary{
        .inputs = inputs,
        .today = today,
        .dueDateByLastPeriod = std::nullopt,
        .dueDateByUltrasound = std::nullopt,
        .dueDateByTransfer = std::nullopt,
        .dueDateByRetrieval = std::nullopt,
        .knownDueDate = inputs.knownDueDate,
        .choice = choice,
        .ageTodayDays = age,
        .trimester = TrimesterAt(age),
        .pregnancyTerm = PregnancyTermCategory(age),
        .termBegins =
            datingLastPeriod + std::chrono::days{TermStatusFirstDay(TermStatus::EarlyTerm)},
        // The typed last period is checked even when an ultrasound or a
        // transfer dates the pregnancy: a mistyped year shows there.
        .hint =
            HintFor(age, inputs.lastPeriodUnknown ? datingLastPeriod : inputs.lastPeriod, today),
        .suboptimallyDated = SuboptimallyDated(inputs, choice.dueDate, age),
        .conception = ConceptionFromDueDate(choice.dueDate),
        .termStarts = {},
        .schedule = ScheduleFor(choice.dueDate, today),
        .growthChecks = {},
        .twinDelivery = std::nullopt,
    };
    MarkVisitsDone(summary.schedule, inputs.antenatalVisitDates, choice.dueDate, today);
    if (inputs.rhPositive)
        std::erase_if(summary.schedule,
                      [](const ScheduleRow &row) { return row.item == &AntiDImmuneGlobulin(); });
    if (inputs.chorionicity) {
        const auto twinRows = ScheduleFor(
            TwinSchedule(*inputs.chorionicity, inputs.twinSelectiveFgr), choice.dueDate, today);
        summary.schedule.insert(summary.schedule.end(), twinRows.begin(), twinRows.end());
        if (const auto window = TwinDeliveryWindow(*inputs.chorionicity, inputs.twinSelectiveFgr))
            summary.twinDelivery =
                std::pair{datingLastPeriod + std::chrono::days{InDays(window->from)},
                          datingLastPeriod + std::chrono::days{InDays(window->to)}};
    }
    if (!inputs.lastPeriodUnknown)
        summary.dueDateByLastPeriod = DueDateFromLastPeriod(inputs.lastPeriod, inputs.cycleLength);
    if (inputs.ultrasound)
        summary.dueDateByUltrasound =
            DueDateFromUltrasound(inputs.ultrasound->date, inputs.ultrasound->measured);
    if (inputs.transfer)
        summary.dueDateByTransfer =
            DueDateFromTransfer(inputs.transfer->date, inputs.transfer->embryo);
    if (inputs.retrieval)
        summary.dueDateByRetrieval = DueDateFromRetrieval(*inputs.retrieval);
    for (const UltrasoundExam &later : inputs.laterScans) {
        const int expected = GestationalAgeDays(choice.dueDate, later.date);
        summary.growthChecks.push_back({later, expected, InDays(later.measured) - expected});
    }
    for (TermStatus status : std::span(TermStatusesInOrder).subspan(1))
        summary.termStarts.emplace_back(status, datingLastPeriod +
                                                    std::chrono::days{TermStatusFirstDay(status)});
    return summary;
}

} // namespace nuvelta::dating
