#include "ui/summary/summarywindow.h"

#include "calc/obstetrics/antenatal_findings.h"
#include "calc/obstetrics/dating_summary.h"
#include "calc/obstetrics/dating_text.h"
#include "calc/obstetrics/usable_record.h"
#include "calc/obstetrics/visits_table.h"
#include "ui/platform/calctext.h"
#include "ui/platform/qtdates.h"
#include "ui/record/recorddocument.h"
#include "ui/record/recordfile.h"
#include "ui/record/recordfiles.h"
#include "ui/summary/answerband.h"
#include "ui/summary/antenatalcharts.h"
#include "ui/summary/antenatalreport.h"
#include "ui/summary/dopplerchart.h"
#include "ui/summary/growthchart.h"
#include "ui/summary/summaryinputs.h"
#include "ui/summary/summarylook.h"
#include "ui/summary/summaryresults.h"
#include "ui/summary/timelineview.h"
#include "ui/widgets/flowrow.h"
#include "ui/widgets/menubutton.h"
#include "ui/widgets/scrolltofocus.h"
#include "ui/widgets/wheelneedsfocus.h"

#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QVBoxLayout>
#include <algorithm>
#include <exception>
#include <functional>
#include <stdexcept>
#include <utility>

namespace {

// Wide enough for the schedule's names beside its weeks, days and timing.
constexpr int WindowWidth = 640;
constexpr int WindowHeight = 640;

QLabel *WrappedLabel(const QString &text, const char *name)
{
    auto *label = new QLabel(text);
    label->setObjectName(QLatin1String(name));
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    return label;
}

bool HasSelectedText(const QObject *widget)
{
    if (const auto *label = qobject_cast<const QLabel *>(widget))
        return label->hasSelectedText();
    if (const auto *edit = qobject_cast<const QLineEdit *>(widget))
        return edit->hasSelectedText();
    // Spin boxes and date edits keep their text in a line edit of their own.
    if (qobject_cast<const QAbstractSpinBox *>(widget))
        return widget->findChild<QLineEdit *>()->hasSelectedText();
    return false;
}

bool IsReadOnlyText(const QWidget *widget)
{
    if (const auto *edit = qobject_cast<const QLineEdit *>(widget))
        return edit->isReadOnly();
    return qobject_cast<const QLabel *>(widget) != nullptr;
}

bool IsTabStop(const QWidget *widget, const QWidget *window)
{
    return widget->window() == window && (widget->focusPolicy() & Qt::TabFocus) &&
           !widget->focusProxy() && widget->isVisible() && widget->isEnabled() &&
           !IsReadOnlyText(widget);
}

// A column of the window that scrolls up and down on its own.
QScrollArea *ScrollingColumn(QWidget *content, const char *name)
{
    auto *scroll = new QScrollArea;
    scroll->setObjectName(QLatin1String(name));
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setFocusPolicy(Qt::NoFocus);
    scroll->setWidget(content);
    ScrollToFocus(scroll);
    return scroll;
}

// What a column takes beside its content: the content's margins and room for
// the scroll bar.
int ColumnChrome(const QScrollArea *scroll)
{
    const QMargins margins = scroll->widget()->layout()->contentsMargins();
    return margins.left() + margins.right() + scroll->verticalScrollBar()->sizeHint().width();
}

QDateTime MomentOf(const Clock &clock)
{
    const nuvelta::DecodedMoment now = nuvelta::Decode(clock.now());
    return {QDateOf(now.date), QTime::fromMSecsSinceStartOfDay(static_cast<int>(now.msOfDay))};
}

} // namespace

