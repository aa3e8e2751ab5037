#pragma once

#include "growth.h"

#include <optional>

// The estimated fetal weight in grams from the measurements of one scan.
namespace nuvelta {

// Hadlock's 1985 formulas, named by the measurements they take.
enum class HadlockVariant { BpdHcAcFl, HcAcFl, BpdAcFl, AcFl };

struct FetalWeight {
    double grams;
    // Which of Hadlock's formulas gave it; none for INTERGROWTH-21st's.
    std::optional<HadlockVariant> hadlockVariant;
};

// Hadlock takes the formula with the most of the measurements there:
// BPD + HC + AC + FL, else HC + AC + FL, else BPD + AC + FL, else AC + FL.
// INTERGROWTH-21st takes AC and HC. Nullopt when the formula lacks a
// measurement it needs. Millimetres in, each above zero.
std::optional<FetalWeight> EstimateFetalWeight(EfwFormula formula, std::optional<double> bpdMm,
                                               std::optional<double> hcMm,
                                               std::optional<double> acMm,
                                               std::optional<double> flMm);

} // namespace nuvelta
