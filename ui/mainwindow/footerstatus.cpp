#include "ui/mainwindow/footerstatus.h"

#include "calc/obstetrics/dating.h"
#include "calc/obstetrics/dating_text.h"
#include "ui/platform/calctext.h"
#include "ui/platform/qtdates.h"
#include "ui/widgets/looks.h"

#include <QAbstractButton>
#include <QLabel>

using namespace nuvelta::dating;

void ShowFooterStatus(QLabel *status, QAbstractButton *summaryButton, QDate lastPeriod, QDate today,
                      const nuvelta::RegionalSettings &settings)
{
    const int age = static_cast<int>(lastPeriod.daysTo(today));
    const DatingHint hint = HintFor(age, SysDaysOf(lastPeriod), SysDaysOf(today));
    const QString termBegins =
        ShortDateOf(lastPeriod.addDays(TermStatusFirstDay(TermStatus::EarlyTerm)), settings);
    const QString line = QString::fromStdString(StatusText(age, hint, termBegins.toStdString()));
    const QString warning = QString::fromStdString(HintText(hint));
    // The last-period tab runs this at every keystroke: only a hint needs the
    // rich-text engine, and an unchanged line is not laid out again.
    QString text = line;
    if (!warning.isEmpty()) {
        QStringList parts;
        if (!line.isEmpty())
            parts << line.toHtmlEscaped();
        parts << QStringLiteral("<span style=\"background-color:%1; color:%2;\">"
                                "&nbsp;%3&nbsp;</span>")
                     .arg(Look::HintBackground.name(), Look::HintText.name(),
                          warning.toHtmlEscaped());
        text = parts.join(QStringLiteral(" · "));
    }
    if (status->text() != text) {
        status->setTextFormat(warning.isEmpty() ? Qt::PlainText : Qt::RichText);
        status->setText(text);
        // A screen reader says the line itself, without the markup.
        QStringList spoken{line, warning};
        spoken.removeAll(QString());
        status->setAccessibleName(spoken.join(QStringLiteral(" · ")));
        status->setAccessibleDescription(QStringLiteral("Gebelik durumu"));
    }
    for (QWidget *shown : {static_cast<QWidget *>(status), static_cast<QWidget *>(summaryButton)})
        if (shown->isHidden())
            shown->show();
}
