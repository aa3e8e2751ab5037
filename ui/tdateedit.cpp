#include "tdateedit.h"

#include "fonttofit.h"
#include "qtdates.h"
#include "tcalendar.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFontInfo>
#include <QFrame>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QRegularExpression>
#include <QScreen>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

namespace {

constexpr int MinYear = 1;
constexpr int MaxYear = 9999;
constexpr int MonthsPerYear = 12;
constexpr int PageStep = 10;

QStringList QStringsOf(const std::array<std::string, 12> &names)
{
    QStringList result;
    for (const std::string &name : names)
        result << QString::fromStdString(name);
    return result;
}

} // namespace

TDateEdit::TDateEdit(QWidget *parent)
    : QAbstractSpinBox(parent)
    , date_(QDate::currentDate())
    , monthNames_(QStringsOf(nuvelta::RegionalSettings{}.longMonthNames))
{
    setButtonSymbols(QAbstractSpinBox::NoButtons);
    setAlignment(Qt::AlignCenter);
    setAccelerated(false);
    // Not the spin box's wheel focus: a wheel turned over an edit that the
    // user is not working in would take the focus and then change the date.
    setFocusPolicy(Qt::StrongFocus);
    lineEdit()->setReadOnly(true); // every keystroke goes through keyPressEvent
    lineEdit()->installEventFilter(this);

    dropDownButton_ = new QToolButton(this);
    dropDownButton_->setObjectName(QStringLiteral("DropDownButton"));
    dropDownButton_->setArrowType(Qt::DownArrow);
    dropDownButton_->setAutoRaise(true);
    dropDownButton_->setFocusPolicy(Qt::NoFocus);
    dropDownButton_->setCursor(Qt::ArrowCursor);
    connect(dropDownButton_, &QToolButton::clicked, this, &TDateEdit::showPopup);

    refreshText();
}

void TDateEdit::setRegionalSettings(const nuvelta::RegionalSettings &settings)
{
    separator_ = QString::fromStdString(settings.dateSeparator);
    monthNames_ = QStringsOf(settings.longMonthNames);
    firstDayOfWeek_ = static_cast<Qt::DayOfWeek>(settings.firstDayOfWeek);
    if (calendar_)
        calendar_->setFirstDayOfWeek(firstDayOfWeek_);
    refreshText();
}

void TDateEdit::setTodaySource(std::function<QDate()> today)
{
    today_ = std::move(today);
    if (calendar_)
        calendar_->setTodaySource(today_);
}

void TDateEdit::setDateTime(QDate date, int msOfDay)
{
    date_ = std::clamp(date, QDate(MinYear, 1, 1), QDate(MaxYear, 12, 31));
    msOfDay_ = msOfDay;
    refreshText();
}

nuvelta::DateTimeValue TDateEdit::dateValue() const
{
    return nuvelta::EncodeDate(CivilDateOf(date_));
}

nuvelta::DateTimeValue TDateEdit::dateTimeValue() const
{
    return nuvelta::EncodeDateTime(CivilDateOf(date_), msOfDay_);
}

void TDateEdit::commit(QDate date, int msOfDay)
{
    if (date == date_ && msOfDay == msOfDay_)
        return;
    date_ = date;
    msOfDay_ = msOfDay;
    refreshText();
    emit changed();
}

void TDateEdit::pickFromCalendar()
{
    const QDate picked = calendar_->selectedDate();
    if (picked != date_)
        commit(picked, 0);
}

// The drop-down is built the first time it is needed: most date edits are
// never opened, and a calendar is a third of a window's widgets.
TCalendar *TDateEdit::popupCalendar()
{
    if (calendar_)
        return calendar_;
    popup_ = new QFrame(this, Qt::Popup);
    popup_->setFrameShape(QFrame::StyledPanel);
    // Not this edit's font, which shrinks for a long month's name.
    popup_->setFont(QApplication::font());
    auto *popupLayout = new QVBoxLayout(popup_);
    popupLayout->setContentsMargins(1, 1, 1, 1);
    calendar_ = new TCalendar(popup_);
    calendar_->setVerticalHeaderFormat(QCalendarWidget::ISOWeekNumbers);
    calendar_->setFirstDayOfWeek(firstDayOfWeek_);
    calendar_->setAccessibleName(accessibleName());
    if (QWidget *days = calendar_->focusProxy())
        days->setAccessibleName(accessibleName());
    if (today_)
        calendar_->setTodaySource(today_);
    popupLayout->addWidget(calendar_);
    connect(calendar_, &TCalendar::changed, this, &TDateEdit::pickFromCalendar);
    // Connected after changed(): the pick is reported before the drop-down closes.
    connect(calendar_, &QCalendarWidget::clicked, popup_, &QWidget::hide);
    connect(calendar_, &QCalendarWidget::activated, popup_, &QWidget::hide);
    keepOneWidthForEveryMonth();
    return calendar_;
}

