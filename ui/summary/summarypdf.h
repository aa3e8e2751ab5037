#pragma once

#include "ui/summary/summaryreport.h"

#include <QByteArray>

// The report as a one-page A4 PDF whose text stays text (searchable and
// copyable), titled and signed with the program's name and version; the
// growth charts, when there are any, drawn on a second page.
QByteArray SummaryPdf(const SummaryReport &report);
