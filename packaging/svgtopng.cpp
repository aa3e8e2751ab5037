// Renders an SVG picture into square bitmaps: a PNG of one side for the icon
// themes that want a bitmap next to the scalable picture, or a Windows icon
// (.ico) holding one PNG per side. Built and run in the tree, so the bitmaps
// always match the SVG they come from.

#include <QBuffer>
#include <QDataStream>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdio>

namespace {

QImage Render(QSvgRenderer &renderer, int side)
{
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // A picture that is not square keeps its proportions, centred.
    QSizeF size = renderer.defaultSize();
    size.scale(side, side, Qt::KeepAspectRatio);
    renderer.render(&painter,
                    QRectF(QPointF((side - size.width()) / 2, (side - size.height()) / 2), size));
    return image;
}

QByteArray PngOf(const QImage &image)
{
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return png;
}

// The icon file: a directory of entries, then each picture as a PNG, which
// Windows reads at every size since Vista.
bool SaveIcon(const QList<QImage> &images, const QString &path)
{
    QList<QByteArray> pngs;
    for (const QImage &image : images)
        pngs << PngOf(image);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QDataStream out(&file);
    out.setByteOrder(QDataStream::LittleEndian);
    out << quint16(0) << quint16(1) << quint16(images.size()); // reserved, icon, count
    constexpr quint32 HeaderBytes = 6;
    constexpr quint32 EntryBytes = 16;
    quint32 offset = HeaderBytes + EntryBytes * quint32(images.size());
    for (qsizetype i = 0; i < images.size(); ++i) {
        // A side of 256 is written as 0: the field holds one byte.
        const auto side = quint8(images[i].width() == 256 ? 0 : images[i].width());
        out << side << side << quint8(0) << quint8(0) // no palette, reserved
            << quint16(1) << quint16(32)              // planes, bits per pixel
            << quint32(pngs[i].size()) << offset;
        offset += quint32(pngs[i].size());
    }
    for (const QByteArray &png : pngs)
        out.writeRawData(png.constData(), int(png.size()));
    return out.status() == QDataStream::Ok;
}

} // namespace

int main(int argc, char *argv[])
{
    // No display is needed to paint into an image, and a build machine may
    // have none.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    const QStringList arguments = QGuiApplication::arguments();
    const bool icon = arguments.size() > 2 && arguments[2].endsWith(QLatin1String(".ico"));
    QList<int> sides;
    for (qsizetype i = 3; i < arguments.size(); ++i) {
        bool isNumber = false;
        const int side = arguments[i].toInt(&isNumber);
        sides << (isNumber && side > 0 && side <= 256 ? side : 0);
    }
    if (sides.isEmpty() || sides.contains(0) || (!icon && sides.size() != 1)) {
        std::fprintf(stderr, "usage: svgtopng INPUT.svg OUTPUT.png SIDE\n"
                             "       svgtopng INPUT.svg OUTPUT.ico SIDE [SIDE...]\n");
        return 2;
    }

    QSvgRenderer renderer(arguments[1]);
    if (!renderer.isValid()) {
        std::fprintf(stderr, "svgtopng: cannot read %s\n", qPrintable(arguments[1]));
        return 1;
    }
    QList<QImage> images;
    for (int side : sides)
        images << Render(renderer, side);
    if (!(icon ? SaveIcon(images, arguments[2]) : images[0].save(arguments[2], "PNG"))) {
        std::fprintf(stderr, "svgtopng: cannot write %s\n", qPrintable(arguments[2]));
        return 1;
    }
    return 0;
}
