#include "ui/summary/antenatalreport.h"

#include "calc/obstetrics/antenatal_findings.h"
#include "calc/obstetrics/rh_incompatibility.h"
#include "calc/obstetrics/visit_checklist.h"
#include "ui/platform/calctext.h"
#include "ui/platform/qtdates.h"

ReportSection AntenatalLines(const nuvelta::dating::PregnancyRecord &record,
                             nuvelta::dating::Date dueDate, nuvelta::dating::Date today,
                             const nuvelta::RegionalSettings &settings)
{
    const auto nameOf = [&record, &settings](int index) {
        const auto &visit = record.antenatalVisits[static_cast<std::size_t>(index)];
        const QString name =
            index == 0 ? QStringLiteral("İzlem") : QStringLiteral("İzlem %1").arg(index + 1);
        return name + QStringLiteral(", ") + ShortDateOf(QDateOf(*visit.date), settings);
    };
    const auto findings = nuvelta::AntenatalFindings(record, dueDate);
    const auto checklists = nuvelta::VisitChecklists(record, dueDate, today);
    ReportSection section{QStringLiteral("Gebe izlemi"), {}};
    if (const auto rh = nuvelta::RhIncompatibilityText(record))
        section.lines.append({QStringLiteral("Kan grubu"), Text(*rh), "", true});
    // Each visit's readings, then what the guideline's visit it made asks.
    for (int visit = 0; visit < static_cast<int>(record.antenatalVisits.size()); ++visit) {
        for (const nuvelta::VisitFinding &finding : findings)
            if (finding.visit == visit)
                section.lines.append({nameOf(visit), Text(finding.text), "", finding.outside});
        for (const nuvelta::VisitChecklist &checklist : checklists)
            if (checklist.visit == visit)
                section.lines.append(
                    {nameOf(visit), Text(nuvelta::VisitChecklistText(checklist)), "", false});
    }
    return section;
}
