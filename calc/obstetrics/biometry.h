#pragma once

#include "dating_error.h"

#include <optional>
#include <span>
#include <string>

// The gestational age a fetal measurement gives. Every formula is used only
// within the measurements it was fitted on; a measurement outside them is
// refused with a message that names the range.
namespace nuvelta::dating {

enum class Biometric {
    CRL,  // crown–rump length
    HC,   // head circumference
    HCFL, // head circumference with femur length
    BPD,  // biparietal diameter
    AC,   // abdominal circumference
    FL,   // femur length
};

enum class BiometryFormula { RobinsonBmus, Intergrowth, Hadlock };

// The formulas that date from this measurement, the usual one first.
std::span<const BiometryFormula> FormulasFor(Biometric kind);

struct MillimetreRange {
    double first;
    double last; // both included
};
// The measurements a formula takes; for HC + FL the head circumference's.
// Throws DatingError for a formula that does not date from this measurement.
MillimetreRange ValidRange(Biometric kind, BiometryFormula formula);

// ACOG Committee Opinion 700 (2017): the crown–rump length dates up to 84 mm
// (14+0); above it the head measurements date better.
inline constexpr double CrlDatesWellUpTo = 84.0;

// INTERGROWTH-21st's head equations (HC, HC + FL; Papageorghiou et al., UOG
// 2016;48:719–726) are documented for scans 98 to 181 days after the last
// period, 14+0–25+6, by the project's own R package (gigs, rOpenSci:
// ig_fet_estimate_ga). Our range of millimetres goes further, to 42+0, the
// ages the equations were fitted on; beyond 25+6 a hint says so.
inline constexpr int IntergrowthHeadLastDay = 181;

struct FetalMeasurement {
    Biometric kind;
    BiometryFormula formula;
    double millimetres;          // the HC for HC + FL
    double femurMillimetres = 0; // only for HC + FL
};

// The age in days as the formula gives it. Throws DatingError for a
// measurement outside the formula's range.
double UnroundedAgeDays(const FetalMeasurement &measurement);
// The same, rounded to the nearest whole day.
int AgeDaysFrom(const FetalMeasurement &measurement);

// "CRL", "HC + FL".
std::string BiometricText(Biometric kind);
// "INTERGROWTH-21st", "Hadlock", "Robinson, BMUS" (it stands in brackets
// after a measurement).
std::string FormulaText(BiometryFormula formula);
// The paper a formula comes from: "Papageorghiou ve ark., UOG 2014".
std::string FormulaSourceText(Biometric kind, BiometryFormula formula);

} // namespace nuvelta::dating
