#include "ui/widgets/numberfield.h"

#include "calc/time/convert_error.h"
#include "calc/time/typed_decimal.h"

#include <QValidator>

namespace {

// Lets through only what is, or may still become, a number of the field's
// precision, so that a letter or a second mark is never typed in.
class TypedNumberValidator : public QValidator {
public:
    TypedNumberValidator(NumberField::Precision precision, QString unit, QObject *parent)
        : QValidator(parent)
        , precision_(precision)
        , unit_(std::move(unit))
    {
    }

    State validate(QString &input, int &) const override
    {
        if (precision_ == NumberField::Precision::Whole &&
            (input.contains(QLatin1Char(',')) || input.contains(QLatin1Char('.'))))
            return Invalid;
        const std::string text = input.toStdString();
        const std::string unit = unit_.toStdString();
        if (!nuvelta::MayBecomeTypedDecimal(text, unit))
            return Invalid;
        try {
            nuvelta::ParseTypedDecimal(text, unit);
            return Acceptable;
        } catch (const nuvelta::ConvertError &) {
            return Intermediate; // "45," on its way to "45,5"
        }
    }

private:
    NumberField::Precision precision_;
    QString unit_;
};

} // namespace

NumberField::NumberField(Precision precision, QString unit, QWidget *parent)
    : QLineEdit(parent)
    , precision_(precision)
    , unit_(std::move(unit))
{
    setValidator(new TypedNumberValidator(precision_, unit_, this));
    connect(this, &QLineEdit::textEdited, this, &NumberField::readTyped);
    connect(this, &QLineEdit::editingFinished, this, &NumberField::showValue);
}

void NumberField::setValue(std::optional<double> value)
{
    value_ = value;
    showValue();
}

// A number still being typed ("45,") counts as what it has so far.
void NumberField::readTyped()
{
    QString typed = text();
    if (typed.endsWith(QLatin1Char(',')) || typed.endsWith(QLatin1Char('.')))
        typed.chop(1);
    const std::optional<double> value =
        nuvelta::ParseTypedDecimal(typed.toStdString(), unit_.toStdString());
    if (value == value_)
        return;
    value_ = value;
    emit valueChanged();
}

void NumberField::showValue()
{
    setText(value_ ? QString::fromStdString(nuvelta::TypedDecimalText(*value_, unit_.toStdString()))
                   : QString());
}
