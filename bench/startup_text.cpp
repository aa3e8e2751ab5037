#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>
#include <QWidget>

// The least a Qt Widgets program pays to start when its window shows text: a
// window of the program's size and title with one label and one line edit.
// Text brings in the font database and text layout, which any form with a
// label pays for; this is the floor the program's start-up is held to.
int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Nuvelta "));
    window.resize(356, 604);
    auto *layout = new QVBoxLayout(&window);
    layout->addWidget(new QLabel(QStringLiteral("Son Adet Tarihi")));
    layout->addWidget(new QLineEdit(QStringLiteral("21  Hafta  4  gün")));
    layout->addStretch();
    window.show();
    return application.exec();
}
