#include "ui/mainwindow/anaf.h"
#include "ui/platform/systemregionalsettings.h"
#include "ui/widgets/arrowstyle.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QApplication::setStyle(new ArrowStyle);
    // Lets the desktop tie the window to its desktop entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.example.Nuvelta"));

    // The user's regional settings are read once, before any window needs them.
    SystemRegionalSettings();
    // Qt's own texts (the OK button of a message box, a context menu) in the
    // user's language where Qt has a translation for it.
    QTranslator qtTexts;
    if (qtTexts.load(QLocale::system(), QStringLiteral("qtbase"), QStringLiteral("_"),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtTexts);

    THeaderFooterwithNavigation window;
    window.show();
    window.openCommandLine(QApplication::arguments());
    return application.exec();
}
