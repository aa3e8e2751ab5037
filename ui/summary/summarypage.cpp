#include "ui/summary/summarypage.h"

#include "ui/platform/printablefont.h"
#include "ui/summary/documentbands.h"
#include "ui/summary/growthchart.h"
#include "ui/summary/pageflow.h"
#include "ui/summary/summaryhtml.h"
#include "ui/summary/summarytimeline.h"
#include "ui/widgets/looks.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QFontMetricsF>
#include <QPageRanges>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QTextDocument>
#include <algorithm>
#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

namespace {

constexpr qreal PageMarginMm = 15;
constexpr qreal BodyPointSize = 10;
// The timeline's labels, the charts' captions and each page's foot: the
// smallest type on the page, still read at arm's length.
constexpr qreal SmallPointSize = 9;
constexpr int ChartsInRow = 2;

} // namespace

QPageLayout SummaryPageLayout()
{
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                       QMarginsF(PageMarginMm, PageMarginMm, PageMarginMm, PageMarginMm),
                       QPageLayout::Millimeter);
}

namespace {

// Everything the pages show, laid out once for the device, and the bands it
// flows in; the documents and sentences the bands paint live as long.
class SummaryPages {
public:
    SummaryPages(const SummaryReport &report, QPagedPaintDevice &device);
    void paint();

private:
    void prepare(QTextDocument &document, const QString &html, const QFont &font) const;
    void append(std::vector<PageBand> more);
    void addTimeline();
    void addGrowthCharts();
    qreal footHeight() const;
    void paintFoot(QPainter &painter, int page, int pages) const;

