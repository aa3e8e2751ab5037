// Renders an SVG picture into a square PNG of the given side, for the icon
// themes that want a bitmap next to the scalable picture. Built and run in the
// tree, so the PNG always matches the SVG it comes from.

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdio>

int main(int argc, char *argv[])
{
    // No display is needed to paint into an image, and a build machine may
    // have none.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    const QStringList arguments = QGuiApplication::arguments();
    bool sideIsNumber = false;
    const int side = arguments.size() == 4 ? arguments[3].toInt(&sideIsNumber) : 0;
    if (!sideIsNumber || side <= 0) {
        std::fprintf(stderr, "usage: svgtopng INPUT.svg OUTPUT.png SIDE\n");
        return 2;
    }

    QSvgRenderer renderer(arguments[1]);
    if (!renderer.isValid()) {
        std::fprintf(stderr, "svgtopng: cannot read %s\n", qPrintable(arguments[1]));
        return 1;
    }
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        // A picture that is not square keeps its proportions, centred.
        QSizeF size = renderer.defaultSize();
        size.scale(side, side, Qt::KeepAspectRatio);
        renderer.render(
            &painter, QRectF(QPointF((side - size.width()) / 2, (side - size.height()) / 2), size));
    }
    if (!image.save(arguments[2], "PNG")) {
        std::fprintf(stderr, "svgtopng: cannot write %s\n", qPrintable(arguments[2]));
        return 1;
    }
    return 0;
}
