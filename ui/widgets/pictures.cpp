#include "ui/widgets/pictures.h"

#include <QApplication>
#include <QDir>
#include <QIconEngine>
#include <QPainter>
#include <QPixmap>
#include <QResource>
#include <QStyle>
#include <QStyleOption>
#include <algorithm>
#include <cstring>
#include <map>
#include <utility>

namespace {

QString Folder(const QString &name)
{
    return QStringLiteral(":/pictures/") + name;
}

QList<int> RenderedSides(const QString &name)
{
    QList<int> sides;
    for (const QString &file : QDir(Folder(name)).entryList(QDir::Files)) {
        bool plain = false; // not one rendered half a pixel right
        const int side = file.toInt(&plain);
        if (plain)
            sides << side;
    }
    std::sort(sides.begin(), sides.end());
    return sides;
}

// A file holds the pixels alone, in byte order; its name gives the height and
// an h the extra pixel of width of a picture rendered half a pixel right.
QImage Rendered(const QString &name, int side, bool halfRight = false)
{
    const QString file = QString::number(side) + (halfRight ? QStringLiteral("h") : QString());
    const QByteArray bytes = QResource(Folder(name) + QLatin1Char('/') + file).uncompressedData();
    QImage image(side + (halfRight ? 1 : 0), side, QImage::Format_RGBA8888_Premultiplied);
    if (image.isNull() || bytes.size() != image.sizeInBytes())
        return {};
    std::memcpy(image.bits(), bytes.constData(), bytes.size());
    return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

QImage Nearest(const QString &name, const QList<int> &sides, int side)
{
    if (sides.isEmpty())
        return {};
    // Scaled down from the nearest larger side, or up from the largest.
    const auto larger = std::lower_bound(sides.begin(), sides.end(), side);
    const int nearest = larger != sides.end() ? *larger : sides.back();
    const QImage image = Rendered(name, nearest);
    return nearest == side
               ? image
               : image.scaled(side, side, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

// Reads each side only when it is first shown, and greys a disabled one as
// the style greys any icon.
class PictureIconEngine final : public QIconEngine {
public:
    explicit PictureIconEngine(QString name)
        : name_(std::move(name))
        , sides_(RenderedSides(name_))
    {
    }

    QIconEngine *clone() const override { return new PictureIconEngine(name_); }

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        const qreal scale = painter->device()->devicePixelRatio();
        QPixmap shown = pixmap(rect.size() * scale, mode, state);
        shown.setDevicePixelRatio(scale);
        painter->drawPixmap(rect.topLeft(), shown);
    }

    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State) override
    {
        const int side = std::min(size.width(), size.height());
        const auto key = std::make_pair(side, mode);
        if (const auto shown = shown_.find(key); shown != shown_.end())
            return shown->second;
        QPixmap pixmap = QPixmap::fromImage(Nearest(name_, sides_, side));
        if (mode != QIcon::Normal) {
            QStyleOption option;
            option.palette = QApplication::palette();
            pixmap = QApplication::style()->generatedIconPixmap(mode, pixmap, &option);
        }
        return shown_.emplace(key, pixmap).first->second;
    }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override
    {
        QList<QSize> sizes;
        for (int side : sides_)
            sizes << QSize(side, side);
        return sizes;
    }

    // Asked as soon as the icon is set: answered without reading a picture.
    bool isNull() override { return sides_.isEmpty(); }

private:
    QString name_;
    QList<int> sides_;
    std::map<std::pair<int, QIcon::Mode>, QPixmap> shown_;
};

} // namespace

QImage Picture(const QString &name, int side, bool halfRight)
{
    if (halfRight)
        if (QImage shifted = Rendered(name, side, true); !shifted.isNull())
            return shifted;
    return Nearest(name, RenderedSides(name), side);
}

QIcon PictureIcon(const QString &name)
{
    return QIcon(new PictureIconEngine(name));
}
