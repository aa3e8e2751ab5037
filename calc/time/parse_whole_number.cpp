#include "parse_whole_number.h"

#include "convert_error.h"

#include <optional>
#include <string>

namespace nuvelta {
namespace {

constexpr std::size_t MaxHexDigits = 8;

std::optional<unsigned> HexDigitValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return std::nullopt;
}

std::optional<std::uint32_t> ParseHexDigits(std::string_view digits)
{
    if (digits.empty() || digits.size() > MaxHexDigits)
        return std::nullopt;
    std::uint32_t value = 0;
    for (const char c : digits) {
        const auto digit = HexDigitValue(c);
        if (!digit)
            return std::nullopt;
        value = value << 4 | *digit;
    }
    return value;
}

// The magnitude of a decimal number, at most 2^31 (the magnitude of the
// smallest 32-bit value); larger magnitudes fail however many digits follow.
std::optional<std::uint32_t> ParseDecimalMagnitude(std::string_view digits)
{
    constexpr std::uint32_t limit = std::uint32_t{1} << 31;
    if (digits.empty())
        return std::nullopt;
    std::uint32_t value = 0;
    for (const char c : digits) {
        if (c < '0' || c > '9')
            return std::nullopt;
        const auto digit = static_cast<std::uint32_t>(c - '0');
        if (value > (limit - digit) / 10)
            return std::nullopt;
        value = value * 10 + digit;
    }
    return value;
}

std::optional<std::string_view> WithoutHexPrefix(std::string_view body)
{
    for (const std::string_view prefix : {"$", "x", "X", "0x", "0X"})
        if (body.substr(0, prefix.size()) == prefix)
            return body.substr(prefix.size());
    return std::nullopt;
}

std::optional<std::int32_t> TryParse(std::string_view text)
{
    const std::size_t firstNonBlank = text.find_first_not_of(' ');
    if (firstNonBlank == std::string_view::npos)
        return std::nullopt;
    std::string_view body = text.substr(firstNonBlank);
    const bool negative = body.front() == '-';
    if (body.front() == '-' || body.front() == '+')
        body.remove_prefix(1);

    if (const auto hexDigits = WithoutHexPrefix(body)) {
        const auto pattern = ParseHexDigits(*hexDigits);
        if (!pattern)
            return std::nullopt;
        const std::uint32_t bits = negative ? 0u - *pattern : *pattern; // modulo 2^32
        return static_cast<std::int32_t>(bits);
    }

    const auto magnitude = ParseDecimalMagnitude(body);
    if (!magnitude || (!negative && *magnitude > 0x7FFF'FFFFu))
        return std::nullopt;
    return static_cast<std::int32_t>(negative ? 0u - *magnitude : *magnitude);
}

} // namespace

std::int32_t ParseWholeNumber(std::string_view text)
{
    if (const auto value = TryParse(text))
        return *value;
    throw ConvertError("'" + std::string(text) + "' is not a valid integer value");
}

} // namespace nuvelta
