#include "ui/platform/printablefont.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QRawFont>
#include <gtest/gtest.h>

namespace {

bool HasTrueTypeOutlines(const QFont &font)
{
    return !QRawFont::fromFont(font).fontTable("glyf").isEmpty();
}

} // namespace

TEST(PrintableFont, keeps_a_truetype_font_and_replaces_a_cff_one_at_the_same_size_and_weight)
{
    const QFont trueType(QStringLiteral("DejaVu Sans"), 10, QFont::Bold);
    ASSERT_TRUE(HasTrueTypeOutlines(trueType)) << "DejaVu Sans (fonts-dejavu-core) is TrueType";
    EXPECT_EQ(PrintableFont(trueType), trueType);

    // C059 comes with Ghostscript (fonts-urw-base35), which CUPS brings.
    if (!QFontDatabase::hasFamily(QStringLiteral("C059")))
        GTEST_SKIP() << "no font with CFF outlines to replace: C059 is not installed";
    const QFont cff(QStringLiteral("C059"), 10, QFont::Bold);
    ASSERT_FALSE(HasTrueTypeOutlines(cff));
    const QFont printable = PrintableFont(cff);
    EXPECT_TRUE(HasTrueTypeOutlines(printable)) << QFontInfo(printable).family().toStdString();
    EXPECT_FALSE(QFontDatabase::isFixedPitch(QFontInfo(printable).family()));
    EXPECT_EQ(printable.pointSizeF(), 10);
    EXPECT_EQ(printable.weight(), QFont::Bold);
}
