#pragma once

#include <cstdint>
#include <string_view>

namespace nuvelta {

// A typed whole number: leading blanks, an optional sign, then decimal digits
// within the 32-bit range or up to eight hexadecimal digits after "$", "x" or
// "0x" (taken as the 32-bit pattern, so "$FFFFFFFF" is -1). Anything else
// throws ConvertError "'<text>' is not a valid integer value".
std::int32_t ParseWholeNumber(std::string_view text);

} // namespace nuvelta
