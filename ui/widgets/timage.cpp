#include "ui/widgets/timage.h"

#include "ui/widgets/pictures.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

TImage::TImage(QWidget *parent)
    : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void TImage::setPicture(const QString &picture)
{
    picture_ = picture;
    shown_ = QImage();
    update();
}

// Where centring puts the picture's left edge half way into a pixel, the
// picture rendered so is drawn a whole pixel to the left of that: the edges
// fall where the SVG drawn in place put them. Other fractions (screens
// scaled by a fraction) are dropped.
void TImage::paintEvent(QPaintEvent *)
{
    if (picture_.isEmpty())
        return;
    const qreal scale = devicePixelRatioF();
    const int side = qRound(std::min(width(), height()) * scale);
    const qreal left = (width() * scale - side) / 2;
    const bool halfRight = left - std::floor(left) == 0.5;
    if (shown_.height() != side || shown_.devicePixelRatio() != scale ||
        shownHalfRight_ != halfRight) {
        shown_ = Picture(picture_, side, halfRight);
        shown_.setDevicePixelRatio(scale);
        shownHalfRight_ = halfRight;
    }
    if (shown_.isNull())
        return;
    QPainter painter(this);
    painter.drawImage(QPointF(std::floor(left) / scale, (height() * scale - side) / 2 / scale),
                      shown_);
}
