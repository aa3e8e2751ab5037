#pragma once

#include "dating_summary.h"

#include <string>
#include <vector>

// How the scans read in Turkish: what each measured, twins, and what later
// scans say of growth. UTF-8.
namespace nuvelta::dating {

// "ölçülen 9+0" for weeks and days typed in; "CRL 30 mm (INTERGROWTH-21st):
// 9+6" for a measurement; with twins "ikiz, CRL 45 ve 34 mm
// (INTERGROWTH-21st): büyük olana göre 11+1".
std::string ScanText(const UltrasoundExam &exam);
// "CRL 45 ve 34 mm: ikizler arası CRL uyumsuzluğu %24,4 (farkın büyük ölçüme
// oranı)": the difference as a share of the larger, for the measurements that
// date twins (CRL, HC); when this scan's due date holds, "; büyük fetüse göre
// tarihlendi (ISUOG 2016)" follows. Empty for a scan of one fetus.
std::string TwinText(const UltrasoundExam &exam, bool datesThePregnancy);
// "HC 175 mm (Hadlock): 20+0; esas alınan doğum tarihine göre 19+0: ölçüm 7
// gün büyük (büyüme değerlendirmesi; doğum tarihi değiştirilmez)".
std::string GrowthCheckText(const GrowthCheck &check);
// For a crown–rump length above 84 mm, the advice to date by the second
// trimester's measurements instead (ACOG CO 700); empty otherwise.
std::string CrlAdviceText(const UltrasoundExam &exam);
// For a measurement that does not date alone (BPD, AC, FL), why it only
// checks growth, with its sources; empty otherwise.
std::string GrowthOnlyText(const UltrasoundExam &exam);
// The same said once for the measurements of one visit that do not date
// alone: "BPD, AC ve FL tek başına tarihlemez; …"; empty for none.
std::string GrowthOnlyText(const std::vector<Biometric> &kinds);
// For an INTERGROWTH-21st head equation giving an age past 25+6, that its use
// is documented up to there; empty otherwise.
std::string IntergrowthHeadAdviceText(const UltrasoundExam &exam);
// The papers behind the scans' formulas and the twin and growth rules, for
// the sources line; empty when no scan was measured.
std::string ScanSourcesText(const DatingInputs &inputs);

} // namespace nuvelta::dating