SummaryWindow::SummaryWindow(FormServices services, RecordFiles *files, QWidget *parent)
    : QWidget(parent, Qt::Window)
    , services_(std::move(services))
    , files_(files)
{
    setObjectName(QStringLiteral("summaryWindow"));
    setWindowTitle(SummaryTitle());
    setAccessibleName(windowTitle());
    setStyleSheet(SummaryStyleSheet());

    auto *header = new QLabel(SummaryTitle());
    header->setObjectName(QStringLiteral("summaryHeader"));
    header->setAlignment(Qt::AlignCenter);

    // Everything below the header scrolls, so a small screen reaches it all.
    // The results (the due date and why first) are a column of their own: on
    // a wide window it stands right of the inputs and scrolls apart from
    // them, so that both show at once; on a narrow one it stands under them.
    resultsColumn_ = new QWidget;
    resultsColumn_->setObjectName(QStringLiteral("summaryResultsColumn"));
    auto *resultsLines = new QVBoxLayout(resultsColumn_);
    resultsLines->setContentsMargins(0, 0, 0, 0);
    error_ = WrappedLabel(QString(), "summaryError");
    error_->hide();
    resultsLines->addWidget(error_);
    // Above the dates, as wide as its column.
    timeline_ = new TimelineView;
    resultsLines->addWidget(timeline_);
    results_ = new SummaryResults;
    resultsLines->addWidget(results_);
    saveStatus_ = WrappedLabel(QString(), "saveStatus");
    saveStatus_->hide();
    resultsLines->addWidget(saveStatus_);
    sources_ = WrappedLabel(QString::fromUtf8(nuvelta::dating::SourcesText), "sourcesLabel");
    resultsLines->addWidget(sources_);
    resultsLines->addWidget(
        WrappedLabel(QString::fromUtf8(nuvelta::dating::DisclaimerText), "disclaimerLabel"));
    resultsLines->addStretch();

    auto *content = new QWidget;
    content->setObjectName(QStringLiteral("summaryContent"));
    column_ = new QVBoxLayout(content);
    prefillNote_ = WrappedLabel(QString(), "prefillNote");
    prefillNote_->hide();
    column_->addWidget(prefillNote_);
    inputs_ = new SummaryInputs(services_);
    column_->addWidget(inputs_);
    column_->addWidget(resultsColumn_);
    column_->addStretch();
    scroll_ = ScrollingColumn(content, "summaryScroll");

    auto *besideContent = new QWidget;
    besideContent->setObjectName(QStringLiteral("summaryResultsContent"));
    beside_ = new QVBoxLayout(besideContent);
    resultsScroll_ = ScrollingColumn(besideContent, "summaryResultsScroll");
    resultsScroll_->hide();
    // Scrolling down the form must not change a measurement it passes over.
    WheelNeedsFocusWithin(content);

    auto *close = new QPushButton(QStringLiteral("Kapat"));
    close->setObjectName(QStringLiteral("closeButton"));
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    new QShortcut(QKeySequence(Qt::Key_Escape), this, this, &QWidget::close);
    // Goes on in a second line on a narrow window: there are many of them.
    fileRow_ = new FlowRow;
    fileRow_->setContentsMargins(8, 0, 8, 0);
    buttonRow_ = new QHBoxLayout;
    buttonRow_->setContentsMargins(8, 0, 8, 0);
    buttonRow_->addStretch();
    buttonRow_->addWidget(close);

    auto *columns = new QHBoxLayout;
    columns->setSpacing(0);
    columns->addWidget(scroll_);
    columns->addWidget(resultsScroll_, 1);
    auto *page = new QVBoxLayout(this);
    page->setContentsMargins(0, 0, 0, 8);
    page->addWidget(header);
    // Over the inputs only while the results stand under them.
    answerBand_ = new AnswerBand;
    answerBand_->hide();
    page->addWidget(answerBand_);
    page->addLayout(columns, 1);
    page->addLayout(fileRow_);
    page->addLayout(buttonRow_);

    connect(inputs_, &SummaryInputs::changed, this, &SummaryWindow::recompute);
    connect(inputs_, &SummaryInputs::changed, this, &SummaryWindow::handOnEdit);
    connect(inputs_, &SummaryInputs::changed, this, [this] { layOutColumns(true); });
    RecordDocument *document = files_->document();
    connect(document, &RecordDocument::replaced, this, &SummaryWindow::showDocument);
    connect(document, &RecordDocument::stateChanged, this, &SummaryWindow::showFileState);

    // A saved file holds the summary of the inputs it was saved from.
    connect(inputs_, &SummaryInputs::changed, saveStatus_, &QWidget::hide);
    // The field that takes the keys is watched, whenever it came to be.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) {
        if (now && isAncestorOf(now))
            now->installEventFilter(this);
    });
    showDocument();
    showFileState();
    ensurePolished();
    sizeForScreen();
}

// Two columns from the start where the screen has room for them, as wide as
// the results of the record it first shows ask; no taller than the screen
// (a laptop's at a scale of 2 is some 360 pixels high), whose window manager
// would otherwise cut it to fit only after the columns were laid out.
void SummaryWindow::sizeForScreen()
{
    const QRect screen = services_.screen->available();
    const int wide = twoColumnsWidth(true);
    resize(screen.width() >= wide ? wide : WindowWidth, std::min(WindowHeight, screen.height()));
}

