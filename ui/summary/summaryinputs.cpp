#include "ui/summary/summaryinputs.h"

#include "ui/platform/qtdates.h"
#include "ui/summary/summaryreport.h"
#include "ui/widgets/tdateedit.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QSpinBox>

using namespace nuvelta::dating;

namespace {

// The ultrasound tab computes with measurements it only warns about (50
// weeks, 9 days) and hands them on; the boxes hold such values as they are,
// so that the dating rules refuse them instead of the boxes cutting them to
// something else.
constexpr int LargestHandedOverNumber = 9999;

QSpinBox *NumberBox(const char *name, int minimum, int maximum, int value)
{
    auto *box = new QSpinBox;
    box->setObjectName(QLatin1String(name));
    box->setRange(minimum, maximum);
    box->setValue(value);
    return box;
}

// A section that is either taken into account or not.
QGroupBox *OptionalSection(const QString &title, const char *name)
{
    auto *group = new QGroupBox(title);
    group->setObjectName(QLatin1String(name));
    group->setAccessibleName(title);
    group->setCheckable(true);
    group->setChecked(false);
    return group;
}

// A labelled input: its row label is also what a screen reader calls it.
void AddInput(QFormLayout *form, const QString &label, QWidget *input)
{
    input->setAccessibleName(label);
    form->addRow(label, input);
}

} // namespace

SummaryInputs::SummaryInputs(const FormServices &services, QWidget *parent)
    : QWidget(parent)
    , services_(services)
{
    auto *form = new QFormLayout(this);
    form->setContentsMargins(0, 0, 0, 0);
    lmpEdit_ = newDateEdit("lmpEdit");
    AddInput(form, InputCaption::lastPeriod(), lmpEdit_);
    cycleLength_ = NumberBox("cycleLength", MinCycleLength, MaxCycleLength, StandardCycleLength);
    cycleLength_->setSuffix(QStringLiteral(" gün"));
    AddInput(form, InputCaption::cycleLength(), cycleLength_);
    // Only what heads a copy or a page; the dating never reads it.
    patientName_ = new QLineEdit;
    patientName_->setObjectName(QStringLiteral("patientName"));
    AddInput(form, PatientNameCaption(), patientName_);

    ultrasoundGroup_ = OptionalSection(InputCaption::ultrasound(), "ultrasoundGroup");
    auto *exam = new QFormLayout(ultrasoundGroup_);
    ultrasoundDate_ = newDateEdit("ultrasoundDate");
    AddInput(exam, QStringLiteral("Ultrason tarihi"), ultrasoundDate_);
    ultrasoundWeeks_ = NumberBox("ultrasoundWeeks", 0, LargestHandedOverNumber, 0);
    AddInput(exam, QStringLiteral("Ölçülen hafta"), ultrasoundWeeks_);
    ultrasoundDays_ = NumberBox("ultrasoundDays", 0, LargestHandedOverNumber, 0);
    AddInput(exam, QStringLiteral("Ölçülen gün"), ultrasoundDays_);
    form->addRow(ultrasoundGroup_);

    ivfGroup_ = OptionalSection(InputCaption::transfer(), "ivfGroup");
    auto *transfer = new QFormLayout(ivfGroup_);
    transferDate_ = newDateEdit("transferDate");
    AddInput(transfer, QStringLiteral("Transfer tarihi"), transferDate_);
    embryoAge_ = new QComboBox;
    embryoAge_->setObjectName(QStringLiteral("embryoAge"));
    for (EmbryoAge age : {EmbryoAge::Day3, EmbryoAge::Day5})
        embryoAge_->addItem(EmbryoText(age), static_cast<int>(age));
    AddInput(transfer, QStringLiteral("Embriyo yaşı"), embryoAge_);
    embryoAge_->view()->setAccessibleName(embryoAge_->accessibleName()); // its drop-down list
    form->addRow(ivfGroup_);

    for (QSpinBox *box : {cycleLength_, ultrasoundWeeks_, ultrasoundDays_})
        connect(box, &QSpinBox::valueChanged, this, &SummaryInputs::changed);
    for (QGroupBox *group : {ultrasoundGroup_, ivfGroup_})
        connect(group, &QGroupBox::toggled, this, &SummaryInputs::changed);
    connect(embryoAge_, &QComboBox::currentIndexChanged, this, &SummaryInputs::changed);
}

TDateEdit *SummaryInputs::newDateEdit(const char *name)
{
    auto *edit = new TDateEdit;
    edit->setObjectName(QLatin1String(name));
    edit->setRegionalSettings(services_.regionalSettings);
    const auto today = [clock = services_.clock] { return TodayOf(*clock); };
    edit->setTodaySource(today);
    edit->setDateTime(today(), 0);
    connect(edit, &TDateEdit::changed, this, &SummaryInputs::changed);
    return edit;
}

void SummaryInputs::prefill(const SummaryPrefill &values)
{
    const QSignalBlocker blockSelf(this);
    lmpEdit_->setDateTime(values.lastPeriod, 0);
    ultrasoundGroup_->setChecked(values.ultrasound.has_value());
    if (const auto &exam = values.ultrasound) {
        ultrasoundDate_->setDateTime(exam->date, 0);
        ultrasoundWeeks_->setValue(exam->weeks);
        ultrasoundDays_->setValue(exam->days);
    }
}

QString SummaryInputs::patientName() const
{
    return patientName_->text().simplified();
}

void SummaryInputs::forgetPatientName()
{
    patientName_->clear();
}

DatingInputs SummaryInputs::read() const
{
    DatingInputs inputs{SysDaysOf(lmpEdit_->date()), cycleLength_->value(), std::nullopt,
                        std::nullopt};
    if (ultrasoundGroup_->isChecked())
        inputs.ultrasound = UltrasoundExam{SysDaysOf(ultrasoundDate_->date()),
                                           {ultrasoundWeeks_->value(), ultrasoundDays_->value()}};
    if (ivfGroup_->isChecked())
        inputs.transfer = EmbryoTransfer{SysDaysOf(transferDate_->date()),
                                         EmbryoAgeOf(embryoAge_->currentData().toInt())};
    return inputs;
}
