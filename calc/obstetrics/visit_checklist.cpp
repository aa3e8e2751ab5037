#include "visit_checklist.h"

#include "visits_done.h"

#include <algorithm>
#include <array>
#include <chrono>

namespace nuvelta {

namespace {

using dating::AntenatalVisit;
using dating::PregnancyRecord;
using enum ChecklistItem;

// From this day of pregnancy on, the first visit asks the fetal heart.
constexpr int FetalHeartHeardFromDay = 12 * 7;

std::vector<ChecklistItem> AskedAt(int ministryVisit, int gestationalDays,
                                   const PregnancyRecord &record)
{
    const bool bloodGroupTaken = record.bloodGroup && record.rh;
    const bool partnerRhTaken = record.partnerRh.has_value();
    switch (ministryVisit) {
    case 1: {
        std::vector<ChecklistItem> asked{Weight, Height, BloodPressure, Haemoglobin, UrineProtein};
        if (gestationalDays >= FetalHeartHeardFromDay)
            asked.push_back(FetalHeart);
        asked.insert(asked.end(), {Oedema, BloodGroup, PartnerRh, HbsAg});
        return asked;
    }
    case 2:
    case 3: {
        std::vector<ChecklistItem> asked{Weight,       BloodPressure, Haemoglobin,
                                         UrineProtein, FundalHeight,  FetalHeart};
        if (ministryVisit == 3)
            asked.push_back(FetalMovements);
        asked.push_back(Oedema);
        if (!bloodGroupTaken)
            asked.push_back(BloodGroup);
        if (!partnerRhTaken)
            asked.push_back(PartnerRh);
        return asked;
    }
    default:
        return {Weight,       BloodPressure, Haemoglobin,    UrineProtein,
                FundalHeight, FetalHeart,    FetalMovements, Oedema};
    }
}

bool Holds(ChecklistItem item, const AntenatalVisit &visit, const PregnancyRecord &record)
{
    switch (item) {
    case Weight:
        return visit.weight.has_value();
    case Height:
        return record.height.has_value();
    case BloodPressure:
        return visit.systolic && visit.diastolic;
    case Haemoglobin:
        return visit.haemoglobin.has_value();
    case UrineProtein:
        return visit.urineProtein.has_value();
    case FundalHeight:
        return visit.fundalHeight.has_value();
    case FetalHeart:
        return visit.fetalHeart.has_value();
    case FetalMovements:
        return visit.movementsFelt.has_value();
    case Oedema:
        return visit.oedema.has_value();
    case BloodGroup:
        return record.bloodGroup && record.rh;
    case PartnerRh:
        return record.partnerRh.has_value();
    case HbsAg:
        return record.hbsAg.has_value();
    }
    return false;
}

const char *ItemName(ChecklistItem item)
{
    static constexpr std::array<const char *, 12> Names{"kilo",
                                                        "boy",
                                                        "kan basıncı",
                                                        "Hb",
                                                        "idrarda protein",
                                                        "fundus yüksekliği",
                                                        "fetal kalp sesi",
                                                        "fetal hareketler",
                                                        "ödem",
                                                        "kan grubu/Rh",
                                                        "eşin Rh'ı",
                                                        "HBsAg"};
    return Names[static_cast<std::size_t>(item)];
}

// "kilo, kan basıncı ve Hb".
std::string Listed(const std::vector<ChecklistItem> &items)
{
    std::string text;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i > 0)
            text += i + 1 == items.size() ? " ve " : ", ";
        text += ItemName(items[i]);
    }
    return text;
}

} // namespace

std::vector<VisitChecklist> VisitChecklists(const PregnancyRecord &record, dating::Date dueDate,
                                            dating::Date today)
{
    std::vector<dating::Date> days;
    for (const AntenatalVisit &visit : record.antenatalVisits)
        if (visit.date)
            days.push_back(*visit.date);
    const auto made = dating::MinistryVisitDays(days, dueDate, today);
    const dating::Date lastPeriod =
        dueDate - std::chrono::days(dating::DaysFromLastPeriodToDueDate);
    std::vector<VisitChecklist> checklists;
    for (std::size_t i = 0; i < made.size(); ++i) {
        if (!made[i])
            continue;
        const auto &visits = record.antenatalVisits;
        const auto visit = std::ranges::find_if(
            visits, [day = *made[i]](const AntenatalVisit &v) { return v.date == day; });
        const int age = static_cast<int>((*made[i] - lastPeriod).count());
        VisitChecklist checklist{
            static_cast<int>(i) + 1, static_cast<int>(visit - visits.begin()), {}, {}};
        for (ChecklistItem item : AskedAt(checklist.ministryVisit, age, record))
            (Holds(item, *visit, record) ? checklist.recorded : checklist.missing).push_back(item);
        checklists.push_back(std::move(checklist));
    }
    return checklists;
}

std::string VisitChecklistText(const VisitChecklist &checklist)
{
    const std::string visit = "Rehberin " + std::to_string(checklist.ministryVisit) + ". izlemde ";
    std::string text;
    if (checklist.missing.empty())
        text = visit + "istediği ölçümlerin hepsi kaydedildi: " + Listed(checklist.recorded);
    else if (checklist.recorded.empty())
        text = visit + "istediği ölçümler kayıtta yok: " + Listed(checklist.missing);
    else
        text = visit + "istediği ölçümlerden " + Listed(checklist.recorded) + " kaydedildi; " +
               Listed(checklist.missing) + " kayıtta yok";
    return text + " (Sağlık Bakanlığı Doğum Öncesi Bakım Yönetim Rehberi, 2009 izlem listesi)";
}

} // namespace nuvelta
