#pragma once

#include "ui/summary/growthchart.h"

#include <QGroupBox>
#include <QList>
#include <QWidget>

// One growth chart in the window ("growthChart_AC"): as wide as its cell and
// as high as a usual cell's width asks, in the desktop's colours. A screen reader calls it
// by its measurement and reads its sentence as the description.
class GrowthChartView : public QWidget {
    Q_OBJECT

public:
    explicit GrowthChartView(QWidget *parent = nullptr);

    void show(const GrowthChartData &data);
    const GrowthChartData &data() const { return data_; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    GrowthChartData data_;
};

// The charts under the results, two to a row ("growthChartGroup"); hidden
// when no scan measured anything a chart shows.
class GrowthChartsView : public QGroupBox {
    Q_OBJECT

public:
    explicit GrowthChartsView(QWidget *parent = nullptr);

    void show(const QList<GrowthChartData> &charts);

private:
    QList<GrowthChartView *> views_;
};
