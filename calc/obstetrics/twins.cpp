#include "twins.h"

#include <algorithm>
#include <array>

namespace nuvelta::dating {

namespace {

constexpr WeeksDays Week(int weeks, int days = 0)
{
    return {weeks, days};
}

// ACOG CO 831 (2021), Table 1, uncomplicated twins.
constexpr AgeWindow DichorionicWindow{Week(38, 0), Week(38, 6)};
constexpr AgeWindow MonochorionicDiamnioticWindow{Week(34, 0), Week(37, 6)};
constexpr AgeWindow MonoamnioticWindow{Week(32, 0), Week(34, 0)};

constexpr const char *MonochorionicScans = "İkiz ultrason izlemi (monokoryonik: 2 haftada bir)";

// The guideline gives the interval and no last scan; a series stops here at
// the last scan before the delivery window's last day, when the pregnancy
// ends at the latest.
constexpr WeeksDays LastScan(WeeksDays first, int everyWeeks, AgeWindow delivery)
{
    const int steps = (InDays(delivery.to) - InDays(first)) / (7 * everyWeeks);
    return AsWeeksDays(InDays(first) + steps * 7 * everyWeeks);
}

} // namespace

bool DatesTwins(Biometric kind)
{
    return kind == Biometric::CRL || kind == Biometric::HC;
}

void CheckTwinMeasurement(Biometric kind)
{
    if (!DatesTwins(kind))
        throw DatingError("İkizlerde tarihleme yalnızca CRL ya da HC ile yapılır (ISUOG 2016); "
                          "BPD, AC, FL ya da HC + FL ile ikiz gebelik tarihlenmez");
}

bool TwinCrlBelowGuidelineRange(const UltrasoundExam &exam)
{
    if (!exam.measurement || !exam.secondFetusMillimetres ||
        exam.measurement->kind != Biometric::CRL)
        return false;
    return std::max(exam.measurement->millimetres, *exam.secondFetusMillimetres) < TwinCrlDatesFrom;
}

bool ShowsTwinDifference(Biometric kind)
{
    return DatesTwins(kind);
}

namespace {

// What each chorionicity brings: its delivery window and its own rows, a
// series of scans and the window.
struct TwinPlan {
    AgeWindow delivery;
    std::array<ScheduleItem, 2> rows;
};

TwinPlan Plan(const char *scans, WeeksDays firstScan, int everyWeeks, const char *birth,
              AgeWindow delivery)
{
    return {delivery,
            {{{.name = scans,
               .kind = ScheduleKind::Series,
               .from = firstScan,
               .to = LastScan(firstScan, everyWeeks, delivery),
               .everyWeeks = everyWeeks},
              {.name = birth,
               .kind = ScheduleKind::Window,
               .from = delivery.from,
               .to = delivery.to}}}};
}

const TwinPlan *PlanFor(Chorionicity chorionicity)
{
    // ISUOG 2016: uncomplicated dichorionic twins have a first-trimester scan,
    // a detailed second-trimester scan (both in the schedule already) and a
    // scan every 4 weeks after it, counted here from 20+0; monochorionic twins
    // a scan every 2 weeks from 16 weeks. The delivery windows: ACOG CO 831.
    static const TwinPlan Dichorionic = Plan(
        "İkiz ultrason izlemi (dikoryonik: 4 haftada bir)", Week(24), 4,
        "Önerilen doğum zamanı (komplikasyonsuz dikoryonik-diamniyotik ikiz)", DichorionicWindow);
    static const TwinPlan MonochorionicDiamniotic =
        Plan(MonochorionicScans, Week(16), 2,
             "Önerilen doğum zamanı (komplikasyonsuz monokoryonik-diamniyotik ikiz)",
             MonochorionicDiamnioticWindow);
    static const TwinPlan Monoamniotic =
        Plan(MonochorionicScans, Week(16), 2,
             "Önerilen doğum zamanı (komplikasyonsuz monokoryonik-monoamniyotik ikiz)",
             MonoamnioticWindow);
    switch (chorionicity) {
    case Chorionicity::DichorionicDiamniotic:
        return &Dichorionic;
    case Chorionicity::MonochorionicDiamniotic:
        return &MonochorionicDiamniotic;
    case Chorionicity::MonochorionicMonoamniotic:
        return &Monoamniotic;
    case Chorionicity::NotYetKnown:
        break;
    }
    return nullptr;
}

} // namespace

std::optional<AgeWindow> TwinDeliveryWindow(Chorionicity chorionicity)
{
    if (const TwinPlan *plan = PlanFor(chorionicity))
        return plan->delivery;
    return std::nullopt;
}

std::span<const ScheduleItem> TwinSchedule(Chorionicity chorionicity)
{
    if (const TwinPlan *plan = PlanFor(chorionicity))
        return plan->rows;
    return {};
}

std::vector<WeeksDays> SeriesAges(const ScheduleItem &item)
{
    std::vector<WeeksDays> ages;
    if (item.kind != ScheduleKind::Series)
        return ages;
    for (int day = InDays(item.from); day <= InDays(item.to); day += 7 * item.everyWeeks)
        ages.push_back(AsWeeksDays(day));
    return ages;
}

} // namespace nuvelta::dating
