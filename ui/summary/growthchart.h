#pragma once

#include "calc/obstetrics/growth_chart.h"
#include "calc/obstetrics/pregnancy_record.h"

#include <QColor>
#include <QFont>
#include <QList>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

class QPainter;
class QPaintDevice;
class QPalette;

// Which pairs of curves a chart shades, each the area between its lower and
// upper curve (indices into the chart's curves), in one of two blues.
enum class GrowthChartShade { Outer, Inner };
struct GrowthChartBand {
    int lower;
    int upper;
    GrowthChartShade shade;
    friend bool operator==(const GrowthChartBand &, const GrowthChartBand &) = default;
};

// How a curve is drawn: a centile by its place among the chart's curves (the
// median solid and thick, the next ones dashed, the outer ones dotted), the
// edge of a band a thin line, a limit a line of its own colour, dashed, and
// a severe limit solid.
enum class GrowthCurveStroke { Centile, BandEdge, Limit, SevereLimit };

// A growth chart as the reader sees it: the chart's curves and points with
// their captions already written. The window, the page, the PDF and the
// copied picture all paint it with PaintGrowthChart.
struct GrowthChartData {
    // Zeroed whole, so that charts compare equal: the fundal height, Doppler
    // and visit charts leave the measure, standard and formula unread.
    nuvelta::GrowthChart chart = {};
    QString objectName;      // "growthChart_AC"
    QString title;           // "AC (mm)", "TFA (g)"
    QString standard;        // "INTERGROWTH-21st", "WHO"; for the weight its formula too
    QStringList curveLabels; // each curve's centile at its end: "3", … "97"; "2,5" on WHO's
    QString name;            // what a screen reader calls it: "Büyüme eğrisi: AC"
    QString description;     // GrowthChartDescription
    // The weeks across, the growth charts' unless told.
    nuvelta::GrowthChartDays axis = nuvelta::GrowthChartAxis;
    // The centile charts shade between their five curves: the outer band
    // between the first and the last, the inner one between the second and
    // the fourth.
    QList<GrowthChartBand> bands = {{0, 4, GrowthChartShade::Outer},
                                    {1, 3, GrowthChartShade::Inner}};
    // One for each curve, or none for centiles all.
    QList<GrowthCurveStroke> strokes;
    // The value axis: from `low` to `high`, a line every `step`.
    double low = 0;
    double high = 1;
    double step = 1;
    // What the points' two shapes (a circle for `fetus` 0, a triangle for 1)
    // stand for, under the plot: twins' "1. fetüs", "2. fetüs"; none, no
    // legend.
    QStringList legend;
    // The mother's readings over the weeks (weight gain, blood pressure),
    // not a curve of growth: the charts' heading then names them too.
    bool visitReadings = false;
    friend bool operator==(const GrowthChartData &, const GrowthChartData &) = default;
};

// What the summary charts: each measurement of the record's dated scans
// against `standard`, the weight by `formula`, each scan at its age by
// `dueDate`, but those that gave that due date (of the scan `datingVisit`).
QList<GrowthChartData> MakeGrowthCharts(const nuvelta::dating::PregnancyRecord &record,
                                        nuvelta::dating::Date dueDate,
                                        nuvelta::GrowthStandard standard,
                                        nuvelta::EfwFormula formula,
                                        std::optional<int> datingVisit);

// Sets the value axis (`low`, `high`, `step`) over the chart's curves and
// points in round steps, and, unless a legend is set, the twins' legend when
// the second fetus has a point.
void FitGrowthChartAxis(GrowthChartData &data);

// The heading of the charts in the window and on the page: "Büyüme
// eğrileri", with the visits' readings "Büyüme eğrileri ve gebe izlem
// grafikleri", with those alone "Gebe izlem grafikleri".
QString GrowthChartsTitle(const QList<GrowthChartData> &charts);

// How it is painted: the font of its captions and the colours of text and
// frame; the plot is white, its bands, curves and dots take Look's colours.
struct GrowthChartStyle {
    QFont font;
    QColor text;
    QColor frame;
};
// On the desktop: the widget's font and palette.
GrowthChartStyle ScreenGrowthChartStyle(const QFont &font, const QPalette &palette);
// On paper (print, PDF, the copied picture): black on white.
GrowthChartStyle PaperGrowthChartStyle(const QFont &font);

// The height a chart `width` wide takes in the font, measured on `device`.
qreal GrowthChartHeight(const GrowthChartData &data, const QFont &font, const QPaintDevice *device,
                        qreal width);
// Paints it into `area`; leaves the painter as it found it.
void PaintGrowthChart(QPainter &painter, const QRectF &area, const GrowthChartData &data,
                      const GrowthChartStyle &style);

// Where PaintGrowthChart draws in `area`, measured on `device`: the plot
// (the axis's first day at its left edge, its last at its right, `low` at
// its bottom, `high` at its top) and the centre of each of the chart's points, in their order.
struct GrowthChartPlaces {
    QRectF plot;
    QList<QPointF> dots;
};
GrowthChartPlaces PlaceGrowthChart(const GrowthChartData &data, const GrowthChartStyle &style,
                                   const QPaintDevice *device, const QRectF &area);