void SummaryWindow::showEvent(QShowEvent *event)
{
    shownOnce_ = true;
    QWidget::showEvent(event);
}

int SummaryWindow::inputsColumnWidth() const
{
    return inputs_->sizeHint().width() + ColumnChrome(scroll_);
}

// The inputs as wide as they ask, beside the results as wide as the
// timeline and the schedule ask (`comfortable`) or as narrow as they can be.
int SummaryWindow::twoColumnsWidth(bool comfortable) const
{
    const int results =
        comfortable
            ? std::max(results_->sizeHint().width(), timeline_->minimumSizeHint().width())
            : std::max(results_->minimumSizeHint().width(), timeline_->minimumSizeHint().width());
    return inputsColumnWidth() + results + ColumnChrome(resultsScroll_);
}

void SummaryWindow::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    layOutColumns();
}

void SummaryWindow::layOutColumns(bool keepBeside)
{
    // What the inputs now give (a longer schedule, a visit added) may ask a
    // little more than two columns had: the window grows for it where the
    // screen has room, rather than put the results under the inputs.
    const int twoColumns = twoColumnsWidth(false);
    if (keepBeside && resultsScroll_->isVisibleTo(this) && width() < twoColumns &&
        twoColumns <= services_.screen->available().width())
        resize(twoColumns, height());
    const bool wide = width() >= twoColumns;
    if (wide != resultsScroll_->isVisibleTo(this)) {
        if (wide) {
            column_->removeWidget(resultsColumn_);
            beside_->addWidget(resultsColumn_);
            resultsScroll_->show();
        } else {
            beside_->removeWidget(resultsColumn_);
            column_->insertWidget(1, resultsColumn_);
            scroll_->setMaximumWidth(QWIDGETSIZE_MAX);
            resultsScroll_->hide();
        }
        resultsColumn_->show();
    }
    // The inputs keep the width they ask for as they grow (a scan added).
    // One column is never narrower than what it holds asks: it does not
    // scroll sideways, so the schedule's words would be cut.
    if (wide)
        scroll_->setFixedWidth(inputsColumnWidth());
    else
        scroll_->setMinimumWidth(scroll_->widget()->minimumSizeHint().width() +
                                 scroll_->verticalScrollBar()->sizeHint().width());
    answerBand_->setVisible(!wide && answerBand_->hasAnswer());
}

// A tab's dates start a new record; once the user has typed, reopening shows
// the record as they left it. Another last period from a tab is another
// pregnancy, with a calendar of its own.
void SummaryWindow::prefill(const SummaryPrefill &values)
{
    using namespace nuvelta::dating;
    RecordDocument *document = files_->document();
    if (document->isUntouched()) {
        PregnancyRecord record{.lastPeriod = SysDaysOf(values.lastPeriod)};
        record.id = document->record().lastPeriod == record.lastPeriod
                        ? document->record().id
                        : NewRecordId().toStdString();
        if (const auto &exam = values.ultrasound)
            record.scans.push_back({.date = SysDaysOf(exam->date),
                                    .reportedWeeks = exam->weeks,
                                    .reportedDays = exam->days});
        document->startFrom(record);
    }
    prefillNote_->setText(
        document->isUntouched()
            ? QStringLiteral("Hesaplama sekmesindeki tarihler bu yeni özete aktarıldı.")
            : QStringLiteral("Bu özete girdiğiniz bilgiler korundu; hesaplama sekmesindeki "
                             "tarihler aktarılmadı. Başka bir gebelik için «Yeni gebelik»i "
                             "seçin."));
    prefillNote_->show();
    recompute();
    if (!shownOnce_)
        sizeForScreen();
}

// What the user changed goes to the document as one step of its history:
// a visit added or removed a step of its own, the keys typed into one field
// one step together.
void SummaryWindow::handOnEdit()
{
    if (showingDocument_)
        return;
    const int sections = inputs_->sectionCount();
    QString description = QStringLiteral("Değişiklik");
    QString mergeKey;
    if (sections > shownSections_)
        description = QStringLiteral("Ultrason ekleme");
    else if (sections < shownSections_)
        description = QStringLiteral("Ultrason kaldırma");
    else
        mergeKey = inputs_->typingField();
    shownSections_ = sections;
    files_->document()->edit(inputs_->record(), description, mergeKey);
}

