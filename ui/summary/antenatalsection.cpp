#include "ui/summary/antenatalsection.h"

#include "ui/summary/antenatalvisitinput.h"
#include "ui/summary/inputrows.h"
#include "ui/widgets/numberfield.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QFormLayout>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

using namespace nuvelta::dating;

namespace {

template <typename Enum> std::optional<Enum> ChosenOf(const QComboBox *box)
{
    if (box->currentIndex() <= 0)
        return std::nullopt;
    return static_cast<Enum>(box->currentIndex() - 1);
}

template <typename Enum> void ShowChoice(QComboBox *box, std::optional<Enum> value)
{
    const QSignalBlocker quiet(box);
    box->setCurrentIndex(value ? static_cast<int>(*value) + 1 : 0);
}

} // namespace

AntenatalSection::AntenatalSection(const std::function<TDateEdit *(const QString &)> &makeDateEdit,
                                   QWidget *parent)
    : QGroupBox(QStringLiteral("Gebe izlemi"), parent)
    , makeDateEdit_(makeDateEdit)
{
    setObjectName(QStringLiteral("antenatalGroup"));
    setAccessibleName(title());
    // Switched off, as the IVF section is, until the user switches it on or
    // a record holds any of it: a summary of scans alone stays as short.
    setCheckable(true);
    setChecked(false);
    connect(this, &QGroupBox::toggled, this, &AntenatalSection::changed);
    auto *form = new QFormLayout(this);
    height_ = new NumberField(TypedHeightCm, QStringLiteral("cm"));
    height_->setObjectName(QStringLiteral("height"));
    AddInput(form, QStringLiteral("Boy (cm)"), height_);
    prePregnancyWeight_ = new NumberField(TypedWeightKg, QStringLiteral("kg"));
    prePregnancyWeight_->setObjectName(QStringLiteral("prePregnancyWeight"));
    AddInput(form, QStringLiteral("Gebelik öncesi kilo (kg)"), prePregnancyWeight_);
    bloodGroup_ =
        BlankFirstChoice(QStringLiteral("bloodGroup"), {QStringLiteral("0"), QStringLiteral("A"),
                                                        QStringLiteral("B"), QStringLiteral("AB")});
    AddInput(form, QStringLiteral("Kan grubu"), bloodGroup_);
    rh_ = BlankFirstChoice(QStringLiteral("rhFactor"),
                           {QStringLiteral("Rh (+)"), QStringLiteral("Rh (−)")});
    AddInput(form, QStringLiteral("Rh"), rh_);
    // The first visit's tests the record keeps besides the blood group.
    partnerRh_ = BlankFirstChoice(QStringLiteral("partnerRhFactor"),
                                  {QStringLiteral("Rh (+)"), QStringLiteral("Rh (−)")});
    AddInput(form, QStringLiteral("Eşin Rh'ı"), partnerRh_);
    hbsAg_ = BlankFirstChoice(QStringLiteral("hbsAg"),
                              {QStringLiteral("Negatif"), QStringLiteral("Pozitif")});
    AddInput(form, QStringLiteral("HBsAg"), hbsAg_);
    for (QComboBox *box : {bloodGroup_, rh_, partnerRh_, hbsAg_}) {
        box->view()->setAccessibleName(box->accessibleName()); // its drop-down list
        connect(box, &QComboBox::currentIndexChanged, this, &AntenatalSection::changed);
    }
    for (NumberField *field : {height_, prePregnancyWeight_})
        connect(field, &NumberField::valueChanged, this, &AntenatalSection::changed);

    visitColumn_ = new QVBoxLayout;
    visitColumn_->setContentsMargins(0, 0, 0, 0);
    form->addRow(visitColumn_);
    newVisit(1);
    addVisitButton_ = new QPushButton(QStringLiteral("İzlem ekle"));
    addVisitButton_->setObjectName(QStringLiteral("addVisitButton"));
    form->addRow(QString(), addVisitButton_);
    connect(addVisitButton_, &QPushButton::clicked, this, &AntenatalSection::addVisit);
    connect(this, &QGroupBox::toggled, this, &AntenatalSection::showRoom);
    connect(this, &AntenatalSection::changed, this, &AntenatalSection::showRefusals);
}