// The month's name in the calendar's header is as wide as the month: without
// this the drop-down would open, and jump, to another width with each month.
void TDateEdit::keepOneWidthForEveryMonth()
{
    int widest = 0;
    for (int month = 1; month <= MonthsPerYear; ++month) {
        calendar_->setCurrentPage(date_.year(), month);
        widest = std::max(widest, popup_->sizeHint().width());
    }
    popup_->setFixedWidth(widest);
}

void TDateEdit::showPopup()
{
    typed_.clear();
    popupCalendar();
    calendar_->setSelectedDate(date_);
    popup_->adjustSize();
    popup_->move(popupPosition());
    popup_->show();
    calendar_->setFocus(Qt::PopupFocusReason);
}

// Below the edit, its right edge under the edit's right edge; above the edit
// where the screen ends below it, and moved sideways into the screen.
QPoint TDateEdit::popupPosition() const
{
    const QRect screen = this->screen()->availableGeometry();
    const QPoint below = mapToGlobal(QPoint(width() - popup_->width(), height()));
    const int above = mapToGlobal(QPoint(0, 0)).y() - popup_->height();
    const int y = below.y() + popup_->height() <= screen.bottom() + 1 ? below.y() : above;
    return {std::clamp(below.x(), screen.left(), screen.right() + 1 - popup_->width()),
            std::clamp(y, screen.top(), screen.bottom() + 1 - popup_->height())};
}

bool TDateEdit::isPopupVisible() const
{
    return popup_ && popup_->isVisible();
}

void TDateEdit::refreshText()
{
    const QString text = QStringLiteral("%1%2%3%2%4")
                             .arg(date_.day(), 2, 10, QLatin1Char('0'))
                             .arg(separator_, monthNames_.value(date_.month() - 1))
                             .arg(date_.year(), 4, 10, QLatin1Char('0'));
    const QSignalBlocker blocker(lineEdit()); // the spin box must not reinterpret its own text
    lineEdit()->setText(text);
    fitText();
    if (hasFocus())
        selectSection(section_);
}

TDateEdit::Span TDateEdit::spanOf(Section section) const
{
    const int dayLength = 2;
    const int monthStart = dayLength + static_cast<int>(separator_.size());
    switch (section) {
    case Section::Day:
        return {0, dayLength};
    case Section::Month:
        return {monthStart, static_cast<int>(monthNames_.value(date_.month() - 1).size())};
    case Section::Year:
        break;
    }
    const int yearLength = 4;
    return {static_cast<int>(lineEdit()->text().size()) - yearLength, yearLength};
}

TDateEdit::Section TDateEdit::sectionAt(int cursorPosition) const
{
    const Span month = spanOf(Section::Month);
    if (cursorPosition < month.start)
        return Section::Day;
    if (cursorPosition <= month.start + month.length)
        return Section::Month;
    return Section::Year;
}

void TDateEdit::selectSection(Section section)
{
    section_ = section;
    const Span span = spanOf(section);
    lineEdit()->setSelection(span.start, span.length);
}

void TDateEdit::moveSection(int delta)
{
    typed_.clear();
    const int index = std::clamp(static_cast<int>(section_) + delta, 0, 2);
    selectSection(static_cast<Section>(index));
}

QDate TDateEdit::withDay(int day) const
{
    return QDate(date_.year(), date_.month(), day);
}

QDate TDateEdit::withMonth(int month) const
{
    const int days = QDate(date_.year(), month, 1).daysInMonth();
    return QDate(date_.year(), month, std::min(date_.day(), days));
}

QDate TDateEdit::withYear(int year) const
{
    const int days = QDate(year, date_.month(), 1).daysInMonth();
    return QDate(year, date_.month(), std::min(date_.day(), days));
}

void TDateEdit::stepBy(int steps)
{
    typed_.clear();
    switch (section_) {
    case Section::Day: {
        const int days = date_.daysInMonth();
        commit(withDay(((date_.day() - 1 + steps) % days + days) % days + 1), msOfDay_);
        break;
    }
    case Section::Month:
        commit(
            withMonth(
                ((date_.month() - 1 + steps) % MonthsPerYear + MonthsPerYear) % MonthsPerYear + 1),
            msOfDay_);
        break;
    case Section::Year:
        commit(withYear(std::clamp(date_.year() + steps, MinYear, MaxYear)), msOfDay_);
        break;
    }
    selectSection(section_);
}

