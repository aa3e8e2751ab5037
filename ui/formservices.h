#pragma once

#include "calc/datetimevalue.h"
#include "calc/regional_settings.h"

#include <QRect>
#include <QString>
#include <memory>

// What the main window reaches outside itself for: the clock, the two modal
// message boxes and the web-address opener, plus the user's date conventions
// and the room the screen has for the window.
// The program uses the real ones (SystemFormServices); tests hand in their own.

class Clock {
public:
    virtual ~Clock() = default;
    virtual nuvelta::DateTimeValue now() const = 0;
};

class MessageBoxes {
public:
    virtual ~MessageBoxes() = default;
    // A modal box with one OK button, no icon and the application's title;
    // returns once the user has closed it.
    virtual void notice(const QString &text) = 0;
    // A modal box captioned "Error" with the error icon and one OK button.
    virtual void error(const QString &text) = 0;
};

class UrlOpener {
public:
    virtual ~UrlOpener() = default;
    virtual void open(const QString &url) = 0;
};

class ScreenSpace {
public:
    virtual ~ScreenSpace() = default;
    // The part of the screen a window may take: without task bars and panels.
    virtual QRect available() const = 0;
};

// The primary screen's space.
std::shared_ptr<ScreenSpace> SystemScreenSpace();

struct FormServices {
    std::shared_ptr<Clock> clock;
    std::shared_ptr<MessageBoxes> messageBoxes;
    std::shared_ptr<UrlOpener> urlOpener;
    nuvelta::RegionalSettings regionalSettings;
    std::shared_ptr<ScreenSpace> screen = SystemScreenSpace();
};

// The computer's clock, Qt's message boxes, the system's URL opener and the
// user's regional settings.
FormServices SystemFormServices();
