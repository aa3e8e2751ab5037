#include "ui/summary/growthchart.h"
#include "ui/widgets/looks.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <algorithm>
#include <cmath>

// How PaintGrowthChart draws a chart's title row, bands, grid, curves,
// points and legend.
namespace {

QFont Small(QFont font)
{
    font.setPointSizeF(font.pointSizeF() * 0.85);
    return font;
}

QString WeeksCaption()
{
    return QStringLiteral("hafta");
}

// With the decimals a step below one needs: "0,6" on a PI's axis.
QString ValueText(double value, double step)
{
    const int decimals = step < 1 ? static_cast<int>(std::ceil(-std::log10(step) - 1e-9)) : 0;
    return QString::number(value, 'f', decimals).replace(QLatin1Char('.'), QLatin1Char(','));
}

// The legend's row under the week labels, in lines of the small font.
qreal LegendRows(const GrowthChartData &data)
{
    return data.legend.isEmpty() ? 0 : 1.3;
}

// Every length in lines of the font, so that a chart reads the same on a
// screen at any scale and on a 1200 dpi PDF.
struct Geometry {
    Geometry(const GrowthChartData &data, const GrowthChartStyle &style, const QPaintDevice *device,
             const QRectF &area)
        : metrics(style.font, device)
        , small(Small(style.font), device)
    {
        line = metrics.height();
        qreal labels = 0;
        for (double value = data.low; value <= data.high + data.step / 2; value += data.step)
            labels = std::max(labels, small.horizontalAdvance(ValueText(value, data.step)));
        // "hafta" stands under the value labels.
        labels = std::max(labels, small.horizontalAdvance(WeeksCaption()));
        qreal ends = 0;
        for (const QString &label : data.curveLabels)
            ends = std::max(ends, small.horizontalAdvance(label));
        const qreal top = area.top() + 1.4 * line;
        const qreal bottom = area.bottom() - (1.4 + LegendRows(data)) * small.height();
        plot = QRectF(QPointF(area.left() + labels + 0.5 * line, top),
                      QPointF(area.right() - ends - 0.4 * line, bottom));
        dot = 0.3 * line;
        thin = std::max<qreal>(line / 16, 0.5);
    }

