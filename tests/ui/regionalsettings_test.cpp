#include "calc/time/short_date.h"
#include "ui/platform/systemregionalsettings.h"

#include <QLocale>
#include <gtest/gtest.h>

namespace {

struct LocaleCase {
    const char *name;
    const char *qtPattern; // what Qt reports for the locale, checked first
    const char *expected;  // 2021-11-04 in that locale's short format

    friend void PrintTo(const LocaleCase &c, std::ostream *out) { *out << c.name; }
};

class ShortDateOfLocale : public ::testing::TestWithParam<LocaleCase> {};

TEST_P(ShortDateOfLocale, writes_the_date_as_the_locale_does)
{
    const LocaleCase &c = GetParam();
    const QLocale locale(QString::fromLatin1(c.name));
    ASSERT_EQ(locale.dateFormat(QLocale::ShortFormat), QString::fromUtf8(c.qtPattern));
    const nuvelta::RegionalSettings settings = RegionalSettingsFrom(locale);
    EXPECT_EQ(nuvelta::ShortDateText(44504.0, settings), c.expected);
}

INSTANTIATE_TEST_SUITE_P(RealLocales, ShortDateOfLocale,
                         ::testing::Values(LocaleCase{"tr_TR", "d.MM.yyyy", "4.11.2021"},
                                           LocaleCase{"en_US", "M/d/yy", "11/4/21"},
                                           LocaleCase{"de_DE", "dd.MM.yy", "04.11.21"},
                                           LocaleCase{"ja_JP", "yyyy/MM/dd", "2021/11/04"},
                                           // A separator of two characters shows as "/".
                                           LocaleCase{"hu_HU", "yyyy. MM. dd.", "2021/11/04."},
                                           LocaleCase{"C", "d MMM yyyy", "4 Nov 2021"}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(ConvertQtDatePattern, quotes_literal_letters_and_finds_the_separator)
{
    const struct {
        const char *qt;
        const char *pattern;
        const char *separator;
    } cases[] = {
        {"d.MM.yyyy", "d.mm.yyyy", "."},
        {"yyyy. MM. dd.", "yyyy. mm. dd.", ". "},
        {"dd 'de' MMMM", "dd 'd''e' mmmm", " "},
        {"d''MM", "d\"'\"mm", ""},
        {"", "", ""},
    };
    for (const auto &c : cases) {
        const ConvertedDatePattern converted = ConvertQtDatePattern(QString::fromUtf8(c.qt));
        EXPECT_EQ(converted.pattern, c.pattern) << c.qt;
        EXPECT_EQ(converted.separator, c.separator) << c.qt;
    }
}

TEST(RegionalSettingsFrom, takes_the_names_and_first_day_of_the_locale)
{
    const nuvelta::RegionalSettings turkish =
        RegionalSettingsFrom(QLocale(QLocale::Turkish, QLocale::Turkey));
    EXPECT_EQ(turkish.longMonthNames[10], "Kasım");
    EXPECT_EQ(turkish.longDayNames[3], "Perşembe");
    EXPECT_EQ(turkish.firstDayOfWeek, 1);
    EXPECT_EQ(RegionalSettingsFrom(QLocale(QLocale::English, QLocale::UnitedStates)).firstDayOfWeek,
              7);
}

} // namespace
