#include "ui/widgets/tcalendar.h"

#include "ui/platform/qtdates.h"
#include "ui/widgets/calendardaysaccessible.h"
#include "ui/widgets/qtinternal.h"

#include <QAbstractItemView>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMenu>
#include <QSpinBox>
#include <QToolButton>
#include <utility>

// The table of days is described to a screen reader our way from the moment
// the base class builds it (a reader may already be asking then).
TCalendar::TCalendar(QWidget *parent)
    : QCalendarWidget((CalendarDaysAccessible::Install(), parent))
    , today_([] { return QDate::currentDate(); })
{
    setDateEditEnabled(false); // typing digits would change the day unreported
    setMinimumDate(FirstEnterableDay());
    setMaximumDate(LastEnterableDay());

    todayButton_ = new QToolButton(this);
    todayButton_->setObjectName(QStringLiteral("TodayButton"));
    todayButton_->setText(tr("Bugün"));
    todayButton_->setAutoRaise(true);
    todayButton_->setFocusPolicy(Qt::NoFocus);
    if (auto *navigationBar = QtInternalChild<QWidget>(this, QtInternalName::CalendarNavigationBar))
        if (auto *layout = qobject_cast<QHBoxLayout *>(navigationBar->layout())) {
            todayButton_->setParent(navigationBar);
            layout->insertWidget(layout->count() - 1, todayButton_);
        }
    connect(todayButton_, &QToolButton::clicked, this, &TCalendar::selectToday);

    connectNavigation();

    view_ = QtInternalChild<QAbstractItemView>(this, QtInternalName::CalendarView);
    if (view_)
        view_->installEventFilter(this);

    // A click reports on release, after the calendar has selected the day.
    connect(this, &QCalendarWidget::clicked, this, &TCalendar::changed);
    connect(this, &QCalendarWidget::selectionChanged, this, [this] {
        if (keyMoveInProgress_)
            emit changed();
    });
}

void TCalendar::setTodaySource(std::function<QDate()> today)
{
    today_ = std::move(today);
}

// The calendar's own handlers for these run first (they were connected when
// it was built) and turn the page; the selection then follows the page.
void TCalendar::connectNavigation()
{
    // The month arrows show only a picture; a screen reader says what they do.
    const std::pair<const char *, QString> arrows[] = {
        {QtInternalName::CalendarPreviousMonth, tr("Önceki ay")},
        {QtInternalName::CalendarNextMonth, tr("Sonraki ay")}};
    for (const auto &[name, spoken] : arrows)
        if (auto *button = QtInternalChild<QToolButton>(this, name)) {
            button->setAccessibleName(spoken);
            connect(button, &QToolButton::clicked, this, &TCalendar::selectSameDayOfShownMonth);
        }
    if (auto *monthButton = QtInternalChild<QToolButton>(this, QtInternalName::CalendarMonthButton))
        if (QMenu *monthMenu = monthButton->menu())
            connect(monthMenu, &QMenu::triggered, this, &TCalendar::selectSameDayOfShownMonth);
    yearEdit_ = QtInternalChild<QSpinBox>(this, QtInternalName::CalendarYearEdit);
    if (yearEdit_) {
        yearEdit_->setAccessibleName(tr("Yıl"));
        connect(yearEdit_, &QSpinBox::editingFinished, this, &TCalendar::finishYearEditing);
    }
}

TCalendar::~TCalendar()
{
    // An open year list loses its focus while the base class tears it down and
    // finishes its editing then; this part of the calendar is gone by then.
    if (yearEdit_)
        disconnect(yearEdit_, nullptr, this, nullptr);
}

void TCalendar::selectSameDayOfShownMonth()
{
    const QDate selected = selectedDate();
    const QDate firstOfShownMonth(yearShown(), monthShown(), 1);
    const int day = std::min(selected.day(), firstOfShownMonth.daysInMonth());
    setSelectedDate(QDate(yearShown(), monthShown(), day));
    emit changed();
}

// The year list finishes its editing on Enter, on Escape and again when it
// loses the focus as it closes: only a year other than the selected day's is
// a change.
void TCalendar::finishYearEditing()
{
    if (yearShown() != selectedDate().year())
        selectSameDayOfShownMonth();
}

void TCalendar::pickDay(QDate day)
{
    setSelectedDate(day);
    emit clicked(day);
}

void TCalendar::selectToday()
{
    setSelectedDate(today_());
    emit changed();
}

bool TCalendar::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != view_ || event->type() != QEvent::KeyPress)
        return QCalendarWidget::eventFilter(watched, event);
    switch (static_cast<QKeyEvent *>(event)->key()) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Home:
    case Qt::Key_End: {
        // The wheel may have turned the page away from the selected day; a
        // key moves from that day, so its page comes back first.
        const QDate selected = selectedDate();
        if (yearShown() != selected.year() || monthShown() != selected.month())
            setCurrentPage(selected.year(), selected.month());
        // Deliver the key here so that the selection change it causes is
        // known to come from the keyboard.
        keyMoveInProgress_ = true;
        static_cast<QObject *>(view_)->event(event);
        keyMoveInProgress_ = false;
        return true;
    }
    default:
        return QCalendarWidget::eventFilter(watched, event);
    }
}
