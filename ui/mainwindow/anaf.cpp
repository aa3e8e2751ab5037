#include "ui/mainwindow/anaf.h"

#include "calc/obstetrics/milestones.h"
#include "calc/time/gestational_age.h"
#include "calc/time/parse_whole_number.h"
#include "calc/time/shift.h"
#include "calc/time/short_date.h"
#include "ui/mainwindow/accessibility.h"
#include "ui/mainwindow/footerstatus.h"
#include "ui/mainwindow/screenfit.h"
#include "ui/mainwindow/windowlook.h"
#include "ui/platform/aboutinfo.h"
#include "ui/platform/calctext.h"
#include "ui/platform/daywatch.h"
#include "ui/platform/draggedfile.h"
#include "ui/platform/errorbox.h"
#include "ui/platform/qtdates.h"
#include "ui/summary/buildsummarywindow.h"
#include "ui/summary/summarywindow.h"
#include "ui/widgets/allowedcharacters.h"
#include "ui/widgets/besidewindow.h"
#include "ui/widgets/pintobottom.h"
#include "ui/widgets/tabslide.h"
#include "ui/widgets/whenonscreen.h"
#include "ui_anaf.h"

#include <QCloseEvent>
#include <QDropEvent>
#include <QLayout>
#include <QMimeData>
#include <algorithm>
#include <array>
#include <stdexcept>
#include <utility>

using namespace nuvelta;

namespace {

constexpr int TabSlideMs = 300;
constexpr int Memo2Height = 224;
constexpr int Memo3Height = 167;
// The window's 604 less the 49 of the tab strip.
constexpr int PageHeight = 555;
// Each warning names the limit it warns about.
QString MaxWeeksWarning()
{
    return QStringLiteral("Gebelik Haftası %1 den fazla olamaz")
        .arg(MaxUltrasoundWeeksWithoutWarning);
}

QString MaxDaysWarning()
{
    return QStringLiteral("Gün sayısı %1 dan fazla olamaz").arg(MaxUltrasoundDaysWithoutWarning);
}

int ParseField(const QLineEdit *edit)
{
    return ParseWholeNumber(edit->text().toStdString());
}

} // namespace

THeaderFooterwithNavigation::THeaderFooterwithNavigation(QWidget *parent)
    : THeaderFooterwithNavigation(SystemFormServices(), parent)
{
}

THeaderFooterwithNavigation::THeaderFooterwithNavigation(FormServices services, QWidget *parent)
    : QWidget(parent)
    , ui_(std::make_unique<Ui::THeaderFooterwithNavigation>())
    , services_(std::move(services))
{
    ui_->setupUi(this);
    SetUpAccessibility(this);
    ApplyWindowLook(this, *ui_);
    restrictNumberFields();
    layOutLastPeriodResultsUnshaped();
    new PinToBottom(ui_->Memo2, Memo2Height);
    new PinToBottom(ui_->Memo3, Memo3Height);
    ScrollPagesWhenLow(ui_->TabControl1, PageHeight);
    FitWindowToScreen(this, services_.screen->available());
    startDateEditsAtNow();
    fillAboutPage();
    setAcceptDrops(true);
    // Bound only now, so that nothing set while the window is built is reported.
    bindHandlers();
    auto *dayWatch = new DayWatch(services_.clock, this);
    dayWatch->setObjectName(QStringLiteral("dayWatch"));
    connect(dayWatch, &DayWatch::dayChanged, this,
            &THeaderFooterwithNavigation::recomputeForNewDay);
    FormCreate();
}

THeaderFooterwithNavigation::~THeaderFooterwithNavigation() = default;

void THeaderFooterwithNavigation::startDateEditsAtNow()
{
    const DecodedMoment now = Decode(services_.clock->now());
    const auto today = [clock = services_.clock] { return TodayOf(*clock); };
    for (TDateEdit *edit : {ui_->DateEdit4, ui_->DateEdit1, ui_->DateEdit2}) {
        edit->setRegionalSettings(services_.regionalSettings);
        edit->setTodaySource(today);
        edit->setDateTime(QDateOf(now.date), static_cast<int>(now.msOfDay));
    }
    ui_->Calendar1->setTodaySource(today);
    ui_->Calendar1->setFirstDayOfWeek(
        static_cast<Qt::DayOfWeek>(services_.regionalSettings.firstDayOfWeek));
}

