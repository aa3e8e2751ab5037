#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace nuvelta {

// The largest value typed: five digits before the mark are more than any
// length a scan measures, and few enough that the tenths stay exact.
inline constexpr double LargestTypedDecimal = 99999.9;

// A measurement as a clinician types it: blank, or digits with at most one
// decimal after "," or "." — either is the decimal mark, as Turkish and
// English reports write it, and neither ever groups thousands, so "4.5" is
// four and a half, never forty-five. The unit may follow ("45,5 mm").
// Blank (or only blanks) gives none; anything else throws ConvertError
// "'<text>' bir ölçü değil: 45,5 gibi, en çok bir ondalıkla yazın".
std::optional<double> ParseTypedDecimal(std::string_view text, std::string_view unit);

// Whether the text could still become a measurement as it is being typed:
// what ParseTypedDecimal takes, and a number ending in its decimal mark.
bool MayBecomeTypedDecimal(std::string_view text, std::string_view unit);

// The Turkish form of a value to a tenth: "45,5 mm", "45 mm".
std::string TypedDecimalText(double value, std::string_view unit);

} // namespace nuvelta