    QFontMetricsF metrics;
    QFontMetricsF small;
    qreal line;
    QRectF plot;
    qreal dot;
    qreal thin;
};

QPointF Place(const GrowthChartData &data, const QRectF &plot, int days, double value)
{
    const nuvelta::GrowthChartDays &axis = data.axis;
    const qreal x = plot.left() + plot.width() * (days - axis.first) / (axis.last - axis.first);
    const qreal y = plot.bottom() - plot.height() * (value - data.low) / (data.high - data.low);
    return {x, y};
}

QPolygonF CurveLine(const GrowthChartData &data, const QRectF &plot,
                    const nuvelta::GrowthChartCurve &curve)
{
    QPolygonF line;
    line.reserve(static_cast<qsizetype>(curve.samples.size()));
    for (const nuvelta::GrowthChartSample &sample : curve.samples)
        line << Place(data, plot, sample.gestationalDays, sample.value);
    return line;
}

// A smooth line through the weekly samples (a Catmull-Rom spline as Bézier
// segments), on from where the path stands.
void AddSmooth(QPainterPath &path, const QPolygonF &points)
{
    const qsizetype last = points.size() - 1;
    for (qsizetype i = 0; i < last; ++i) {
        const QPointF before = points[std::max<qsizetype>(i - 1, 0)];
        const QPointF after = points[std::min(i + 2, last)];
        path.cubicTo(points[i] + (points[i + 1] - before) / 6,
                     points[i + 1] - (after - points[i]) / 6, points[i + 1]);
    }
}

QPainterPath Smooth(const QPolygonF &points)
{
    QPainterPath path;
    if (points.isEmpty())
        return path;
    path.moveTo(points.constFirst());
    AddSmooth(path, points);
    return path;
}

// The area between two curves, for a band.
QPainterPath Band(const QPolygonF &lower, const QPolygonF &upper)
{
    QPainterPath band = Smooth(lower);
    QPolygonF back(upper.crbegin(), upper.crend());
    band.lineTo(back.constFirst());
    AddSmooth(band, back);
    band.closeSubpath();
    return band;
}

// The 50th solid and thick, the 10th and 90th dashed, the outer two dotted:
// the curves are told apart without their colour.
QPen CentilePen(qsizetype index, qsizetype count, qreal thin)
{
    QPen pen(Look::GrowthCurve, thin * 2, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin);
    const qsizetype middle = count / 2;
    const qsizetype fromMiddle = index > middle ? index - middle : middle - index;
    if (fromMiddle == 0)
        pen.setWidthF(thin * 3.5);
    else if (fromMiddle == 1)
        pen.setStyle(Qt::DashLine);
    else
        pen.setStyle(Qt::DotLine);
    return pen;
}

QPen CurvePen(const GrowthChartData &data, qsizetype index, qsizetype count, qreal thin)
{
    switch (data.strokes.value(index, GrowthCurveStroke::Centile)) {
    case GrowthCurveStroke::Centile:
        break;
    case GrowthCurveStroke::BandEdge:
        return QPen(Look::GrowthCurve, thin * 2, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin);
    case GrowthCurveStroke::Limit:
        return QPen(Look::ChartLimit, thin * 2.5, Qt::DashLine, Qt::FlatCap);
    case GrowthCurveStroke::SevereLimit:
        return QPen(Look::ChartLimit, thin * 2.5, Qt::SolidLine, Qt::FlatCap);
    }
    return CentilePen(index, count, thin);
}

// Where each curve's name stands beside its end: the outer curves run close
// where the chart ends, so from the middle one outwards each name keeps a
// line of the small font from the one before; none rises above the plot's
// top into the title.
QList<qreal> LabelHeights(const QList<QPolygonF> &curves, qreal lineHeight, qreal top)
{
    QList<qreal> heights;
    for (const QPolygonF &curve : curves)
        heights << curve.constLast().y();
    if (heights.isEmpty())
        return heights;
    const qsizetype middle = heights.size() / 2;
    for (qsizetype i = middle + 1; i < heights.size(); ++i)
        heights[i] = std::min(heights[i], heights[i - 1] - lineHeight);
    for (qsizetype i = middle - 1; i >= 0; --i)
        heights[i] = std::max(heights[i], heights[i + 1] + lineHeight);
    const qsizetype highest = heights.size() - 1;
    if (heights[highest] < top + lineHeight / 2) {
        heights[highest] = top + lineHeight / 2;
        for (qsizetype i = highest - 1; i >= 0; --i)
            heights[i] = std::max(heights[i], heights[i + 1] + lineHeight);
    }
    return heights;
}

void PaintDot(QPainter &painter, const QPointF &centre, int shape, qreal radius)
{
    if (shape == 0) {
        painter.setBrush(Look::GrowthFirstFetus);
        painter.drawEllipse(centre, radius, radius);
        return;
    }
    // A triangle as tall as the circle is wide.
    painter.setBrush(Look::GrowthSecondFetus);
    const qreal r = radius * 1.25;
    painter.drawPolygon(QPolygonF{centre + QPointF(0, -r), centre + QPointF(r, r * 0.8),
                                  centre + QPointF(-r, r * 0.8)});
}

// The title on the left, the standard on the right, above the plot.
void PaintTitleRow(QPainter &painter, const QRectF &area, const GrowthChartData &data,
                   const GrowthChartStyle &style, const Geometry &geometry)
{
    QFont bold = style.font;
    bold.setBold(true);
    painter.setFont(bold);
    painter.setPen(style.text);
    const QRectF titleRow(area.left(), area.top(), area.width(), 1.4 * geometry.line);
    painter.drawText(titleRow, Qt::AlignLeft | Qt::AlignVCenter, data.title);
    // The standard in the room the title leaves, cut short in a narrow chart.
    painter.setFont(Small(style.font));
    const qreal room = area.width() -
                       QFontMetricsF(bold, painter.device()).horizontalAdvance(data.title) -
                       0.5 * geometry.line;
    painter.drawText(titleRow, Qt::AlignRight | Qt::AlignVCenter,
                     geometry.small.elidedText(data.standard, Qt::ElideRight, room));
}

void PaintBands(QPainter &painter, const GrowthChartData &data, const QList<QPolygonF> &curves)
{
    painter.setPen(Qt::NoPen);
    for (const GrowthChartBand &band : data.bands) {
        if (band.lower >= curves.size() || band.upper >= curves.size())
            continue;
        painter.setBrush(band.shade == GrowthChartShade::Outer ? Look::GrowthOuterBand
                                                               : Look::GrowthInnerBand);
        painter.drawPath(Band(curves[band.lower], curves[band.upper]));
    }
}

// The grid: a line every two weeks and every value step, labelled every
// four weeks and every step.
void PaintGrid(QPainter &painter, const QRectF &area, const GrowthChartData &data,
               const GrowthChartStyle &style, const Geometry &geometry)
{
    const QRectF &plot = geometry.plot;
    for (int week = data.axis.first / 7; week <= data.axis.last / 7; week += 2) {
        const qreal x = Place(data, plot, 7 * week, data.low).x();
        painter.setPen(QPen(Look::GrowthGrid, geometry.thin));
        painter.drawLine(QPointF(x, plot.top()), QPointF(x, plot.bottom()));
        // None at the left edge, where "hafta" stands.
        if (week % 4 != 0 || 7 * week == data.axis.first)
            continue;
        painter.setPen(style.text);
        painter.drawText(QRectF(x - 2 * geometry.line, plot.bottom(), 4 * geometry.line,
                                1.4 * geometry.small.height()),
                         Qt::AlignCenter, QString::number(week));
    }
    painter.setPen(style.text);
    painter.drawText(QRectF(area.left(), plot.bottom(), plot.left() - area.left(),
                            1.4 * geometry.small.height()),
                     // At the row's foot, clear of the lowest value's label.
                     Qt::AlignLeft | Qt::AlignBottom, WeeksCaption());
    for (double value = data.low; value <= data.high + data.step / 2; value += data.step) {
        const qreal y = Place(data, plot, data.axis.first, value).y();
        painter.setPen(QPen(Look::GrowthGrid, geometry.thin));
        painter.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
        painter.setPen(style.text);
        painter.drawText(QRectF(area.left(), y - geometry.line,
                                plot.left() - area.left() - 0.3 * geometry.line, 2 * geometry.line),
                         Qt::AlignRight | Qt::AlignVCenter, ValueText(value, data.step));
    }
}

// The curves, each named at its end.
void PaintCurves(QPainter &painter, const GrowthChartData &data, const GrowthChartStyle &style,
                 const Geometry &geometry, const QList<QPolygonF> &curves)
{
    painter.setBrush(Qt::NoBrush);
    const QList<qreal> ends = LabelHeights(curves, geometry.small.height(), geometry.plot.top());
    for (qsizetype i = 0; i < curves.size(); ++i) {
        painter.setPen(CurvePen(data, i, curves.size(), geometry.thin));
        painter.drawPath(Smooth(curves[i]));
        painter.setPen(style.text);
        // Beside the plot's frame, also for a curve that ends before it.
        painter.drawText(QRectF(geometry.plot.right() + 0.2 * geometry.line,
                                ends[i] - geometry.line, 4 * geometry.line, 2 * geometry.line),
                         Qt::AlignLeft | Qt::AlignVCenter, data.curveLabels.value(i));
    }
}

// Each shape beside what it stands for, in a row under the week labels.
void PaintLegend(QPainter &painter, const GrowthChartData &data, const GrowthChartStyle &style,
                 const Geometry &geometry)
{
    const qreal y =
        geometry.plot.bottom() + 1.4 * geometry.small.height() + 0.65 * geometry.small.height();
    qreal x = geometry.plot.left() + geometry.dot;
    for (qsizetype shape = 0; shape < data.legend.size(); ++shape) {
        painter.setPen(QPen(Look::PaperText, geometry.thin * 2));
        PaintDot(painter, QPointF(x, y), static_cast<int>(shape), geometry.dot);
        const QString &label = data.legend[shape];
        painter.setPen(style.text);
        painter.drawText(
            QRectF(x + 1.5 * geometry.dot, y - geometry.line, 8 * geometry.line, 2 * geometry.line),
            Qt::AlignLeft | Qt::AlignVCenter, label);
        x += 1.5 * geometry.dot + geometry.small.horizontalAdvance(label) + geometry.line;
    }
}

} // namespace