// The last-period tab rewrites its eight fields at every keystroke in its date
// edit. Their texts (digits, separators, and the age's words in semibold) need
// no text shaping, and laid out without it they look the same in half the time.
void THeaderFooterwithNavigation::layOutLastPeriodResultsUnshaped()
{
    for (QLineEdit *edit : {ui_->Edit7, ui_->Edit8, ui_->Edit9, ui_->Edit10, ui_->Edit11,
                            ui_->Edit12, ui_->Edit13, ui_->Edit14}) {
        QFont font = edit->font();
        font.setStyleStrategy(QFont::PreferNoShaping);
        edit->setFont(font);
    }
}

void THeaderFooterwithNavigation::restrictNumberFields()
{
    // The days field takes no 7, 8 or 9: a day count above 6 can still be
    // typed as "10" and is then warned about.
    ui_->Edit1->setValidator(new AllowedCharacters(QStringLiteral("1234567890"), ui_->Edit1));
    ui_->Edit2->setValidator(new AllowedCharacters(QStringLiteral("1234560"), ui_->Edit2));
    for (QLineEdit *edit : {ui_->Edit1, ui_->Edit2})
        edit->setInputMethodHints(Qt::ImhDigitsOnly);
}

void THeaderFooterwithNavigation::fillAboutPage()
{
    ui_->Memo4->setPlainText(QStringList{
        QString(), QString(), QStringLiteral("Bu uygulama tıbbi tedavi amaçlı değildir."),
        QString(), QString::fromUtf8(about::AuthorName), QString(),
        QString::fromUtf8(about::WebAddress), QString::fromUtf8(about::Email), QString()}
                                 .join(QLatin1Char('\n')));
    ui_->SpeedButton37->setText(QStringLiteral("http://") + QString::fromUtf8(about::WebAddress));
}

template <typename Sender, typename Signal>
void THeaderFooterwithNavigation::bind(Sender *sender, Signal signal, Handler handler)
{
    connect(sender, signal, this, [this, handler] { runHandler(handler); });
}

void THeaderFooterwithNavigation::bindHandlers()
{
    using Form = THeaderFooterwithNavigation;
    bind(ui_->DateEdit4, &TDateEdit::changed, &Form::DateEdit4Change);
    bind(ui_->SpeedButton1, &QToolButton::clicked, &Form::SpeedButton1Click);
    // Weeks, Tab, days, Enter: the keyboard's way to HESAPLA.
    bind(ui_->Edit1, &QLineEdit::returnPressed, &Form::SpeedButton1Click);
    bind(ui_->Edit2, &QLineEdit::returnPressed, &Form::SpeedButton1Click);
    bind(ui_->SpeedButton2, &QToolButton::clicked, &Form::SpeedButton2Click);
    bind(ui_->Memo1, &TMemo::clicked, &Form::Memo1Click);
    bind(ui_->DateEdit2, &TDateEdit::changed, &Form::DateEdit2Change);
    bind(ui_->Calendar1, &TCalendar::changed, &Form::Calendar1Change);
    bind(ui_->SpeedButton3, &QToolButton::clicked, &Form::SpeedButton3Click);
    bind(ui_->Memo2, &TMemo::clicked, &Form::Memo2Click);
    bind(ui_->Memo3, &TMemo::clicked, &Form::Memo2Click);
    bind(ui_->SpeedButton37, &QPushButton::clicked, &Form::SpeedButton37Click);
    bind(ui_->SpeedButton38, &TCircleButton::clicked, &Form::SpeedButton38Click);
    bind(ui_->SpeedButton40, &TCircleButton::clicked, &Form::SpeedButton40Click);
    bind(ui_->SpeedButton41, &TCircleButton::clicked, &Form::SpeedButton41Click);
    bind(ui_->SummaryButton1, &QPushButton::clicked, &Form::SummaryButton1Click);
    bind(ui_->SummaryButton2, &QPushButton::clicked, &Form::SummaryButton2Click);
    bind(ui_->SummaryButton3, &QPushButton::clicked, &Form::SummaryButton3Click);

    connect(ui_->TabControl1, &QTabWidget::currentChanged, this,
            &THeaderFooterwithNavigation::focusFirstInput);

    connect(ui_->PreviousTabAction1, &QAction::triggered, this, [this] {
        SlideToTab(ui_->TabControl1, ui_->TabControl1->currentIndex() - 1, TabSlideMs);
    });
    connect(ui_->NextTabAction1, &QAction::triggered, this, [this] {
        SlideToTab(ui_->TabControl1, ui_->TabControl1->currentIndex() + 1, TabSlideMs);
    });
}

