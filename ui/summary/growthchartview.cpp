#include "ui/summary/growthchartview.h"

#include <QEvent>
#include <QGridLayout>
#include <QPainter>
#include <cmath>

namespace {

constexpr int NarrowestWidth = 200;
constexpr int UsualWidth = 300;
constexpr int ChartsInRow = 2;

} // namespace

GrowthChartView::GrowthChartView(QWidget *parent)
    : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

// A recompute that leaves the chart as it was paints it no more.
void GrowthChartView::show(const GrowthChartData &data)
{
    setObjectName(data.objectName);
    if (!(data == data_)) {
        const bool legend = data.legend.isEmpty() != data_.legend.isEmpty();
        data_ = data;
        setAccessibleName(data_.name);
        setAccessibleDescription(data_.description);
        if (legend)
            updateGeometry();
        update();
    }
    QWidget::show();
}

QSize GrowthChartView::sizeHint() const
{
    return {UsualWidth,
            static_cast<int>(std::ceil(GrowthChartHeight(data_, font(), this, UsualWidth)))};
}

QSize GrowthChartView::minimumSizeHint() const
{
    return {NarrowestWidth, sizeHint().height()};
}

void GrowthChartView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    PaintGrowthChart(painter, QRectF(rect()), data_, ScreenGrowthChartStyle(font(), palette()));
}

void GrowthChartView::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::FontChange)
        updateGeometry();
    QWidget::changeEvent(event);
}

GrowthChartsView::GrowthChartsView(QWidget *parent)
    : QGroupBox(GrowthChartsTitle({}), parent)
{
    setObjectName(QStringLiteral("growthChartGroup"));
    auto *grid = new QGridLayout(this);
    // A chart for each growth measure, the umbilical artery PI's, the
    // fundal height's, the weight gain's and the blood pressure's.
    const std::size_t charts = nuvelta::GrowthChartMeasures.size() + 4;
    for (std::size_t i = 0; i < charts; ++i) {
        auto *view = new GrowthChartView;
        view->hide();
        grid->addWidget(view, static_cast<int>(i) / ChartsInRow, static_cast<int>(i) % ChartsInRow);
        views_ << view;
    }
    hide();
}

// The charts fill the grid in their order, so that none leaves a gap.
void GrowthChartsView::show(const QList<GrowthChartData> &charts)
{
    for (qsizetype i = 0; i < views_.size(); ++i) {
        if (i < charts.size()) {
            views_[i]->show(charts[i]);
        } else {
            views_[i]->hide();
            views_[i]->setObjectName(QString());
        }
    }
    setTitle(GrowthChartsTitle(charts));
    setVisible(!charts.isEmpty());
}
