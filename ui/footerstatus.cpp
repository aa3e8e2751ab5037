#include "footerstatus.h"

#include "calc/dating.h"
#include "calc/dating_text.h"
#include "qtdates.h"

#include <QAbstractButton>
#include <QLabel>

using namespace nuvelta::dating;

void ShowFooterStatus(QLabel *status, QAbstractButton *summaryButton, QDate lastPeriod, QDate today)
{
    const int age = static_cast<int>(lastPeriod.daysTo(today));
    const DatingHint hint = HintFor(age, SysDaysOf(lastPeriod), SysDaysOf(today));
    QStringList parts;
    if (const QString line = QString::fromStdString(StatusText(age, hint)); !line.isEmpty())
        parts << line.toHtmlEscaped();
    if (const QString warning = QString::fromStdString(HintText(hint)); !warning.isEmpty())
        parts << QStringLiteral("<span style=\"background-color:#ffc107; color:#2b2100;\">"
                                "&nbsp;%1&nbsp;</span>")
                     .arg(warning.toHtmlEscaped());
    status->setText(parts.join(QStringLiteral(" · ")));
    // What a screen reader says, without the markup.
    status->setAccessibleName(QStringLiteral("Gebelik durumu"));
    status->setAccessibleDescription(
        QString::fromStdString(StatusText(age, hint) + " " + HintText(hint)).trimmed());
    status->show();
    summaryButton->show();
}
