#include "calc/obstetrics/dating_summary.h"
#include "fakeservices.h"
#include "measure.h"
#include "ui/summary/summarytimeline.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QPalette>
#include <chrono>
#include <cmath>

namespace {

// Typing in the summary repaints the timeline at every change: under 2 ms,
// so that no keystroke waits for it.
constexpr double TimelinePaintTargetNs = 2'000'000;
constexpr qreal Scale = 2;
constexpr int Width = 640;

// At 26+1 with an ultrasound: every bar, marker and dot drawn.
TimelineData Timeline()
{
    using namespace std::chrono;
    using namespace nuvelta::dating;
    const Date today = sys_days{2026y / December / 15};
    DatingInputs inputs{today - days{183}, StandardCycleLength,
                        UltrasoundExam{today - days{100}, {11, 4}}, std::nullopt};
    return MakeTimelineData(Summarize(inputs, today), TurkishSettings());
}

// One paint of the window's timeline at scale 2, into an image as the
// backing store of a window is; each call paints it whole.
void TimelinePaint(benchmark::State &state)
{
    const TimelineData data = Timeline();
    QFont font = QApplication::font();
    QImage probe(1, 1, QImage::Format_ARGB32_Premultiplied);
    probe.setDevicePixelRatio(Scale);
    const int height = static_cast<int>(std::ceil(TimelineHeight(data, font, &probe)));
    QImage image(QSize(Width, height) * Scale, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(Scale);
    const TimelineStyle style = ScreenTimelineStyle(font, QApplication::palette());
    Measure(state, TimelinePaintTargetNs, -1, [&] {
        image.fill(Qt::white);
        QPainter painter(&image);
        PaintTimeline(painter, QRectF(0, 0, Width, height), data, style);
    });
}
NUVELTA_BENCHMARK(TimelinePaint, "TimelinePaint")->Unit(benchmark::kMicrosecond);

} // namespace