void THeaderFooterwithNavigation::runHandler(Handler handler)
{
    // The calculator's error box keeps the caption its users have always seen.
    ShowErrorsOf(*services_.messageBoxes, QStringLiteral("Error"),
                 [this, handler] { (this->*handler)(); });
}

QString THeaderFooterwithNavigation::shortDate(DateTimeValue moment) const
{
    return Text(ShortDateText(moment, services_.regionalSettings));
}

QDate THeaderFooterwithNavigation::today() const
{
    return TodayOf(*services_.clock);
}

void THeaderFooterwithNavigation::FormCreate()
{
    ui_->TabControl1->setCurrentIndex(0);
    focusFirstInput(ui_->TabControl1->currentIndex());
}

// As in a native tabbed dialog, the keys typed after opening the window or
// turning to a tab go into that tab's first input, and never to the tab strip,
// whose arrow keys would turn the page under the user's fingers. A date edit
// starts on its day, the order in which a date is typed.
void THeaderFooterwithNavigation::focusFirstInput(int tab)
{
    QWidget *const firstInputs[] = {ui_->DateEdit4, ui_->DateEdit1, ui_->DateEdit2,
                                    ui_->SpeedButton37};
    if (tab < 0 || tab >= static_cast<int>(std::size(firstInputs)))
        return;
    QWidget *first = firstInputs[tab];
    // The page may have handed its focus back to it already, on the part
    // that was selected when the user left.
    first->setFocus(Qt::TabFocusReason);
    if (auto *dateEdit = qobject_cast<TDateEdit *>(first))
        dateEdit->selectSection(TDateEdit::Section::Day);
}

// Before it is first shown a window has no frame of its own: it will get one
// like this window's. A window is moved by its frame and sized without it.
void THeaderFooterwithNavigation::placeBesideThisWindow(QWidget *other)
{
    const QMargins margins(geometry().left() - frameGeometry().left(),
                           geometry().top() - frameGeometry().top(),
                           frameGeometry().right() - geometry().right(),
                           frameGeometry().bottom() - geometry().bottom());
    const QRect available = services_.screen->available();
    // Its layout's minimum size comes into force only now, not at show().
    other->ensurePolished();
    if (QLayout *layout = other->layout())
        layout->activate();
    // Made smaller first where the screen is smaller, as far as its layout
    // lets it: then placed as large as it really is.
    other->resize(other->size().boundedTo(available.size().shrunkBy(margins)));
    const auto roomBeside = [&] {
        const QRect frame = frameGeometry();
        return std::max(available.right() - frame.right(), frame.left() - available.left()) -
               margins.left() - margins.right();
    };
    // Neither side has room for it at its full width, but the screen has for
    // both (this window centred on a laptop's screen): this window goes to
    // the nearer edge, and both show whole.
    if (roomBeside() < other->width() &&
        available.width() - frameGeometry().width() - margins.left() - margins.right() >=
            other->width()) {
        const bool toLeft = frameGeometry().center().x() <= available.center().x();
        move(toLeft ? available.left() : available.right() + 1 - frameGeometry().width(),
             frameGeometry().top());
    }
    // No wider than the roomier side beside this window while that side has
    // room for it at its narrowest: it then stands beside this window, not
    // over it.
    const int beside = roomBeside();
    if (other->width() > beside && beside >= other->minimumSizeHint().width())
        other->resize(beside, other->height());
    other->move(BesideWindow(frameGeometry(), other->size().grownBy(margins), available).topLeft());
}

