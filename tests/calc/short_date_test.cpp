#include "calc/time/convert_error.h"
#include "calc/time/regional_settings.h"
#include "calc/time/shift.h"
#include "calc/time/short_date.h"
#include "calendar_helpers.h"

#include <chrono>
#include <cstdio>
#include <gtest/gtest.h>
#include <string>

namespace nuvelta {
namespace {

using nuvelta_test::Hms;
using nuvelta_test::Midnight;
using nuvelta_test::Moment;
using nuvelta_test::When;

// Thursday.
const DateTimeValue Examination = 44'504.0; // 2021-11-04
// Sunday.
const DateTimeValue LastPeriod = 44'353.0; // 2021-06-06

RegionalSettings TurkishNames()
{
    RegionalSettings settings = RegionalSettings::FromLocale("d.mm.yyyy", ".");
    settings.shortMonthNames = {"Oca", "Şub", "Mar", "Nis", "May", "Haz",
                                "Tem", "Ağu", "Eyl", "Eki", "Kas", "Ara"};
    settings.longMonthNames = {"Ocak",   "Şubat",   "Mart",  "Nisan", "Mayıs", "Haziran",
                               "Temmuz", "Ağustos", "Eylül", "Ekim",  "Kasım", "Aralık"};
    settings.shortDayNames = {"Pzt", "Sal", "Çar", "Per", "Cum", "Cmt", "Paz"};
    settings.longDayNames = {"Pazartesi", "Salı",      "Çarşamba", "Perşembe",
                             "Cuma",      "Cumartesi", "Pazar"};
    return settings;
}

struct LocaleDate {
    const char *name;
    const char *pattern;   // as the locale gives it, in this program's letters
    const char *separator; // as the locale gives it
    const char *converted; // with the "/" placeholder
    const char *shownSeparator;
    DateTimeValue moment;
    const char *text;
};

class ShortDateOfLocale : public ::testing::TestWithParam<LocaleDate> {};

TEST_P(ShortDateOfLocale, reads_the_pattern_and_writes_the_date)
{
    const LocaleDate &locale = GetParam();
    const RegionalSettings settings =
        RegionalSettings::FromLocale(locale.pattern, locale.separator);
    EXPECT_EQ(settings.shortDatePattern, locale.converted);
    EXPECT_EQ(settings.dateSeparator, locale.shownSeparator);
    EXPECT_EQ(ShortDateText(locale.moment, settings), locale.text);
}

INSTANTIATE_TEST_SUITE_P(
    Locales, ShortDateOfLocale,
    ::testing::Values(
        LocaleDate{"tr_TR", "d.mm.yyyy", ".", "d/mm/yyyy", ".", Examination, "4.11.2021"},
        LocaleDate{"tr_TR_single_digit_month", "d.mm.yyyy", ".", "d/mm/yyyy", ".", LastPeriod,
                   "6.06.2021"},
        LocaleDate{"en_US", "m/d/yy", "/", "m/d/yy", "/", Examination, "11/4/21"},
        LocaleDate{"en_US_single_digits", "m/d/yy", "/", "m/d/yy", "/", LastPeriod, "6/6/21"},
        LocaleDate{"de_DE", "dd.mm.yy", ".", "dd/mm/yy", ".", Examination, "04.11.21"},
        LocaleDate{"de_DE_leading_zeros", "dd.mm.yy", ".", "dd/mm/yy", ".", LastPeriod, "06.06.21"},
        LocaleDate{"ja_JP", "yyyy/mm/dd", "/", "yyyy/mm/dd", "/", Examination, "2021/11/04"},
        LocaleDate{"hu_HU_two_character_separator", "yyyy. mm. dd.", ". ", "yyyy/mm/dd.", "/",
                   Examination, "2021/11/04."},
        LocaleDate{"C", "d mmm yyyy", " ", "d/mmm/yyyy", " ", Examination, "4 Nov 2021"},
        LocaleDate{"C_in_june", "d mmm yyyy", " ", "d/mmm/yyyy", " ", LastPeriod, "6 Jun 2021"},
        LocaleDate{"time_of_day_is_not_shown", "m/d/yy", "/", "m/d/yy", "/",
                   Moment(2021, 11, 4, MsPerDay - 1), "11/4/21"},
        LocaleDate{"quoted_words_keep_their_blanks", "d 'de' mmmm 'de' yyyy", " ",
                   "d/'de'/mmmm/'de'/yyyy", " ", Examination, "4 de November de 2021"},
        LocaleDate{"quoted_separator_stays_literal", "yyyy'.'mm.dd", ".", "yyyy'.'mm/dd", ".",
                   Examination, "2021.11.04"},
        LocaleDate{"double_quoted_separator_stays_literal", "yyyy\".\"mm.dd", ".", "yyyy\".\"mm/dd",
                   ".", Examination, "2021.11.04"},
        LocaleDate{"chinese_characters_pass_through", "yyyy年m月d日", "-", "yyyy年m月d日", "-",
                   Examination, "2021年11月4日"}),
    [](const auto &info) { return std::string(info.param.name); });

struct Fallback {
    const char *name;
    const char *separator;
};

class EmptyLocalePattern : public ::testing::TestWithParam<Fallback> {};

TEST_P(EmptyLocalePattern, falls_back_to_month_day_year)
{
    const RegionalSettings settings = RegionalSettings::FromLocale("", GetParam().separator);
    EXPECT_EQ(settings.shortDatePattern, "m/d/yy");
    EXPECT_EQ(settings.dateSeparator, "/");
    EXPECT_EQ(ShortDateText(Examination, settings), "11/4/21");
}

INSTANTIATE_TEST_SUITE_P(Separators, EmptyLocalePattern,
                         ::testing::Values(Fallback{"dot", "."}, Fallback{"none", ""},
                                           Fallback{"two_characters", ". "},
                                           Fallback{"hyphen", "-"}),
                         [](const auto &info) { return std::string(info.param.name); });

struct SeparatorRule {
    const char *name;
    const char *separator;
    const char *shown;
};

class LocaleSeparator : public ::testing::TestWithParam<SeparatorRule> {};

// The separator is kept when it is one character, however many bytes its
// UTF-8 takes, and shows as "/" otherwise.
TEST_P(LocaleSeparator, is_kept_only_when_it_is_one_character)
{
    const std::string separator = GetParam().separator;
    const std::string shown = GetParam().shown;
    const RegionalSettings settings =
        RegionalSettings::FromLocale("d" + separator + "m" + separator + "yyyy", separator);
    EXPECT_EQ(settings.shortDatePattern, "d/m/yyyy");
    EXPECT_EQ(settings.dateSeparator, shown);
    EXPECT_EQ(ShortDateText(Examination, settings), "4" + shown + "11" + shown + "2021");
}

INSTANTIATE_TEST_SUITE_P(
    Separators, LocaleSeparator,
    ::testing::Values(SeparatorRule{"dot", ".", "."}, SeparatorRule{"hyphen", "-", "-"},
                      SeparatorRule{"blank", " ", " "}, SeparatorRule{"slash", "/", "/"},
                      SeparatorRule{"arabic_date_separator", "\xD8\x8D", "\xD8\x8D"},
                      SeparatorRule{"three_byte_character", "年", "年"},
                      SeparatorRule{"four_byte_character", "\xF0\x9F\x8C\xB8", "\xF0\x9F\x8C\xB8"},
                      SeparatorRule{"dot_and_blank", ". ", "/"},
                      SeparatorRule{"two_hyphens", "--", "/"},
                      SeparatorRule{"two_colons", "::", "/"}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(LocaleSeparator, an_empty_separator_shows_as_slash)
{
    const RegionalSettings settings = RegionalSettings::FromLocale("d/m/yyyy", "");
    EXPECT_EQ(settings.shortDatePattern, "d/m/yyyy");
    EXPECT_EQ(settings.dateSeparator, "/");
    EXPECT_EQ(ShortDateText(Examination, settings), "4/11/2021");
}

TEST(LocaleSeparator, the_placeholder_shows_the_separator_in_use)
{
    RegionalSettings settings = RegionalSettings::FromLocale("yyyy'.'mm.dd", ".");
    settings.dateSeparator = "-";
    EXPECT_EQ(ShortDateText(Examination, settings), "2021.11-04");
}

struct Formatted {
    const char *name;
    const char *pattern;
    DateTimeValue moment;
    const char *text;
};

class FormatDateWrites : public ::testing::TestWithParam<Formatted> {};

TEST_P(FormatDateWrites, the_date_in_the_pattern)
{
    EXPECT_EQ(FormatDate(GetParam().pattern, GetParam().moment, RegionalSettings{}),
              GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Fields, FormatDateWrites,
    ::testing::Values(
        Formatted{"day_and_month_without_zeros", "d m", LastPeriod, "6 6"},
        Formatted{"day_and_month_with_zeros", "dd mm", LastPeriod, "06 06"},
        Formatted{"two_digit_fields_stay_two_digits", "dd mm", Examination, "04 11"},
        Formatted{"short_names", "ddd, mmm d", Examination, "Thu, Nov 4"},
        Formatted{"long_names", "dddd, mmmm d, yyyy", Examination, "Thursday, November 4, 2021"},
        Formatted{"sunday", "dddd ddd", LastPeriod, "Sunday Sun"},
        Formatted{"upper_case_letters", "DD.MM.YYYY", Examination, "04.11.2021"},
        Formatted{"mixed_case_runs", "Mmmm dDdD yY", Examination, "November Thursday 21"},
        Formatted{"slash_is_the_separator", "yyyy/mm/dd", Examination, "2021/11/04"},
        Formatted{"other_characters_stay", "[d-m]", Examination, "[4-11]"}),
    [](const auto &info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(
    QuotedText, FormatDateWrites,
    ::testing::Values(Formatted{"single_quotes_hide_letters_and_slash", "'dd/mm/yy' d", Examination,
                                "dd/mm/yy 4"},
                      Formatted{"double_quotes", "\"Date: \"d", Examination, "Date: 4"},
                      Formatted{"double_quotes_inside_single", "'say \"dd\"' d", Examination,
                                "say \"dd\" 4"},
                      Formatted{"single_quote_inside_double", "\"it's\" d", Examination, "it's 4"},
                      Formatted{"empty_quotes", "d''m", Examination, "411"},
                      Formatted{"utf8_in_quotes", "d 'Kasım' yyyy", Examination, "4 Kasım 2021"}),
    [](const auto &info) { return std::string(info.param.name); });

// Years below 1000 keep four digits with yyyy; years past 9999 are written
// in full.
INSTANTIATE_TEST_SUITE_P(
    Years, FormatDateWrites,
    ::testing::Values(
        Formatted{"first_day_of_the_calendar", "d/m/yyyy", Midnight(1, 1, 1), "1/1/0001"},
        Formatted{"year_five", "dd/mm/yyyy", Midnight(5, 3, 7), "07/03/0005"},
        Formatted{"year_five_short", "yy", Midnight(5, 3, 7), "05"},
        Formatted{"year_87", "yyyy yy", Midnight(87, 8, 1), "0087 87"},
        Formatted{"year_999", "yyyy", Midnight(999, 12, 31), "0999"},
        Formatted{"year_2000_short", "yy", Midnight(2000, 1, 1), "00"},
        Formatted{"year_2009_short", "yy", Midnight(2009, 5, 5), "09"},
        Formatted{"last_day_of_9999", "dd.mm.yyyy", Midnight(9999, 12, 31), "31.12.9999"},
        Formatted{"first_day_of_10000", "d.m.yyyy yy", Midnight(10000, 1, 1), "1.1.10000 00"},
        Formatted{"due_date_in_10000", "d mmmm yyyy, dddd", Midnight(9999, 12, 31) + 287,
                  "13 October 10000, Friday"},
        Formatted{"first_calendar_day_in_the_evening", "d/m/yyyy", -693'593.75, "1/1/0001"}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(FormatDate, names_from_the_settings_in_utf8)
{
    const RegionalSettings turkish = TurkishNames();
    EXPECT_EQ(FormatDate("d mmmm yyyy dddd", Examination, turkish), "4 Kasım 2021 Perşembe");
    EXPECT_EQ(FormatDate("ddd d mmm", Examination, turkish), "Per 4 Kas");
    EXPECT_EQ(FormatDate("dddd d mmmm", LastPeriod, turkish), "Pazar 6 Haziran");
    EXPECT_EQ(FormatDate("dddd", Midnight(2021, 11, 1), turkish), "Pazartesi");
    EXPECT_EQ(FormatDate("ddd mmm", Midnight(2021, 2, 3), turkish), "Çar Şub");
    EXPECT_EQ(ShortDateText(Examination, turkish), "4.11.2021");
}

TEST(FormatDate, a_due_date_in_year_10000_after_a_shift)
{
    const DateTimeValue due = ShiftByHours(Midnight(9999, 12, 31), 287 * 24);
    EXPECT_EQ(ShortDateText(due, RegionalSettings::FromLocale("d.mm.yyyy", ".")), "13.10.10000");
    EXPECT_EQ(ShortDateText(due, RegionalSettings::FromLocale("m/d/yy", "/")), "10/13/00");
}

// Numbers, names and weekdays across the calendar against <chrono>.
TEST(FormatDate, agrees_with_chrono_across_the_calendar)
{
    using namespace std::chrono;
    const RegionalSettings settings;
    const sys_days epoch{year{1899} / December / 30};
    int mismatches = 0;
    for (sys_days day{year{1} / January / 1}; day <= sys_days{year{9999} / December / 31};
         day += days{97}) {
        const year_month_day ymd{day};
        const unsigned weekdayIndex = weekday{day}.iso_encoding() - 1; // Monday is 0
        char numbers[32];
        std::snprintf(numbers, sizeof numbers, "%04d-%02u-%02u %u.%u.%02d",
                      static_cast<int>(ymd.year()), static_cast<unsigned>(ymd.month()),
                      static_cast<unsigned>(ymd.day()), static_cast<unsigned>(ymd.day()),
                      static_cast<unsigned>(ymd.month()), static_cast<int>(ymd.year()) % 100);
        const std::string expected = std::string(numbers) + " " +
                                     settings.longDayNames[weekdayIndex] + " " +
                                     settings.shortMonthNames[unsigned(ymd.month()) - 1];
        const auto moment = static_cast<DateTimeValue>((day - epoch).count());
        const CivilDate calendarDay{static_cast<int>(ymd.year()), unsigned(ymd.month()),
                                    unsigned(ymd.day())};
        // The moment and the calendar day it falls on are written alike.
        for (const std::string &text :
             {FormatDate("yyyy-mm-dd d.m.yy dddd mmm", moment, settings),
              FormatDate("yyyy-mm-dd d.m.yy dddd mmm", calendarDay, settings)})
            if (text != expected && mismatches++ < 10)
                ADD_FAILURE() << "got " << text << ", expected " << expected;
    }
    EXPECT_EQ(mismatches, 0);
}

TEST(FormatDate, the_default_settings_write_month_day_year)
{
    const RegionalSettings settings;
    EXPECT_EQ(settings.shortDatePattern, "m/d/yy");
    EXPECT_EQ(settings.dateSeparator, "/");
    EXPECT_EQ(ShortDateText(Examination, settings), "11/4/21");
}

TEST(FormatDate, rejects_a_moment_before_the_first_day)
{
    const RegionalSettings settings;
    EXPECT_THROW(FormatDate("d/m/yyyy", -693'594.0, settings), ConvertError); // 0000-12-31
    EXPECT_THROW(FormatDate("d/m/yyyy", -693'594.5, settings), ConvertError);
    EXPECT_THROW(FormatDate("d/m/yyyy", -800'000.0, settings), ConvertError);
    EXPECT_THROW(ShortDateText(-693'594.0, settings), ConvertError);
    // Even a pattern without any date field refuses the moment.
    EXPECT_THROW(FormatDate("'none'", -693'594.0, settings), ConvertError);
}

} // namespace
} // namespace nuvelta
