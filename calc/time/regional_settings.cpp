#include "regional_settings.h"

#include <cstddef>

namespace nuvelta {
namespace {

std::size_t CodePointCount(const std::string &utf8)
{
    std::size_t count = 0;
    for (const char c : utf8)
        count += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return count;
}

// Turns every occurrence of the locale's separator text outside quotes into
// the "/" placeholder that the formatter replaces with the separator in use.
std::string WithSeparatorPlaceholders(const std::string &pattern, const std::string &separator)
{
    std::string result;
    char openQuote = 0;
    for (std::size_t i = 0; i < pattern.size();) {
        const char c = pattern[i];
        if (openQuote) {
            openQuote = c == openQuote ? 0 : openQuote;
        } else if (c == '\'' || c == '"') {
            openQuote = c;
        } else if (!separator.empty() && pattern.compare(i, separator.size(), separator) == 0) {
            result += '/';
            i += separator.size();
            continue;
        }
        result += c;
        ++i;
    }
    return result;
}

} // namespace

RegionalSettings RegionalSettings::FromLocale(const std::string &pattern,
                                              const std::string &separator)
{
    RegionalSettings settings;
    if (pattern.empty())
        return settings;
    settings.shortDatePattern = WithSeparatorPlaceholders(pattern, separator);
    settings.dateSeparator = CodePointCount(separator) == 1 ? separator : "/";
    return settings;
}

} // namespace nuvelta
