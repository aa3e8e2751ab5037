#include "ui/summary/summaryclipboard.h"

#include "ui/summary/summaryhtml.h"
#include "ui/summary/summarytext.h"

std::unique_ptr<QMimeData> SummaryMimeData(const SummaryReport &report)
{
    auto data = std::make_unique<QMimeData>();
    data->setText(SummaryPlainText(report));
    data->setHtml(SummaryHtml(report, TimelinePng(report.timeline, CopiedTimelineWidth),
                              GrowthChartPngs(report)));
    return data;
}
