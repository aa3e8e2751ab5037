#include "ui/widgets/arrowstyle.h"
#include "ui/widgets/pictures.h"
#include "ui/widgets/timage.h"
#include "windowfixture.h"

#include <QApplication>
#include <QPainter>
#include <QProxyStyle>
#include <QSvgRenderer>
#include <QTabWidget>
#include <QToolButton>
#include <cmath>

namespace {

// The screen scales the build renders the window's pictures for.
constexpr double Scales[] = {1.0, 1.25, 1.5, 2.0, 3.0};

// Every picture the window shows was rendered at the side it is shown at on
// each of those scales: none is scaled from another side, which blurs it.
using WindowPictures = WindowTest;

TEST_F(WindowPictures, every_icon_has_a_rendered_side_for_every_screen_scale)
{
    auto *tabs = find<QTabWidget>("TabControl1");
    std::vector<std::pair<QString, std::pair<QIcon, QSize>>> icons;
    for (int tab = 0; tab < tabs->count(); ++tab)
        icons.push_back({tabs->tabText(tab), {tabs->tabIcon(tab), tabs->iconSize()}});
    for (const char *info : {"SpeedButton2", "SpeedButton3"})
        icons.push_back(
            {info, {find<QToolButton>(info)->icon(), find<QToolButton>(info)->iconSize()}});
    for (const auto &[name, shown] : icons) {
        const auto &[icon, size] = shown;
        for (const double scale : Scales)
            EXPECT_TRUE(icon.availableSizes().contains(size * scale))
                << name.toStdString() << " at " << scale;
    }
}

TEST_F(WindowPictures, every_picture_on_a_page_has_a_rendered_side_for_every_screen_scale)
{
    const QList<TImage *> images = window->findChildren<TImage *>();
    ASSERT_EQ(images.size(), 6);
    for (TImage *image : images) {
        // A page is laid out when it is first shown.
        for (QWidget *page = image; page; page = page->parentWidget())
            if (page->objectName().startsWith(QLatin1String("TabItem")) ||
                page->objectName() == QLatin1String("about"))
                showTab(qPrintable(page->objectName()));
        QApplication::processEvents();
        const QString where = image->objectName() + QLatin1Char(' ') + image->picture();
        const QList<QSize> rendered = PictureIcon(image->picture()).availableSizes();
        for (const double scale : Scales) {
            const int side = qRound(std::min(image->width(), image->height()) * scale);
            EXPECT_TRUE(rendered.contains(QSize(side, side)))
                << where.toStdString() << " " << side << " at " << scale;
            // Centred half way into a pixel, it has a rendering of its own.
            const double left = (image->width() * scale - side) / 2;
            if (left - std::floor(left) == 0.5)
                EXPECT_EQ(Picture(image->picture(), side, true).width(), side + 1)
                    << where.toStdString() << " at " << scale;
        }
    }
}

// The rendered pixels are the SVG as Qt Svg draws it at that side, centred.
struct RenderedPicture {
    const char *name;
    int side;
    bool halfRight;
};

class PictureAsSvg : public ::testing::TestWithParam<RenderedPicture> {};

TEST_P(PictureAsSvg, matches_the_svg_drawn_at_that_side)
{
    const auto [name, side, halfRight] = GetParam();
    QSvgRenderer svg(QStringLiteral(NUVELTA_TEST_SOURCE_DIR "/../resources/images/%1.svg")
                         .arg(QLatin1String(name)));
    ASSERT_TRUE(svg.isValid());
    QImage expected(side + (halfRight ? 1 : 0), side, QImage::Format_ARGB32_Premultiplied);
    expected.fill(Qt::transparent);
    QPainter painter(&expected);
    painter.setRenderHint(QPainter::Antialiasing);
    svg.render(&painter, QRectF(halfRight ? 0.5 : 0, 0, side, side));
    painter.end();
    EXPECT_EQ(Picture(QLatin1String(name), side, halfRight), expected);
}

INSTANTIATE_TEST_SUITE_P(WindowPictures, PictureAsSvg,
                         ::testing::Values(RenderedPicture{"babyface", 18, false},
                                           RenderedPicture{"babyfeet", 63, false},
                                           RenderedPicture{"stork", 63, true},
                                           RenderedPicture{"stork", 95, false},
                                           RenderedPicture{"info", 33, false},
                                           RenderedPicture{"facebook", 240, false},
                                           RenderedPicture{"app-icon", 20, false}));

// Between rendered sides the nearest larger one is scaled down, not left at
// its own size.
TEST(Picture, at_a_side_nobody_rendered_is_scaled_to_that_side)
{
    EXPECT_EQ(Picture(QStringLiteral("info"), 30).size(), QSize(30, 30));
    EXPECT_EQ(Picture(QStringLiteral("info"), 100).size(), QSize(100, 100));
    EXPECT_TRUE(Picture(QStringLiteral("no-such-picture"), 30).isNull());
}

// The month calendar's arrows look exactly as the platform's style draws
// them, in every state, at every scale the style has pictures for.
TEST(ArrowStyle, draws_the_month_arrows_as_the_platform_style_does)
{
    ArrowStyle ours;
    QProxyStyle platform;
    for (const auto arrow : {QStyle::SP_ArrowLeft, QStyle::SP_ArrowRight})
        for (const double scale : {1.0, 2.0})
            for (const auto mode : {QIcon::Normal, QIcon::Disabled})
                EXPECT_EQ(ours.standardIcon(arrow).pixmap(QSize(16, 16), scale, mode).toImage(),
                          platform.standardIcon(arrow).pixmap(QSize(16, 16), scale, mode).toImage())
                    << arrow << " at " << scale << " in mode " << mode;
}

} // namespace
