#include "ui/summary/buildsummarywindow.h"

#include "ui/summary/summaryexports.h"
#include "ui/summary/summaryfile.h"
#include "ui/summary/summarywindow.h"

SummaryWindow *BuildSummaryWindow(const FormServices &services, QWidget *parent)
{
    auto *window = new SummaryWindow(services, parent);
    auto *exports = new SummaryExports(
        window, [window] { return window->report(); }, services);
    auto *file = new SummaryFile(window, services);
    window->offer(exports->actions());
    window->offerFileActions(file->actions());
    QObject::connect(exports, &SummaryExports::saved, window, &SummaryWindow::showSaved);
    QObject::connect(file, &SummaryFile::saved, window, &SummaryWindow::showSaved);
    return window;
}

bool OpenRecordFile(SummaryWindow *window, const QString &path)
{
    return window->findChild<SummaryFile *>(QString(), Qt::FindDirectChildrenOnly)->openPath(path);
}
