#pragma once

#include "pregnancy_record.h"

#include <string>
#include <vector>

// Which of the measurements that the Ministry's guideline asks at each of its
// four antenatal visits the record holds for the visit that made it. The
// lists are those of Doğum Öncesi Bakım Yönetim Rehberi's 2009 edition (T.C.
// Sağlık Bakanlığı AÇSAP Genel Müdürlüğü, sent with Genelge 2010/13), read in
// family health centres' copies of its visit protocol that agree word for
// word where they overlap; the 2014 edition's lists for the third and fourth
// visits could not be read, and what of its first two could agrees: the
// second repeats the first's examination and urine test, with the
// haemoglobin. Only what the record can hold is listed: history, counselling,
// the other tests and the supplements stay with the visit's own notes.
//
// Each visit asks the weight, the blood pressure, the haemoglobin ("ilk
// izlemde ve sonraki tüm izlemlerde"), the urine dipstick's protein, the
// fetal heart and oedema. The first also the height, her blood group and Rh
// and her partner's Rh ("gebenin ve eşinin kan grubuna Rh uygunsuzluğu
// açısından mutlaka bakınız"), the HBsAg ("HBs Ag bakınız"), and the fetal
// heart only from the 12th week, as the hand Doppler hears it "10-12.
// haftalardan itibaren"; the second and third the blood groups again where
// the first did not take them; from the second the
// fundal height ("Uterus yüksekliğini ölçünüz ve kaydediniz"); the third and
// fourth the fetal movements ("Fetus hareketlerinin varlığını sorgulayınız").
namespace nuvelta {

enum class ChecklistItem {
    Weight,
    Height,
    BloodPressure,
    Haemoglobin,
    UrineProtein,
    FundalHeight,
    FetalHeart,
    FetalMovements,
    Oedema,
    BloodGroup,
    PartnerRh,
    HbsAg,
};

struct VisitChecklist {
    int ministryVisit; // 1 to 4
    int visit;         // the record's antenatal visit that made it
    std::vector<ChecklistItem> recorded;
    std::vector<ChecklistItem> missing; // each in the order above
};

// For each of the four visits that a visit of the record made (as the
// schedule marks it done, MinistryVisitDays), first to fourth: the earliest
// visit of the record on that day. A first visit late in pregnancy makes its
// week's visit too, and so has both lists.
std::vector<VisitChecklist> VisitChecklists(const dating::PregnancyRecord &record,
                                            dating::Date dueDate, dating::Date today);

// "Rehberin 3. izlemde istediği ölçümlerden kilo, kan basıncı ve Hb
// kaydedildi; idrarda protein, fundus yüksekliği, fetal kalp sesi, fetal
// hareketler ve ödem kayıtta yok (Sağlık Bakanlığı Doğum Öncesi Bakım Yönetim
// Rehberi, 2009 izlem listesi)".
std::string VisitChecklistText(const VisitChecklist &checklist);

} // namespace nuvelta
