#pragma once

#include "ui/summary/summarytimeline.h"

#include <QWidget>

// The summary's timeline in the window ("timelineView"): as wide as the
// window, as high as its font needs, in the desktop's colours. A screen
// reader calls it "Gebelik zaman çizelgesi" and reads its facts as its
// description.
class TimelineView : public QWidget {
    Q_OBJECT

public:
    explicit TimelineView(QWidget *parent = nullptr);

    void show(const TimelineData &data);
    const TimelineData &data() const { return data_; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    TimelineData data_;
};
