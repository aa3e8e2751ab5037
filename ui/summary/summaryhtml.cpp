#include "ui/summary/summaryhtml.h"

#include "ui/widgets/looks.h"

#include <QApplication>
#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <cmath>

namespace {

QString Escaped(const QString &text)
{
    return text.toHtmlEscaped();
}

QString Element(const char *tag, const QString &text, const char *attributes = "")
{
    return QStringLiteral("<%1%2>%3</%1>")
        .arg(QLatin1String(tag), QLatin1String(attributes), Escaped(text));
}

QString Row(const QStringList &cells, const char *cellTag, const QString &rowAttributes = {},
            const QList<int> &percentWidths = {})
{
    QString row = QStringLiteral("<tr%1>").arg(rowAttributes);
    for (qsizetype i = 0; i < cells.size(); ++i)
        row += i < percentWidths.size() ? QStringLiteral("<%1 width=\"%2%\">%3</%1>")
                                              .arg(QLatin1String(cellTag))
                                              .arg(percentWidths[i])
                                              .arg(Escaped(cells[i]))
                                        : Element(cellTag, cells[i]);
    return row + QStringLiteral("</tr>\n");
}

QString LabelledTable(const QList<ReportLine> &lines)
{
    QString table = QStringLiteral("<table cellspacing=\"0\" cellpadding=\"2\">\n");
    for (const ReportLine &line : lines)
        table += QStringLiteral("<tr>") + Element("td", line.label, " width=\"45%\"") +
                 Element("td", line.value) + QStringLiteral("</tr>\n");
    return table + QStringLiteral("</table>\n");
}

// Past visits in grey, the ones due now (or overdue) in bold on yellow, as in
// the window.
QString TimingAttributes(nuvelta::dating::Timing timing)
{
    switch (timing) {
    case nuvelta::dating::Timing::Past:
    case nuvelta::dating::Timing::Done:
        return QStringLiteral(" style=\"color:%1\"").arg(Look::PaperPast.name());
    case nuvelta::dating::Timing::Now:
    case nuvelta::dating::Timing::Overdue:
        return QStringLiteral(" style=\"font-weight:bold; color:%1\" bgcolor=\"%2\"")
            .arg(Look::CurrentText.name(), Look::CurrentBackground.name());
    case nuvelta::dating::Timing::Ahead:
    case nuvelta::dating::Timing::Started:
        break;
    }
    return {};
}

// The name the room to stand on a line or two; the other columns take what
// their words need.
const QList<int> ScheduleColumnPercents{34};

QString ScheduleTable(const SummaryReport &report)
{
    QString table = QStringLiteral("<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\" "
                                   "width=\"100%\" style=\"border-collapse:collapse\">\n") +
                    QStringLiteral("<thead>") +
                    Row(ScheduleColumnTitles(), "th",
                        QStringLiteral(" bgcolor=\"%1\"").arg(Look::PaperHeading.name()),
                        ScheduleColumnPercents) +
                    QStringLiteral("</thead>\n");
    for (const ReportScheduleRow &row : report.schedule)
        table += Row({row.name, row.weeks, row.firstDayText, row.lastDayText, row.timingText}, "td",
                     TimingAttributes(row.timing));
    return table + QStringLiteral("</table>\n");
}

// A cell's value, and its centile on the line under it.
QString CellHtml(const ReportCell &cell)
{
    return cell.centile.isEmpty()
               ? Escaped(cell.value)
               : Escaped(cell.value) + QStringLiteral("<br>") + Escaped(cell.centile);
}

// Each table under its heading, its header row repeated atop each page it
// goes on to, what changed since the first growth scan under it. At 9
// points, the smallest the page prints, twins' nine columns of biometry fit
// an upright A4 page.
QString VisitsTables(const SummaryReport &report)
{
    if (report.visitsTables.isEmpty())
        return {};
    QString html = Element("h2", VisitsTablesTitle(report.visitsTables));
    for (const ReportTable &table : report.visitsTables) {
        html += Element("h3", table.title) +
                QStringLiteral("<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\" "
                               "style=\"border-collapse:collapse; font-size:9pt\">\n<thead>") +
                Row(table.columns, "th",
                    QStringLiteral(" bgcolor=\"%1\"").arg(Look::PaperHeading.name())) +
                QStringLiteral("</thead>\n");
        for (const QList<ReportCell> &row : table.rows) {
            html += QStringLiteral("<tr>");
            // Unbroken where the line has room: Qt's table leaves a cell's
            // padding out of the width its words need and would otherwise
            // break a date within its digits.
            for (const ReportCell &cell : row)
                html +=
                    QStringLiteral("<td style=\"white-space:nowrap\">%1</td>").arg(CellHtml(cell));
            html += QStringLiteral("</tr>\n");
        }
        html += QStringLiteral("</table>\n");
        if (!table.foot.isEmpty()) {
            QStringList foot;
            for (const QString &line : table.foot)
                foot << Escaped(line);
            html += QStringLiteral("<p>%1</p>\n").arg(foot.join(QStringLiteral("<br>")));
        }
    }
    return html;
}

} // namespace

