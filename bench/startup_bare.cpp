#include <QApplication>
#include <QWidget>

// The least any Qt Widgets program with a window of the program's size pays
// to start: the floor its start-up is compared with. Measured, like the
// program, with the first-frame probe preloaded.
int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QWidget window;
    window.resize(356, 604);
    window.show();
    return application.exec();
}
