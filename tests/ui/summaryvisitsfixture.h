#pragma once

#include "summaryscansfixture.h"

// The summary with its antenatal visits' section switched on, and the
// visits typed as the user types them.
class SummaryVisits : public SummaryScans {
protected:
    // The section switched on, as the user ticks it.
    void SetUp() override
    {
        SummaryScans::SetUp();
        in<QGroupBox>(QStringLiteral("antenatalGroup"))->setChecked(true);
    }

    // The visit's day, as the user picks it: 30+0 falls on 28.12.2026.
    void visitOn(int visit, int gestationalDays)
    {
        pick(named("visitDate", visit), LastPeriod.addDays(gestationalDays));
    }

    nuvelta::dating::AntenatalVisit visit(int number) const
    {
        return window->record().antenatalVisits.at(static_cast<std::size_t>(number - 1));
    }

    // The readings as they stand under the dates, a line each, and which of
    // them are on amber.
    QStringList findings() const { return findingLines(false); }
    QStringList amberFindings() const { return findingLines(true); }
    QString findingsText() const { return findings().join(QLatin1Char('\n')); }
    bool findingsShown() const
    {
        return !in<QWidget>(QStringLiteral("antenatalFindings"))->isHidden();
    }

    // Types into a visit's text field through its keys and leaves it.
    void keyInNote(const char *name, const char *typed)
    {
        auto *field = in<QLineEdit>(QLatin1String(name));
        field->setFocus();
        QTest::keyClicks(field, QString::fromUtf8(typed));
        QTest::keyClick(field, Qt::Key_Tab);
    }

private:
    QStringList findingLines(bool amberOnly) const
    {
        QStringList lines;
        const auto labels = in<QWidget>(QStringLiteral("antenatalFindings"))
                                ->findChildren<QLabel *>(QStringLiteral("antenatalFinding"));
        for (const QLabel *line : labels)
            if (!line->isHidden() && (!amberOnly || line->property("hint").toBool()))
                lines << line->text();
        return lines;
    }
};
