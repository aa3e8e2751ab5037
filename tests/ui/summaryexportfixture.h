#pragma once

#include "calc/obstetrics/dating.h"
#include "expected_schedule.h"
#include "fakeservices.h"
#include "tooloutput.h"
#include "ui/summary/buildsummarywindow.h"
#include "ui/summary/summarywindow.h"

#include <QDate>
#include <QDir>
#include <QLocale>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

// The summary window of one pregnancy, shown with test services, and what
// its exports must say, worked out with QDate arithmetic.
class SummaryExportTest : public ::testing::Test {
protected:
    // 2026-11-09 14:35, 23+0 after a last period on 2026-06-01.
    static inline const QDate Today{2026, 11, 9};
    static inline const QDate LastPeriod{2026, 6, 1};
    static inline const QDate DueDate = LastPeriod.addDays(280); // 2027-03-08

    struct ExpectedRow {
        QString name;
        QString weeks; // "18+0–22+6", "14+0'dan önce" for a window from the start
        QDate first;
        QDate last;        // the first day again for a start
        QString firstText; // "—" for what the vaccination record decides
        QString lastText;  // "—" for a start too
        bool dated;
    };

    void SetUp() override
    {
        const double days = static_cast<double>(QDate(1899, 12, 30).daysTo(Today));
        env.clock = std::make_shared<FakeClock>(days + (14 * 60 + 35) / 1440.0);
        env.settings = TurkishSettings();
        window.reset(BuildSummaryWindow(env.services()));
        window->prefill({LastPeriod, std::nullopt});
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        ASSERT_TRUE(folder.isValid());
    }

    // The date as a Turkish user's short date format writes it, worked out by Qt.
    static QString Short(QDate date)
    {
        return QLocale(QLocale::Turkish, QLocale::Turkey).toString(date, QLocale::ShortFormat);
    }

    // Every visit, screening and start as its source gives it, first and
    // last day counted from the last period.
    static QList<ExpectedRow> ExpectedSchedule()
    {
        using nuvelta::dating::ScheduleKind;
        const QString none = QStringLiteral("—");
        QList<ExpectedRow> rows;
        for (const nuvelta_test::ExpectedScheduleRow &row : nuvelta_test::ExpectedSchedule) {
            const QDate first = LastPeriod.addDays(row.firstDay);
            const QDate last = LastPeriod.addDays(row.lastDay);
            const bool dated = row.kind != ScheduleKind::AsRecorded;
            rows.append({QString::fromUtf8(row.name), QString::fromUtf8(row.weeks), first, last,
                         dated ? Short(first) : none,
                         row.kind == ScheduleKind::Start || !dated ? none : Short(last), dated});
        }
        return rows;
    }

    void click(const char *buttonName)
    {
        auto *button = window->findChild<QPushButton *>(QLatin1String(buttonName));
        ASSERT_NE(button, nullptr) << buttonName;
        ASSERT_TRUE(button->isVisible()) << buttonName;
        QTest::mouseClick(button, Qt::LeftButton);
    }

    // Saves through the button as if the user chose `fileName` in the folder.
    QString saveAs(const char *buttonName, const QString &fileName)
    {
        const QString path = folder.filePath(fileName);
        env.saveDialog->answer = path;
        click(buttonName);
        return path;
    }

    TestServices env;
    std::unique_ptr<SummaryWindow> window;
    QTemporaryDir folder;
};
