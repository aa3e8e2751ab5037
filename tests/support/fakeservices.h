#pragma once

#include "ui/formservices.h"
#include "ui/systemregionalsettings.h"

#include <QLocale>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <memory>

// The stand-ins the window tests and the benchmarks hand to the window in
// place of the computer's clock, message boxes and URL opener.

// A clock that shows whatever moment the test sets.
class FakeClock final : public Clock {
public:
    explicit FakeClock(nuvelta::DateTimeValue moment)
        : moment_(moment)
    {
    }
    nuvelta::DateTimeValue now() const override { return moment_; }
    void set(nuvelta::DateTimeValue moment) { moment_ = moment; }

private:
    nuvelta::DateTimeValue moment_;
};

// Message boxes that record what they would show and return at once, as if
// the user had pressed OK; `onShow` runs while the box would be open.
class RecordingMessageBoxes final : public MessageBoxes {
public:
    void notice(const QString &text) override
    {
        notices << text;
        shown << QStringLiteral("notice: ") + text;
    }
    void error(const QString &text) override
    {
        errors << text;
        shown << QStringLiteral("error: ") + text;
    }

    QStringList notices;
    QStringList errors;
    QStringList shown; // both kinds, in order
};

// Message boxes that only count and keep the last text, for runs so long that
// recording every text would grow memory.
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

class RecordingUrlOpener final : public UrlOpener {
public:
    void open(const QString &url) override { opened << url; }
    QStringList opened;
};

// A screen of any size the test gives; by default one with room to spare.
class FakeScreenSpace final : public ScreenSpace {
public:
    QRect available() const override { return space; }
    QRect space{0, 0, 1920, 1040};
};

// Services for a window under test: a fixed clock, recording boxes and opener,
// the given regional settings (Turkish day.month.year by default) and screen.
struct TestServices {
    std::shared_ptr<FakeClock> clock;
    std::shared_ptr<RecordingMessageBoxes> boxes = std::make_shared<RecordingMessageBoxes>();
    std::shared_ptr<RecordingUrlOpener> opener = std::make_shared<RecordingUrlOpener>();
    nuvelta::RegionalSettings settings;
    std::shared_ptr<FakeScreenSpace> screen = std::make_shared<FakeScreenSpace>();

    FormServices services() const { return {clock, boxes, opener, settings, screen}; }
};

inline nuvelta::RegionalSettings TurkishSettings()
{
    return RegionalSettingsFrom(QLocale(QLocale::Turkish, QLocale::Turkey));
}
