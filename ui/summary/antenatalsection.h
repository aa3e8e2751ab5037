#pragma once

#include "calc/obstetrics/pregnancy_record.h"
#include "ui/summary/fieldmessages.h"

#include <QGroupBox>
#include <QList>
#include <functional>

class AntenatalVisitInput;
class NumberField;
class QComboBox;
class QFormLayout;
class QPushButton;
class QVBoxLayout;
class TDateEdit;

// The antenatal care of the pregnancy: what is noted once (the woman's
// height "height", her weight before pregnancy "prePregnancyWeight", blood
// group and Rh) and any number of visits (AntenatalVisitInput), added with
// "İzlem ekle" ("addVisitButton"). Each value is blank until typed or
// chosen; a typed number the field does not take says why under it. Like
// the IVF section it is switched off until the user switches it on, and
// then holds nothing for the record.
class AntenatalSection : public QGroupBox {
    Q_OBJECT

public:
    explicit AntenatalSection(const std::function<TDateEdit *(const QString &)> &makeDateEdit,
                              QWidget *parent = nullptr);

    nuvelta::dating::AntenatalCare care() const;
    // Shows `care` as if typed, a section for each visit; says nothing.
    void setCare(const nuvelta::dating::AntenatalCare &care);

signals:
    void changed();

private:
    AntenatalVisitInput *newVisit(int number);
    void addVisit();
    void removeVisit(AntenatalVisitInput *visit);
    void orderTabs(AntenatalVisitInput *added);
    void showRoom();
    void showRefusals();

    std::function<TDateEdit *(const QString &)> makeDateEdit_;
    NumberField *height_;
    NumberField *prePregnancyWeight_;
    QComboBox *bloodGroup_;
    QComboBox *rh_;
    QComboBox *partnerRh_;
    QComboBox *hbsAg_;
    QVBoxLayout *visitColumn_;
    QList<AntenatalVisitInput *> visits_;
    QPushButton *addVisitButton_;
    FieldMessages messages_;
};
