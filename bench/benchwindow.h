#pragma once

#include "ui/anaf.h"
#include "ui/systemregionalsettings.h"

#include <QApplication>
#include <QLocale>
#include <QString>
#include <QWidget>
#include <QWindow>
#include <cstdint>
#include <memory>

// The main window as the tests build it: a clock that stands still, message
// boxes that only count and keep the last text (so that a long run does not
// grow by what it records), and an opener that opens nothing.
class FixedClock final : public Clock {
public:
    explicit FixedClock(nuvelta::DateTimeValue moment)
        : moment_(moment)
    {
    }
    nuvelta::DateTimeValue now() const override { return moment_; }

private:
    nuvelta::DateTimeValue moment_;
};

class CountingMessageBoxes final : public MessageBoxes {
public:
    void notice(const QString &text) override
    {
        ++notices;
        last = text;
    }
    void error(const QString &text) override
    {
        ++errors;
        last = text;
    }
    std::uint64_t notices = 0;
    std::uint64_t errors = 0;
    QString last;
};

class IgnoringUrlOpener final : public UrlOpener {
public:
    void open(const QString &) override {}
};

struct BenchWindow {
    // 2021-11-04 14:35, as in the window tests.
    static constexpr nuvelta::DateTimeValue Now = 44504.0 + (14 * 60 + 35) / 1440.0;

    BenchWindow()
    {
        window = std::make_unique<THeaderFooterwithNavigation>(FormServices{
            std::make_shared<FixedClock>(Now), boxes, std::make_shared<IgnoringUrlOpener>(),
            RegionalSettingsFrom(QLocale(QLocale::Turkish, QLocale::Turkey)), nullptr, nullptr});
        window->show();
        // Text set on a window that is not on screen skips the repaint
        // requests that a shown one makes.
        while (!window->windowHandle() || !window->windowHandle()->isExposed())
            QApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
        QApplication::processEvents();
    }

    template <typename T = QWidget> T *find(const char *name) const
    {
        auto *child = window->findChild<T *>(QLatin1String(name));
        if (!child)
            qFatal("no control named %s", name);
        return child;
    }

    std::shared_ptr<CountingMessageBoxes> boxes = std::make_shared<CountingMessageBoxes>();
    std::unique_ptr<THeaderFooterwithNavigation> window;
};

// Offscreen unless the caller chose a platform.
inline void UseOffscreenUnlessChosen()
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}
