#include "ui/mainwindow/windowlook.h"

#include "ui/widgets/focusring.h"
#include "ui/widgets/looks.h"
#include "ui/widgets/paintedsurface.h"
#include "ui/widgets/pictures.h"
#include "ui_anaf.h"

#include <QAbstractItemView>
#include <QPushButton>
#include <initializer_list>

namespace {

using Look::BarBlue;
using Look::FocusBlue;
using Look::LinkBlue;
using Look::MemoBlue;
// Four tabs share the strip, each a quarter of the window, picture left of
// the caption. The strip keeps a style sheet: Qt's style draws a tab's
// picture and caption this way only for a sheet, and one small widget
// polishes in no time (as do the footers' three buttons).
const QString TabStripStyleSheet = QStringLiteral(
    "QTabBar::tab { height: 49px; width: 84px; padding: 0px 2px; font-size: 11px; }");
// The about text stands 5 pixels clear of the window's sides, as the lists do.
constexpr int MemoSideMargin = 5;
constexpr int CalendarFocusWidth = 2;

// The footers' "Özet" buttons: white on the blue bar, their edge the bar's
// colour until they take the keyboard focus, then near-black. The style's
// own focus frame is in the desktop's highlight colour, a blue lost on the
// bar's.
QString BarButtonStyleSheet()
{
    return QStringLiteral("QPushButton { background-color: %1; color: %2; border: 2px solid %3;"
                          " border-radius: 4px; padding: 3px 12px; }"
                          " QPushButton:focus { border-color: %4; }"
                          " QPushButton:pressed { background-color: %5; }")
        .arg(Look::BarText.name(), FocusBlue.name(), BarBlue.name(), Look::BarFocus.name(),
             BarBlue.lighter(150).name());
}

void SetFont(std::initializer_list<QWidget *> widgets, int pixelSize,
             QFont::Weight weight = QFont::Normal)
{
    for (QWidget *widget : widgets) {
        QFont font = widget->font();
        font.setPixelSize(pixelSize);
        font.setWeight(weight);
        widget->setFont(font);
    }
}

void SetTextColour(std::initializer_list<QWidget *> widgets, const QColor &colour)
{
    for (QWidget *widget : widgets) {
        QPalette palette = widget->palette();
        for (const QPalette::ColorRole role :
             {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
            palette.setColor(role, colour);
        widget->setPalette(palette);
    }
}

void MakeBars(std::initializer_list<QFrame *> bars)
{
    for (QFrame *bar : bars) {
        bar->setFrameStyle(QFrame::Box | QFrame::Plain);
        bar->setLineWidth(1);
        new PaintedSurface(bar, BarBlue);
    }
}

void PaintLists(const Ui::THeaderFooterwithNavigation &form)
{
    for (QWidget *items : {form.ListBox1Items, form.ListBox2Items})
        new PaintedSurface(items, items->palette().color(QPalette::Base));
}

// The labels of the last-period list, the result fields and the date edits.
void SetLastPeriodFonts(const Ui::THeaderFooterwithNavigation &form)
{
    SetFont({form.ListBoxItem1, form.ListBoxItem2, form.ListBoxItem3, form.ListBoxItem4,
             form.ListBoxItem5, form.ListBoxItem6, form.ListBoxItem7, form.ListBoxItem8},
            14);
    SetFont({form.DateEdit4}, 16, QFont::DemiBold);
    SetFont({form.Edit7}, 20, QFont::DemiBold);
    SetFont(
        {form.Edit8, form.Edit9, form.Edit10, form.Edit11, form.Edit12, form.Edit13, form.Edit14},
        18);
}

// The coloured lists of the ultrasound and chosen-date pages.
void SetOtherListFonts(const Ui::THeaderFooterwithNavigation &form)
{
    SetFont({form.ListBoxItem9, form.ListBoxItem10, form.ListBoxItem11, form.ListBoxItem12,
             form.ListBoxItem13, form.ListBoxItem14, form.ListBoxItem15, form.ListBoxItem17,
             form.ListBoxItem18, form.ListBoxItem19, form.ListBoxItem23, form.ListBoxItem24},
            14, QFont::DemiBold);
    SetTextColour({form.ListBoxItem15, form.ListBoxItem17}, BarBlue);
    SetFont({form.Edit1, form.Edit2, form.Edit3, form.Edit4, form.Edit5, form.Edit6, form.Edit16},
            18);
    SetFont({form.DateEdit1, form.DateEdit2}, 18, QFont::DemiBold);
    SetFont({form.SpeedButton1}, 18, QFont::DemiBold);
    SetTextColour({form.SpeedButton1}, BarBlue);
    // The explanations lie over the page's rows: the strips beside their
    // text are painted too, in the window's colour.
    for (TMemo *memo : {form.Memo1, form.Memo2, form.Memo3}) {
        SetFont({memo}, 11);
        memo->setPadding(QMargins(10, 0, 10, 0));
        new PaintedSurface(memo, memo->palette().color(QPalette::Window));
    }
    // Without the view of the days (a Qt update may rename it) the calendar
    // only goes without its ring.
    if (QAbstractItemView *days = form.Calendar1->dayView())
        new FocusRing(days, CalendarFocusWidth, FocusBlue);
}

void SetAboutLook(const Ui::THeaderFooterwithNavigation &form)
{
    SetFont({form.Label1}, 18, QFont::DemiBold);
    SetTextColour({form.Label1}, Look::BarText);
    TMemo *memo = form.Memo4;
    memo->setFrameShape(QFrame::NoFrame);
    // Its text stands 15 pixels in from the 5 that keep it clear of the window's sides.
    memo->setPadding(QMargins(MemoSideMargin + 15, 5, MemoSideMargin + 15, 5));
    SetFont({memo}, 14);
    SetTextColour({memo}, MemoBlue);
    QPalette clear = memo->palette();
    clear.setColor(QPalette::Base, Qt::transparent);
    memo->setPalette(clear);
    form.SpeedButton37->setFlat(true);
    SetFont({form.SpeedButton37}, 14);
    SetTextColour({form.SpeedButton37}, LinkBlue);
}

// The pictures of the tabs, of the info buttons and of the window.
void SetIcons(QWidget *window, const Ui::THeaderFooterwithNavigation &form)
{
    window->setWindowIcon(PictureIcon(QStringLiteral("app-icon")));
    const QString tabPictures[] = {QStringLiteral("babyface"), QStringLiteral("babyfeet"),
                                   QStringLiteral("stork"), QStringLiteral("about")};
    for (int tab = 0; tab < form.TabControl1->count(); ++tab)
        form.TabControl1->setTabIcon(tab, PictureIcon(tabPictures[tab]));
    const QIcon info = PictureIcon(QStringLiteral("info"));
    for (QToolButton *button : {form.SpeedButton2, form.SpeedButton3})
        button->setIcon(info);
}

} // namespace

void ApplyWindowLook(QWidget *window, Ui::THeaderFooterwithNavigation &form)
{
    SetIcons(window, form);
    MakeBars({form.Rectangle1, form.Rectangle2, form.Rectangle3, form.Rectangle4, form.Rectangle5,
              form.Rectangle6, form.Rectangle7, form.Vf});
    form.TabControl1->tabBar()->setStyleSheet(TabStripStyleSheet);
    PaintLists(form);
    SetLastPeriodFonts(form);
    SetOtherListFonts(form);
    SetAboutLook(form);
    SetFont({form.StatusLabel1, form.StatusLabel2, form.StatusLabel3}, 13, QFont::DemiBold);
    SetTextColour({form.StatusLabel1, form.StatusLabel2, form.StatusLabel3}, Look::BarText);
    for (QPushButton *button : {form.SummaryButton1, form.SummaryButton2, form.SummaryButton3})
        button->setStyleSheet(BarButtonStyleSheet());
}