void THeaderFooterwithNavigation::DateEdit4Change()
{
    const DateTimeValue now = services_.clock->now();
    const DateTimeValue lastPeriod = ui_->DateEdit4->dateValue();
    ui_->Edit7->setText(Text(GestationalAgeText(GestationalAgeBetween(now, lastPeriod))));
    const std::array<QLineEdit *, LastPeriodMilestoneWeeks.size()> rows{
        ui_->Edit8, ui_->Edit9, ui_->Edit10, ui_->Edit11, ui_->Edit12, ui_->Edit13, ui_->Edit14};
    for (std::size_t row = 0; row < rows.size(); ++row)
        rows[row]->setText(
            shortDate(ShiftByDays(lastPeriod, LastPeriodMilestoneWeeks[row] * DaysPerWeek)));
    ShowFooterStatus(ui_->StatusLabel1, ui_->SummaryButton1, ui_->DateEdit4->date(), today(),
                     services_.regionalSettings);
}

void THeaderFooterwithNavigation::SpeedButton1Click()
{
    // Until this calculation succeeds, the tab has no ultrasound to summarise.
    lastUltrasound_.reset();
    ui_->StatusLabel2->hide();
    ui_->SummaryButton2->hide();
    const int weeks = ParseField(ui_->Edit1);
    if (weeks > MaxUltrasoundWeeksWithoutWarning)
        services_.messageBoxes->notice(MaxWeeksWarning());
    const int days = ParseField(ui_->Edit2);
    if (days > MaxUltrasoundDaysWithoutWarning)
        services_.messageBoxes->notice(MaxDaysWarning());

    const std::int64_t hours = HoursOfGestationalAge(weeks, days);
    const DateTimeValue lastPeriod = ShiftByHours(ui_->DateEdit1->dateTimeValue(), -hours);
    const DateTimeValue delivery = ShiftByDays(lastPeriod, DaysToDelivery);
    // Both results are known before either field is written: an error leaves
    // the earlier results whole.
    const QString lastPeriodText = shortDate(lastPeriod);
    const QString deliveryText = shortDate(delivery);
    ui_->Edit3->setText(lastPeriodText);
    ui_->Edit4->setText(deliveryText);

    lastUltrasound_ = UltrasoundPrefill{ui_->DateEdit1->date(), weeks, days};
    showUltrasoundFooter();
}

void THeaderFooterwithNavigation::showUltrasoundFooter()
{
    ShowFooterStatus(ui_->StatusLabel2, ui_->SummaryButton2, lastUltrasound_->estimatedLastPeriod(),
                     today(), services_.regionalSettings);
}

void THeaderFooterwithNavigation::SpeedButton2Click()
{
    ui_->Memo1->setVisible(!ui_->Memo1->isVisible());
}

void THeaderFooterwithNavigation::Memo1Click()
{
    ui_->Memo1->hide();
}

void THeaderFooterwithNavigation::DateEdit2Change()
{
    const DateTimeValue now = services_.clock->now();
    ui_->Edit5->setText(
        Text(GestationalAgeText(GestationalAgeBetween(now, ui_->DateEdit2->dateValue()))));
    ShowFooterStatus(ui_->StatusLabel3, ui_->SummaryButton3, ui_->DateEdit2->date(), today(),
                     services_.regionalSettings);
    // The chosen day's age counts from the last period: left as it was, it
    // would stand beside a new last period, computed from the old one.
    if (dayChosen_)
        Calendar1Change();
}

void THeaderFooterwithNavigation::Calendar1Change()
{
    const DateTimeValue chosenDay = EncodeDate(CivilDateOf(ui_->Calendar1->selectedDate()));
    const DateTimeValue lastPeriod = ui_->DateEdit2->dateValue();
    ui_->Edit16->setText(Text(GestationalAgeText(GestationalAgeBetween(chosenDay, lastPeriod))));
    ui_->Edit6->setText(shortDate(chosenDay) + QStringLiteral("  tarihindeki"));
    dayChosen_ = true;
}

void THeaderFooterwithNavigation::SpeedButton3Click()
{
    ui_->Memo2->setVisible(!ui_->Memo2->isVisible());
}

void THeaderFooterwithNavigation::Memo2Click()
{
    ui_->Memo2->hide();
}

void THeaderFooterwithNavigation::SpeedButton37Click()
{
    services_.urlOpener->open(ui_->SpeedButton37->text());
}

