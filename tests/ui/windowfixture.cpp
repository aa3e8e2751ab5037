#include "windowfixture.h"

#include "ui/systemregionalsettings.h"

#include <QTabWidget>

nuvelta::RegionalSettings TurkishSettings()
{
    return RegionalSettingsFrom(QLocale(QLocale::Turkish, QLocale::Turkey));
}

void WindowTest::showTab(const char *pageName)
{
    auto *tabs = find<QTabWidget>("TabControl1");
    tabs->setCurrentWidget(find(pageName));
}
