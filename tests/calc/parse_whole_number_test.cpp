#include "calc/time/convert_error.h"
#include "calc/time/parse_whole_number.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <limits>
#include <string>
#include <string_view>

namespace nuvelta {
namespace {

constexpr std::int32_t Int32Max = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t Int32Min = std::numeric_limits<std::int32_t>::min();

struct Accepted {
    const char *name;
    std::string_view text;
    std::int32_t value;
};

class ParseWholeNumberAccepts : public ::testing::TestWithParam<Accepted> {};

TEST_P(ParseWholeNumberAccepts, reads_the_value)
{
    EXPECT_EQ(ParseWholeNumber(GetParam().text), GetParam().value);
}

INSTANTIATE_TEST_SUITE_P(
    Decimal, ParseWholeNumberAccepts,
    ::testing::Values(Accepted{"zero", "0", 0}, Accepted{"plain", "42", 42},
                      Accepted{"plus_sign", "+42", 42}, Accepted{"minus_sign", "-42", -42},
                      Accepted{"minus_zero", "-0", 0}, Accepted{"leading_zeros", "0007", 7},
                      Accepted{"leading_blanks", "  42", 42},
                      Accepted{"leading_blanks_before_sign", "   -7", -7},
                      Accepted{"largest", "2147483647", Int32Max},
                      Accepted{"largest_with_plus", "+2147483647", Int32Max},
                      Accepted{"smallest", "-2147483648", Int32Min},
                      Accepted{"smallest_with_leading_zeros", "-0002147483648", Int32Min},
                      Accepted{"weeks_of_a_term", "40", 40}),
    [](const auto &info) { return std::string(info.param.name); });

// Hexadecimal digits are the 32-bit pattern; a minus sign negates it modulo 2^32.
INSTANTIATE_TEST_SUITE_P(
    Hexadecimal, ParseWholeNumberAccepts,
    ::testing::Values(Accepted{"dollar", "$FF", 255}, Accepted{"dollar_lower_case", "$ff", 255},
                      Accepted{"x", "x1A", 26}, Accepted{"capital_x", "X1a", 26},
                      Accepted{"zero_x", "0x10", 16}, Accepted{"zero_capital_x", "0X10", 16},
                      Accepted{"zero", "0x0", 0}, Accepted{"eight_digits", "$00000001", 1},
                      Accepted{"all_bits_are_minus_one", "$FFFFFFFF", -1},
                      Accepted{"largest", "$7FFFFFFF", Int32Max},
                      Accepted{"top_bit_is_smallest", "0x80000000", Int32Min},
                      Accepted{"plus_sign", "+$10", 16}, Accepted{"minus_sign", "-$10", -16},
                      Accepted{"minus_x", "-x10", -16},
                      Accepted{"minus_all_bits_is_one", "-$FFFFFFFF", 1},
                      Accepted{"minus_top_bit_stays_smallest", "-0X80000000", Int32Min},
                      Accepted{"leading_blanks", "  $1f", 31},
                      Accepted{"leading_blanks_and_sign", " -0x1", -1}),
    [](const auto &info) { return std::string(info.param.name); });

struct Rejected {
    const char *name;
    std::string_view text;
};

class ParseWholeNumberRejects : public ::testing::TestWithParam<Rejected> {};

TEST_P(ParseWholeNumberRejects, names_the_text_in_the_message)
{
    const std::string_view text = GetParam().text;
    try {
        const std::int32_t value = ParseWholeNumber(text);
        ADD_FAILURE() << "accepted as " << value;
    } catch (const ConvertError &error) {
        EXPECT_EQ(std::string(error.what()),
                  "'" + std::string(text) + "' is not a valid integer value");
    }
}

INSTANTIATE_TEST_SUITE_P(
    Malformed, ParseWholeNumberRejects,
    ::testing::Values(
        Rejected{"empty", ""}, Rejected{"one_blank", " "}, Rejected{"blanks_only", "    "},
        Rejected{"lone_plus", "+"}, Rejected{"lone_minus", "-"}, Rejected{"blanks_and_sign", "  -"},
        Rejected{"trailing_blank", "42 "}, Rejected{"blank_inside", "4 2"},
        Rejected{"blank_after_sign", "- 1"}, Rejected{"leading_tab", "\t42"},
        Rejected{"two_signs", "+-1"}, Rejected{"double_minus", "--1"},
        Rejected{"letter_after_digits", "4a"}, Rejected{"word", "abc"},
        Rejected{"decimal_point", "1.0"}, Rejected{"exponent", "1e3"},
        Rejected{"comma_grouping", "1,000"}, Rejected{"arabic_indic_digit", "\xD9\xA1"},
        Rejected{"binary_prefix", "0b101"}, Rejected{"zero_before_hex_prefix", "00x10"}),
    [](const auto &info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(OutOfRange, ParseWholeNumberRejects,
                         ::testing::Values(Rejected{"one_past_largest", "2147483648"},
                                           Rejected{"one_past_largest_with_plus", "+2147483648"},
                                           Rejected{"one_below_smallest", "-2147483649"},
                                           Rejected{"ten_times_largest", "21474836470"},
                                           Rejected{"twenty_digits", "99999999999999999999"},
                                           Rejected{"wraps_to_small_in_64_bits",
                                                    "18446744073709551617"}),
                         [](const auto &info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(
    BadHexadecimal, ParseWholeNumberRejects,
    ::testing::Values(Rejected{"dollar_alone", "$"}, Rejected{"x_alone", "x"},
                      Rejected{"zero_x_alone", "0x"}, Rejected{"minus_dollar_alone", "-$"},
                      Rejected{"nine_digits", "$123456789"}, Rejected{"nine_zeros", "0x000000000"},
                      Rejected{"not_a_hex_digit", "$G"}, Rejected{"sign_after_prefix", "0x-1"},
                      Rejected{"blank_after_prefix", "$ 1"}, Rejected{"trailing_blank", "$1 "}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
} // namespace nuvelta
