#pragma once

#include "calc/dating.h"
#include "ui/platform/formservices.h"
#include "ui/summary/summaryprefill.h"

#include <QWidget>

class QComboBox;
class QGroupBox;
class QLineEdit;
class QSpinBox;
class TDateEdit;

// What the dating summary is computed from: the last period, the cycle
// length, an optional ultrasound and an optional IVF transfer. Says when any
// of them changes.
class SummaryInputs : public QWidget {
    Q_OBJECT

public:
    explicit SummaryInputs(const FormServices &services, QWidget *parent = nullptr);

    void prefill(const SummaryPrefill &values);
    // Throws DatingError for an embryo age the rules do not know.
    nuvelta::dating::DatingInputs read() const;
    // The optional name that heads a copy or a page; never part of the
    // dating and never kept.
    QString patientName() const;
    void forgetPatientName();

signals:
    void changed();

private:
    TDateEdit *newDateEdit(const char *name);

    const FormServices &services_;
    TDateEdit *lmpEdit_;
    QSpinBox *cycleLength_;
    QGroupBox *ultrasoundGroup_;
    TDateEdit *ultrasoundDate_;
    QSpinBox *ultrasoundWeeks_;
    QSpinBox *ultrasoundDays_;
    QGroupBox *ivfGroup_;
    TDateEdit *transferDate_;
    QComboBox *embryoAge_;
    QLineEdit *patientName_;
};
