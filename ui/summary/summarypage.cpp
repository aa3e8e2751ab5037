#include "ui/summary/summarypage.h"

#include "ui/platform/printablefont.h"
#include "ui/summary/summaryhtml.h"
#include "ui/summary/summarytimeline.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QFontMetricsF>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QTextDocument>
#include <algorithm>
#include <stdexcept>

namespace {

constexpr qreal PageMarginMm = 15;
constexpr qreal BodyPointSize = 10;
constexpr qreal TimelinePointSize = 8.5;

} // namespace

QPageLayout SummaryPageLayout()
{
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                       QMarginsF(PageMarginMm, PageMarginMm, PageMarginMm, PageMarginMm),
                       QPageLayout::Millimeter);
}

namespace {

// A document of the page's markup, laid out for the device itself: points
// and pixels of the markup are scaled to its resolution.
void Prepare(QTextDocument &document, const QString &html, const QFont &body,
             QPagedPaintDevice &device)
{
    document.setDefaultFont(body);
    document.setDocumentMargin(0);
    document.documentLayout()->setPaintDevice(&device);
    document.setHtml(html);
}

} // namespace

void PaintSummaryPage(const SummaryReport &report, QPagedPaintDevice &device)
{
    QFont body = PrintableFont(QApplication::font());
    body.setPointSizeF(BodyPointSize);
    QFont small = body;
    small.setPointSizeF(TimelinePointSize);
    QTextDocument head;
    Prepare(head, SummaryHtmlHead(report), body, device);
    QTextDocument rest;
    Prepare(rest, SummaryHtmlBody(report), body, device);

    // The name and the title, the timeline under them, then the dates.
    const qreal gap = QFontMetricsF(body, &device).lineSpacing() / 2;
    const qreal timeline = TimelineHeight(report.timeline, small, &device, device.width());
    const auto height = [&](qreal width) {
        head.setTextWidth(width);
        rest.setTextWidth(width);
        return head.size().height() + timeline + gap + rest.size().height();
    };
    const qreal scale = std::min(1.0, device.height() / height(device.width()));
    // Narrower type reflows into the whole width, not a narrow column.
    const qreal width = device.width() / scale;
    height(width);

    QPainter painter;
    if (!painter.begin(&device))
        throw std::runtime_error("Sayfa hazırlanamadı");
    painter.scale(scale, scale);
    head.drawContents(&painter);
    painter.translate(0, head.size().height());
    PaintTimeline(painter, QRectF(0, 0, width, timeline), report.timeline,
                  PaperTimelineStyle(small));
    painter.translate(0, timeline + gap);
    rest.drawContents(&painter);
}
