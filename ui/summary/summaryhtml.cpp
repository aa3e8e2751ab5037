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

QString Row(const QStringList &cells, const char *cellTag, const QString &rowAttributes = {})
{
    QString row = QStringLiteral("<tr%1>").arg(rowAttributes);
    for (const QString &cell : cells)
        row += Element(cellTag, cell);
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

QString ScheduleTable(const SummaryReport &report)
{
    QString table = QStringLiteral("<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\" "
                                   "width=\"100%\" style=\"border-collapse:collapse\">\n") +
                    Row(ScheduleColumnTitles(), "th",
                        QStringLiteral(" bgcolor=\"%1\"").arg(Look::PaperHeading.name()));
    for (const ReportScheduleRow &row : report.schedule)
        table += Row({row.name, row.weeks, row.firstDayText, row.lastDayText, row.timingText}, "td",
                     TimingAttributes(row.timing));
    return table + QStringLiteral("</table>\n");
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
    for (const ReportSection &section : LabelledSections(report))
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

QString SummaryHtml(const SummaryReport &report, const QByteArray &timelinePng)
{
    QString picture;
    if (!timelinePng.isEmpty()) {
        const QImage image = QImage::fromData(timelinePng, "PNG");
        picture = QStringLiteral("<p><img src=\"data:image/png;base64,%1\" width=\"%2\" "
                                 "height=\"%3\" alt=\"%4\"></p>\n")
                      .arg(QString::fromLatin1(timelinePng.toBase64()))
                      .arg(image.width() / 2)
                      .arg(image.height() / 2)
                      .arg(Escaped(report.timeline.description));
    }
    return Document(report, HeadContent(report) + picture + BodyContent(report));
}

QByteArray TimelinePng(const TimelineData &timeline, int width)
{
    constexpr qreal Ratio = 2;
    QFont font = QApplication::font();
    font.setPointSizeF(9);
    QImage probe(1, 1, QImage::Format_ARGB32_Premultiplied);
    const int height = static_cast<int>(std::ceil(TimelineHeight(timeline, font, &probe)));
    QImage image(QSize(width, height) * Ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(Ratio);
    image.fill(Look::PaperBackground);
    {
        QPainter painter(&image);
        PaintTimeline(painter, QRectF(0, 0, width, height), timeline, PaperTimelineStyle(font));
    }
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return png;
}
