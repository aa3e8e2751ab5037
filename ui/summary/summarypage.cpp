#include "ui/summary/summarypage.h"

#include "ui/platform/printablefont.h"
#include "ui/summary/summaryhtml.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QTextDocument>
#include <algorithm>
#include <stdexcept>

namespace {

constexpr qreal PageMarginMm = 15;
constexpr qreal BodyPointSize = 10;

} // namespace

QPageLayout SummaryPageLayout()
{
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                       QMarginsF(PageMarginMm, PageMarginMm, PageMarginMm, PageMarginMm),
                       QPageLayout::Millimeter);
}

void PaintSummaryPage(const SummaryReport &report, QPagedPaintDevice &device)
{
    QTextDocument document;
    QFont body = PrintableFont(QApplication::font());
    body.setPointSizeF(BodyPointSize);
    document.setDefaultFont(body);
    document.setDocumentMargin(0);
    // Laid out for the device itself: points and pixels of the markup are
    // scaled to its resolution.
    document.documentLayout()->setPaintDevice(&device);
    document.setHtml(SummaryHtml(report));
    document.setTextWidth(device.width());
    const qreal scale = std::min(1.0, device.height() / document.size().height());
    // Narrower type reflows into the whole width, not a narrow column.
    document.setTextWidth(device.width() / scale);

    QPainter painter;
    if (!painter.begin(&device))
        throw std::runtime_error("Sayfa hazırlanamadı");
    painter.scale(scale, scale);
    document.drawContents(&painter);
}
