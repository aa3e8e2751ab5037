#pragma once

#include "dating.h"

#include <string>

// How the dating rules read in Turkish, the same in the window and in
// anything copied or printed from it. UTF-8.
namespace nuvelta::dating {

// "21+4".
std::string AgeText(WeeksDays age);
// "9+0–13+6", "8+6'ya kadar", "28+0 ve sonrası".
std::string BandText(const RedatingBand &band);
// "18+0–24+6", "14+0'dan önce" for a window from the start.
std::string WindowText(const ScheduleItem &item);
// "geçti", "şimdi", "ileride".
std::string TimingText(Timing timing);
// "2. trimester".
std::string TrimesterText(Trimester trimester);
// "erken term".
std::string TermStatusText(TermStatus status);
// Empty for DatingHint::None.
std::string HintText(DatingHint hint);
// One sentence saying why this due date holds: the band, the difference and
// the threshold when an ultrasound was compared.
std::string ReasonText(const DueDateChoice &choice);

// The age today with trimester, and the term status once the pregnancy is
// term: "21+4 · 2. trimester", "38+2 · 3. trimester · erken term". Empty
// before the last period; only the age when the dates look wrong.
std::string StatusText(int ageDays, DatingHint hint);

inline constexpr const char *SourcesText =
    "Kaynaklar: ACOG Committee Opinion 700 (2017, doğum tarihinin belirlenmesi), "
    "ACOG Committee Opinion 579 (2013, term tanımları), WHO (preterm alt grupları), "
    "T.C. Sağlık Bakanlığı Doğum Öncesi Bakım Yönetim Rehberi (2018); taramalar: ACOG "
    "Practice Bulletin 226, 175, 190 ve 181, GBS için ACOG Committee Opinion 782 (2019).";
inline constexpr const char *DisclaimerText = "Bu uygulama tıbbi tedavi amaçlı değildir.";

} // namespace nuvelta::dating
