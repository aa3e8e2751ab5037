#include "ui/summary/buildsummarywindow.h"

#include "ui/summary/summaryexports.h"
#include "ui/summary/summarywindow.h"

SummaryWindow *BuildSummaryWindow(const FormServices &services, QWidget *parent)
{
    auto *window = new SummaryWindow(services, parent);
    auto *exports = new SummaryExports(
        window, [window] { return window->report(); }, services);
    window->offer(exports->actions());
    QObject::connect(exports, &SummaryExports::saved, window, &SummaryWindow::showSaved);
    return window;
}
