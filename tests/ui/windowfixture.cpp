#include "windowfixture.h"

#include <QTabWidget>

void WindowTest::showTab(const char *pageName)
{
    auto *tabs = find<QTabWidget>("TabControl1");
    tabs->setCurrentWidget(find(pageName));
}
