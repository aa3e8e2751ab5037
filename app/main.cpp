#include "ui/anaf.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    THeaderFooterwithNavigation window;
    window.show();
    return application.exec();
}
