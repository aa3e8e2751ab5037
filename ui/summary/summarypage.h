#pragma once

#include "ui/summary/summaryreport.h"

#include <QPageLayout>

class QPagedPaintDevice;

// A4 upright with 15 mm margins: the page a summary is printed on.
QPageLayout SummaryPageLayout();

// Paints the report on the device's first page: the name and title, the
// timeline as drawing whose labels stay text, then the report's HTML; scaled
// down as a whole when it would run longer, so that the summary always stays
// one page. Growth charts, when there are any, take a second page of their
// own, drawn as the timeline is, each with its sentence under it.
// Throws std::runtime_error when the device cannot be painted on.
void PaintSummaryPage(const SummaryReport &report, QPagedPaintDevice &device);
