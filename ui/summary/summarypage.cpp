#include "ui/summary/summarypage.h"

#include "ui/platform/printablefont.h"
#include "ui/summary/growthchart.h"
#include "ui/summary/summaryhtml.h"
#include "ui/summary/summarytimeline.h"
#include "ui/widgets/looks.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QFontMetricsF>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QTextDocument>
#include <algorithm>
#include <memory>
#include <stdexcept>
#include <vector>

namespace {

constexpr qreal PageMarginMm = 15;
constexpr qreal BodyPointSize = 10;
constexpr qreal TimelinePointSize = 8.5;
constexpr int ChartsInRow = 2;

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

// The charts two to a row under their heading, each with its sentence,
// scaled down as a whole should the sentences run long.
void PaintGrowthChartsPage(QPainter &painter, const SummaryReport &report, const QFont &body,
                           const QFont &small, QPagedPaintDevice &device)
{
    QFont heading = body;
    heading.setPointSizeF(body.pointSizeF() * 1.4);
    heading.setBold(true);
    const QFontMetricsF headingMetrics(heading, &device);
    const qreal gap = QFontMetricsF(body, &device).lineSpacing();
    const qreal cellWidth = (device.width() - gap) / ChartsInRow;

    struct Cell {
        qreal chart;
        std::unique_ptr<QTextDocument> sentence;
    };
    std::vector<Cell> cells;
    for (const GrowthChartData &chart : report.growthCharts) {
        auto sentence = std::make_unique<QTextDocument>();
        Prepare(*sentence, chart.description.toHtmlEscaped(), small, device);
        sentence->setTextWidth(cellWidth);
        cells.push_back({GrowthChartHeight(chart, small, &device, cellWidth), std::move(sentence)});
    }
    QList<qreal> rows;
    for (std::size_t i = 0; i < cells.size(); i += ChartsInRow) {
        qreal row = 0;
        for (std::size_t j = i; j < std::min(cells.size(), i + ChartsInRow); ++j)
            row = std::max(row, cells[j].chart + cells[j].sentence->size().height());
        rows << row;
    }
    qreal height = headingMetrics.lineSpacing() * 1.5;
    for (qreal row : rows)
        height += row + gap;
    const qreal scale = std::min(1.0, device.height() / height);

    painter.save();
    painter.scale(scale, scale);
    painter.setFont(heading);
    painter.setPen(Look::PaperText);
    painter.drawText(QRectF(0, 0, device.width() / scale, headingMetrics.lineSpacing()),
                     Qt::AlignLeft | Qt::AlignVCenter, GrowthChartsTitle());
    qreal top = headingMetrics.lineSpacing() * 1.5;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const qreal left = static_cast<qreal>(i % ChartsInRow) * (cellWidth + gap);
        const Cell &cell = cells[i];
        PaintGrowthChart(painter, QRectF(left, top, cellWidth, cell.chart),
                         report.growthCharts[static_cast<qsizetype>(i)],
                         PaperGrowthChartStyle(small));
        painter.save();
        painter.translate(left, top + cell.chart);
        cell.sentence->drawContents(&painter);
        painter.restore();
        if (i % ChartsInRow == ChartsInRow - 1 || i + 1 == cells.size())
            top += rows[static_cast<qsizetype>(i / ChartsInRow)] + gap;
    }
    painter.restore();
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
    painter.resetTransform();
    if (!report.growthCharts.isEmpty()) {
        if (!device.newPage())
            throw std::runtime_error("Sayfa hazırlanamadı");
        PaintGrowthChartsPage(painter, report, body, small, device);
    }
}
