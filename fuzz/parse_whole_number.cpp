#include "calc/time/parse_whole_number.h"

#include "calc/time/convert_error.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// The value of "[blanks][sign]digits" computed the long way, or nothing when
// the text is not of that form. It never overflows: the digits are checked
// against a limit larger than any 32-bit magnitude before being summed.
struct PlainDecimal {
    bool negative;
    std::string_view digits;
};

bool ReadPlainDecimal(std::string_view text, PlainDecimal &out)
{
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return false;
    text.remove_prefix(first);
    out.negative = text.front() == '-';
    if (text.front() == '-' || text.front() == '+')
        text.remove_prefix(1);
    if (text.empty() || !std::all_of(text.begin(), text.end(), IsDigit))
        return false;
    out.digits = text;
    return true;
}

// Nothing when the magnitude is beyond 2^31.
bool MagnitudeOf(std::string_view digits, std::int64_t &magnitude)
{
    magnitude = 0;
    for (const char c : digits) {
        magnitude = magnitude * 10 + (c - '0');
        if (magnitude > (std::int64_t{1} << 31))
            return false;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char *>(data), size);
    PlainDecimal decimal{};
    const bool plain = ReadPlainDecimal(text, decimal);
    try {
        const std::int32_t value = nuvelta::ParseWholeNumber(text);
        // What the program writes back must read as the same number.
        if (nuvelta::ParseWholeNumber(std::to_string(value)) != value)
            std::abort();
        if (plain) {
            std::int64_t magnitude = 0;
            if (!MagnitudeOf(decimal.digits, magnitude))
                std::abort(); // accepted a decimal beyond 32 bits
            if ((decimal.negative ? -magnitude : magnitude) != value)
                std::abort();
        }
    } catch (const nuvelta::ConvertError &error) {
        // what() ends at the first NUL byte of the text, so the message is
        // compared as far as a C string can carry it.
        const std::string expected = "'" + std::string(text) + "' is not a valid integer value";
        if (std::string_view(error.what()) != std::string_view(expected.c_str()))
            std::abort();
        std::int64_t magnitude = 0;
        if (plain && MagnitudeOf(decimal.digits, magnitude) &&
            (decimal.negative || magnitude < (std::int64_t{1} << 31)))
            std::abort(); // refused a decimal within 32 bits
    }
    return 0;
}
