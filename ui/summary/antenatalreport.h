#pragma once

#include "calc/obstetrics/pregnancy_record.h"
#include "calc/time/regional_settings.h"
#include "ui/summary/summaryreport.h"

// What the antenatal visits say (AntenatalFindings), a line for each
// reading under its visit's name and day: "İzlem 2, 28.12.2026" · "30+0'da
// kan basıncı 150/95 mmHg: …"; a reading beyond its rule's normal range on
// amber; first, on amber, an Rh incompatibility the blood groups show
// (RhIncompatibilityText). After a visit's readings, for each of the Ministry's visits it made
// by `today`, which of the measurements that visit asks it recorded
// (VisitChecklists). Empty without a dated visit that typed something read
// or made a visit.
ReportSection AntenatalLines(const nuvelta::dating::PregnancyRecord &record,
                             nuvelta::dating::Date dueDate, nuvelta::dating::Date today,
                             const nuvelta::RegionalSettings &settings);
