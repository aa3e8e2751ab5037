#pragma once

#include "ui/summary/summaryreport.h"

#include <QByteArray>
#include <QList>
#include <QString>

// The report as one HTML document: headings, label–value tables and the
// schedule as a real table, so that it pastes as a table into a word
// processor. Only markup Qt's rich text also lays out, for the printed page.
// With a picture of the timeline (PNG) it stands under the heading as an
// embedded image; the printed page paints the timeline itself between the
// head and the body. The pictures of the growth charts (PNG, in the report's
// order) follow the body under their heading, each with its sentence as its
// alternative text.
QString SummaryHtml(const SummaryReport &report, const QByteArray &timelinePng = {},
                    const QList<QByteArray> &growthChartPngs = {});

// The two parts the page paints the timeline between: the name, the title
// and who made it; then everything from the due date on.
QString SummaryHtmlHead(const SummaryReport &report);
QString SummaryHtmlBody(const SummaryReport &report);

// The timeline as a PNG for the copied HTML: `width` pixels wide at twice
// the resolution, black on white; its height follows from the font.
QByteArray TimelinePng(const TimelineData &timeline, int width);
// The logical width TimelinePng is shown at in the copied HTML.
inline constexpr int CopiedTimelineWidth = 640;

// A growth chart as a PNG for the copied HTML, as TimelinePng.
QByteArray GrowthChartPng(const GrowthChartData &chart, int width);
// Each of the report's charts so.
QList<QByteArray> GrowthChartPngs(const SummaryReport &report);
inline constexpr int CopiedGrowthChartWidth = 320;
