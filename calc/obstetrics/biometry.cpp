#include "biometry.h"

#include <array>
#include <cmath>

namespace nuvelta::dating {

namespace {

// Hadlock et al., Radiology 1984 (152:497–501) fitted fetuses of 14 to 42
// menstrual weeks, and the INTERGROWTH-21st Fetal Growth Longitudinal Study
// scanned from 14 to 42 weeks: their head and body formulas take the
// measurements that give 14+0 to 42+0, rounded inwards to whole millimetres.
constexpr int FirstFittedDay = 7 * 14;
constexpr int LastFittedDay = 7 * 42;

double Weeks(double weeks)
{
    return 7 * weeks;
}

// The formulas in days; millimetres in, the papers' centimetres where they
// use them.
double AgeDays(Biometric kind, BiometryFormula formula, double mm, double femurMm)
{
    const double cm = mm / 10;
    switch (kind) {
    case Biometric::CRL:
        switch (formula) {
        case BiometryFormula::RobinsonBmus: // Robinson & Fleming 1975, as BMUS 2009 gives it
            return 8.052 * std::sqrt(1.037 * mm) + 23.73;
        case BiometryFormula::Intergrowth: // Papageorghiou et al., UOG 2014;44:641–648
            return 40.9041 + 3.21585 * std::sqrt(mm) + 0.348956 * mm;
        case BiometryFormula::Hadlock: // Hadlock et al., Radiology 1992;182:501–505
            return Weeks(std::exp(1.684969 + 0.315646 * cm - 0.049306 * cm * cm +
                                  0.004057 * cm * cm * cm - 0.000120456 * cm * cm * cm * cm));
        }
        break;
    case Biometric::HC:
        if (formula == BiometryFormula::Intergrowth) // Papageorghiou et al., UOG 2016;48:719–726
            return std::exp(0.05970 * std::pow(std::log(mm), 2) + 0.000000006409 * mm * mm * mm +
                            3.3258);
        return Weeks(8.96 + 0.540 * cm + 0.0003 * cm * cm * cm); // Hadlock 1984
    case Biometric::HCFL:                                        // Papageorghiou et al., UOG 2016
        return std::exp(0.03243 * std::pow(std::log(mm), 2) + 0.001644 * femurMm * std::log(mm) +
                        3.813);
    case Biometric::BPD: // Hadlock 1984
        return Weeks(9.54 + 1.482 * cm + 0.1676 * cm * cm);
    case Biometric::AC: // Hadlock 1984
        return Weeks(8.14 + 0.753 * cm + 0.0036 * cm * cm);
    case Biometric::FL: // Hadlock 1984
        return Weeks(10.35 + 2.460 * cm + 0.170 * cm * cm);
    }
    return 0;
}

DatingError NotThisFormula(Biometric kind, BiometryFormula formula)
{
    return DatingError(FormulaText(formula) + " formülü " + BiometricText(kind) +
                       " ile tarihlemez");
}

// The ranges are whole millimetres.
std::string MillimetresText(double mm)
{
    return std::to_string(static_cast<int>(mm));
}

} // namespace

std::span<const BiometryFormula> FormulasFor(Biometric kind)
{
    static constexpr std::array<BiometryFormula, 3> Crl{
        BiometryFormula::RobinsonBmus, BiometryFormula::Intergrowth, BiometryFormula::Hadlock};
    static constexpr std::array<BiometryFormula, 2> Head{BiometryFormula::Hadlock,
                                                         BiometryFormula::Intergrowth};
    static constexpr std::array<BiometryFormula, 1> IntergrowthOnly{BiometryFormula::Intergrowth};
    static constexpr std::array<BiometryFormula, 1> HadlockOnly{BiometryFormula::Hadlock};
    switch (kind) {
    case Biometric::CRL:
        return Crl;
    case Biometric::HC:
        return Head;
    case Biometric::HCFL:
        return IntergrowthOnly;
    case Biometric::BPD:
    case Biometric::AC:
    case Biometric::FL:
        return HadlockOnly;
    }
    return HadlockOnly;
}

MillimetreRange ValidRange(Biometric kind, BiometryFormula formula)
{
    bool known = false;
    for (BiometryFormula offered : FormulasFor(kind))
        known = known || offered == formula;
    if (!known)
        throw NotThisFormula(kind, formula);
    switch (kind) {
    case Biometric::CRL:
        switch (formula) {
        // Robinson's curve spans 6 to 14 weeks (5 mm at 6+0); ACOG CO 700
        // dates by the crown–rump length up to 84 mm.
        case BiometryFormula::RobinsonBmus:
            return {5, CrlDatesWellUpTo};
        // The paper: crown–rump lengths of 15 to 95 mm.
        case BiometryFormula::Intergrowth:
            return {15, 95};
        // The paper: crown–rump lengths from 2 mm to 12 cm (5 to 18 weeks).
        case BiometryFormula::Hadlock:
            return {2, 120};
        }
        break;
    case Biometric::HC:
        return formula == BiometryFormula::Hadlock ? MillimetreRange{90, 357}
                                                   : MillimetreRange{98, 357};
    case Biometric::HCFL:
        return {98, 357};
    case Biometric::BPD:
        return {24, 101};
    case Biometric::AC:
        return {76, 380};
    case Biometric::FL:
        return {14, 82};
    }
    return {0, 0};
}

double UnroundedAgeDays(const FetalMeasurement &measurement)
{
    const MillimetreRange range = ValidRange(measurement.kind, measurement.formula);
    const double mm = measurement.millimetres;
    const std::string head = FormulaText(measurement.formula) + " formülü için ";
    const std::string measured =
        measurement.kind == Biometric::HCFL ? "HC" : BiometricText(measurement.kind);
    if (!(mm >= range.first && mm <= range.last))
        throw DatingError(head + measured + " " + MillimetresText(range.first) + "–" +
                          MillimetresText(range.last) + " mm arasında olmalıdır");
    if (measurement.kind == Biometric::HCFL && !(measurement.femurMillimetres > 0))
        throw DatingError(head + "FL girilmelidir");
    const double days =
        AgeDays(measurement.kind, measurement.formula, mm, measurement.femurMillimetres);
    if (measurement.kind == Biometric::HCFL && !(days >= FirstFittedDay && days <= LastFittedDay))
        throw DatingError(head + "HC ve FL'nin verdiği gebelik haftası 14+0–42+0 arasında "
                                 "olmalıdır");
    return days;
}

int AgeDaysFrom(const FetalMeasurement &measurement)
{
    return static_cast<int>(std::lround(UnroundedAgeDays(measurement)));
}

std::string BiometricText(Biometric kind)
{
    switch (kind) {
    case Biometric::CRL:
        return "CRL";
    case Biometric::HC:
        return "HC";
    case Biometric::HCFL:
        return "HC + FL";
    case Biometric::BPD:
        return "BPD";
    case Biometric::AC:
        return "AC";
    case Biometric::FL:
        return "FL";
    }
    return {};
}

std::string FormulaText(BiometryFormula formula)
{
    switch (formula) {
    case BiometryFormula::RobinsonBmus:
        return "Robinson, BMUS";
    case BiometryFormula::Intergrowth:
        return "INTERGROWTH-21st";
    case BiometryFormula::Hadlock:
        return "Hadlock";
    }
    return {};
}

std::string FormulaSourceText(Biometric kind, BiometryFormula formula)
{
    switch (formula) {
    case BiometryFormula::RobinsonBmus:
        return "Robinson ve Fleming, Br J Obstet Gynaecol 1975;82:702–710; BMUS 2009";
    case BiometryFormula::Intergrowth:
        return kind == Biometric::CRL ? "Papageorghiou ve ark., UOG 2014"
                                      : "Papageorghiou ve ark., UOG 2016";
    case BiometryFormula::Hadlock:
        return kind == Biometric::CRL ? "Hadlock ve ark., Radiology 1992"
                                      : "Hadlock ve ark., Radiology 1984";
    }
    return {};
}

} // namespace nuvelta::dating