void THeaderFooterwithNavigation::SpeedButton38Click()
{
    services_.urlOpener->open(QString::fromUtf8(about::InstagramUrl));
}

void THeaderFooterwithNavigation::SpeedButton40Click()
{
    services_.urlOpener->open(QString::fromUtf8(about::YouTubeUrl));
}

void THeaderFooterwithNavigation::SpeedButton41Click()
{
    services_.urlOpener->open(QString::fromUtf8(about::FacebookUrl));
}

void THeaderFooterwithNavigation::SummaryButton1Click()
{
    openSummary({ui_->DateEdit4->date(), lastUltrasound_});
}

// The ultrasound's tab has no last period of its own: the first tab's when it
// has a result, else the one the ultrasound estimates.
void THeaderFooterwithNavigation::SummaryButton2Click()
{
    QDate lastPeriod = ui_->DateEdit4->date();
    if (ui_->StatusLabel1->isHidden() && lastUltrasound_)
        lastPeriod = lastUltrasound_->estimatedLastPeriod();
    openSummary({lastPeriod, lastUltrasound_});
}

void THeaderFooterwithNavigation::SummaryButton3Click()
{
    openSummary({ui_->DateEdit2->date(), lastUltrasound_});
}

// A window left open over midnight: every figure of "today" moves on. Each
// tab with a result computes again as if its date had just been entered (the
// ultrasound tab's results do not depend on the day, only its footer does),
// and an open summary follows.
void THeaderFooterwithNavigation::recomputeForNewDay()
{
    using Form = THeaderFooterwithNavigation;
    if (!ui_->StatusLabel1->isHidden())
        runHandler(&Form::DateEdit4Change);
    if (lastUltrasound_)
        runHandler(&Form::showUltrasoundFooter);
    if (!ui_->StatusLabel3->isHidden())
        runHandler(&Form::DateEdit2Change);
    if (summaryWindow_)
        summaryWindow_->recompute();
}

void THeaderFooterwithNavigation::closeEvent(QCloseEvent *event)
{
    if (summaryWindow_ && summaryWindow_->isVisible() && !summaryWindow_->close()) {
        event->ignore();
        return;
    }
    QWidget::closeEvent(event);
}

// One summary window: opening it again fills it anew and brings it forward.
// A window that is already open stays where the user put it.
void THeaderFooterwithNavigation::openSummary(const SummaryPrefill &values)
{
    if (!summaryWindow_)
        summaryWindow_ = BuildSummaryWindow(services_, this);
    summaryWindow_->prefill(values);
    showSummary(summaryWindow_->isVisible());
}

void THeaderFooterwithNavigation::showSummary(bool wasShown)
{
    if (!wasShown)
        placeBesideThisWindow(summaryWindow_);
    summaryWindow_->show();
    summaryWindow_->raise();
    summaryWindow_->activateWindow();
}

// Not prefilled from the tabs: the file's record replaces whatever they hold.
void THeaderFooterwithNavigation::openRecord(const QString &path)
{
    if (!summaryWindow_)
        summaryWindow_ = BuildSummaryWindow(services_, this);
    const bool wasShown = summaryWindow_->isVisible();
    if (OpenRecordFile(summaryWindow_, path))
        showSummary(wasShown);
}

// One summary shows one record: of several files, none would be the one
// the user meant. At the start the window is not yet where the window
// manager puts it.
void THeaderFooterwithNavigation::openCommandLine(const QStringList &arguments)
{
    const QStringList paths = arguments.mid(1);
    if (paths.isEmpty())
        return;
    WhenOnScreen(this, [this, paths] {
        ShowErrorsOf(*services_.messageBoxes, QStringLiteral("Hata"), [this, &paths] {
            if (paths.size() > 1)
                throw std::runtime_error("Aynı anda yalnızca bir kayıt açılabilir.");
            openRecord(paths.front());
        });
    });
}

void THeaderFooterwithNavigation::dragEnterEvent(QDragEnterEvent *event)
{
    if (DraggedFile(*event->mimeData()))
        event->acceptProposedAction();
}

void THeaderFooterwithNavigation::dropEvent(QDropEvent *event)
{
    const std::optional<QString> path = DraggedFile(*event->mimeData());
    if (!path)
        return;
    event->acceptProposedAction();
    openRecord(*path);
}