QAbstractSpinBox::StepEnabled TDateEdit::stepEnabled() const
{
    return StepUpEnabled | StepDownEnabled;
}

QValidator::State TDateEdit::validate(QString &, int &) const
{
    return QValidator::Acceptable;
}

// Digits build up the number of the current part, each one committed as soon
// as it makes a valid value; a part that can take no further digit is done
// and the next part is selected.
void TDateEdit::typeDigit(int digit)
{
    const int maxDigits = section_ == Section::Year ? 4 : 2;
    const int maxValue = section_ == Section::Day     ? date_.daysInMonth()
                         : section_ == Section::Month ? MonthsPerYear
                                                      : MaxYear;
    bool typedDigits = false;
    typed_.toInt(&typedDigits);
    QString candidate = (typedDigits ? typed_ : QString()) + QString::number(digit);
    if (candidate.size() > maxDigits || candidate.toInt() > maxValue)
        candidate = QString::number(digit);
    typed_ = candidate;

    const int value = candidate.toInt();
    if (value >= 1) {
        switch (section_) {
        case Section::Day:
            commit(withDay(value), msOfDay_);
            break;
        case Section::Month:
            commit(withMonth(value), msOfDay_);
            break;
        case Section::Year:
            commit(withYear(value), msOfDay_);
            break;
        }
    }
    const bool partDone = candidate.size() == maxDigits || value * 10 > maxValue;
    if (partDone && section_ != Section::Year)
        moveSection(1);
    else if (partDone)
        typed_.clear();
    selectSection(section_);
}

void TDateEdit::typeLetter(const QString &letter)
{
    const auto findMonth = [this](const QString &prefix) {
        for (int i = 0; i < monthNames_.size(); ++i)
            if (monthNames_[i].toCaseFolded().startsWith(prefix))
                return i + 1;
        return 0;
    };
    QString candidate = (typed_ + letter).toCaseFolded();
    int month = findMonth(candidate);
    if (month == 0) {
        candidate = letter.toCaseFolded();
        month = findMonth(candidate);
    }
    typed_ = month == 0 ? QString() : candidate;
    if (month != 0)
        commit(withMonth(month), msOfDay_);
    selectSection(section_);
}

// Accepts the date as this edit shows it, as day-month-year numbers in the
// user's order of day and month, or as year-month-day (ISO).
QDate TDateEdit::parseDate(const QString &text) const
{
    static const QRegularExpression partSeparators(QStringLiteral("[^\\p{L}\\p{N}]+"));
    const QStringList parts = text.split(partSeparators, Qt::SkipEmptyParts);
    if (parts.size() != 3)
        return {};
    const bool yearFirst = parts[0].size() == 4;
    const QString &dayText = yearFirst ? parts[2] : parts[0];
    const QString &monthText = parts[1];
    const QString &yearText = yearFirst ? parts[0] : parts[2];

    bool ok = false;
    int month = monthText.toInt(&ok);
    if (!ok) {
        month = 0;
        for (int i = 0; i < monthNames_.size() && month == 0; ++i)
            if (monthNames_[i].compare(monthText, Qt::CaseInsensitive) == 0)
                month = i + 1;
    }
    bool dayOk = false;
    bool yearOk = false;
    const int day = dayText.toInt(&dayOk);
    const int year = yearText.toInt(&yearOk);
    if (!dayOk || !yearOk || year < MinYear || year > MaxYear)
        return {};
    return QDate(year, month, day); // invalid for an impossible day or month
}

void TDateEdit::paste()
{
    const QDate pasted = parseDate(QApplication::clipboard()->text().trimmed());
    typed_.clear();
    if (pasted.isValid())
        commit(pasted, msOfDay_);
}