// A record shown anew is no tab's: the note on what a tab handed over goes
// (a tab's dates say so again).
void SummaryWindow::showDocument()
{
    prefillNote_->hide();
    showingDocument_ = true;
    inputs_->setRecord(files_->document()->record());
    showingDocument_ = false;
    shownSections_ = inputs_->sectionCount();
    if (!shownOnce_)
        sizeForScreen();
}

void SummaryWindow::showFileState()
{
    const RecordDocument *document = files_->document();
    setWindowTitle(SummaryTitle() + QStringLiteral(" — ") + document->displayName() +
                   QStringLiteral("[*]"));
    setWindowModified(document->isModified());
}

// This window's event boundary: a refused input shows its message beside
// its field and is left out, every other input still giving its results;
// only with nothing left to date from does the summary show a message of
// its own instead of a result.
void SummaryWindow::recompute()
{
    using namespace nuvelta::dating;
    const Date today = SysDaysOf(TodayOf(*services_.clock));
    const PregnancyRecord record = inputs_->record();
    const UsableRecord usable = UseWhatIsAccepted(record, today, inputs_->refusedTyping());
    const std::vector<RecordProblem> &problems = usable.problems;
    inputs_->showProblems(problems);
    showDisagreement(record, today);
    const auto noResult = [this](const QString &message) {
        report_.reset();
        results_->clear();
        answerBand_->clear();
        answerBand_->hide();
        timeline_->hide();
        showError(message);
    };
    if (!usable.inputs) {
        noResult(QString::fromUtf8(problems.empty() ? NothingToDateText
                                                    : problems.front().message.c_str()));
        return;
    }
    try {
        DatingInputs inputs = *usable.inputs;
        DatingSummary summary = Summarize(inputs, today);
        const std::optional<int> datingVisit =
            summary.choice.source == DueDateSource::Ultrasound && summary.inputs.ultrasound
                ? std::optional(summary.inputs.ultrasound->visit)
                : std::nullopt;
        const nuvelta::PregnancyGrowth growth =
            nuvelta::ReadGrowth(usable.record, summary.choice.dueDate, datingVisit);
        // Twins with selective FGR stated take its timing; the due date
        // stays what it was.
        if ((inputs.twinSelectiveFgr = nuvelta::SelectiveFgrStated(growth)))
            summary = Summarize(inputs, today);
        report_ = MakeSummaryReport(summary, growth, MomentOf(*services_.clock),
                                    services_.regionalSettings);
        report_->leftOut = LeftOutSection(usable.leftOut);
        report_->visitsTables = ReportTablesOf(nuvelta::MakeVisitsTables(
            usable.record, growth, summary.choice.dueDate, services_.regionalSettings));
        report_->antenatal = AntenatalLines(usable.record, summary.choice.dueDate, today,
                                            services_.regionalSettings);
        if (!report_->antenatal.lines.isEmpty())
            report_->sources += QLatin1Char(' ') + QString::fromUtf8(nuvelta::AntenatalSourcesText);
        report_->growthCharts =
            MakeGrowthCharts(usable.record, summary.choice.dueDate, record.growthStandard,
                             record.efwFormula, datingVisit);
        report_->growthCharts += MakeDopplerCharts(usable.record, summary.choice.dueDate);
        report_->growthCharts += MakeAntenatalCharts(usable.record, summary.choice.dueDate);
        error_->hide();
        timeline_->show(report_->timeline);
        results_->show(*report_);
        answerBand_->show(*report_);
        answerBand_->setVisible(!resultsScroll_->isVisibleTo(this));
        sources_->setText(report_->sources);
    } catch (const std::exception &error) {
        noResult(QString::fromUtf8(error.what()));
    }
}

void SummaryWindow::showDisagreement(const nuvelta::dating::PregnancyRecord &record,
                                     nuvelta::dating::Date today)
{
    const auto disagreement = nuvelta::dating::KnownDueDateHint(record, today);
    if (!disagreement) {
        inputs_->showDisagreement(QString());
        return;
    }
    const auto written = [this](nuvelta::dating::Date day) {
        return ShortDateOf(QDateOf(day), services_.regionalSettings).toStdString();
    };
    inputs_->showDisagreement(QString::fromStdString(nuvelta::dating::KnownDueDateDisagreementText(
        disagreement->source, disagreement->differenceDays, disagreement->band,
        written(disagreement->knownDueDate), written(disagreement->otherDueDate))));
}