qreal GrowthChartHeight(const GrowthChartData &data, const QFont &font, const QPaintDevice *device,
                        qreal width)
{
    const QFontMetricsF metrics(font, device);
    const QFontMetricsF small(Small(font), device);
    // The plot about two thirds as high as it is wide, never lower than a
    // few value lines can be read in.
    const qreal plot = std::max(0.6 * width, 7 * metrics.height());
    return 1.4 * metrics.height() + plot + (1.4 + LegendRows(data)) * small.height();
}

GrowthChartPlaces PlaceGrowthChart(const GrowthChartData &data, const GrowthChartStyle &style,
                                   const QPaintDevice *device, const QRectF &area)
{
    const Geometry geometry(data, style, device, area);
    GrowthChartPlaces places{geometry.plot, {}};
    for (const nuvelta::GrowthChartPoint &point : data.chart.points)
        places.dots << Place(data, geometry.plot, point.gestationalDays, point.value);
    return places;
}

void PaintGrowthChart(QPainter &painter, const QRectF &area, const GrowthChartData &data,
                      const GrowthChartStyle &style)
{
    const Geometry geometry(data, style, painter.device(), area);
    const QRectF &plot = geometry.plot;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    PaintTitleRow(painter, area, data, style, geometry);

    painter.fillRect(plot, Look::PaperBackground);
    QList<QPolygonF> curves;
    for (const nuvelta::GrowthChartCurve &curve : data.chart.curves)
        curves << CurveLine(data, plot, curve);
    PaintBands(painter, data, curves);
    PaintGrid(painter, area, data, style, geometry);
    PaintCurves(painter, data, style, geometry, curves);
    painter.setPen(QPen(style.frame, geometry.thin * 2));
    painter.drawRect(plot);

    // The points, ringed in black so that they stand on any band.
    painter.setPen(QPen(Look::PaperText, geometry.thin * 2));
    for (const nuvelta::GrowthChartPoint &point : data.chart.points)
        PaintDot(painter, Place(data, plot, point.gestationalDays, point.value), point.fetus,
                 geometry.dot);
    PaintLegend(painter, data, style, geometry);
    painter.restore();
}