void TDateEdit::keyPressEvent(QKeyEvent *event)
{
    const int key = event->key();
    const bool alt = event->modifiers() & Qt::AltModifier;
    if (key == Qt::Key_F4 || (alt && (key == Qt::Key_Down || key == Qt::Key_Up))) {
        showPopup();
        return;
    }
    if (event->matches(QKeySequence::Paste)) {
        paste();
        return;
    }
    if (event->matches(QKeySequence::Copy)) {
        QApplication::clipboard()->setText(lineEdit()->text());
        return;
    }
    switch (key) {
    case Qt::Key_Left:
        moveSection(-1);
        return;
    case Qt::Key_Right:
        moveSection(1);
        return;
    case Qt::Key_Home:
        moveSection(-2);
        return;
    case Qt::Key_End:
        moveSection(2);
        return;
    case Qt::Key_Up:
    case Qt::Key_Down:
        stepBy(key == Qt::Key_Up ? 1 : -1);
        return;
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        stepBy(key == Qt::Key_PageUp ? PageStep : -PageStep);
        return;
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
        typed_.clear();
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        typed_.clear();
        event->ignore(); // a dialog's default button may want it
        return;
    default:
        break;
    }
    const QString text = event->text();
    if (text.size() == 1 && text[0] >= QLatin1Char('0') && text[0] <= QLatin1Char('9')) {
        typeDigit(text[0].digitValue());
        return;
    }
    if (text.size() == 1 && (text == separator_ || QStringLiteral("./-, ").contains(text))) {
        moveSection(1);
        return;
    }
    if (text.size() == 1 && text[0].isLetter() && section_ == Section::Month) {
        typeLetter(text);
        return;
    }
    QAbstractSpinBox::keyPressEvent(event);
}

void TDateEdit::focusInEvent(QFocusEvent *event)
{
    QAbstractSpinBox::focusInEvent(event);
    if (event->reason() == Qt::TabFocusReason)
        section_ = Section::Day;
    else if (event->reason() == Qt::BacktabFocusReason)
        section_ = Section::Year;
    selectSection(section_);
}

void TDateEdit::focusOutEvent(QFocusEvent *event)
{
    typed_.clear();
    QAbstractSpinBox::focusOutEvent(event);
}

void TDateEdit::resizeEvent(QResizeEvent *event)
{
    QAbstractSpinBox::resizeEvent(event);
    const int side = std::max(16, height() - 4);
    dropDownButton_->setGeometry(width() - side - 2, (height() - side) / 2, side, side);
    dropDownButton_->raise();
    lineEdit()->setTextMargins(0, 0, side, 0);
    fitText();
}

// A long month name of the user's language is shown smaller, never cut. The
// smaller size goes into this edit's own style sheet: the window's style
// sheet decides the font of the text field inside, whatever is set on it.
void TDateEdit::fitText()
{
    if (!isVisible())
        return; // only a shown edit has its final width
    if (fittedPixelSize_ == 0)
        naturalPixelSize_ = QFontInfo(font()).pixelSize();
    QFont natural = font();
    natural.setPixelSize(naturalPixelSize_);
    const QMargins margins = lineEdit()->textMargins();
    const int frame = 8; // the field's own frame and room for the cursor
    const int room = lineEdit()->width() - margins.left() - margins.right() - frame;
    const int fitted = FontToFit(natural, lineEdit()->text(), room).pixelSize();
    const int wanted = fitted < naturalPixelSize_ ? fitted : 0;
    if (wanted == fittedPixelSize_)
        return;
    fittedPixelSize_ = wanted;
    setStyleSheet(wanted ? QStringLiteral("font-size: %1px").arg(wanted) : QString());
}

void TDateEdit::showEvent(QShowEvent *event)
{
    QAbstractSpinBox::showEvent(event);
    fitText();
}

void TDateEdit::changeEvent(QEvent *event)
{
    QAbstractSpinBox::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        fitText();
}

void TDateEdit::wheelEvent(QWheelEvent *event)
{
    // Scrolling past an unfocused date edit must not change the date.
    if (hasFocus())
        QAbstractSpinBox::wheelEvent(event);
    else
        event->ignore();
}

void TDateEdit::contextMenuEvent(QContextMenuEvent *event)
{
    QMenu menu(this);
    menu.addAction(tr("Kopyala"), this,
                   [this] { QApplication::clipboard()->setText(lineEdit()->text()); });
    menu.addAction(tr("Yapıştır"), this, &TDateEdit::paste);
    menu.exec(event->globalPos());
}

bool TDateEdit::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == lineEdit() && (event->type() == QEvent::MouseButtonPress ||
                                  event->type() == QEvent::MouseButtonDblClick)) {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() == Qt::LeftButton) {
            typed_.clear();
            selectSection(sectionAt(lineEdit()->cursorPositionAt(mouse->position().toPoint())));
        }
        return true;
    }
    return QAbstractSpinBox::eventFilter(watched, event);
}
