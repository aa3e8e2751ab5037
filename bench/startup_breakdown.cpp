#include "ui/mainwindow/accessibility.h"
#include "ui/mainwindow/anaf.h"
#include "ui/mainwindow/laterpages.h"
#include "ui/mainwindow/windowlook.h"
#include "ui/platform/systemregionalsettings.h"
#include "ui/widgets/arrowstyle.h"
#include "ui/widgets/pictures.h"
#include "ui/widgets/tcalendar.h"
#include "ui/widgets/tdateedit.h"
#include "ui_anaf.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QFontMetrics>
#include <QLineEdit>
#include <QStyle>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <sys/resource.h>

// Where the program's start-up time goes: the steps of the window's
// constructor replayed one by one on the stored forms, each timed, in the
// order the window takes them, the first frame and then the pages it builds
// behind the first tab. Then it times what one more date edit and one more
// month calendar cost once everything is loaded:
// a date edit builds its drop-down calendar only when first opened.
// Run it in a fresh process each time: the first use of fonts and plugins is
// part of what is measured.

namespace {

QElapsedTimer clockSinceMain;
double lastMs = 0;

void Step(const char *name)
{
    const double now = static_cast<double>(clockSinceMain.nsecsElapsed()) / 1e6;
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("  %-34s %7.2f ms  (peak RSS %ld KiB)\n", name, now - lastMs, usage.ru_maxrss);
    lastMs = now;
}

class FirstFrame final : public QObject {
public:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && !seen) {
            seen = true;
            QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
        }
        return false;
    }
    bool seen = false;
};

template <typename Make> void TimeEach(const char *name, int count, Make make)
{
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < count; ++i)
        delete make();
    std::printf("  %-34s %7.2f ms each (warm)\n", name,
                static_cast<double>(timer.nsecsElapsed()) / 1e6 / count);
}

} // namespace

int main(int argc, char *argv[])
{
    clockSinceMain.start();
    QApplication application(argc, argv);
    Step("QApplication");
    QApplication::setStyle(new ArrowStyle);
    Step("style with our month arrows");
    const nuvelta::RegionalSettings settings = SystemRegionalSettings();
    Step("regional settings from the locale");

    // The first uses of fonts, of the pictures rendered while building and of
    // the month calendar's arrows, each forced on its own so that the form's
    // time can be told apart from them.
    if (std::getenv("BREAKDOWN_FIRST_USES")) {
        QFontMetrics(QApplication::font()).horizontalAdvance(QStringLiteral("04.11.2021"));
        Step("first text: font database");
        Picture(QStringLiteral("babyface"), 40);
        Step("first picture: raw pixels");
        QApplication::style()->standardIcon(QStyle::SP_ArrowLeft);
        QApplication::style()->standardIcon(QStyle::SP_ArrowRight);
        Step("arrow icons");
    }

    QWidget window;
    Ui::THeaderFooterwithNavigation form;
    form.setupUi(&window);
    Step("form: window and first page");
    SetUpAccessibility(&window);
    Step("accessible names");
    ApplyWindowLook(&window, form);
    Step("window look (fonts, colours, bars)");
    const QDate today = QDate::currentDate();
    form.DateEdit4->setRegionalSettings(settings);
    form.DateEdit4->setDateTime(today, 0);
    form.TabControl1->setCurrentIndex(0);
    Step("date edit set up");

    FirstFrame probe;
    window.installEventFilter(&probe);
    window.show();
    application.exec();
    Step("show, polish and first frame");

    // What the window builds once its first frame is on the screen.
    LaterPages later;
    later.ultrasound.setupUi(form.TabItem2);
    later.chosenDate.setupUi(form.TabItem3);
    later.about.setupUi(form.about);
    Step("later pages: widgets");
    for (QWidget *page : {form.TabItem2, form.TabItem3, form.about})
        SetUpAccessibility(page);
    ApplyLaterPagesLook(later);
    Step("later pages: names and look");
    for (TDateEdit *edit : {later.ultrasound.DateEdit1, later.chosenDate.DateEdit2}) {
        edit->setRegionalSettings(settings);
        edit->setDateTime(today, 0);
    }
    Step("later pages: date edits set up");

    std::printf("  widgets: %lld\n",
                static_cast<long long>(window.findChildren<QWidget *>().size()));
    TimeEach("one more TDateEdit with drop-down", 20, [] { return new TDateEdit; });
    TimeEach("one more TCalendar", 20, [] { return new TCalendar; });
    TimeEach("one more QLineEdit", 20, [] { return new QLineEdit; });
    return 0;
}
