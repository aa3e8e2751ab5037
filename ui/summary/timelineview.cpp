#include "ui/summary/timelineview.h"

#include <QEvent>
#include <QPainter>
#include <cmath>

namespace {

constexpr int NarrowestWidth = 300;
constexpr int UsualWidth = 600;

} // namespace

TimelineView::TimelineView(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("timelineView"));
    setAccessibleName(TimelineAccessibleName());
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void TimelineView::show(const TimelineData &data)
{
    const bool rows = data.rowCount() != data_.rowCount();
    data_ = data;
    setAccessibleDescription(data_.description);
    if (rows)
        updateGeometry();
    update();
    QWidget::show();
}

QSize TimelineView::sizeHint() const
{
    return {UsualWidth, static_cast<int>(std::ceil(TimelineHeight(data_, font(), this)))};
}

QSize TimelineView::minimumSizeHint() const
{
    return {NarrowestWidth, sizeHint().height()};
}

void TimelineView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    PaintTimeline(painter, QRectF(rect()), data_, ScreenTimelineStyle(font(), palette()));
}

void TimelineView::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::FontChange)
        updateGeometry();
    QWidget::changeEvent(event);
}
