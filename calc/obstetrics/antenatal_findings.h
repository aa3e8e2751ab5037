#pragma once

#include "pregnancy_record.h"

#include <string>
#include <vector>

// What each antenatal visit's values say, by the rules beside each (blood
// pressure, haemoglobin, fundal height, fetal heart, weight gain), at the
// visit's age by the due date that holds. A visit without a date, or dated
// outside the pregnancy (before its first day or past MaxVisitAfterLastPeriodDays),
// gives no reading: its age is not known.
namespace nuvelta {

// Our own plausibility limit, as the scans': two weeks past postterm.
inline constexpr int MaxVisitAfterLastPeriodDays = 7 * 44;

struct VisitFinding {
    int visit; // index into the record's antenatal visits
    int gestationalDays;
    std::string text;
    // Beyond its rule's normal range: the window shows it on amber.
    bool outside;
};

// In the visits' order, and within a visit blood pressure, haemoglobin,
// fundal height, fetal heart, weight gain; only what was typed. A blood
// pressure needs both numbers; the weight gain the height and the weight
// before pregnancy, both above zero.
std::vector<VisitFinding> AntenatalFindings(const dating::PregnancyRecord &record,
                                            dating::Date dueDate);

// The sources of what the antenatal visits' lines say, for the summary's
// sources while it has such lines.
inline constexpr const char *AntenatalSourcesText =
    "Gebe izlemi: kan basıncı ACOG Practice Bulletin 222 (2020) ve 203 (2019); hemoglobin DSÖ "
    "(WHO) 2011 ve CDC 1998; fundus yüksekliği INTERGROWTH-21st (Papageorghiou ve ark., BMJ "
    "2016) ve RCOG Green-top Guideline 31 (2013/2014); fetal kalp hızı FIGO 2015; kilo artışı IOM "
    "2009; izlemlerin ölçüm listeleri ve indirekt Coombs testi: Doğum Öncesi Bakım Yönetim "
    "Rehberi, T.C. Sağlık Bakanlığı, 2009 baskısı.";

} // namespace nuvelta
