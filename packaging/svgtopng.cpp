// Renders an SVG picture into bitmaps: a square PNG of one side for the icon
// themes that want a bitmap next to the scalable picture, a Windows icon
// (.ico) holding one PNG per side, the tall picture (.bmp) on the
// installer's first and last pages, or a folder of raw pixels, one file per
// side, that the window shows without reading any image format. Built and
// run in the tree, so the bitmaps always match the SVG they come from.
// With --style-arrows instead of an SVG it writes the style's month arrows
// the same raw way into OUTPUT/left and OUTPUT/right.

#include <QApplication>
#include <QBuffer>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QStyle>
#include <QSvgRenderer>
#include <cstdio>

namespace {

// With halfRight the picture lies half a pixel to the right in an image one
// pixel wider: the window shows it so where it centres a picture across a
// width of the other parity, and the edges fall as they would drawn there.
QImage Render(QSvgRenderer &renderer, int side, bool halfRight = false)
{
    QImage image(side + (halfRight ? 1 : 0), side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // A picture that is not square keeps its proportions, centred.
    QSizeF size = renderer.defaultSize();
    size.scale(side, side, Qt::KeepAspectRatio);
    const qreal shift = halfRight ? 0.5 : 0;
    renderer.render(
        &painter,
        QRectF(QPointF((side - size.width()) / 2 + shift, (side - size.height()) / 2), size));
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

// The picture at the left of the installer's welcome and finish pages: the
// icon large, in the upper part of a panel of the program's header blue.
// NSIS takes a BMP without transparency.
bool SaveInstallerPicture(QSvgRenderer &renderer, QSize size, const QString &path)
{
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(QColor(0x64, 0x95, 0xed));
    const int side = size.width() * 3 / 4;
    QPainter painter(&picture);
    painter.drawImage((size.width() - side) / 2, size.height() / 3 - side / 2,
                      Render(renderer, side));
    painter.end();
    return picture.save(path, "BMP");
}

// The pixels as they lie in memory in byte order (premultiplied RGBA), which
// the program reads back whatever the machine's word order.
bool SaveRawPixels(const QImage &image, const QString &path)
{
    const QImage bytes = image.convertToFormat(QImage::Format_RGBA8888_Premultiplied);
    QFile file(path);
    return file.open(QIODevice::WriteOnly) &&
           file.write(reinterpret_cast<const char *>(bytes.constBits()), bytes.sizeInBytes()) ==
               bytes.sizeInBytes();
}

// Each file is named by the picture's height, with an h after it for one
// rendered half a pixel to the right.
bool SaveRawSides(const QList<QImage> &images, const QString &folder)
{
    if (!QDir().mkpath(folder))
        return false;
    for (const QImage &image : images) {
        const QString name = QString::number(image.height()) +
                             (image.width() > image.height() ? QStringLiteral("h") : QString());
        if (!SaveRawPixels(image, folder + QLatin1Char('/') + name))
            return false;
    }
    return true;
}

// The month calendar's arrows exactly as the style draws them, each side
// taken only where the style has a picture of its own of that side.
bool SaveStyleArrows(const QList<int> &sides, const QString &folder)
{
    const std::pair<QStyle::StandardPixmap, const char *> arrows[] = {
        {QStyle::SP_ArrowLeft, "left"}, {QStyle::SP_ArrowRight, "right"}};
    for (const auto &[arrow, name] : arrows) {
        const QIcon icon = QApplication::style()->standardIcon(arrow);
        QList<QImage> images;
        for (int side : sides) {
            if (!icon.availableSizes().contains(QSize(side, side))) {
                std::fprintf(stderr, "svgtopng: the style has no %s arrow of %d\n", name, side);
                return false;
            }
            images << icon.pixmap(QSize(side, side), 1.0).toImage();
        }
        if (!SaveRawSides(images, folder + QLatin1Char('/') + QLatin1String(name)))
            return false;
    }
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    // No display is needed to paint into an image, and a build machine may
    // have none.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    const QStringList arguments = QApplication::arguments();
    const auto endsWith = [&arguments](const char *suffix) {
        return arguments.size() > 2 && arguments[2].endsWith(QLatin1String(suffix));
    };
    const bool icon = endsWith(".ico");
    const bool installerPicture = endsWith(".bmp");
    const bool rawFolder = endsWith("/");
    const int largest = installerPicture || rawFolder ? 1024 : 256;
    QList<int> sides;
    QList<bool> halfRight; // a raw side written as 63h
    for (qsizetype i = 3; i < arguments.size(); ++i) {
        QString argument = arguments[i];
        halfRight << (rawFolder && argument.endsWith(QLatin1Char('h')));
        if (halfRight.back())
            argument.chop(1);
        bool isNumber = false;
        const int side = argument.toInt(&isNumber);
        sides << (isNumber && side > 0 && side <= largest ? side : 0);
    }
    const qsizetype wanted = icon || rawFolder ? sides.size() : installerPicture ? 2 : 1;
    if (sides.isEmpty() || sides.contains(0) || sides.size() != wanted) {
        std::fprintf(stderr, "usage: svgtopng INPUT.svg OUTPUT.png SIDE\n"
                             "       svgtopng INPUT.svg OUTPUT.ico SIDE [SIDE...]\n"
                             "       svgtopng INPUT.svg OUTPUT.bmp WIDTH HEIGHT\n"
                             "       svgtopng INPUT.svg FOLDER/ SIDE[h] [SIDE[h]...]\n"
                             "       svgtopng --style-arrows FOLDER/ SIDE [SIDE...]\n");
        return 2;
    }
    if (arguments[1] == QLatin1String("--style-arrows"))
        return SaveStyleArrows(sides, arguments[2]) ? 0 : 1;

    QSvgRenderer renderer(arguments[1]);
    if (!renderer.isValid()) {
        std::fprintf(stderr, "svgtopng: cannot read %s\n", qPrintable(arguments[1]));
        return 1;
    }
    bool written = false;
    if (installerPicture) {
        written = SaveInstallerPicture(renderer, QSize(sides[0], sides[1]), arguments[2]);
    } else {
        QList<QImage> images;
        for (qsizetype i = 0; i < sides.size(); ++i)
            images << Render(renderer, sides[i], halfRight[i]);
        written = icon        ? SaveIcon(images, arguments[2])
                  : rawFolder ? SaveRawSides(images, arguments[2])
                              : images[0].save(arguments[2], "PNG");
    }
    if (!written) {
        std::fprintf(stderr, "svgtopng: cannot write %s\n", qPrintable(arguments[2]));
        return 1;
    }
    return 0;
}
