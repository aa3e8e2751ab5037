#pragma once

#include "calc/time/typed_decimal.h"
#include "dating.h"

#include <optional>
#include <string>

// What a midwife or family physician notes at an antenatal visit, most of
// which has no ultrasound, and what is noted once for the pregnancy. Every
// value is blank until typed: a blank blood pressure is not a normal one.
namespace nuvelta::dating {

// The urine dipstick's protein, as the strip's colour scale reads it.
enum class UrineProtein { Negative, Trace, OnePlus, TwoPlus, ThreePlus };

struct AntenatalVisit {
    std::optional<Date> date = std::nullopt;
    std::optional<double> weight = std::nullopt;      // kg, to a tenth
    std::optional<int> systolic = std::nullopt;       // mmHg
    std::optional<int> diastolic = std::nullopt;      // mmHg
    std::optional<double> haemoglobin = std::nullopt; // g/dL, to a tenth
    std::optional<UrineProtein> urineProtein = std::nullopt;
    std::optional<double> fundalHeight = std::nullopt; // cm, to a tenth
    std::optional<int> fetalHeart = std::nullopt;      // beats a minute
    // Asked and answered yes or no; blank when not asked.
    std::optional<bool> movementsFelt = std::nullopt;
    std::optional<bool> oedema = std::nullopt;
    std::string note = {};
    friend bool operator==(const AntenatalVisit &, const AntenatalVisit &) = default;
};

// The ABO group and the Rh(D) type, each as the laboratory reports it.
enum class BloodGroup { O, A, B, AB };
enum class RhFactor { Positive, Negative };
// A screening test's result as the laboratory reports it (HBsAg).
enum class TestResult { Negative, Positive };

// What a visit's fields take: our own limits, no clinical rule, each well
// beyond what is measured (a height of some 2 m, a weight of a few hundred
// kg, a blood pressure of some 300 mmHg, a haemoglobin of some 20 g/dL, a
// fundal height of some 50 cm, a fetal heart of some 250 a minute), so that a
// slip of the finger ("1625" for "162,5") is refused under its field rather
// than read, while the file holds every value the field takes.
inline constexpr TypedNumberKind TypedHeightCm{1, 299.9};
inline constexpr TypedNumberKind TypedWeightKg{1, 499.9};
inline constexpr TypedNumberKind TypedPressureMmHg{0, 399};
inline constexpr TypedNumberKind TypedHaemoglobin{1, 29.9}; // g/dL
inline constexpr TypedNumberKind TypedFundalHeightCm{1, 99.9};
inline constexpr TypedNumberKind TypedHeartRate{0, 399}; // a minute
// The longest note a visit keeps, in characters (Unicode code points): a
// few lines of a midwife's hand, while a damaged file cannot make the window
// hold megabytes.
inline constexpr int MaxVisitNoteCharacters = 2000;
// Our own limit, as MaxScanVisits: weekly visits from the first to term,
// and more, while a damaged file cannot make the window build thousands of
// rows.
inline constexpr int MaxAntenatalVisits = 60;

} // namespace nuvelta::dating