namespace {

QString Document(const SummaryReport &report, const QString &content)
{
    return QStringLiteral("<!DOCTYPE html>\n<html lang=\"tr\"><head><meta "
                          "charset=\"utf-8\"><title>%1</title></head><body>\n")
               .arg(Escaped(report.title)) +
           content + QStringLiteral("</body></html>\n");
}

QString HeadContent(const SummaryReport &report)
{
    QString html;
    if (const QString name = PatientNameLine(report); !name.isEmpty())
        html += Element("p", name, " style=\"font-size:large; font-weight:bold\"");
    return html + Element("h1", report.title) + Element("p", MadeByLine(report));
}

QString BodyContent(const SummaryReport &report)
{
    QString html = QStringLiteral("<p><b>%1: %2</b><br>%3</p>\n")
                       .arg(Escaped(report.dueDate.label), Escaped(report.dueDate.text),
                            Escaped(report.dueDateReason));
    for (const ReportSection &section : LabelledSectionsBeforeVisits(report))
        html += Element("h2", section.title) + LabelledTable(section.lines);
    html += VisitsTables(report);
    for (const ReportSection &section : LabelledSectionsAfterVisits(report))
        html += Element("h2", section.title) + LabelledTable(section.lines);
    html += Element("h2", report.scheduleTitle) + ScheduleTable(report);
    html += Element("p", report.sources) +
            Element("p", report.disclaimer, " style=\"font-weight:bold\"");
    return html;
}

} // namespace

QString SummaryHtmlHead(const SummaryReport &report)
{
    return Document(report, HeadContent(report));
}

QString SummaryHtmlBody(const SummaryReport &report)
{
    return Document(report, BodyContent(report));
}

namespace {

constexpr qreal PictureRatio = 2;

// A picture at twice its shown size, as its tag shows it.
QString Picture(const QByteArray &png, const QString &description)
{
    const QImage image = QImage::fromData(png, "PNG");
    return QStringLiteral("<img src=\"data:image/png;base64,%1\" width=\"%2\" height=\"%3\" "
                          "alt=\"%4\">")
        .arg(QString::fromLatin1(png.toBase64()))
        .arg(static_cast<int>(image.width() / PictureRatio))
        .arg(static_cast<int>(image.height() / PictureRatio))
        .arg(Escaped(description));
}

QFont PictureFont()
{
    QFont font = QApplication::font();
    font.setPointSizeF(9);
    return font;
}

// Paints `paint` on white into a picture `width` × `height` at twice the
// resolution.
template <typename Paint> QByteArray Png(int width, int height, Paint paint)
{
    QImage image(QSize(width, height) * PictureRatio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(PictureRatio);
    image.fill(Look::PaperBackground);
    {
        QPainter painter(&image);
        paint(painter, QRectF(0, 0, width, height));
    }
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return png;
}

} // namespace

QString SummaryHtml(const SummaryReport &report, const QByteArray &timelinePng,
                    const QList<QByteArray> &growthChartPngs)
{
    QString picture;
    if (!timelinePng.isEmpty())
        picture =
            QStringLiteral("<p>%1</p>\n").arg(Picture(timelinePng, report.timeline.description));
    QString charts;
    for (qsizetype i = 0; i < growthChartPngs.size() && i < report.growthCharts.size(); ++i)
        charts += QStringLiteral("<p>%1</p>\n")
                      .arg(Picture(growthChartPngs[i], report.growthCharts[i].description));
    if (!charts.isEmpty())
        charts = Element("h2", GrowthChartsTitle(report.growthCharts)) + charts;
    return Document(report, HeadContent(report) + picture + BodyContent(report) + charts);
}

QByteArray TimelinePng(const TimelineData &timeline, int width)
{
    const QFont font = PictureFont();
    QImage probe(1, 1, QImage::Format_ARGB32_Premultiplied);
    const int height = static_cast<int>(std::ceil(TimelineHeight(timeline, font, &probe)));
    return Png(width, height, [&](QPainter &painter, const QRectF &area) {
        PaintTimeline(painter, area, timeline, PaperTimelineStyle(font));
    });
}

QByteArray GrowthChartPng(const GrowthChartData &chart, int width)
{
    const QFont font = PictureFont();
    QImage probe(1, 1, QImage::Format_ARGB32_Premultiplied);
    const int height = static_cast<int>(std::ceil(GrowthChartHeight(chart, font, &probe, width)));
    return Png(width, height, [&](QPainter &painter, const QRectF &area) {
        PaintGrowthChart(painter, area, chart, PaperGrowthChartStyle(font));
    });
}

QList<QByteArray> GrowthChartPngs(const SummaryReport &report)
{
    QList<QByteArray> pngs;
    for (const GrowthChartData &chart : report.growthCharts)
        pngs << GrowthChartPng(chart, CopiedGrowthChartWidth);
    return pngs;
}