    const SummaryReport &report_;
    QPagedPaintDevice &device_;
    QFont body_;
    QFont small_;
    qreal width_;
    qreal gap_;
    QTextDocument head_;
    QTextDocument rest_;
    std::vector<std::unique_ptr<QTextDocument>> sentences_;
    std::vector<PageBand> bands_;
};

SummaryPages::SummaryPages(const SummaryReport &report, QPagedPaintDevice &device)
    : report_(report)
    , device_(device)
    , body_(PrintableFont(QApplication::font()))
    , width_(device.width())
{
    body_.setPointSizeF(BodyPointSize);
    small_ = body_;
    small_.setPointSizeF(SmallPointSize);
    gap_ = QFontMetricsF(body_, &device_).lineSpacing() / 2;
    prepare(head_, SummaryHtmlHead(report), body_);
    prepare(rest_, SummaryHtmlBody(report), body_);
    append(DocumentBands(head_));
    addTimeline();
    append(DocumentBands(rest_));
    if (!report.growthCharts.isEmpty())
        addGrowthCharts();
}

// A document of the page's markup, laid out for the device itself at the
// page's width: points and pixels of the markup scale to its resolution.
void SummaryPages::prepare(QTextDocument &document, const QString &html, const QFont &font) const
{
    document.setDefaultFont(font);
    document.setDocumentMargin(0);
    document.documentLayout()->setPaintDevice(&device_);
    document.setHtml(html);
    document.setTextWidth(width_);
}

void SummaryPages::append(std::vector<PageBand> more)
{
    const int offset = static_cast<int>(bands_.size());
    for (PageBand &band : more) {
        if (band.header >= 0)
            band.header += offset;
        bands_.push_back(std::move(band));
    }
}

void SummaryPages::addTimeline()
{
    const qreal height = TimelineHeight(report_.timeline, small_, &device_, width_);
    bands_.push_back({height + gap_, [this, height](QPainter &painter) {
                          PaintTimeline(painter, QRectF(0, 0, width_, height), report_.timeline,
                                        PaperTimelineStyle(small_));
                      }});
}

// On pages of their own: the heading, then the charts two to a row, each
// with its sentence under it.
void SummaryPages::addGrowthCharts()
{
    QFont heading = body_;
    heading.setPointSizeF(body_.pointSizeF() * 1.4);
    heading.setBold(true);
    const qreal headingHeight = QFontMetricsF(heading, &device_).lineSpacing();
    bands_.push_back({headingHeight * 1.5,
                      [this, heading, headingHeight](QPainter &painter) {
                          painter.setFont(heading);
                          painter.setPen(Look::PaperText);
                          painter.drawText(QRectF(0, 0, width_, headingHeight),
                                           Qt::AlignLeft | Qt::AlignVCenter,
                                           GrowthChartsTitle(report_.growthCharts));
                      },
                      true, true});
    const qreal cellWidth = (width_ - 2 * gap_) / ChartsInRow;
    for (const GrowthChartData &chart : report_.growthCharts) {
        auto sentence = std::make_unique<QTextDocument>();
        prepare(*sentence, chart.description.toHtmlEscaped(), small_);
        sentence->setTextWidth(cellWidth);
        sentences_.push_back(std::move(sentence));
    }
    for (qsizetype first = 0; first < report_.growthCharts.size(); first += ChartsInRow) {
        const qsizetype end = std::min(report_.growthCharts.size(), first + ChartsInRow);
        qreal row = 0;
        for (qsizetype i = first; i < end; ++i)
            row = std::max(row,
                           GrowthChartHeight(report_.growthCharts[i], small_, &device_, cellWidth) +
                               sentences_[static_cast<std::size_t>(i)]->size().height());
        bands_.push_back({row + 2 * gap_, [this, first, end, cellWidth](QPainter &painter) {
                              for (qsizetype i = first; i < end; ++i) {
                                  const GrowthChartData &chart = report_.growthCharts[i];
                                  const qreal left =
                                      static_cast<qreal>(i - first) * (cellWidth + 2 * gap_);
                                  const qreal height =
                                      GrowthChartHeight(chart, small_, &device_, cellWidth);
                                  PaintGrowthChart(painter, QRectF(left, 0, cellWidth, height),
                                                   chart, PaperGrowthChartStyle(small_));
                                  painter.save();
                                  painter.translate(left, height);
                                  sentences_[static_cast<std::size_t>(i)]->drawContents(&painter);
                                  painter.restore();
                              }
                          }});
    }
}

// Whose summary, when it was made, and the page's number.
QString FootText(const SummaryReport &report)
{
    const QString name = PatientNameLine(report);
    return (name.isEmpty() ? QString() : name + QStringLiteral(" · ")) + MadeByLine(report);
}

qreal SummaryPages::footHeight() const
{
    const QFontMetricsF metrics(small_, &device_);
    const qreal number = metrics.horizontalAdvance(PageNumberText(99, 99));
    return gap_ + metrics
                      .boundingRect(QRectF(0, 0, width_ - number - gap_, device_.height()),
                                    Qt::TextWordWrap, FootText(report_))
                      .height();
}

void SummaryPages::paintFoot(QPainter &painter, int page, int pages) const
{
    const QFontMetricsF metrics(small_, &device_);
    const qreal number = metrics.horizontalAdvance(PageNumberText(99, 99));
    const qreal height = footHeight();
    const QRectF foot(0, device_.height() - height + gap_, width_, height - gap_);
    painter.save();
    painter.setFont(small_);
    painter.setPen(Look::PaperText);
    painter.drawLine(QLineF(0, foot.top() - gap_ / 2, width_, foot.top() - gap_ / 2));
    painter.drawText(foot.adjusted(0, 0, -number - gap_, 0), Qt::TextWordWrap | Qt::AlignLeft,
                     FootText(report_));
    painter.drawText(foot, Qt::AlignRight | Qt::AlignTop, PageNumberText(page, pages));
    painter.restore();
}

void SummaryPages::paint()
{
    const QList<QList<int>> pages = PlanPages(bands_, device_.height() - footHeight());
    QPainter painter;
    if (!painter.begin(&device_))
        throw std::runtime_error("Sayfa hazırlanamadı");
    // Only the pages chosen in the print dialog, numbered as in the whole.
    const QPageRanges chosen = device_.pageRanges();
    bool begun = false;
    for (qsizetype page = 0; page < pages.size(); ++page) {
        if (!chosen.isEmpty() && !chosen.contains(static_cast<int>(page + 1)))
            continue;
        if (std::exchange(begun, true) && !device_.newPage())
            throw std::runtime_error("Sayfa hazırlanamadı");
        qreal top = 0;
        for (const int index : pages[page]) {
            const PageBand &band = bands_[static_cast<std::size_t>(index)];
            painter.save();
            painter.translate(0, top);
            band.paint(painter);
            painter.restore();
            top += band.height;
        }
        paintFoot(painter, static_cast<int>(page + 1), static_cast<int>(pages.size()));
    }
}

} // namespace

void PaintSummaryPage(const SummaryReport &report, QPagedPaintDevice &device)
{
    SummaryPages(report, device).paint();
}