void SummaryWindow::showError(const QString &message)
{
    error_->setText(message);
    error_->show();
}

SummaryReport SummaryWindow::report() const
{
    if (!report_)
        throw std::runtime_error("Girilen bilgilerle özet hesaplanamadı; önce onları düzeltin");
    SummaryReport now = *report_;
    now.madeAt = MomentOf(*services_.clock);
    now.madeOnText = ShortDateOf(now.madeAt.date(), services_.regionalSettings);
    now.patientName = inputs_->patientName();
    now.recordId = QString::fromStdString(inputs_->record().id);
    return now;
}

nuvelta::dating::PregnancyRecord SummaryWindow::record() const
{
    return inputs_->record();
}

void SummaryWindow::offer(const QList<QAction *> &actions)
{
    addButtons(actions, [this](int at, QWidget *button) { buttonRow_->insertWidget(at, button); });
}

void SummaryWindow::offerFileActions(const QList<QAction *> &actions, QMenu *recent)
{
    addButtons(actions, [this](int at, QWidget *button) { fileRow_->insertWidget(at, button); });
    auto *recentButton = new MenuButton;
    recentButton->setObjectName(QStringLiteral("recentRecordsButton"));
    recentButton->setText(recent->title());
    recentButton->setMenu(recent);
    recentButton->setFocusPolicy(Qt::StrongFocus);
    fileRow_->insertWidget(std::min<int>(2, static_cast<int>(actions.size())), recentButton);
    orderButtonsAfterSchedule();
}

void SummaryWindow::addButtons(const QList<QAction *> &actions,
                               const std::function<void(int, QWidget *)> &insert)
{
    int at = 0;
    for (QAction *action : actions) {
        addAction(action);
        auto *button = new QPushButton(action->text());
        button->setObjectName(action->objectName() + QStringLiteral("Button"));
        connect(button, &QPushButton::clicked, action, &QAction::trigger);
        // Greyed while the action cannot be taken ("Geri al" with nothing
        // to undo), and saying what it would do.
        const auto follow = [button, action] {
            button->setEnabled(action->isEnabled());
            button->setToolTip(action->toolTip());
        };
        follow();
        connect(action, &QAction::changed, button, follow);
        insert(at++, button);
    }
    orderButtonsAfterSchedule();
}

void SummaryWindow::showSaved(const QString &path)
{
    saveStatus_->setText(QStringLiteral("Kaydedildi: ") + QDir::toNativeSeparators(path));
    saveStatus_->show();
}

// Tab reads the window as it is laid out: the inputs and the schedule, then
// the buttons row by row from left to right, "Kapat" last.
void SummaryWindow::orderButtonsAfterSchedule()
{
    QWidget *before = results_->lastTabStop();
    for (QLayout *row : {static_cast<QLayout *>(fileRow_), static_cast<QLayout *>(buttonRow_)})
        for (int i = 0; i < row->count(); ++i)
            if (QWidget *button = row->itemAt(i)->widget()) {
                setTabOrder(before, button);
                before = button;
            }
}

// The results and texts take the focus on a click, so that their text can be
// selected and copied, and a screen reader reads them where they are; Tab
// passes them by and goes from one thing the user can change or press to the
// next.
bool SummaryWindow::focusNextPrevChild(bool next)
{
    QWidget *const from = focusWidget();
    if (!from)
        return QWidget::focusNextPrevChild(next);
    for (QWidget *to = from;;) {
        to = next ? to->nextInFocusChain() : to->previousInFocusChain();
        if (to == from)
            return false;
        if (IsTabStop(to, this)) {
            to->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return true;
        }
    }
}

bool SummaryWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::ShortcutOverride)
        return false;
    // Left unaccepted, the key goes on to the window's actions: the copy
    // action while the field has no selected text of its own, and the
    // record's undo and redo always, whose history holds what was typed
    // into the field too.
    const auto *key = static_cast<QKeyEvent *>(event);
    const QKeyCombination combination = key->keyCombination();
    const bool history = combination == QKeyCombination(Qt::CTRL, Qt::Key_Z) ||
                         combination == QKeyCombination(Qt::CTRL | Qt::SHIFT, Qt::Key_Z) ||
                         combination == QKeyCombination(Qt::CTRL, Qt::Key_Y);
    return history || (key->matches(QKeySequence::Copy) && !HasSelectedText(watched));
}