AntenatalVisitInput *AntenatalSection::newVisit(int number)
{
    auto *visit = new AntenatalVisitInput(number, makeDateEdit_);
    visits_ << visit;
    visitColumn_->addWidget(visit);
    connect(visit, &AntenatalVisitInput::changed, this, &AntenatalSection::changed);
    connect(visit, &AntenatalVisitInput::removeRequested, this,
            [this, visit] { removeVisit(visit); });
    return visit;
}

void AntenatalSection::addVisit()
{
    AntenatalVisitInput *added = newVisit(visits_.last()->number() + 1);
    added->show(); // at once, not when the layout next runs: the focus goes to it
    orderTabs(added);
    added->controls().first()->setFocus(Qt::OtherFocusReason);
    showRoom();
    emit changed();
}

// The visits after it keep their numbers' names, as the scans' do.
void AntenatalSection::removeVisit(AntenatalVisitInput *visit)
{
    addVisitButton_->setFocus(Qt::OtherFocusReason);
    visits_.removeOne(visit);
    visit->deleteLater();
    showRoom();
    emit changed();
}

// After the visit before it, before "İzlem ekle".
void AntenatalSection::orderTabs(AntenatalVisitInput *added)
{
    QWidget *before = visits_[visits_.indexOf(added) - 1]->controls().last();
    for (QWidget *control : added->controls()) {
        setTabOrder(before, control);
        before = control;
    }
    setTabOrder(before, addVisitButton_);
}

AntenatalCare AntenatalSection::care() const
{
    if (!isChecked())
        return {};
    AntenatalCare care{.height = height_->value(),
                       .prePregnancyWeight = prePregnancyWeight_->value(),
                       .bloodGroup = ChosenOf<BloodGroup>(bloodGroup_),
                       .rh = ChosenOf<RhFactor>(rh_),
                       .partnerRh = ChosenOf<RhFactor>(partnerRh_),
                       .hbsAg = ChosenOf<TestResult>(hbsAg_)};
    for (const AntenatalVisitInput *visit : visits_)
        care.visits.push_back(visit->visit());
    // The first section empty stands for no visit, as a record without
    // visits shows it.
    if (care.visits.size() == 1 && care.visits.front() == AntenatalVisit{})
        care.visits.clear();
    return care;
}

void AntenatalSection::setCare(const AntenatalCare &care)
{
    const QSignalBlocker quiet(this);
    setChecked(care.height || care.prePregnancyWeight || care.bloodGroup || care.rh ||
               care.partnerRh || care.hbsAg || !care.visits.empty());
    height_->setValue(care.height);
    prePregnancyWeight_->setValue(care.prePregnancyWeight);
    ShowChoice(bloodGroup_, care.bloodGroup);
    ShowChoice(rh_, care.rh);
    ShowChoice(partnerRh_, care.partnerRh);
    ShowChoice(hbsAg_, care.hbsAg);
    // The sections shown stay where they stand in their order (the field
    // with the focus keeps it); from the first out of its place on, or past
    // the visits, they go.
    const auto wanted = static_cast<qsizetype>(std::max<std::size_t>(care.visits.size(), 1));
    qsizetype kept = 0;
    while (kept < std::min(wanted, visits_.size()) && visits_[kept]->number() == kept + 1)
        ++kept;
    while (visits_.size() > kept) {
        visits_.last()->deleteLater();
        visits_.removeLast();
    }
    while (visits_.size() < wanted)
        orderTabs(newVisit(static_cast<int>(visits_.size()) + 1));
    for (qsizetype at = 0; at < visits_.size(); ++at)
        visits_[at]->setVisit(at < static_cast<qsizetype>(care.visits.size())
                                  ? care.visits[static_cast<std::size_t>(at)]
                                  : AntenatalVisit{});
    showRoom();
    showRefusals();
}

// A record keeps at most MaxAntenatalVisits, as its file does; while the
// section is off the group keeps the button off with the rest.
void AntenatalSection::showRoom()
{
    addVisitButton_->setEnabled(isChecked() &&
                                static_cast<int>(visits_.size()) < MaxAntenatalVisits);
}

void AntenatalSection::showRefusals()
{
    QList<FieldMessage> messages;
    QList<NumberField *> fields{height_, prePregnancyWeight_};
    for (const AntenatalVisitInput *visit : visits_) {
        fields << visit->numberFields();
        if (const QString note = visit->noteRefusal(); !note.isEmpty())
            messages.append({visit->noteField(), note});
    }
    for (NumberField *field : fields)
        if (!field->refusal().isEmpty())
            messages.append({field, field->refusal()});
    messages_.show(messages);
}
